// A plain QMainWindow whose left side panel "Inhalt" holds one of each kind of widget that draws itself
// in its own way, driven from outside by tst_page_content (under Wayland by tst_wayland_page_content):
// item views, text editors, a graphics view, a scroll area of labels, a font combo box in a form layout,
// and a label with a native window of its own (with --no-native-window without one) or, with --opengl
// where the platform has OpenGL, an OpenGL widget. The program looks at its own pixels on the screen:
// after every step of a slide and whenever it is asked, it compares what the screen shows of each widget
// (the part that the panel shows, outside its strip) with what the window paints there afresh. Where a
// program cannot read the screen (Wayland), it compares nothing itself and writes what it paints into
// files for the test to compare with the compositor's picture.
//
// It tells what happens as lines on stdout:
//   ready                         the window is shown
//   opengl yes|no                 whether the page holds an OpenGL widget (else the native label)
//   finished open|shut <width>    the slide has come to its end
//   stale <width> <name> <pixels> a widget showed pixels that it does not paint (after a step of
//                                 the panel's width, or at a check)
//   checked <count>               the answer to "check": so many widgets compared, stale ones said
//   paints <name> <x> <y> <w> <h> for "paint <dir>": what the window paints afresh of the widget's shown
//                                 part (its bounding rectangle, in the window) is in <dir>/<name>.png
//   painted <count>               the answer to "paint <dir>": so many widgets written
//   size <width> <height>         the answer to "size": the window's size now
//   resized <name> at <width>     a widget of the page got a resize event from a slide
//   ended                         the event loop has returned
// and takes commands on stdin, one a line: "check", "paint <dir>", "size", "expand", "collapse", "pin",
// "unpin", "page <i>", "dark" (a dark palette), "tint" (a style sheet).
#include "ContentPage.h"
#include "ReportingSide.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using e2e::CommandReader;
using e2e::say;

namespace {

// Clears itself to a colour and draws a rectangle in another: what shows on the screen is what its
// framebuffer holds.
class GlCanvas : public QOpenGLWidget {
protected:
    void paintGL() override {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.2f, 0.5f, 0.3f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(10, 10, 30, 20);
        gl->glClearColor(0.9f, 0.8f, 0.1f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glDisable(GL_SCISSOR_TEST);
    }
};

bool platformHasOpenGl() {
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.create();
    return context.makeCurrent(&surface);
}

using testing::Content;

// The page with its widgets; `contents` names them.
void fillPage(zarel::TZarelAnimationPanelTabsheet* page, bool openGl, bool nativeWindow,
              QList<Content>& contents) {
    // An OpenGL widget has the window composed through OpenGL, which native child windows do not take
    // part in: the page holds one or the other.
    contents = testing::fillContentPage(page);
    auto* grid = static_cast<QGridLayout*>(page->layout());
    if (openGl) {
        auto* canvas = new GlCanvas;
        grid->addWidget(canvas, 3, 1);
        contents.append({QStringLiteral("QOpenGLWidget"), canvas});
    } else {
        auto* native = new QLabel(QStringLiteral("Eigenes Fenster"), page);
        if (nativeWindow)
            native->setAttribute(Qt::WA_NativeWindow);
        native->setAutoFillBackground(true);
        grid->addWidget(native, 3, 1);
        contents.append({QStringLiteral("native-QLabel"), native});
    }
}

// Compares the screen with what the window paints, for each widget where the panel shows it.
class StaleCheck {
public:
    StaleCheck(zarel::TZarelAnimationPanel* panel, const QList<Content>& contents)
        : FPanel(panel)
        , FContents(contents) {}

    // Says a "stale" line for each widget that shows what it does not paint; the number compared.
    int run(int width) {
        QWidget* window = FPanel->window();
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        const QImage screen = window->screen()
                                  ->grabWindow(0, origin.x(), origin.y(), window->width(), window->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        // A compositor that keeps its screen from its clients gives nothing to compare.
        if (screen.size() != window->size())
            return 0;
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const Content& c : FContents) {
            int differ = 0;
            for (const QRect& r : shownPart(c.widget))
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        differ += screen.pixel(x, y) != fresh.pixel(x, y);
            if (differ)
                say(QStringLiteral("stale %1 %2 %3").arg(width).arg(c.name).arg(differ));
        }
        return FContents.size();
    }

    // Writes what the window paints afresh of each widget's shown part into `dir`, says where each one
    // lies, and answers how many were written.
    int write(const QString& dir) {
        QWidget* window = FPanel->window();
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int written = 0;
        for (const Content& c : FContents) {
            const QRect shown = shownPart(c.widget).boundingRect();
            if (shown.isEmpty() || !fresh.copy(shown).save(dir + QLatin1Char('/') + c.name + ".png"))
                continue;
            say(QStringLiteral("paints %1 %2 %3 %4 %5")
                    .arg(c.name)
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(shown.width())
                    .arg(shown.height()));
            ++written;
        }
        return written;
    }

private:
    QRegion shownPart(const QWidget* widget) const {
        QWidget* window = FPanel->window();
        const auto inWindow = [window](const QWidget* w) {
            return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        };
        const auto* strip = FPanel->findChild<zarel::TZarelAnimationPanelCaption*>();
        return (QRegion(inWindow(widget)) & inWindow(FPanel)) - inWindow(strip);
    }

    zarel::TZarelAnimationPanel* FPanel;
    QList<Content> FContents;
};

// Reports the resize events that reach a widget of the page while a slide runs.
class SlideResizeWatch : public QObject {
public:
    SlideResizeWatch(zarel::TZarelAnimationPanel* panel, QWidget* page)
        : FPanel(panel) {
        page->installEventFilter(this);
        for (QWidget* w : page->findChildren<QWidget*>())
            w->installEventFilter(this);
        connect(panel, &zarel::TZarelAnimationPanel::expandedChanged, this, [this] { FSliding = true; });
        connect(panel, &zarel::TZarelAnimationPanel::slideFinished, this, [this] { FSliding = false; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A widget's first resize event (from its first showing or rendering) changes no size.
        if (FSliding && event->type() == QEvent::Resize &&
            static_cast<QResizeEvent*>(event)->oldSize().isValid())
            say(QStringLiteral("resized %1 at %2")
                    .arg(watched->objectName().isEmpty()
                             ? QString::fromLatin1(watched->metaObject()->className())
                             : watched->objectName())
                    .arg(FPanel->width()));
        return false;
    }

private:
    zarel::TZarelAnimationPanel* FPanel;
    bool FSliding = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool openGl = application.arguments().contains(QStringLiteral("--opengl")) && platformHasOpenGl();
    const bool nativeWindow = !application.arguments().contains(QStringLiteral("--no-native-window"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Was eine Seite hält"));
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* panel = new zarel::TZarelAnimationPanel(central);
    panel->setTitle(QStringLiteral("Inhalt"));
    panel->setOpenWidth(320);
    QList<Content> contents;
    fillPage(panel->addPage(QStringLiteral("Inhalt")), openGl, nativeWindow, contents);
    panel->addPage(QStringLiteral("Leer"));
    auto* editor = new QPlainTextEdit(central);
    row->addWidget(panel);
    row->addWidget(editor, 1);
    window.setCentralWidget(central);

    StaleCheck check(panel, contents);
    const SlideResizeWatch resizes(panel, panel->Pages(0));
    // Each step is looked at once it is on the screen: after the tick, once the paint that it asked
    // for has been done.
    QObject::connect(panel, &zarel::TZarelAnimationPanel::stepped, panel, [&](int width) {
        QTimer::singleShot(0, panel, [&check, width] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            check.run(width);
        });
    });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::slideFinished, panel, [panel](bool open) {
        QTimer::singleShot(0, panel, [panel, open] {
            say(QStringLiteral("finished %1 %2").arg(open ? "open" : "shut").arg(panel->width()));
        });
    });

    const CommandReader commands([&](const QString& command) {
        if (command == QLatin1String("check")) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            say(QStringLiteral("checked %1").arg(check.run(panel->width())));
        } else if (command.startsWith(QLatin1String("paint "))) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            say(QStringLiteral("painted %1").arg(check.write(command.mid(6))));
        } else if (command == QLatin1String("size")) {
            say(QStringLiteral("size %1 %2").arg(window.width()).arg(window.height()));
        } else if (command == QLatin1String("expand"))
            panel->expand();
        else if (command == QLatin1String("collapse"))
            panel->collapse();
        else if (command == QLatin1String("pin") || command == QLatin1String("unpin"))
            panel->setPinned(command == QLatin1String("pin"));
        else if (command.startsWith(QLatin1String("page ")))
            panel->setCurrentIndex(command.mid(5).toInt());
        else if (command == QLatin1String("dark")) {
            QPalette dark = application.palette();
            dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        } else if (command == QLatin1String("tint"))
            window.setStyleSheet(QStringLiteral("QAbstractScrollArea { background: #FFF3B0; }"));
    });

    window.resize(900, 640);
    editor->setFocus();
    window.show();
    QTimer::singleShot(0, &window, [openGl] {
        say(QStringLiteral("opengl %1").arg(openGl ? "yes" : "no"));
        say(QStringLiteral("ready"));
    });
    const int status = application.exec();
    say(QStringLiteral("ended"));
    return status;
}
