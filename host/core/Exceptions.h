#pragma once

#include <zarel/host/core/Export.h>

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace host {

/// Base of every error the host raises; the message is meant to be shown to the user as it is, so it
/// is never longer than a screen's worth (messages::kMaxMessageLength).
class ZAREL_HOST_CORE_EXPORT Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    /// The user-readable (German) message.
    const QString& message() const noexcept { return m_message; }
    /// The message as UTF-8; valid as long as the exception object lives.
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    /// what() must hand out a pointer that outlives the call, so the encoding is kept here.
    QByteArray m_utf8;
};

/// An index outside a list, or an operation the list's state forbids.
class ZAREL_HOST_CORE_EXPORT EListError : public Exception {
public:
    using Exception::Exception;
};

/// A stored form description that cannot be read.
class ZAREL_HOST_CORE_EXPORT EReadError : public Exception {
public:
    using Exception::Exception;
};

/// A named resource that does not exist.
class ZAREL_HOST_CORE_EXPORT EResNotFound : public Exception {
public:
    using Exception::Exception;
};

/// An operation that needs something the object does not have yet (e.g. a parent window).
class ZAREL_HOST_CORE_EXPORT EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

/// A value that cannot be converted to the requested type.
class ZAREL_HOST_CORE_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// A style or theme that cannot be found or applied.
class ZAREL_HOST_CORE_EXPORT EStyleError : public Exception {
public:
    using Exception::Exception;
};

class TComponent;

/// An error in a stored value that shows only once its component completes the read (Loaded): it
/// names the component and the property, so that the reader can tell where the value is stored.
class ZAREL_HOST_CORE_EXPORT EStoredValueError : public Exception {
public:
    EStoredValueError(const TComponent* component, QString property, const QString& message)
        : Exception(message)
        , m_component(component)
        , m_property(std::move(property)) {}
    const TComponent* component() const noexcept { return m_component; }
    const QString& property() const noexcept { return m_property; }

private:
    const TComponent* m_component;
    QString m_property;
};

} // namespace host
