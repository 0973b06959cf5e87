// A text editor in a QMainWindow with a side panel at each side and an output panel below, written in
// plain Qt: no stored form, no host classes. The left panel holds two pages of ordinary widgets in
// layouts, with icons on their tabs, which can be dragged into another order; it opens when the
// pointer rests on it for a moment, stays a moment after it has left, and its inner edge can be dragged
// wider; pin it to keep it open with the editor beside it. A word dragged from the editor onto its
// "Format" tab opens that page, and drops into its search field. The right panel opens with a click on
// its tab and shuts with another, or with a click outside it. The bottom panel opens upward by hover
// and shows what the tools have done. The "Ansicht" menu opens and shuts each panel from the keyboard
// (F2, F3, F4): the panel opens with the focus on its page, and Esc gives the focus back to the
// editor. The panels' pins, sizes and pages are kept between runs (QSettings).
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
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

// An icon from the desktop's theme, or where it has none, one drawn on a 16 x 16 grid, at the sizes a
// screen of 1 to 3 device pixels to a logical one asks for.
QIcon themeIcon(const QString& name, const std::function<void(QPainter&)>& draw) {
    QIcon drawn;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        drawn.addPixmap(pixmap);
    }
    return QIcon::fromTheme(name, drawn);
}

// A brush over a stroke: formatting.
void drawFormat(QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x60, 0xB0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x80, 0x20));
    QPainterPath brush;
    brush.moveTo(5, 10.5);
    brush.lineTo(11.5, 2.5);
    brush.lineTo(13.5, 4.5);
    brush.lineTo(7, 11.5);
    brush.closeSubpath();
    p.drawPath(brush);
}

// An "i" in a circle: information.
void drawInfo(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x80, 0x50));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.8, 2, 2));
    p.drawRoundedRect(QRectF(7, 6.8, 2, 5.6), 0.6, 0.6);
}

// A sheet with lines of text: a list of notes, or the messages of the output.
void drawSheet(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    for (double y : {4.5, 7.0, 9.5, 12.0})
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}
// The first page: a button that tints the editor's page, and controls whose list, menu and message
// box reach beyond the panel's edge. The panel stays open while one of them is up, wherever the
// pointer goes, and while the focus is on the page. What the tools do goes to `output`.
void fillFormatPage(zarel::TZarelAnimationPanelTabsheet* page, QTextEdit* editor, QPlainTextEdit* output) {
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
    QObject::connect(find, &QLineEdit::returnPressed, editor, [find, editor, output] {
        output->appendPlainText(editor->find(find->text())
                                    ? QStringLiteral("„%1“ gefunden.").arg(find->text())
                                    : QStringLiteral("„%1“ nicht gefunden.").arg(find->text()));
    });
    QObject::connect(font, &QComboBox::currentTextChanged, editor, [editor](const QString& family) {
        editor->setFont(QFont(family.section(QStringLiteral(" ("), 0, 0)));
    });
    QObject::connect(count, &QPushButton::clicked, editor, [editor, output] {
        const QString counted = QStringLiteral("Der Text hat %1 Zeichen.").arg(editor->toPlainText().size());
        output->appendPlainText(counted);
        QMessageBox::information(editor->window(), QStringLiteral("Zeichen zählen"), counted);
    });
    QObject::connect(tint, &QPushButton::clicked, editor, [editor, output] {
        editor->setStyleSheet(QStringLiteral("QTextEdit { background: #FFF3B0; }"));
        output->appendPlainText(QStringLiteral("Der Editor ist eingefärbt."));
    });
    QObject::connect(wrap, &QCheckBox::toggled, editor, [editor](bool on) {
        editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
}

// The second page: a few words about the window.
void fillInfoPage(zarel::TZarelAnimationPanelTabsheet* page) {
    auto* column = new QVBoxLayout(page);
    auto* about =
        new QLabel(QStringLiteral("Ein Editor mit zwei Seitenleisten und einer Ausgabe darunter."), page);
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
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The output along the bottom: it opens upward by hover, 150 px high, and keeps its messages.
    auto* output = new zarel::TZarelAnimationPanel(central);
    output->setSide(zarel::TZarelAnimationPanel::Side::Bottom);
    output->setTitle(QStringLiteral("Ausgabe"));
    output->setOpenWidth(150);
    output->setHoverDelay(150);
    output->setLeaveDelay(300);
    output->setResizable(true);
    auto* messages = new QPlainTextEdit(
        output->addPage(themeIcon(QStringLiteral("text-x-generic"), drawSheet), QStringLiteral("Meldungen")));
    messages->setReadOnly(true);
    messages->setPlainText(QStringLiteral("Bereit."));
    (new QVBoxLayout(messages->parentWidget()))->addWidget(messages);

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
    tools->setTabsMovable(true);
    fillFormatPage(
        tools->addPage(themeIcon(QStringLiteral("format-text-bold"), drawFormat), QStringLiteral("Format")),
        editor, messages);
    fillInfoPage(tools->addPage(themeIcon(QStringLiteral("help-about"), drawInfo), QStringLiteral("Info")));

    auto* notes = new zarel::TZarelAnimationPanel(central);
    notes->setSide(zarel::TZarelAnimationPanel::Side::Right);
    notes->setTitle(QStringLiteral("Notizen"));
    notes->setOpenWidth(180);
    notes->setOpenTrigger(zarel::TZarelAnimationPanel::OpenTrigger::Click);
    auto* list = new QListWidget(
        notes->addPage(themeIcon(QStringLiteral("view-list-details"), drawSheet), QStringLiteral("Liste")));
    list->addItems({QStringLiteral("Einkaufen"), QStringLiteral("Anrufen")});
    (new QVBoxLayout(list->parentWidget()))->addWidget(list);

    row->addWidget(tools);
    row->addWidget(editor, 1);
    row->addWidget(notes);
    column->addLayout(row, 1);
    column->addWidget(output);
    window.setCentralWidget(central);

    // Each panel's toggle action: it opens the panel with the focus on its page, and shuts it again.
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&Ansicht"));
    tools->toggleAction()->setShortcut(Qt::Key_F2);
    notes->toggleAction()->setShortcut(Qt::Key_F3);
    output->toggleAction()->setShortcut(Qt::Key_F4);
    view->addAction(tools->toggleAction());
    view->addAction(notes->toggleAction());
    view->addAction(output->toggleAction());

    // An area of 800 x 500 for the editor and the side panels below the menu bar, the output's strip
    // below it.
    window.resize(800,
                  500 + zarel::TZarelAnimationPanel::CollapsedWidth + window.menuBar()->sizeHint().height());
    remember(tools, QStringLiteral("tools/state"));
    remember(notes, QStringLiteral("notes/state"));
    remember(output, QStringLiteral("output/state"));
    window.show();
    return application.exec();
}
