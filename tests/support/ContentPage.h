#pragma once

// The page of one of each kind of Qt widget that draws itself in its own way (item views, text
// editors, a graphics view, a scroll area of labels, a font combo box in a form layout, which
// complains of negative sizes where it is squeezed): what the tests of a page's content put on a
// panel's page and compare with their own grabs. Header only: the end-to-end program takes it too.
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace testing {

// A widget of the content page, under the name a failure reports.
struct Content {
    QString name;
    QWidget* widget;
};

// Fills `page` through a grid layout of its own (the page's layout()) and names what it put there.
// The grid's cell at row 3, column 1 is left free for one more widget.
inline QList<Content> fillContentPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    auto* list = new QListWidget(page);
    for (int i = 0; i < 30; ++i)
        list->addItem(QStringLiteral("Eintrag %1").arg(i));
    auto* plain =
        new QPlainTextEdit(QStringLiteral("Ein Text mit Zeilen, die breit sind\n").repeated(12), page);
    auto* rich = new QTextEdit(page);
    rich->setHtml(QStringLiteral("<b>Fett</b> und <i>schräg</i>, umbrochen in der Breite der Seite."));
    auto* table = new QTableWidget(8, 3, page);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    auto* tree = new QTreeWidget(page);
    tree->setHeaderLabel(QStringLiteral("Baum"));
    for (int i = 0; i < 6; ++i)
        new QTreeWidgetItem(tree, {QStringLiteral("Zweig %1").arg(i)});
    auto* scene = new QGraphicsScene(page);
    scene->addEllipse(0, 0, 60, 40, QPen(Qt::darkBlue), QBrush(Qt::yellow));
    scene->addText(QStringLiteral("Szene"));
    auto* graphics = new QGraphicsView(scene, page);
    auto* labels = new QWidget;
    auto* labelColumn = new QVBoxLayout(labels);
    for (int i = 0; i < 12; ++i)
        labelColumn->addWidget(new QLabel(QStringLiteral("Beschriftung %1").arg(i)));
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(labels);
    auto* formHolder = new QWidget(page);
    auto* form = new QFormLayout(formHolder);
    form->setContentsMargins(0, 0, 0, 0);
    auto* fonts = new QFontComboBox(formHolder);
    form->addRow(QStringLiteral("Schrift"), fonts);

    grid->addWidget(list, 0, 0);
    grid->addWidget(plain, 0, 1);
    grid->addWidget(rich, 1, 0);
    grid->addWidget(table, 1, 1);
    grid->addWidget(tree, 2, 0);
    grid->addWidget(graphics, 2, 1);
    grid->addWidget(scroll, 3, 0);
    grid->addWidget(formHolder, 4, 0, 1, 2);
    return {{QStringLiteral("QListWidget"), list},   {QStringLiteral("QPlainTextEdit"), plain},
            {QStringLiteral("QTextEdit"), rich},     {QStringLiteral("QTableWidget"), table},
            {QStringLiteral("QTreeWidget"), tree},   {QStringLiteral("QGraphicsView"), graphics},
            {QStringLiteral("QScrollArea"), scroll}, {QStringLiteral("QFontComboBox"), fonts}};
}

} // namespace testing
