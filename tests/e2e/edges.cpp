// A plain QMainWindow with panels at the left and at the bottom, driven from outside by tst_edges: an
// editor beside a left panel "Werkzeuge" whose three pages ("Format", "Suchen", "Info") have icons on
// their tabs, which the user may drag into another order, and below both an output panel "Ausgabe"
// that opens upward. The "Suchen" page holds a line edit that takes a dropped text. Also the picture
// of the README's bottom panel and icon tabs (scripts/make-readme-media).
//
// It tells what happens as lines on stdout:
//   ready                                the window is shown
//   finished <panel> open|shut <extent>  slideFinished, with the panel's width or height then
//   current <panel> <index>              currentChanged
//   moved <panel> <from> <to>            pageMoved
//   order <panel> <caption> ...          the page order, after each move
//   text <name> <text>                   the line edit of that object name has a new text
//   tab <panel> <index> X Y              the answer to "tabs <panel>": each tab's centre, client coordinates
//   word X Y                             the answer to "select": the centre of the editor's selected word
//   at <name> X Y W H                    the answer to "where <name>", client coordinates
//   ended                                the event loop has returned
// and takes commands on stdin, one a line: "tabs <panel>" (tools or output), "select" (selects the
// editor's first word), "where <name>", "expand <panel>", "collapse <panel>", "icons-only <panel>"
// (its tabs show their icons alone).
#include "ReportingSide.h"

#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelCaption.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

using e2e::CommandReader;
using e2e::say;

namespace {

// A disc of one colour with a letter, drawn at the sizes of screens of 1 to 3 device pixels to a
// logical one.
QIcon letterIcon(const QColor& colour, QChar letter) {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(size * 5 / 8);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(letter));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void report(zarel::TZarelAnimationPanel* panel, const QString& name) {
    QObject::connect(panel, &zarel::TZarelAnimationPanel::slideFinished, panel, [panel, name](bool open) {
        const bool vertical = panel->side() == zarel::TZarelAnimationPanel::Side::Bottom;
        say(QStringLiteral("finished %1 %2 %3")
                .arg(name, open ? QStringLiteral("open") : QStringLiteral("shut"))
                .arg(vertical ? panel->height() : panel->width()));
    });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::currentChanged, panel,
                     [name](int index) { say(QStringLiteral("current %1 %2").arg(name).arg(index)); });
    QObject::connect(panel, &zarel::TZarelAnimationPanel::pageMoved, panel, [panel, name](int from, int to) {
        say(QStringLiteral("moved %1 %2 %3").arg(name).arg(from).arg(to));
        QStringList order;
        for (int i = 0; i < panel->count(); ++i)
            order << panel->pageWidget(i)->property("caption").toString();
        say(QStringLiteral("order %1 %2").arg(name, order.join(QLatin1Char(' '))));
    });
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zarel: Ränder und Reiter"));
    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* tools = new zarel::TZarelAnimationPanel(central);
    tools->setTitle(QStringLiteral("Werkzeuge"));
    tools->setOpenWidth(220);
    tools->setTabsMovable(true);
    tools->setHoverDelay(300);
    auto* format =
        tools->addPage(letterIcon(QColor(0x30, 0x60, 0xB0), QLatin1Char('F')), QStringLiteral("Format"));
    (new QVBoxLayout(format))->addWidget(new QLabel(QStringLiteral("Schrift und Farbe"), format));
    auto* search =
        tools->addPage(letterIcon(QColor(0xC0, 0x60, 0x20), QLatin1Char('S')), QStringLiteral("Suchen"));
    auto* searchColumn = new QVBoxLayout(search);
    auto* find = new QLineEdit(search);
    find->setObjectName(QStringLiteral("find"));
    find->setPlaceholderText(QStringLiteral("Suchen"));
    searchColumn->addWidget(find);
    searchColumn->addStretch();
    auto* info =
        tools->addPage(letterIcon(QColor(0x30, 0x80, 0x50), QLatin1Char('i')), QStringLiteral("Info"));
    (new QVBoxLayout(info))->addWidget(new QLabel(QStringLiteral("Ränder und Reiter"), info));

    auto* editor = new QPlainTextEdit(central);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setPlainText(QStringLiteral("Wortsuche: ziehen Sie das erste Wort auf den Reiter „Suchen“."));

    auto* output = new zarel::TZarelAnimationPanel(central);
    output->setSide(zarel::TZarelAnimationPanel::Side::Bottom);
    output->setTitle(QStringLiteral("Ausgabe"));
    output->setOpenWidth(160);
    output->setResizable(true);
    auto* messages = new QPlainTextEdit(
        output->addPage(letterIcon(QColor(0x60, 0x60, 0x60), QLatin1Char('M')), QStringLiteral("Meldungen")));
    messages->setPlainText(QStringLiteral("Bereit."));
    (new QVBoxLayout(messages->parentWidget()))->addWidget(messages);
    auto* problems = new QLabel(QStringLiteral("Keine Probleme."));
    output->addPage(problems, letterIcon(QColor(0xB0, 0x30, 0x30), QLatin1Char('!')),
                    QStringLiteral("Probleme"));

    row->addWidget(tools);
    row->addWidget(editor, 1);
    column->addLayout(row, 1);
    column->addWidget(output);
    window.setCentralWidget(central);

    report(tools, QStringLiteral("tools"));
    report(output, QStringLiteral("output"));
    QObject::connect(find, &QLineEdit::textChanged, find,
                     [](const QString& text) { say(QStringLiteral("text find ") + text); });
    const auto panelNamed = [&](const QString& name) {
        return name == QLatin1String("output") ? output : tools;
    };
    const auto inClient = [&](const QWidget* widget, const QPoint& at) { return widget->mapTo(&window, at); };

    const CommandReader commands([&](const QString& command) {
        if (command.startsWith(QLatin1String("tabs "))) {
            const QString name = command.mid(5);
            zarel::TZarelAnimationPanel* panel = panelNamed(name);
            const auto* strip = panel->findChild<zarel::TZarelAnimationPanelCaption*>();
            for (int i = 0; i < panel->count(); ++i) {
                const QPoint c = inClient(strip, strip->TabRect(i).center());
                say(QStringLiteral("tab %1 %2 %3 %4").arg(name).arg(i).arg(c.x()).arg(c.y()));
            }
        } else if (command == QLatin1String("select")) {
            QTextCursor cursor(editor->document());
            cursor.movePosition(QTextCursor::StartOfWord);
            cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            QTextCursor middle(editor->document());
            middle.setPosition(cursor.selectionEnd() / 2);
            const QPoint c = inClient(editor->viewport(), editor->cursorRect(middle).center());
            say(QStringLiteral("word %1 %2").arg(c.x()).arg(c.y()));
        } else if (command.startsWith(QLatin1String("where "))) {
            if (auto* target = window.findChild<QWidget*>(command.mid(6)))
                say(QStringLiteral("at %1 %2")
                        .arg(command.mid(6),
                             rectText(QRect(inClient(target, QPoint(0, 0)), target->size()))));
        } else if (command.startsWith(QLatin1String("expand "))) {
            panelNamed(command.mid(7))->expand();
        } else if (command.startsWith(QLatin1String("collapse "))) {
            panelNamed(command.mid(9))->collapse();
        } else if (command.startsWith(QLatin1String("icons-only "))) {
            panelNamed(command.mid(11))->setTabButtonStyle(Qt::ToolButtonIconOnly);
        }
    });

    window.resize(700, 500);
    editor->setFocus();
    window.show();
    QTimer::singleShot(0, &window, [] { say(QStringLiteral("ready")); });
    const int status = application.exec();
    say(QStringLiteral("ended"));
    return status;
}
