#!/usr/bin/python3
"""The Python module zarel as a PyQt6 program uses it, offscreen.

CTest runs it with the module installed into a prefix (PYTHONPATH names the folder; ZAREL_MODULE_DIR
says where the module must come from):

    QT_QPA_PLATFORM=offscreen PYTHONPATH=<prefix>/lib/python3.11/dist-packages \
        /usr/bin/python3 tests/python/tst_panel.py

The panel's slides run on its real timers here (the virtual clock of the C++ tests is not reachable
from Python): the tests wait for the signal that ends a slide, with a deadline, and keep the open width
small so that a slide takes a few ticks.
"""

import gc
import os
import sys
import unittest

from PyQt6 import sip
from PyQt6.QtCore import QByteArray, QEvent, QPoint, Qt
from PyQt6.QtGui import QAction, QColor, QCursor, QIcon, QPixmap
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLabel, QLineEdit, QMainWindow, QWidget

application = QApplication.instance() or QApplication(sys.argv)

import zarel  # noqa: E402  (PyQt6.QtWidgets first, as a program imports them)
from zarel import TZarelAnimationPanel, TZarelAnimationPanelTabsheet, TZarelShapePanel  # noqa: E402

DEADLINE_MS = 10000
# Small, so that a slide from the strip takes a few ticks.
OPEN_WIDTH = 87


def wait_until(condition, what):
    """Runs the event loop (and with it the panel's timers) until `condition()` holds."""
    waited = 0
    while not condition():
        if waited >= DEADLINE_MS:
            raise AssertionError("waited in vain for %s" % what)
        QTest.qWait(5)
        waited += 5


def collect():
    """Drops the wrappers nobody refers to, and runs what deleteLater() scheduled."""
    gc.collect()
    QApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    gc.collect()


class Lifetimes:
    """Counts the C++ objects that come into being and are destroyed, through QObject.destroyed."""

    def __init__(self):
        self.created = []
        self.destroyed = []

    def watch(self, obj, name):
        self.created.append(name)
        obj.destroyed.connect(lambda _=None, name=name: self.destroyed.append(name))
        return obj

    def alive(self):
        left = list(self.created)
        for name in self.destroyed:
            left.remove(name)
        return left


class Window(QMainWindow):
    """A window with a panel in a row beside an editor, as a program lays it out."""

    def __init__(self, side=TZarelAnimationPanel.Side.Left):
        super().__init__()
        central = QWidget(self)
        self.row = QHBoxLayout(central)
        self.row.setContentsMargins(0, 0, 0, 0)
        self.panel = TZarelAnimationPanel(central)
        self.panel.setSide(side)
        self.panel.setOpenWidth(OPEN_WIDTH)
        self.editor = QLineEdit(central)
        self.row.addWidget(self.panel)
        self.row.addWidget(self.editor, 1)
        self.setCentralWidget(central)
        self.resize(400, 300)


class SignalRecorder:
    """The arguments of every emission of a bound signal, in a Python list."""

    def __init__(self, signal):
        self.calls = []
        signal.connect(lambda *arguments: self.calls.append(arguments))


class ModuleTest(unittest.TestCase):
    def test_module_comes_from_the_installation(self):
        expected = os.environ.get("ZAREL_MODULE_DIR")
        if not expected:
            self.skipTest("ZAREL_MODULE_DIR not set: not run from CTest")
        self.assertEqual(os.path.realpath(os.path.dirname(zarel.__file__)), os.path.realpath(expected))

    def test_classes_are_pyqt_widgets(self):
        # A panel in a PyQt layout comes back as a panel; a page found among a panel's children as
        # a page: our classes are known to PyQt's wrappers, not only as QWidget.
        window = Window()
        self.assertIs(window.row.itemAt(0).widget(), window.panel)
        window.panel.addPage("Seite")
        del window.panel
        collect()
        panels = [child for child in window.centralWidget().children() if isinstance(child, TZarelAnimationPanel)]
        self.assertEqual(len(panels), 1)
        page = panels[0].pageWidget(0)
        self.assertIsInstance(page, TZarelAnimationPanelTabsheet)
        self.assertIsInstance(page, TZarelShapePanel)
        self.assertIn(page, panels[0].findChildren(TZarelAnimationPanelTabsheet))


class PropertiesTest(unittest.TestCase):
    """The Qt face seen from Python: getters and setters, and the same values through Qt's meta-object
    (QObject.property, and keyword arguments of the constructor)."""

    def test_getters_setters_and_meta_object_agree(self):
        panel = TZarelAnimationPanel()
        cases = [
            # name, setter, value, getter
            ("pinned", panel.setPinned, True, panel.isPinned),
            ("openWidth", panel.setOpenWidth, 240, panel.openWidth),
            ("title", panel.setTitle, "Werkzeuge", panel.title),
            ("side", panel.setSide, TZarelAnimationPanel.Side.Bottom, panel.side),
            ("keepOpenWhileFocused", panel.setKeepOpenWhileFocused, False, panel.keepOpenWhileFocused),
            ("tabButtonStyle", panel.setTabButtonStyle, Qt.ToolButtonStyle.ToolButtonIconOnly,
             panel.tabButtonStyle),
            ("tabsMovable", panel.setTabsMovable, True, panel.tabsMovable),
        ]
        for name, setter, value, getter in cases:
            with self.subTest(name):
                setter(value)
                self.assertEqual(getter(), value)
                self.assertEqual(panel.property(name), value)

    def test_keyword_arguments_set_properties_and_connect_signals(self):
        titles, kept = [], []
        panel = TZarelAnimationPanel(title="Notizen", openWidth=150, titleChanged=titles.append,
                                     keepOpenWhileFocusedChanged=kept.append)
        self.assertEqual((panel.title(), panel.openWidth()), ("Notizen", 150))
        panel.setTitle("Liste")
        self.assertEqual(titles, ["Liste"])
        panel.setKeepOpenWhileFocused(False)
        panel.setKeepOpenWhileFocused(False)
        self.assertEqual(kept, [False])

    def test_open_width_is_bounded(self):
        panel = TZarelAnimationPanel()
        panel.setOpenWidth(1)
        self.assertEqual(panel.openWidth(), TZarelAnimationPanel.CollapsedWidth)
        panel.setOpenWidth(10**6)
        self.assertEqual(panel.openWidth(), TZarelAnimationPanel.MaximumOpenWidth)

    def test_page_and_shape_properties(self):
        page = TZarelAnimationPanelTabsheet(caption="Format", tabVisible=False)
        self.assertEqual((page.caption(), page.tabVisible()), ("Format", False))
        pixmap = QPixmap(16, 16)
        pixmap.fill(QColor("red"))
        icons = SignalRecorder(page.iconChanged)
        page.setIcon(QIcon(pixmap))
        self.assertFalse(page.icon().isNull())
        self.assertEqual(len(icons.calls), 1)
        panel = TZarelAnimationPanel()
        added = panel.addPage(QIcon(pixmap), "Mit Bild")
        self.assertEqual((added.caption(), added.icon().isNull()), ("Mit Bild", False))
        label = QLabel("Getragen")
        panel.insertPage(0, label, QIcon(pixmap), "Vorn")
        self.assertEqual(panel.indexOfPage(label), 0)
        self.assertIs(panel.pageWidget(0), label)
        shape = TZarelShapePanel()
        shape.setColor(QColor(10, 20, 30))
        shape.setBorder(3)
        shape.setBorderColor(QColor("red"))
        self.assertEqual((shape.color(), shape.border(), shape.borderColor()),
                         (QColor(10, 20, 30), 3, QColor("red")))
        self.assertEqual(shape.property("border"), 3)

    def test_toggle_action_is_the_panels(self):
        panel = TZarelAnimationPanel(title="Werkzeuge")
        action = panel.toggleAction()
        self.assertIsInstance(action, QAction)
        self.assertIs(action.parent(), panel)
        self.assertTrue(action.isCheckable())
        self.assertEqual(action.text(), "Werkzeuge")


class HoverSettingsTest(unittest.TestCase):
    """The settings of how the panel opens, and the saved state."""

    def test_enums_and_their_signal(self):
        panel = TZarelAnimationPanel()
        triggers = SignalRecorder(panel.openTriggerChanged)
        panel.setOpenTrigger(TZarelAnimationPanel.OpenTrigger.Click)
        self.assertEqual(panel.openTrigger(), TZarelAnimationPanel.OpenTrigger.Click)
        self.assertEqual(triggers.calls, [(TZarelAnimationPanel.OpenTrigger.Click,)])
        panel.setHoverArea(TZarelAnimationPanel.HoverArea.HalfPlane)
        self.assertEqual(panel.property("hoverArea"), TZarelAnimationPanel.HoverArea.HalfPlane)

    def test_saved_state_round_trip(self):
        panel = TZarelAnimationPanel()
        panel.setOpenWidth(230)
        panel.setPinned(True)
        state = panel.saveState()
        self.assertIsInstance(state, QByteArray)
        restored = TZarelAnimationPanel()
        self.assertTrue(restored.restoreState(state))
        self.assertEqual(restored.saveState(), state)
        self.assertFalse(restored.restoreState(b"kein Zustand"))


class SignalsTest(unittest.TestCase):
    """Every signal of the Qt face reaches a Python callable, with its argument as a Python value."""

    def test_signals_reach_python_callables(self):
        window = Window()
        panel = window.panel
        first = panel.addPage("Eins")
        panel.addPage("Zwei")
        window.show()
        cases = [
            # signal, what emits it, the arguments expected
            (panel.pinnedChanged, lambda: panel.setPinned(True), [(True,)]),
            (panel.openWidthChanged, lambda: panel.setOpenWidth(120), [(120,)]),
            (panel.currentChanged, lambda: panel.setCurrentIndex(1), [(1,)]),
            (panel.titleChanged, lambda: panel.setTitle("Werkzeuge"), [("Werkzeuge",)]),
            (panel.sideChanged, lambda: panel.setSide(TZarelAnimationPanel.Side.Right),
             [(TZarelAnimationPanel.Side.Right,)]),
            (first.captionChanged, lambda: first.setCaption("Erste"), [("Erste",)]),
            (first.tabVisibleChanged, lambda: first.setTabVisible(False), [(False,)]),
        ]
        for signal, emit, expected in cases:
            with self.subTest(signal.signal):
                recorder = SignalRecorder(signal)
                emit()
                self.assertEqual(recorder.calls, expected)
        window.close()

    def test_slide_signals_on_the_real_timers(self):
        window = Window()
        window.show()
        self.assertTrue(QTest.qWaitForWindowExposed(window))
        panel = window.panel
        panel.addPage("Seite")
        steps = SignalRecorder(panel.stepped)
        finished = SignalRecorder(panel.slideFinished)
        expanded = SignalRecorder(panel.expandedChanged)

        panel.expand()
        wait_until(lambda: finished.calls, "the opening slide's end")
        self.assertEqual(finished.calls, [(True,)])
        self.assertEqual(expanded.calls, [(True,)])
        widths = [width for (width,) in steps.calls]
        self.assertEqual(widths, sorted(widths))
        self.assertEqual(widths[-1], OPEN_WIDTH)
        self.assertTrue(panel.isExpanded())
        self.assertEqual(panel.width(), OPEN_WIDTH)

        del steps.calls[:]
        panel.collapse()
        wait_until(lambda: len(finished.calls) == 2, "the shutting slide's end")
        self.assertEqual(finished.calls[-1], (False,))
        self.assertEqual(expanded.calls[-1], (False,))
        self.assertEqual(steps.calls[-1], (TZarelAnimationPanel.CollapsedWidth,))
        window.close()

    def test_hover_opens_and_leaving_shuts(self):
        # The pointer of the offscreen platform: the panel's watch reads it on its timer.
        window = Window()
        window.move(0, 0)
        window.show()
        self.assertTrue(QTest.qWaitForWindowExposed(window))
        panel = window.panel
        finished = SignalRecorder(panel.slideFinished)
        QCursor.setPos(panel.mapToGlobal(QPoint(5, panel.height() // 2)))
        wait_until(lambda: finished.calls == [(True,)], "the panel opened under the pointer")
        QCursor.setPos(window.mapToGlobal(QPoint(window.width() - 5, window.height() // 2)))
        wait_until(lambda: finished.calls == [(True,), (False,)], "the panel shut after the pointer left")
        window.close()


class PagesTest(unittest.TestCase):
    """Pages that hold Python widgets, and pages that are Python classes."""

    def test_python_widget_becomes_a_page(self):
        class Painted(QWidget):
            def __init__(self):
                super().__init__()
                self.paints = 0
                self.setWindowTitle("Gemalt")

            def paintEvent(self, event):
                self.paints += 1

        window = Window()
        widget = Painted()
        window.panel.addPage(widget)
        self.assertIs(window.panel.pageWidget(0), widget)
        self.assertEqual(window.panel.indexOfPage(widget), 0)
        self.assertEqual(window.panel.currentIndex(), 0)
        # It is carried by a page of its own, titled with the widget's window title.
        self.assertTrue(window.panel.isAncestorOf(widget))
        self.assertEqual([page.caption() for page in window.panel.findChildren(TZarelAnimationPanelTabsheet)],
                         ["Gemalt"])
        window.show()
        window.panel.expand()
        # Python's paintEvent paints the page once it shows.
        wait_until(lambda: widget.paints > 0, "the page's Python paintEvent")
        self.assertTrue(widget.isVisible())
        window.close()

    def test_python_page_class(self):
        class NotesPage(TZarelAnimationPanelTabsheet):
            def __init__(self, parent=None):
                super().__init__(parent)
                self.notes = ["Einkaufen"]
                self.setCaption("Notizen")

        panel = TZarelAnimationPanel()
        panel.addPage("Erste")
        page = NotesPage(panel)  # a page made with the panel as its parent joins it as the last page
        self.assertEqual(panel.count(), 2)
        self.assertIs(panel.pageWidget(1), page)
        del page
        collect()
        # The panel keeps the Python object, its class and its attributes.
        self.assertIsInstance(panel.pageWidget(1), NotesPage)
        self.assertEqual(panel.pageWidget(1).notes, ["Einkaufen"])

    def test_insert_and_remove_in_order(self):
        panel = TZarelAnimationPanel()
        labels = [QLabel(name) for name in ("a", "b", "c")]
        panel.addPage(labels[0])
        panel.addPage(labels[2])
        panel.insertPage(1, labels[1])
        self.assertEqual([panel.pageWidget(i).text() for i in range(panel.count())], ["a", "b", "c"])
        self.assertIsNone(panel.pageWidget(3))
        self.assertIsNone(panel.removePage(7))
        removed = panel.removePage(1)
        self.assertIs(removed, labels[1])
        self.assertIsNone(removed.parent())
        self.assertFalse(removed.isVisible())
        self.assertEqual([panel.pageWidget(i).text() for i in range(panel.count())], ["a", "c"])

    def test_page_moves_to_another_panel(self):
        first, second = TZarelAnimationPanel(), TZarelAnimationPanel()
        first.addPage("Bleibt")
        page = first.addPage("Wandert")
        second.addPage(page)
        self.assertEqual((first.count(), second.count()), (1, 1))
        del first, page
        collect()
        # The page went with the second panel: deleting the first one left it alone.
        self.assertEqual(second.pageWidget(0).caption(), "Wandert")


class OwnershipTest(unittest.TestCase):
    """What Python hands the panel belongs to the panel; deleting the panel or its window from Python,
    in whatever order the references go, frees every object once."""

    def test_page_given_to_the_panel_outlives_its_python_reference(self):
        panel = TZarelAnimationPanel()
        lifetimes = Lifetimes()
        panel.addPage(lifetimes.watch(QLabel("bleibt"), "label"))
        collect()  # the only Python reference to the label is gone
        self.assertEqual(lifetimes.alive(), ["label"])
        self.assertEqual(panel.pageWidget(0).text(), "bleibt")

    def test_taken_page_belongs_to_the_caller(self):
        panel = TZarelAnimationPanel()
        lifetimes = Lifetimes()
        panel.addPage(lifetimes.watch(QLabel("genommen"), "label"))
        lifetimes.watch(panel.addPage("Seite"), "page")
        collect()
        self.assertIsNone(panel.takePage(2))
        taken = panel.takePage(0)
        self.assertEqual(taken.text(), "genommen")
        self.assertIsNone(taken.parent())
        self.assertFalse(taken.isVisible())
        self.assertEqual(panel.count(), 1)
        self.assertEqual(lifetimes.alive(), ["label", "page"])
        del taken
        collect()
        self.assertEqual(lifetimes.alive(), ["page"])

    def test_removed_page_belongs_to_the_caller(self):
        panel = TZarelAnimationPanel()
        lifetimes = Lifetimes()
        panel.addPage(lifetimes.watch(QLabel("weg"), "label"))
        page = lifetimes.watch(panel.addPage("Seite"), "page")
        kept = panel.removePage(1)
        self.assertIs(kept, page)
        panel.removePage(0)  # handed back and dropped at once
        collect()
        self.assertEqual(lifetimes.alive(), ["page"])
        del page, kept
        collect()
        self.assertEqual(lifetimes.alive(), [])
        self.assertEqual(panel.count(), 0)

    def test_deleting_the_panel_frees_its_pages_once(self):
        ways = {
            "last reference": lambda window, panel: None,
            "sip.delete": lambda window, panel: sip.delete(panel),
            "deleteLater": lambda window, panel: panel.deleteLater(),
            "parent deleted": lambda window, panel: sip.delete(window),
        }
        for way, delete in ways.items():
            with self.subTest(way):
                lifetimes = Lifetimes()
                window = lifetimes.watch(QWidget(), "window")
                panel = lifetimes.watch(TZarelAnimationPanel(None if way == "last reference" else window),
                                        "panel")
                label = lifetimes.watch(QLabel("Text"), "label")
                panel.addPage(label)
                page = lifetimes.watch(panel.addPage("Seite"), "page")
                delete(window, panel)
                del panel
                collect()
                self.assertEqual(sorted(lifetimes.alive()), [] if way == "parent deleted" else ["window"])
                # The wrappers Python still holds know that their objects are gone.
                self.assertTrue(sip.isdeleted(label))
                self.assertTrue(sip.isdeleted(page))
                del label, page, window
                collect()

    def test_create_destroy_cycles(self):
        # Windows with panels, Python pages, signals to Python callables and slides under way,
        # destroyed in turn in each way a program destroys them; every object is freed once.
        lifetimes = Lifetimes()
        seen = []
        for cycle in range(60):
            window = lifetimes.watch(Window(), "window")
            panel = lifetimes.watch(window.panel, "panel")
            panel.slideFinished.connect(seen.append)
            panel.addPage(lifetimes.watch(QLabel("Seite"), "label"))
            lifetimes.watch(panel.addPage("Zwei"), "page")
            window.show()
            panel.expand()
            way = cycle % 4
            if way == 0:
                del window, panel  # the window is Python's: its last reference deletes it
            elif way == 1:
                window.deleteLater()
                del window, panel
            elif way == 2:
                sip.delete(panel)  # the panel goes first, then its window
                del window, panel
            else:
                panel.setParent(None)  # Python's again: it goes with its last reference
                del panel
                window.close()
                del window
            collect()
        self.assertEqual(lifetimes.alive(), [])

    def test_deletion_while_sliding(self):
        # A panel deleted in the middle of its slide, from outside, from its own signal or with its
        # window, while a panel of another window slides: the first one's timers never fire again.
        ways = {
            "sip.delete": lambda window, panel: sip.delete(panel),
            "deleteLater in stepped": lambda window, panel: None,
            "window deleted": lambda window, panel: sip.delete(window),
        }
        witness = Window(TZarelAnimationPanel.Side.Right)
        witness.show()
        for way, delete in ways.items():
            with self.subTest(way):
                window = Window()
                window.show()
                panel = window.panel
                lifetimes = Lifetimes()
                lifetimes.watch(panel, "panel")
                panel.addPage(lifetimes.watch(QLabel("Seite"), "label"))
                steps = SignalRecorder(panel.stepped)
                if way == "deleteLater in stepped":
                    panel.stepped.connect(lambda width: panel.deleteLater())
                panel.expand()
                wait_until(lambda: steps.calls, "the first step of the slide")
                delete(window, panel)
                del panel
                collect()  # what deleteLater() scheduled is done here at the latest
                self.assertEqual(lifetimes.alive(), [])
                steps_before = len(steps.calls)
                finished = SignalRecorder(witness.panel.slideFinished)
                witness.panel.toggle()
                wait_until(lambda: finished.calls, "the other window's slide")
                self.assertEqual(len(steps.calls), steps_before)
                if not sip.isdeleted(window):
                    window.close()
                del window
        witness.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
