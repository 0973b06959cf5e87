// A plain QMainWindow for working inside a side panel, driven from outside by tst_work_in_panel: an
// editor between a left panel "Werkzeuge" (a page of controls: a line edit, a combo box whose list is
// wider than the panel, a button with a menu wider than the panel, a button that opens a modal
// message box; and a second page) and a right panel "Notizen". The panels' toggle actions sit in the
// "Ansicht" menu with F2 and F3. The right panel's pages: a list, a page without a control, and a
// widget given to addPage that holds a line edit ("entry").
//
// It tells what happens as lines on stdout:
//   central X Y W H            the central widget inside the window's client area (once, at start)
//   ready                      the window is shown
//   expanded <panel> 0|1       expandedChanged
//   finished <panel> open|shut slideFinished
//   current <panel> <index>    currentChanged
//   action <panel> 0|1         the toggle action's checked state changed
//   focus <name>               the focus moved to the widget of that object name (class name if none)
//   popup <class> X Y W H      a popup window was shown, global geometry
//   popup-hidden <class>
//   modal shown|hidden <class> a modal window was shown or hidden
//   highlighted <text>         the combo box's list highlights an item
//   combo <text>               the combo box's current text changed
//   hovered <text>             the button menu's item under the pointer
//   menu <text>                an item of the button menu was chosen
//   width <panel> <width>      openWidthChanged
//   window W H                 the main window was resized
//   pressed, released          a mouse button went down or up over one of the program's windows
//   at <name> X Y W H          the answer to "where <name>": that widget's global geometry
//   state tools <hex>          the answer to "state": the left panel's saveState(), in hex
//   closing                    the main window was asked to close
//   ended                      the event loop has returned
// and takes commands on stdin, one a line: "expand", "collapse", "toggle" (on the left panel),
// "pin" (pins the left panel), "focus <name>" (focus the widget of that object name), "where <name>",
// "state".
//
// Its look, from the command line: --dark gives the application Qt's Fusion style with the dark
// palette below; --rtl lays it out right to left. Its window: --resizable makes the left panel's edge
// draggable and gives the editor a minimum width of 150; --splitter makes the central widget a
// QSplitter holding the left panel and the editor only (its handle named "handle"). The editor's
// viewport, inside its frame, is named "editorView".
#include "ReportingSide.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using e2e::CommandReader;
using e2e::say;

namespace {

QString nameOf(const QObject* object) {
    if (!object)
        return QStringLiteral("none");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Reports popups and modal windows as they come and go.
class WindowWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once for each button: the window gets it before the widget under the pointer does.
        if (qobject_cast<QWindow*>(watched) &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
            say(event->type() == QEvent::MouseButtonPress ? QStringLiteral("pressed")
                                                          : QStringLiteral("released"));
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Close && qobject_cast<QMainWindow*>(widget))
            say(QStringLiteral("closing"));
        if (event->type() == QEvent::Resize && qobject_cast<QMainWindow*>(widget))
            say(QStringLiteral("window %1 %2").arg(widget->width()).arg(widget->height()));
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        if (!widget || !widget->isWindow())
            return false;
        const bool shown = event->type() == QEvent::Show;
        if (widget->windowType() == Qt::Popup)
            say(shown ? QStringLiteral("popup %1 %2").arg(nameOf(widget), rectText(widget->geometry()))
                      : QStringLiteral("popup-hidden %1").arg(nameOf(widget)));
        else if (widget->isModal())
            say(QStringLiteral("modal %1 %2").arg(shown ? "shown" : "hidden", nameOf(widget)));
        return false;
    }
};

void report(zarel::TZarelAnimationPanel* panel) {
    const QString name = panel->objectName();
    QObject::connect(panel, &zarel::TZarelAnimationPanel::expandedChanged, panel,
                     [name](bool on) { say(QStringLiteral("expanded %1 %2").arg(name).arg(int(on))); });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::slideFinished, panel, [name](bool open) {
        say(QStringLiteral("finished %1 %2").arg(name, open ? "open" : "shut"));
    });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::currentChanged, panel,
                     [name](int index) { say(QStringLiteral("current %1 %2").arg(name).arg(index)); });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::openWidthChanged, panel,
                     [name](int width) { say(QStringLiteral("width %1 %2").arg(name).arg(width)); });
    QObject::connect(panel->toggleAction(), &QAction::toggled, panel,
                     [name](bool on) { say(QStringLiteral("action %1 %2").arg(name).arg(int(on))); });
}

// The first page: the controls whose popups and dialogs reach beyond the panel.
void fillControlsPage(zarel::TZarelAnimationPanelTabsheet* page, QWidget* window) {
    auto* column = new QVBoxLayout(page);
    auto* name = new QLineEdit(page);
    name->setObjectName(QStringLiteral("name"));
    auto* choice = new QComboBox(page);
    choice->setObjectName(QStringLiteral("choice"));
    for (int i = 1; i <= 12; ++i)
        choice->addItem(QStringLiteral("Eintrag %1 mit einer langen Beschreibung").arg(i));
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(8);
    choice->view()->setMinimumWidth(340);
    auto* actions = new QPushButton(QStringLiteral("Aktionen"), page);
    actions->setObjectName(QStringLiteral("actions"));
    auto* menu = new QMenu(actions);
    menu->setObjectName(QStringLiteral("actionsMenu"));
    for (const QString& text : {QStringLiteral("Markierten Text in Großbuchstaben umwandeln"),
                                QStringLiteral("Markierten Text in Kleinbuchstaben umwandeln"),
                                QStringLiteral("Leerzeichen am Zeilenende entfernen")})
        menu->addAction(text);
    actions->setMenu(menu);
    auto* message = new QPushButton(QStringLiteral("Meldung"), page);
    message->setObjectName(QStringLiteral("message"));
    column->addWidget(name);
    column->addWidget(choice);
    column->addWidget(actions);
    column->addWidget(message);
    column->addStretch();

    QObject::connect(choice, &QComboBox::highlighted, choice,
                     [choice](int index) { say(QStringLiteral("highlighted ") + choice->itemText(index)); });
    QObject::connect(choice, &QComboBox::currentTextChanged, choice,
                     [](const QString& text) { say(QStringLiteral("combo ") + text); });
    QObject::connect(menu, &QMenu::hovered, menu,
                     [](QAction* action) { say(QStringLiteral("hovered ") + action->text()); });
    QObject::connect(menu, &QMenu::triggered, menu,
                     [](QAction* action) { say(QStringLiteral("menu ") + action->text()); });
    QObject::connect(message, &QPushButton::clicked, window, [window] {
        QMessageBox::information(
            window, QStringLiteral("Meldung"),
            QStringLiteral("Die Seitenleiste bleibt offen, solange diese Meldung steht."));
        say(QStringLiteral("box closed"));
    });
}

void fillInfoPage(zarel::TZarelAnimationPanelTabsheet* page) {
    auto* column = new QVBoxLayout(page);
    auto* search = new QLineEdit(page);
    search->setObjectName(QStringLiteral("search"));
    column->addWidget(search);
    column->addWidget(new QLabel(QStringLiteral("Ein Editor mit zwei Seitenleisten."), page));
    column->addStretch();
}

// A dark palette as applications give Fusion; tst_work_in_panel knows its colours.
QPalette darkPalette() {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, 0x353535},
        {QPalette::WindowText, 0xFFFFFF},
        {QPalette::Base, 0x232323},
        {QPalette::AlternateBase, 0x2C2C2C},
        {QPalette::Text, 0xFFFFFF},
        {QPalette::Button, 0x353535},
        {QPalette::ButtonText, 0xFFFFFF},
        {QPalette::BrightText, 0xFF5050},
        {QPalette::Light, 0x505050},
        {QPalette::Midlight, 0x404040},
        {QPalette::Mid, 0x2A2A2A},
        {QPalette::Dark, 0x191919},
        {QPalette::Shadow, 0x0F0F0F},
        {QPalette::Highlight, 0x2A82DA},
        {QPalette::HighlightedText, 0x000000},
        {QPalette::ToolTipBase, 0x191919},
        {QPalette::ToolTipText, 0xFFFFFF},
        {QPalette::Link, 0x2A82DA},
        {QPalette::PlaceholderText, 0x909090},
    };
    for (const auto& [role, rgb] : roles)
        palette.setColor(role, QColor::fromRgb(rgb));
    return palette;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (application.arguments().contains(QStringLiteral("--dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    if (application.arguments().contains(QStringLiteral("--rtl")))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    WindowWatch watch;
    application.installEventFilter(&watch);

    const bool inSplitter = application.arguments().contains(QStringLiteral("--splitter"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Arbeiten in der Seitenleiste"));
    QWidget* central = inSplitter ? new QSplitter(&window) : new QWidget(&window);

    auto* editor = new QTextEdit(central);
    editor->setObjectName(QStringLiteral("editor"));
    editor->viewport()->setObjectName(QStringLiteral("editorView"));
    editor->setTabChangesFocus(true);
    editor->setPlainText(QStringLiteral("Text"));

    auto* tools = new zarel::TZarelAnimationPanel(central);
    tools->setObjectName(QStringLiteral("tools"));
    tools->setTitle(QStringLiteral("Werkzeuge"));
    tools->setOpenWidth(200);
    fillControlsPage(tools->addPage(QStringLiteral("Eingaben")), &window);
    fillInfoPage(tools->addPage(QStringLiteral("Info")));
    if (application.arguments().contains(QStringLiteral("--resizable"))) {
        tools->setResizable(true);
        // What the layout keeps for the editor, and so the widest the panel's edge may be dragged to.
        editor->setMinimumWidth(150);
    }

    auto* notes = new zarel::TZarelAnimationPanel(central);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setSide(zarel::TZarelAnimationPanel::Side::Right);
    notes->setTitle(QStringLiteral("Notizen"));
    notes->setOpenWidth(180);
    auto* list = new QListWidget(notes->addPage(QStringLiteral("Liste")));
    list->setObjectName(QStringLiteral("list"));
    list->addItems({QStringLiteral("Einkaufen"), QStringLiteral("Anrufen")});
    (new QVBoxLayout(list->parentWidget()))->addWidget(list);
    // A page with nothing to focus, and a widget given as a page.
    (new QVBoxLayout(notes->addPage(QStringLiteral("Hinweis"))))
        ->addWidget(new QLabel(QStringLiteral("Nichts zu tun.")));
    auto* given = new QWidget;
    given->setWindowTitle(QStringLiteral("Neu"));
    auto* entry = new QLineEdit(given);
    entry->setObjectName(QStringLiteral("entry"));
    (new QVBoxLayout(given))->addWidget(entry);
    notes->addPage(given);

    if (auto* splitter = qobject_cast<QSplitter*>(central)) {
        delete notes;
        notes = nullptr;
        splitter->addWidget(tools);
        splitter->addWidget(editor);
        splitter->handle(1)->setObjectName(QStringLiteral("handle"));
    } else {
        auto* row = new QHBoxLayout(central);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(tools);
        row->addWidget(editor, 1);
        row->addWidget(notes);
    }
    window.setCentralWidget(central);

    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&Ansicht"));
    tools->toggleAction()->setShortcut(Qt::Key_F2);
    view->addAction(tools->toggleAction());
    report(tools);
    if (notes) {
        notes->toggleAction()->setShortcut(Qt::Key_F3);
        view->addAction(notes->toggleAction());
        report(notes);
    }
    QObject::connect(&application, &QApplication::focusChanged, &application,
                     [](QWidget*, QWidget* now) { say(QStringLiteral("focus ") + nameOf(now)); });

    const CommandReader commands([&](const QString& command) {
        if (command == QLatin1String("expand"))
            tools->expand();
        else if (command == QLatin1String("collapse"))
            tools->collapse();
        else if (command == QLatin1String("toggle"))
            tools->toggle();
        else if (command == QLatin1String("pin"))
            tools->setPinned(true);
        else if (command == QLatin1String("state"))
            say(QStringLiteral("state tools ") + QString::fromLatin1(tools->saveState().toHex()));
        else if (command.startsWith(QLatin1String("focus "))) {
            if (auto* target = window.findChild<QWidget*>(command.mid(6)))
                target->setFocus(Qt::OtherFocusReason);
        } else if (command.startsWith(QLatin1String("where "))) {
            if (auto* target = window.findChild<QWidget*>(command.mid(6)))
                say(QStringLiteral("at %1 %2")
                        .arg(nameOf(target),
                             rectText(QRect(target->mapToGlobal(QPoint(0, 0)), target->size()))));
        }
    });

    window.resize(800, 560);
    editor->setFocus();
    window.show();
    QTimer::singleShot(0, &window, [&] {
        say(QStringLiteral("central ") +
            rectText(QRect(central->mapTo(&window, QPoint(0, 0)), central->size())));
        say(QStringLiteral("ready"));
    });
    const int status = application.exec();
    say(QStringLiteral("ended"));
    return status;
}
