// A text editor in a QMainWindow with a side panel at each edge, written in plain Qt: no stored form,
// no host classes. The left panel holds two pages of ordinary widgets in layouts; pin it to keep it
// open with the editor beside it.
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The first page: a button that tints the editor's page.
void fillFormatPage(zarel::TZarelAnimationPanelTabsheet* page, QTextEdit* editor) {
    auto* column = new QVBoxLayout(page);
    auto* tint = new QPushButton(QStringLiteral("Einfärben"), page);
    auto* wrap = new QCheckBox(QStringLiteral("Zeilen umbrechen"), page);
    wrap->setChecked(true);
    column->addWidget(tint);
    column->addWidget(wrap);
    column->addStretch();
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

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
    fillFormatPage(tools->addPage(QStringLiteral("Format")), editor);
    fillInfoPage(tools->addPage(QStringLiteral("Info")));

    auto* notes = new zarel::TZarelAnimationPanel(central);
    notes->setSide(zarel::TZarelAnimationPanel::Side::Right);
    notes->setTitle(QStringLiteral("Notizen"));
    notes->setOpenWidth(180);
    auto* list = new QListWidget(notes->addPage(QStringLiteral("Liste")));
    list->addItems({QStringLiteral("Einkaufen"), QStringLiteral("Anrufen")});
    (new QVBoxLayout(list->parentWidget()))->addWidget(list);

    row->addWidget(tools);
    row->addWidget(editor, 1);
    row->addWidget(notes);
    window.setCentralWidget(central);
    window.resize(800, 500);
    window.show();
    return application.exec();
}
