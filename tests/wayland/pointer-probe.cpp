// Loaded into an unchanged Qt Widgets program with LD_PRELOAD, this reports what the program is
// told about the pointer: the crossing and move events its windows get, and (whenever one of them
// changes, checked every 10 ms) QCursor::pos(), the application state, where Qt believes the first
// top-level window sits on the screen, and the width of the child at the window's left edge (the
// demo's left side panel). Lines go to the file named by ZAREL_PROBE_LOG, else to stderr, each
// stamped with the milliseconds since the application object was made.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

QString point(const QPointF& p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class Probe : public QObject {
public:
    explicit Probe(QCoreApplication* application)
        : QObject(application) {
        FClock.start();
        FLog.setFileName(qEnvironmentVariable("ZAREL_PROBE_LOG"));
        if (FLog.fileName().isEmpty() || !FLog.open(QFile::WriteOnly | QFile::Truncate | QFile::Unbuffered))
            FLog.open(stderr, QFile::WriteOnly | QFile::Unbuffered);
        application->installEventFilter(this);
        // Polled rather than hooked: what the demo's own timers would see when they ask.
        connect(&FPoll, &QTimer::timeout, this, &Probe::poll);
        FPoll.start(10);
        write(QStringLiteral("start platform=%1").arg(QGuiApplication::platformName()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Crossings and moves reach a QWindow first and its widgets after; the window's view is the
        // raw one, the widgets' says which part of the program the pointer is over.
        auto* window = qobject_cast<QWindow*>(watched);
        auto* widget = window ? nullptr : qobject_cast<QWidget*>(watched);
        const QString who = window ? QStringLiteral("window") : widget ? className(widget) : QString();
        if (who.isEmpty())
            return false;
        switch (event->type()) {
        case QEvent::Enter: {
            const auto* e = static_cast<QEnterEvent*>(event);
            write(QStringLiteral("enter %1 local=%2 global=%3")
                      .arg(who, point(e->position()), point(e->globalPosition())));
            break;
        }
        case QEvent::Leave:
            write(QStringLiteral("leave %1").arg(who));
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (window) {
                const auto* e = static_cast<QMouseEvent*>(event);
                const char* kind = event->type() == QEvent::MouseMove          ? "move"
                                   : event->type() == QEvent::MouseButtonPress ? "press"
                                                                               : "release";
                write(QStringLiteral("%1 window local=%2 global=%3")
                          .arg(QLatin1String(kind), point(e->position()), point(e->globalPosition())));
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QString className(const QWidget* widget) {
        return QString::fromLatin1(widget->metaObject()->className());
    }

    void poll() {
        QWidget* top = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle()) {
                top = w;
                break;
            }
        QString state = QStringLiteral("cursor=%1 app=%2")
                            .arg(point(QCursor::pos()))
                            .arg(QGuiApplication::applicationState() == Qt::ApplicationActive
                                     ? QStringLiteral("active")
                                     : QStringLiteral("inactive"));
        if (top) {
            QWindow* window = top->windowHandle();
            int leftWidth = -1;
            for (QObject* child : top->children()) {
                auto* w = qobject_cast<QWidget*>(child);
                if (w && w->isVisible() && w->x() == 0 && w->height() == top->height())
                    leftWidth = w->width();
            }
            state +=
                QStringLiteral(" exposed=%1 window=%2 frame=%3 mapToGlobal(0,0)=%4"
                               " mapFromGlobal(cursor)=%5 screen=%6 leftPanelWidth=%7")
                    .arg(window->isExposed() ? 1 : 0)
                    .arg(rect(window->geometry()), point(window->framePosition()),
                         point(top->mapToGlobal(QPoint(0, 0))), point(top->mapFromGlobal(QCursor::pos())),
                         window->screen() ? rect(window->screen()->geometry()) : QStringLiteral("none"))
                    .arg(leftWidth);
        }
        if (state != FLastState) {
            FLastState = state;
            write(QStringLiteral("state ") + state);
        }
    }

    void write(const QString& line) {
        FLog.write(QStringLiteral("%1 %2\n").arg(FClock.elapsed()).arg(line).toUtf8());
    }

    QElapsedTimer FClock;
    QFile FLog;
    QTimer FPoll;
    QString FLastState;
};

void startProbe() {
    new Probe(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
