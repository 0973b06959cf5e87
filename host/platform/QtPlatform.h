#pragma once

#include <zarel/host/platform/Export.h>

#include "Platform.h"

#include <QPointer>

namespace host {

// The program's binding of the platform seam: precise Qt timers, the real cursor and keyboard,
// the application state and QMessageBox.
class ZAREL_HOST_PLATFORM_EXPORT QtPlatform : public Platform {
public:
    std::unique_ptr<TimerDriver> CreateTimer(std::function<void()> onTick) override;
    QPoint CursorPos() override;
    bool CtrlDown() override;
    bool ShiftDown() override;
    bool ApplicationActive() override;
    void MessageBox(const QString& text, TMessageKind kind) override;
    void NotifyAccessibility(QAccessibleEvent& event) override;

    // Starts following the pointer through the application's events (once the application exists).
    void FollowPointer();

private:
    QPointer<QObject> FPointer;
};

} // namespace host
