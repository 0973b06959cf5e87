/*
 * Turns a bad list index into an EListError with its message.
 */
#include "List.h"

#include "Messages.h"

namespace host {

void raiseListIndexError(int index) {
    throw EListError(messages::SListIndexError(index));
}

} // namespace host
