#!/usr/bin/env python3
"""A text editor in a QMainWindow with a side panel at each edge, written in Python with PyQt6.

The same window as the plain-Qt example (examples/plain-qt/main.cpp): the left panel holds two pages
of ordinary widgets in layouts; it opens when the pointer rests on it for a moment, stays a moment
after it has left, and its inner edge can be dragged wider; pin it to keep it open with the editor
beside it. The right panel opens with a click on its tab and shuts with another, or with a click
outside it. The "Ansicht" menu opens and shuts each panel from the keyboard (F2, F3): the panel opens
with the focus on its page, and Esc gives the focus back to the editor. The panels' pins, widths and
pages are kept between runs (QSettings). What the panels do is printed as it happens (their signals).

Run it with the python3 that has PyQt6 (Debian's /usr/bin/python3), the module zarel on its path:

    PYTHONPATH=<prefix>/lib/python3.11/dist-packages python3 examples/python/editor.py
"""

import sys

from PyQt6.QtCore import QByteArray, QCoreApplication, QSettings, Qt
from PyQt6.QtGui import QFont, QKeySequence
from PyQt6.QtWidgets import (QApplication, QCheckBox, QComboBox, QHBoxLayout, QLabel, QLineEdit,
                             QListWidget, QMainWindow, QMenu, QMessageBox, QPushButton, QTextEdit,
                             QVBoxLayout, QWidget)

from zarel import TZarelAnimationPanel


def fill_format_page(page, editor):
    """The first page: a button that tints the editor's page, and controls whose list, menu and
    message box reach beyond the panel's edge. The panel stays open while one of them is up, wherever
    the pointer goes, and while the focus is on the page."""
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

    find.returnPressed.connect(lambda: editor.find(find.text()))
    font.currentTextChanged.connect(lambda family: editor.setFont(QFont(family.split(" (")[0])))
    count.clicked.connect(lambda: QMessageBox.information(
        editor.window(), "Zeichen zählen", f"Der Text hat {len(editor.toPlainText())} Zeichen."))
    tint.clicked.connect(lambda: editor.setStyleSheet("QTextEdit { background: #FFF3B0; }"))
    wrap.toggled.connect(lambda on: editor.setLineWrapMode(
        QTextEdit.LineWrapMode.WidgetWidth if on else QTextEdit.LineWrapMode.NoWrap))


def fill_info_page(page):
    """The second page: a few words about the window."""
    column = QVBoxLayout(page)
    about = QLabel("Ein Editor mit zwei Seitenleisten.", page)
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
    row = QHBoxLayout(central)
    row.setContentsMargins(0, 0, 0, 0)
    row.setSpacing(0)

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
    fill_format_page(tools.addPage("Format"), editor)
    fill_info_page(tools.addPage("Info"))

    notes = TZarelAnimationPanel(central)
    notes.setSide(TZarelAnimationPanel.Side.Right)
    notes.setTitle("Notizen")
    notes.setOpenWidth(180)
    notes.setOpenTrigger(TZarelAnimationPanel.OpenTrigger.Click)
    page = notes.addPage("Liste")
    items = QListWidget(page)
    items.addItems(["Einkaufen", "Anrufen"])
    QVBoxLayout(page).addWidget(items)

    row.addWidget(tools)
    row.addWidget(editor, 1)
    row.addWidget(notes)
    window.setCentralWidget(central)

    # Each panel's toggle action: it opens the panel with the focus on its page, and shuts it again.
    view = window.menuBar().addMenu("&Ansicht")
    tools.toggleAction().setShortcut(QKeySequence(Qt.Key.Key_F2))
    notes.toggleAction().setShortcut(QKeySequence(Qt.Key.Key_F3))
    view.addAction(tools.toggleAction())
    view.addAction(notes.toggleAction())

    for panel in (tools, notes):
        report(panel)

    # An editor area of 800 x 500 below the menu bar.
    window.resize(800, 500 + window.menuBar().sizeHint().height())
    remember(tools, "tools/state")
    remember(notes, "notes/state")
    window.show()
    return application.exec()


if __name__ == "__main__":
    sys.exit(main())
