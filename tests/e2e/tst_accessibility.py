#!/usr/bin/python3
"""End-to-end tests of what a screen reader sees of the demonstration program.

Runs on a private X display with openbox and its own D-Bus session, as CTest starts it:

    scripts/with-xvfb --wm -- dbus-run-session -- /usr/bin/python3 tests/e2e/tst_accessibility.py

Starts the AT-SPI bus, then for every test a fresh demo with Qt's accessibility bridge switched on,
and asks the AT-SPI registry about it through pyatspi (Debian's python3-pyatspi, hence
/usr/bin/python3). What the tests do through AT-SPI is checked on the screen as well. Every
expectation is polled until it holds or a deadline passes; nothing sleeps a fixed time.

Environment: ZAREL_DEMO names the program (default build/bin/zarel-panel-demo).
"""

import os
import subprocess
import time
import unittest

from atspi import DEADLINE_S, children, descendants, poll, run, run_tests

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEMO = os.environ.get("ZAREL_DEMO", os.path.join(ROOT, "build", "bin", "zarel-panel-demo"))
CONVERT = "/usr/bin/convert"

# The demonstration window, in its client area's pixels.
CLIENT_SIZE = (880, 634)
STRIP_TOP = 29
STRIP_WIDTH = 26
TAB_ROWS = [4, 153, 303, 453, 602]  # the left strip's four tabs: tab i from row i to row i + 1
FILL_COLUMN = 5  # a column of the left strip between the outline and the captions
OVER_LEFT_STRIP = (13, 300)
LEFT_OPEN_WIDTH = 180
CAPTIONS = ["Seite 1", "Seite 2", "Seite 3", "Seite 4"]
PIN_NAME = "Anheften"

LINE = (0x9A, 0x9A, 0x9A)
STRIP_FACE = (0xF8, 0xF3, 0xEC)
ACTIVE_TAB = (0xDC, 0xC3, 0xA6)

pyatspi = None  # imported once the accessibility bus runs


class Screen:
    """A picture of part of the screen, one RGB triple per pixel."""

    def __init__(self, x, y, width, height):
        xwd = run(["xwd", "-root", "-silent"]).stdout
        crop = "%dx%d+%d+%d" % (width, height, x, y)
        self.pixels = run([CONVERT, "xwd:-", "-crop", crop, "+repage", "-depth", "8", "rgb:-"], input=xwd).stdout
        self.width = width

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def states(accessible):
    return set(accessible.getState().getStates())


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def do_action(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise AssertionError("%r offers %s, not %r" % (accessible.name, names, name))
    action.doAction(names.index(name))


class Demo:
    """The demonstration program with its accessibility bridge on, and its window."""

    def __init__(self):
        run(["xdotool", "mousemove", "640", "512"])  # away from both panels
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([DEMO], env=environment)
        self.application = None
        self.client = None

        def shown():
            if self.process.poll() is not None:
                raise AssertionError("the demo ended (exit code %d) before showing its window"
                                     % self.process.returncode)
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                    capture_output=True, text=True).stdout.split()
            if not window:
                return "no window"
            info = run(["xwininfo", "-id", window[0]], text=True).stdout
            field = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
            field = {name.strip(): value.strip() for name, value in field.items()}
            self.client = (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]),
                           int(field["Width"]), int(field["Height"]))
            return None

        poll(shown, "the demo's window")

        def registered():
            desktop = pyatspi.Registry.getDesktop(0)
            for application in children(desktop):
                if application is not None and application.name == os.path.basename(DEMO):
                    self.application = application
                    return None
            return "the demo is not among the registry's applications"

        poll(registered, "the demo on the accessibility bus")

    def close(self):
        if self.process.poll() is None:
            subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"])
            try:
                self.process.wait(DEADLINE_S)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise AssertionError("the demo did not end when its window was closed")
        if self.process.returncode != 0:
            raise AssertionError("the demo ended with exit code %d" % self.process.returncode)

    def to_screen(self, x, y):
        return self.client[0] + x, self.client[1] + y

    def move_to(self, x, y):
        run(["xdotool", "mousemove"] + [str(v) for v in self.to_screen(x, y)])

    def grab_left_strip(self):
        x, y = self.to_screen(0, STRIP_TOP)
        return Screen(x, y, STRIP_WIDTH, TAB_ROWS[-1] + 1)

    def left_tab_list(self):
        """The page tab list of the left panel: the one nearest the window's left edge."""
        lists = descendants(self.application, pyatspi.ROLE_PAGE_TAB_LIST)
        if not lists:
            raise AssertionError("no page tab list in the demo")
        return min(lists, key=lambda tabs: extents(tabs)[0])

    def left_pin(self):
        # Qt 6.4's AT-SPI bridge gives a checkable button the push button's role, another may give it the
        # toggle button's.
        buttons = descendants(self.application, pyatspi.ROLE_PUSH_BUTTON)
        buttons += descendants(self.application, pyatspi.ROLE_TOGGLE_BUTTON)
        pins = [button for button in buttons if button.name == PIN_NAME]
        if len(pins) != 2:
            raise AssertionError("%d buttons named %r, expected one per panel" % (len(pins), PIN_NAME))
        return min(pins, key=lambda pin: extents(pin)[0])


def active_tab_on_screen(strip):
    """Which tab of the left strip shows the active fill beside its caption, or a description of what
    is wrong."""
    active = []
    for i in range(4):
        column = {strip.at(FILL_COLUMN, y) for y in range(TAB_ROWS[i] + 4, TAB_ROWS[i + 1] - 3)}
        if column == {ACTIVE_TAB}:
            active.append(i)
        elif column != {STRIP_FACE}:
            return "tab %d shows %s in column %d" % (i, sorted(column), FILL_COLUMN)
    return active


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.demo = Demo()
        self.addCleanup(self.demo.close)

    # The left strip is a list of four page tabs named by the pages' captions, the first selected, each
    # where it is drawn: its top edge and its side are the outline on the screen.
    def test_left_strip_lists_the_pages(self):
        tabs = self.demo.left_tab_list()
        self.assertEqual([tab.name for tab in children(tabs)], CAPTIONS)
        self.assertEqual([tab.getRole() for tab in children(tabs)], [pyatspi.ROLE_PAGE_TAB] * 4)
        self.assertEqual([pyatspi.STATE_SELECTED in states(tab) for tab in children(tabs)],
                         [True, False, False, False])
        strip = self.demo.grab_left_strip()
        self.assertEqual(active_tab_on_screen(strip), [0])
        origin = self.demo.to_screen(0, STRIP_TOP)
        for i, tab in enumerate(children(tabs)):
            x, y, width, height = extents(tab)
            self.assertEqual((x - origin[0], y - origin[1], width, height),
                             (2, TAB_ROWS[i], STRIP_WIDTH - 2, TAB_ROWS[i + 1] - TAB_ROWS[i] + 1))
            outline = [strip.at(column, y - origin[1]) for column in range(x - origin[0], STRIP_WIDTH)]
            outline += [strip.at(x - origin[0], row) for row in range(y - origin[1], y - origin[1] + height - 1)]
            self.assertEqual(set(outline), {LINE}, "outline of %r" % tab.name)

    # The press action on "Seite 3" shows the third page: its tab takes the active fill on the screen
    # and is the selected one.
    def test_press_action_switches_the_page(self):
        tabs = self.demo.left_tab_list()
        do_action(children(tabs)[2], "Press")

        def third_active():
            shown = active_tab_on_screen(self.demo.grab_left_strip())
            return None if shown == [2] else "the screen shows %s active" % shown

        poll(third_active, "the third tab active on the screen")
        self.assertEqual([pyatspi.STATE_SELECTED in states(tab) for tab in children(tabs)],
                         [False, False, True, False])

    # A click on the pin (where assistive technology says it is) pins the panel, another unpins it;
    # the toggle's checked and pressed states follow each click.
    def test_pin_state_follows_a_click(self):
        self.demo.move_to(*OVER_LEFT_STRIP)

        pin = self.demo.left_pin()
        panel = pin.parent.parent  # the pin lies in the panel's header

        def open_panel():
            width = extents(panel)[2]
            return None if width == LEFT_OPEN_WIDTH else "the panel is %d wide" % width

        poll(open_panel, "the left panel open")
        self.assertNotIn(pyatspi.STATE_CHECKED, states(pin))
        for checked in (True, False):
            x, y, width, height = extents(pin)
            run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"])

            def followed(checked=checked):
                now = states(pin)
                if (pyatspi.STATE_CHECKED in now, pyatspi.STATE_PRESSED in now) == (checked, checked):
                    return None
                return "the pin says %s" % sorted(pyatspi.stateToString(state) for state in now)

            poll(followed, "the pin %s" % ("checked" if checked else "not checked"))


if __name__ == "__main__":
    run_tests(("xdotool", "xwininfo", "xwd", CONVERT))
