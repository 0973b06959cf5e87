#pragma once

#include <zarel/host/platform/Export.h>

#include <QPoint>
#include <QString>

class QAccessibleEvent;
#include <functional>
#include <memory>
#include <optional>

namespace host {

/// One running periodic timer of the platform; destroying it stops it.
class ZAREL_HOST_PLATFORM_EXPORT TimerDriver {
public:
    virtual ~TimerDriver() = default;
    /// Starts counting: the first tick comes `firstMs` from now (0: as soon as the program is idle),
    /// then one every `intervalMs`. A shortened first period may end up to 2 ms off, to come with the
    /// tick of another timer of the same period.
    virtual void Start(int intervalMs, int firstMs) = 0;
    virtual void Stop() = 0;
};

enum class TMessageKind { Information, Error };

/// The one seam through which time, the cursor, the modifier keys, the application's activation,
/// message boxes, the error report and what assistive technology is told reach the components. The
/// program binds it to Qt; tests bind a virtual clock, a cursor they place and recorders of
/// message-box texts and accessibility events.
class ZAREL_HOST_PLATFORM_EXPORT Platform {
public:
    virtual ~Platform() = default;
    virtual std::unique_ptr<TimerDriver> CreateTimer(std::function<void()> onTick) = 0;
    /// The clock the timers count on, in milliseconds from an arbitrary start; it never goes back.
    virtual qint64 NowMs() = 0;
    /// The cursor position in screen coordinates; none where the platform cannot tell (no pointer, or
    /// a window system that shows a program the pointer only while it is over one of its windows and
    /// the pointer has never been there).
    virtual std::optional<QPoint> CursorPos() = 0;
    virtual bool CtrlDown() = 0;
    virtual bool ShiftDown() = 0;
    /// Whether the application is active: from its start until another application's window becomes
    /// the active window of the desktop, and again once one of its own windows is activated. A binding
    /// calls activationChanged() after every change.
    virtual bool ApplicationActive() = 0;
    /// A modal message box with the text; returns when the user has closed it.
    virtual void MessageBox(const QString& text, TMessageKind kind) = 0;
    /// Tells assistive technology (screen readers) of a change, when any is listening.
    virtual void NotifyAccessibility(QAccessibleEvent& event) = 0;
    /// Starts following the application's activation and the pointer from the application's own
    /// events; the program calls it at its start. A binding that is told of both by other means (a
    /// test's virtual platform) has nothing to do.
    virtual void FollowApplication() {}
};

/// The platform now bound; the Qt binding unless a test bound another.
ZAREL_HOST_PLATFORM_EXPORT Platform& platform();
/// Binds `p` (not owned) as the platform; nullptr restores the Qt binding.
ZAREL_HOST_PLATFORM_EXPORT void bindPlatform(Platform* p);

/// A listener to the application's activation; it hears nothing once destroyed.
class ZAREL_HOST_PLATFORM_EXPORT ActivationListener {
public:
    /// `onChange` runs after every change of platform().ApplicationActive(), and after every binding
    /// of another platform, whose answer may differ.
    explicit ActivationListener(std::function<void()> onChange);
    ~ActivationListener();
    ActivationListener(const ActivationListener&) = delete;
    ActivationListener& operator=(const ActivationListener&) = delete;

private:
    friend void activationChanged();
    std::function<void()> FOnChange;
};

/// Tells every activation listener that the application's activation changed; the bound platform
/// calls it.
ZAREL_HOST_PLATFORM_EXPORT void activationChanged();

/// The application's default error report: shows the message of the exception being handled and
/// lets the program go on. Call it only from inside a catch block.
ZAREL_HOST_PLATFORM_EXPORT void handleCurrentException();

/// Runs `f` and hands any exception to the error report: every place where Qt calls into our code
/// goes through here, so that no exception crosses Qt's event loop.
template <class F> void guarded(F&& f) {
    try {
        f();
    } catch (...) {
        handleCurrentException();
    }
}

} // namespace host
