#pragma once

#include <zarel/host/platform/Export.h>

#include "Platform.h"

#include <QPointer>

namespace host {

class PointerTracker;

/// The program's binding of the platform seam: precise Qt timers, the real cursor and keyboard,
/// the application state and QMessageBox.
class ZAREL_HOST_PLATFORM_EXPORT QtPlatform : public Platform {
public:
    ~QtPlatform() override;
    std::unique_ptr<TimerDriver> CreateTimer(std::function<void()> onTick) override;
    qint64 NowMs() override;
    std::optional<QPoint> CursorPos() override;
    bool CtrlDown() override;
    bool ShiftDown() override;
    bool ApplicationActive() override;
    void MessageBox(const QString& text, TMessageKind kind) override;
    void NotifyAccessibility(QAccessibleEvent& event) override;

    /// Starts following the application's activation and the pointer through the application's
    /// events, once the application exists; the program calls it at its start, and the first question
    /// about either does it otherwise.
    void FollowApplication() override;

private:
    QPointer<PointerTracker> FPointer;
    /// Qt calls an application inactive until one of its windows has been activated, which a desktop
    /// without a window manager, or with one that prevents focus stealing, never does: the
    /// application counts as active from its start until Qt reports that it lost the activation.
    bool FActive = true;
};

} // namespace host
