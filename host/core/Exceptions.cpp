/*
 * Cuts an error's text to the limit, then encodes it.
 */
#include "Exceptions.h"

#include "Messages.h"

namespace host {

Exception::Exception(const QString& message)
    : m_message(messages::bounded(message))
    , m_utf8(m_message.toUtf8()) {}

} // namespace host
