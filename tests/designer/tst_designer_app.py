#!/usr/bin/python3
"""The real Qt Designer with our plugin, asked through the AT-SPI registry.

Runs on a private X display with openbox and its own D-Bus session, as CTest starts it:

    scripts/with-xvfb --wm -- dbus-run-session -- /usr/bin/python3 tests/designer/tst_designer_app.py

Starts Designer (Debian's designer-qt6) with QT_PLUGIN_PATH pointing at the build's plugins and the
example form examples/designer/SidePanelWindow.ui, with Qt's accessibility bridge on. Its widget box
must hold our group, and the form it opens must hold the side panel with its pages, the designed
current page selected, as Designer's object inspector and the panel itself tell. A click on a tab (a
real one, through xdotool) switches the page as a command of the form, which Designer's undo takes back.

Environment: ZAREL_PLUGIN_PATH (the folder that holds designer/), ZAREL_FORM (the form to open).
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from atspi import children, poll, run, run_tests  # noqa: E402

DESIGNER = "/usr/lib/qt6/bin/designer"
PLUGIN_PATH = os.environ["ZAREL_PLUGIN_PATH"]
FORM = os.environ["ZAREL_FORM"]

pyatspi = None  # imported once the accessibility bus runs


def everything(accessible, depth=0):
    """Every accessible below `accessible`, depth first; Designer's trees are a few hundred deep."""
    found = []
    if depth > 40:
        return found
    for child in children(accessible):
        if child is None:
            continue
        found.append(child)
        found.extend(everything(child, depth + 1))
    return found


class DesignerTest(unittest.TestCase):
    def setUp(self):
        environment = dict(os.environ, QT_PLUGIN_PATH=PLUGIN_PATH, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([DESIGNER, FORM], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.application = None

        def registered():
            if self.process.poll() is not None:
                raise AssertionError("Designer ended (exit code %d): %s" % (self.process.returncode,
                                                                           self.process.stderr.read()))
            names = []
            for application in children(pyatspi.Registry.getDesktop(0)):
                if application is not None and application.name in ("designer", "Designer"):
                    self.application = application
                    return None
                names.append(application.name if application is not None else None)
            return "Designer is not among the registry's applications %s" % names

        poll(registered, "Designer on the accessibility bus")

    def tearDown(self):
        self.process.kill()
        self.process.wait()

    def names(self):
        return [accessible.name for accessible in everything(self.application)]

    def test_widget_box_has_our_group(self):
        # The entries of a group sit in a list view inside the tree's cell, which Qt's bridge does not
        # expose; the group itself shows only when Designer took our widgets from the plugin.
        def listed():
            for box in everything(self.application):
                if box.name == "Widget Box":
                    groups = [cell.name for cell in everything(box) if cell.getRole() == pyatspi.ROLE_TABLE_CELL]
                    return None if "Zarel" in groups else "the widget box holds the groups %s" % groups
            return "no widget box"

        poll(listed, "our group in the widget box")

    def test_form_holds_the_panel_with_its_pages(self):
        def inspected():
            names = self.names()
            missing = [name for name in ("animationPanel", "zarel::TZarelAnimationPanel", "formatPage",
                                         "searchPage", "infoPage") if name not in names]
            return "the object inspector lacks %s" % missing if missing else None

        poll(inspected, "the panel and its pages in the object inspector")

        def panel_on_the_form():
            strip = self.strip()
            if strip is None:
                return "no strip of tabs on the form"
            captions = [tab.name for tab in children(strip)]
            if captions == ["Format", "Suchen", "Info"] and self.selected_tab() == ["Suchen"]:
                return None
            return "the strip lists %s, %s selected" % (captions, self.selected_tab())

        poll(panel_on_the_form, "the panel's strip on the form, the designed page selected")

    def strip(self):
        """The panel's strip of tabs on the form, as screen readers see it; None until it shows."""
        for tabs in everything(self.application):
            if tabs.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and tabs.name == "Seiten":
                return tabs
        return None

    def selected_tab(self):
        return [tab.name for tab in children(self.strip())
                if pyatspi.STATE_SELECTED in tab.getState().getStates()]

    def test_tab_click_switches_the_page_as_a_command_of_the_form(self):
        poll(lambda: None if self.strip() and self.selected_tab() == ["Suchen"] else "no strip yet",
             "the panel's strip on the form")
        tab = next(tab for tab in children(self.strip()) if tab.name == "Format")
        where = tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        run(["xdotool", "mousemove", str(where.x + where.width // 2), str(where.y + where.height // 2),
             "click", "1"])
        poll(lambda: None if self.selected_tab() == ["Format"] else "%s selected" % self.selected_tab(),
             "the clicked page in front")

        # A command on the form's undo stack is what marks a form of Designer's modified.
        run(["xdotool", "key", "ctrl+z"])
        poll(lambda: None if self.selected_tab() == ["Suchen"] else "%s selected" % self.selected_tab(),
             "the designed page back in front after Undo")


if __name__ == "__main__":
    run_tests(("xdotool",))
