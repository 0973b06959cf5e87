// A text editor in a QMainWindow with a side panel at each edge, written in plain Qt: no stored form,
// no host classes. The left panel holds two pages of ordinary widgets in layouts; it opens when the
// pointer rests on it for a moment, stays a moment after it has left, and its inner edge can be dragged
// wider; pin it to keep it open with the editor beside it. The right panel opens with a click on its
// tab and shuts with another, or with a click outside it. The "Ansicht" menu opens and shuts each panel
// from the keyboard (F2, F3): the panel opens with the focus on its page, and Esc gives the focus back
// to the editor. The panels' pins, widths and pages are kept between runs (QSettings).
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The first page: a button that tints the editor's page, and controls whose list, menu and message
// box reach beyond the panel's edge. The panel stays open while one of them is up, wherever the
// pointer goes, and while the focus is on the page.
void fillFormatPage(zarel::TZarelAnimationPanelTabsheet* page, QTextEdit* editor) {
    auto* column = new QVBoxLayout(page);
    auto* tint = new QPushButton(QStringLiteral("Einfärben"), page);
    auto* wrap = new QCheckBox(QStringLiteral("Zeilen umbrechen"), page);
    wrap->setChecked(true);
    auto* find = new QLineEdit(page);
    find->setPlaceholderText(QStringLiteral("Suchen"));
    auto* font = new QComboBox(page);
    font->addItems({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                    QStringLiteral("DejaVu Serif"),
                    QStringLiteral("DejaVu Sans Condensed (schmal, für lange Zeilen)"),
                    QStringLiteral("DejaVu Serif Condensed (schmal, mit Serifen)"),
                    QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")});
    // The combo box keeps to the panel's width; its list is as wide as its longest entry.
    font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    font->setMinimumContentsLength(8);
    font->view()->setMinimumWidth(font->view()->sizeHintForColumn(0) + 24);
    auto* convert = new QPushButton(QStringLiteral("Umwandeln"), page);
    auto* menu = new QMenu(convert);
    menu->addAction(QStringLiteral("Den ganzen Text in Großbuchstaben umwandeln"), editor,
                    [editor] { editor->setPlainText(editor->toPlainText().toUpper()); });
    menu->addAction(QStringLiteral("Den ganzen Text in Kleinbuchstaben umwandeln"), editor,
                    [editor] { editor->setPlainText(editor->toPlainText().toLower()); });
    convert->setMenu(menu);
    auto* count = new QPushButton(QStringLiteral("Zeichen zählen"), page);
    column->addWidget(tint);
    column->addWidget(wrap);
    column->addWidget(find);
    column->addWidget(font);
    column->addWidget(convert);
    column->addWidget(count);
    column->addStretch();
    QObject::connect(find, &QLineEdit::returnPressed, editor, [find, editor] { editor->find(find->text()); });
    QObject::connect(font, &QComboBox::currentTextChanged, editor, [editor](const QString& family) {
        editor->setFont(QFont(family.section(QStringLiteral(" ("), 0, 0)));
    });
    QObject::connect(count, &QPushButton::clicked, editor, [editor] {
        QMessageBox::information(
            editor->window(), QStringLiteral("Zeichen zählen"),
            QStringLiteral("Der Text hat %1 Zeichen.").arg(editor->toPlainText().size()));
    });
    QObject::connect(tint, &QPushButton::clicked, editor, [editor] {
        editor->setStyleSheet(QStringLiteral("QTextEdit { background: #FFF3B0; }"));
    });
    QObject::connect(wrap, &QCheckBox::toggled, editor, [editor](bool on) {
        editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
}

// The second page: a few words about the window.
void fillInfoPage(zarel::TZarelAnimationPanelTabsheet* page) {
    auto* column = new QVBoxLayout(page);
    auto* about = new QLabel(QStringLiteral("Ein Editor mit zwei Seitenleisten."), page);
    about->setWordWrap(true);
    column->addWidget(about);
    column->addStretch();
}

// Gives `panel` the state it had when the program last ended, and keeps the one it has when it ends.
void remember(zarel::TZarelAnimationPanel* panel, const QString& key) {
    const QSettings settings;
    if (settings.contains(key) && !panel->restoreState(settings.value(key).toByteArray()))
        qWarning("The saved state of the panel \"%s\" is damaged; the panel starts as new.",
                 qPrintable(panel->title()));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, panel,
                     [panel, key] { QSettings().setValue(key, panel->saveState()); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zarel"));
    QCoreApplication::setApplicationName(QStringLiteral("plain-qt-example"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zarel-Seitenleisten in einem Qt-Fenster"));
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* editor = new QTextEdit(central);
    editor->setPlainText(QStringLiteral("Fahren Sie mit der Maus an den linken Rand."));

    auto* tools = new zarel::TZarelAnimationPanel(central);
    tools->setTitle(QStringLiteral("Werkzeuge"));
    tools->setOpenWidth(200);
    // A pass of the pointer on its way to the window's edge does not open it; a short slip off it does
    // not shut it.
    tools->setHoverDelay(150);
    tools->setLeaveDelay(300);
    tools->setResizable(true);
    fillFormatPage(tools->addPage(QStringLiteral("Format")), editor);
    fillInfoPage(tools->addPage(QStringLiteral("Info")));

    auto* notes = new zarel::TZarelAnimationPanel(central);
    notes->setSide(zarel::TZarelAnimationPanel::Side::Right);
    notes->setTitle(QStringLiteral("Notizen"));
    notes->setOpenWidth(180);
    notes->setOpenTrigger(zarel::TZarelAnimationPanel::OpenTrigger::Click);
    auto* list = new QListWidget(notes->addPage(QStringLiteral("Liste")));
    list->addItems({QStringLiteral("Einkaufen"), QStringLiteral("Anrufen")});
    (new QVBoxLayout(list->parentWidget()))->addWidget(list);

    row->addWidget(tools);
    row->addWidget(editor, 1);
    row->addWidget(notes);
    window.setCentralWidget(central);

    // Each panel's toggle action: it opens the panel with the focus on its page, and shuts it again.
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&Ansicht"));
    tools->toggleAction()->setShortcut(Qt::Key_F2);
    notes->toggleAction()->setShortcut(Qt::Key_F3);
    view->addAction(tools->toggleAction());
    view->addAction(notes->toggleAction());

    // An editor area of 800 x 500 below the menu bar.
    window.resize(800, 500 + window.menuBar()->sizeHint().height());
    remember(tools, QStringLiteral("tools/state"));
    remember(notes, QStringLiteral("notes/state"));
    window.show();
    return application.exec();
}
