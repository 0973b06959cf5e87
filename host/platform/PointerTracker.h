#pragma once

#include <zarel/host/platform/Export.h>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace host {

/// Where the pointer is, as far as the application can tell. While it is over one of the
/// application's windows, that window's own pointer events tell; the hover watches ask 40 times a
/// second, mostly while the pointer rests, and a question to the window system each time costs far
/// more than the watch itself.
class ZAREL_HOST_PLATFORM_EXPORT PointerTracker : public QObject {
public:
    /// How far the window system shows a program the pointer.
    enum class TReach {
        Anywhere,       // it answers where the pointer is wherever it is (X11)
        OverOwnWindows, // it tells only while the pointer is over one of our windows (Wayland)
    };

    PointerTracker(QObject* application, TReach reach);

    /// The pointer's position in screen coordinates, or none where nobody can tell.
    ///
    /// Where the pointer has left our windows and the window system cannot say where it went, it is
    /// taken to rest just outside the edge it left by: the edge nearest to the last place where it
    /// was seen inside, or that place itself if it was already outside (a button held). The side it
    /// left by then decides, as its real position would right after leaving: a left panel that the
    /// pointer left through the window's left edge stays open, one that it left through the right
    /// edge shuts. Before the pointer has ever been over one of our windows, nobody can tell.
    std::optional<QPoint> Position() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The point just outside the window's edge nearest to `local`, or `local` itself outside it.
    static QPoint ExitPoint(const QPoint& local, const QSize& window);

    TReach FReach;
    QPointer<QWindow> FWindow; // the window whose events told the last position
    QPoint FLocal;             // that position, in the window's coordinates
    bool FOver = false;        // the pointer is over FWindow
};

} // namespace host
