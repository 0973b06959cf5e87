#!/usr/bin/env python3
"""A text editor in a QMainWindow with a side panel at each side and an output panel below, written in
Python with PyQt6.

The same window as the plain-Qt example (examples/plain-qt/main.cpp): the left panel holds two pages
of ordinary widgets in layouts, with icons on their tabs, which can be dragged into another order; it
opens when the pointer rests on it for a moment, stays a moment after it has left, and its inner edge
can be dragged wider; pin it to keep it open with the editor beside it. A word dragged from the editor
onto its "Format" tab opens that page, and drops into its search field. The right panel opens with a
click on its tab and shuts with another, or with a click outside it. The bottom panel opens upward by
hover and shows what the tools have done. The "Ansicht" menu opens and shuts each panel from the
keyboard (F2, F3, F4): the panel opens with the focus on its page, and Esc gives the focus back to the
editor. The panels' pins, sizes and pages are kept between runs (QSettings). What the panels do is
printed as it happens (their signals).

Run it with the python3 that has PyQt6 (Debian's /usr/bin/python3), the module zarel on its path:

    PYTHONPATH=<prefix>/lib/python3.11/dist-packages python3 examples/python/editor.py
"""

import sys

from PyQt6.QtCore import QByteArray, QCoreApplication, QPointF, QRectF, QSettings, Qt
from PyQt6.QtGui import (QBrush, QColor, QFont, QIcon, QKeySequence, QPainter, QPainterPath, QPen,
                         QPixmap)
from PyQt6.QtWidgets import (QApplication, QCheckBox, QComboBox, QHBoxLayout, QLabel, QLineEdit,
                             QListWidget, QMainWindow, QMenu, QMessageBox, QPlainTextEdit,
                             QPushButton, QTextEdit, QVBoxLayout, QWidget)

from zarel import TZarelAnimationPanel


def theme_icon(name, draw):
    """An icon from the desktop's theme, or where it has none, one drawn on a 16 x 16 grid, at the
    sizes a screen of 1 to 3 device pixels to a logical one asks for."""
    drawn = QIcon()
    for size in (16, 24, 32, 48):
        pixmap = QPixmap(size, size)
        pixmap.fill(Qt.GlobalColor.transparent)
        painter = QPainter(pixmap)
        painter.setRenderHint(QPainter.RenderHint.Antialiasing)
        painter.scale(size / 16.0, size / 16.0)
        draw(painter)
        painter.end()
        drawn.addPixmap(pixmap)
    return QIcon.fromTheme(name, drawn)


def draw_format(p):
    """A brush over a stroke: formatting."""
    p.setPen(QPen(QColor(0x30, 0x60, 0xB0), 1.6, Qt.PenStyle.SolidLine, Qt.PenCapStyle.RoundCap))
    p.drawLine(QPointF(3, 13), QPointF(13, 13))
    p.setPen(Qt.PenStyle.NoPen)
    p.setBrush(QColor(0xD0, 0x80, 0x20))
    brush = QPainterPath()
    brush.moveTo(5, 10.5)
    brush.lineTo(11.5, 2.5)
    brush.lineTo(13.5, 4.5)
    brush.lineTo(7, 11.5)
    brush.closeSubpath()
    p.drawPath(brush)


def draw_info(p):
    """An "i" in a circle: information."""
    p.setPen(Qt.PenStyle.NoPen)
    p.setBrush(QColor(0x30, 0x80, 0x50))
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13))
    p.setBrush(QBrush(Qt.GlobalColor.white))
    p.drawEllipse(QRectF(7, 3.8, 2, 2))
    p.drawRoundedRect(QRectF(7, 6.8, 2, 5.6), 0.6, 0.6)


def draw_sheet(p):
    """A sheet with lines of text: a list of notes, or the messages of the output."""
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1))
    p.setBrush(QBrush(Qt.GlobalColor.white))
    p.drawRect(QRectF(3.5, 1.5, 9, 13))
    for y in (4.5, 7.0, 9.5, 12.0):
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y))


def fill_format_page(page, editor, output):
    """The first page: a button that tints the editor's page, and controls whose list, menu and
    message box reach beyond the panel's edge. The panel stays open while one of them is up, wherever
    the pointer goes, and while the focus is on the page. What the tools do goes to `output`."""
    column = QVBoxLayout(page)
    tint = QPushButton("Einfärben", page)
    wrap = QCheckBox("Zeilen umbrechen", page)
    wrap.setChecked(True)
    find = QLineEdit(page)
    find.setPlaceholderText("Suchen")
    font = QComboBox(page)
    font.addItems(["DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif",
                   "DejaVu Sans Condensed (schmal, für lange Zeilen)",
                   "DejaVu Serif Condensed (schmal, mit Serifen)", "Monospace", "Sans Serif", "Serif"])
    # The combo box keeps to the panel's width; its list is as wide as its longest entry.
    font.setSizeAdjustPolicy(QComboBox.SizeAdjustPolicy.AdjustToMinimumContentsLengthWithIcon)
    font.setMinimumContentsLength(8)
    font.view().setMinimumWidth(font.view().sizeHintForColumn(0) + 24)
    convert = QPushButton("Umwandeln", page)
    menu = QMenu(convert)
    menu.addAction("Den ganzen Text in Großbuchstaben umwandeln",
                   lambda: editor.setPlainText(editor.toPlainText().upper()))
    menu.addAction("Den ganzen Text in Kleinbuchstaben umwandeln",
                   lambda: editor.setPlainText(editor.toPlainText().lower()))
    convert.setMenu(menu)
    count = QPushButton("Zeichen zählen", page)
    for widget in (tint, wrap, find, font, convert, count):
        column.addWidget(widget)
    column.addStretch()

    def search():
        found = editor.find(find.text())
        output.appendPlainText(f"„{find.text()}“ {'gefunden' if found else 'nicht gefunden'}.")

    def count_characters():
        counted = f"Der Text hat {len(editor.toPlainText())} Zeichen."
        output.appendPlainText(counted)
        QMessageBox.information(editor.window(), "Zeichen zählen", counted)

    def tint_editor():
        editor.setStyleSheet("QTextEdit { background: #FFF3B0; }")
        output.appendPlainText("Der Editor ist eingefärbt.")

    find.returnPressed.connect(search)
    font.currentTextChanged.connect(lambda family: editor.setFont(QFont(family.split(" (")[0])))
    count.clicked.connect(count_characters)
    tint.clicked.connect(tint_editor)
    wrap.toggled.connect(lambda on: editor.setLineWrapMode(
        QTextEdit.LineWrapMode.WidgetWidth if on else QTextEdit.LineWrapMode.NoWrap))


def fill_info_page(page):
    """The second page: a few words about the window."""
    column = QVBoxLayout(page)
    about = QLabel("Ein Editor mit zwei Seitenleisten und einer Ausgabe darunter.", page)
    about.setWordWrap(True)
    column.addWidget(about)
    column.addStretch()


def report(panel):
    """Prints what the panel does, from its signals: a slide's end, the pin, the page shown."""
    name = panel.title()
    panel.slideFinished.connect(lambda open_: print(f"{name}: {'offen' if open_ else 'zu'}", flush=True))
    panel.pinnedChanged.connect(
        lambda pinned: print(f"{name}: {'angeheftet' if pinned else 'losgelassen'}", flush=True))
    panel.currentChanged.connect(
        lambda index: print(f"{name}: Seite {panel.pageWidget(index).caption()}", flush=True))


def remember(panel, key):
    """Gives the panel the state it had when the program last ended, and keeps the one it has when it
    ends."""
    settings = QSettings()
    if settings.contains(key) and not panel.restoreState(settings.value(key, type=QByteArray)):
        print(f'The saved state of the panel "{panel.title()}" is damaged; the panel starts as new.',
              file=sys.stderr, flush=True)
    QCoreApplication.instance().aboutToQuit.connect(lambda: QSettings().setValue(key, panel.saveState()))


def main():
    application = QApplication(sys.argv)
    QCoreApplication.setOrganizationName("Zarel")
    QCoreApplication.setApplicationName("plain-qt-example")

    window = QMainWindow()
    window.setWindowTitle("Zarel-Seitenleisten in einem Qt-Fenster")
    central = QWidget(window)
    column = QVBoxLayout(central)
    column.setContentsMargins(0, 0, 0, 0)
    column.setSpacing(0)
    row = QHBoxLayout()
    row.setContentsMargins(0, 0, 0, 0)
    row.setSpacing(0)

    # The output along the bottom: it opens upward by hover, 150 px high, and keeps its messages.
    output = TZarelAnimationPanel(central)
    output.setSide(TZarelAnimationPanel.Side.Bottom)
    output.setTitle("Ausgabe")
    output.setOpenWidth(150)
    output.setHoverDelay(150)
    output.setLeaveDelay(300)
    output.setResizable(True)
    messages_page = output.addPage(theme_icon("text-x-generic", draw_sheet), "Meldungen")
    messages = QPlainTextEdit(messages_page)
    messages.setReadOnly(True)
    messages.setPlainText("Bereit.")
    QVBoxLayout(messages_page).addWidget(messages)

    editor = QTextEdit(central)
    editor.setPlainText("Fahren Sie mit der Maus an den linken Rand.")

    tools = TZarelAnimationPanel(central)
    tools.setTitle("Werkzeuge")
    tools.setOpenWidth(200)
    # A pass of the pointer on its way to the window's edge does not open it; a short slip off it does
    # not shut it.
    tools.setHoverDelay(150)
    tools.setLeaveDelay(300)
    tools.setResizable(True)
    tools.setTabsMovable(True)
    fill_format_page(tools.addPage(theme_icon("format-text-bold", draw_format), "Format"), editor, messages)
    fill_info_page(tools.addPage(theme_icon("help-about", draw_info), "Info"))

    notes = TZarelAnimationPanel(central)
    notes.setSide(TZarelAnimationPanel.Side.Right)
    notes.setTitle("Notizen")
    notes.setOpenWidth(180)
    notes.setOpenTrigger(TZarelAnimationPanel.OpenTrigger.Click)
    page = notes.addPage(theme_icon("view-list-details", draw_sheet), "Liste")
    items = QListWidget(page)
    items.addItems(["Einkaufen", "Anrufen"])
    QVBoxLayout(page).addWidget(items)

    row.addWidget(tools)
    row.addWidget(editor, 1)
    row.addWidget(notes)
    column.addLayout(row, 1)
    column.addWidget(output)
    window.setCentralWidget(central)

    # Each panel's toggle action: it opens the panel with the focus on its page, and shuts it again.
    view = window.menuBar().addMenu("&Ansicht")
    tools.toggleAction().setShortcut(QKeySequence(Qt.Key.Key_F2))
    notes.toggleAction().setShortcut(QKeySequence(Qt.Key.Key_F3))
    output.toggleAction().setShortcut(QKeySequence(Qt.Key.Key_F4))
    view.addAction(tools.toggleAction())
    view.addAction(notes.toggleAction())
    view.addAction(output.toggleAction())

    for panel in (tools, notes, output):
        report(panel)

    # An area of 800 x 500 for the editor and the side panels below the menu bar, the output's strip
    # below it.
    window.resize(800, 500 + TZarelAnimationPanel.CollapsedWidth + window.menuBar().sizeHint().height())
    remember(tools, "tools/state")
    remember(notes, "notes/state")
    remember(output, "output/state")
    window.show()
    return application.exec()


if __name__ == "__main__":
    sys.exit(main())
