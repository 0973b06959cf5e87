#!/usr/bin/python3
"""The Python example (examples/python/editor.py) as a person uses it, on a real X display.

CTest runs it on a private Xvfb display with openbox, the module installed into a prefix:

    scripts/with-xvfb --wm -- /usr/bin/python3 tests/python/tst_python_example.py

Environment: ZAREL_EXAMPLE (the example), ZAREL_PYTHON (the interpreter that runs it), PYTHONPATH (the
installed module). The pointer is moved and clicked with xdotool; the example prints what its panels'
signals say ("Werkzeuge: offen", "Werkzeuge: angeheftet", ...), and the screen shows it: a spot of the
left panel's page shows the page's face while the panel is open and the editor's white while it is shut.
"""

import os
import queue
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PyQt6.QtGui import QGuiApplication

application = QGuiApplication(sys.argv)

DEADLINE_S = 10
# The example's window: an 800 x 500 area below its menu bar, the left panel opening to 200 and the
# right one to 180, and below it the 27 px strip of the output panel, which opens upward to 150. Places
# are of that area.
WIDTH, HEIGHT = 800, 500
OUTPUT_STRIP = 27
OVER_OUTPUT_STRIP = (WIDTH // 2, HEIGHT + 13)
# The open output panel's header (the panel 150 px high from the area's bottom, its header 3 px below
# its inner edge), over the editor's lower part: the face of Fusion's buttons, as the pages'.
OUTPUT_SPOT = (WIDTH // 2, HEIGHT + OUTPUT_STRIP - 150 + 3 + 12)
OVER_TOOLS_STRIP = (13, 250)
OVER_NOTES_STRIP = (WIDTH - 13, 250)
OVER_THE_EDITOR = (WIDTH // 2, 250)
# The open left panel's pin (its header is (26, 2, 171, 25), the pin 2 px inside its right end), its
# second tab, and a spot of its first page below the page's widgets.
LEFT_PIN = (26 + 171 - 25 + 2 + 10, 2 + 2 + 10)
INFO_TAB = (13, 29 + 350)
PAGE_SPOT = (100, 400)
# A panel made with a QWidget parent wears its palette: its pages the Window colour of Fusion's light one.
PAGE_FACE = 0xEFEFEF
EDITOR_FACE = 0xFFFFFF


def tool(*arguments):
    return subprocess.run(arguments, check=True, capture_output=True, text=True).stdout


def poll(condition, what):
    """Waits for `condition()` to return None; a string it returns says what is still wrong."""
    deadline = time.monotonic() + DEADLINE_S
    while True:
        wrong = condition()
        if wrong is None:
            return
        if time.monotonic() > deadline:
            raise AssertionError("waited in vain for %s: %s" % (what, wrong))
        time.sleep(0.02)


class ExampleTest(unittest.TestCase):
    def setUp(self):
        centre = application.primaryScreen().geometry().center()
        tool("xdotool", "mousemove", str(centre.x()), str(centre.y()))
        # The example keeps its panels' states between runs: each run here starts from none.
        self.config = tempfile.TemporaryDirectory()
        self.addCleanup(self.config.cleanup)
        self.process = subprocess.Popen([os.environ["ZAREL_PYTHON"], os.environ["ZAREL_EXAMPLE"]],
                                        stdout=subprocess.PIPE, text=True,
                                        env=dict(os.environ, XDG_CONFIG_HOME=self.config.name))
        self.lines = []
        self.unread = queue.Queue()
        threading.Thread(target=self.read_output, daemon=True).start()

        def shown():
            if self.process.poll() is not None:
                raise AssertionError("the example ended (exit code %d)" % self.process.returncode)
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            self.window = found[0] if found else None
            return None if found else "no window"

        poll(shown, "the example's window")
        info = tool("xwininfo", "-id", self.window)

        def field(name):
            return next(int(line.split(":")[1]) for line in info.splitlines() if line.strip().startswith(name))

        self.left = field("Absolute upper-left X")
        self.top = field("Absolute upper-left Y")
        self.assertEqual(field("Width"), WIDTH)
        # The area below the menu bar.
        self.top += field("Height") - HEIGHT - OUTPUT_STRIP
        poll(lambda: self.colour_at(PAGE_SPOT, EDITOR_FACE), "the left panel shut at the start")

    def tearDown(self):
        # Closed as a person closes it; the program ends with exit code 0, having freed what it made.
        if self.process.poll() is None:
            subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"])
            try:
                self.process.wait(DEADLINE_S)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                self.fail("the example did not end when its window was closed")
        self.process.stdout.close()
        self.assertEqual(self.process.returncode, 0)

    def read_output(self):
        for line in self.process.stdout:
            self.unread.put(line.rstrip("\n"))

    def wait_for_line(self, expected):
        deadline = time.monotonic() + DEADLINE_S
        while expected not in self.lines:
            try:
                self.lines.append(self.unread.get(timeout=max(0.0, deadline - time.monotonic())))
            except queue.Empty:
                self.fail("the example did not print %r; it printed %s" % (expected, self.lines))

    def point(self, place):
        return str(self.left + place[0]), str(self.top + place[1])

    def move_to(self, place):
        tool("xdotool", "mousemove", *self.point(place))

    def click_at(self, place):
        tool("xdotool", "mousemove", *self.point(place), "click", "1")

    def colour_at(self, place, expected):
        image = application.primaryScreen().grabWindow(0, self.left + place[0], self.top + place[1], 1, 1)
        found = image.toImage().pixel(0, 0) & 0xFFFFFF
        return None if found == expected else "#%06X at %s, not #%06X" % (found, place, expected)

    def test_hover_opens_and_shuts_the_pin_holds_it(self):
        self.move_to(OVER_TOOLS_STRIP)
        self.wait_for_line("Werkzeuge: offen")
        poll(lambda: self.colour_at(PAGE_SPOT, PAGE_FACE), "the open left panel's page")
        self.move_to(OVER_THE_EDITOR)
        self.wait_for_line("Werkzeuge: zu")
        poll(lambda: self.colour_at(PAGE_SPOT, EDITOR_FACE), "the editor beside the shut panel")

        # Pinned, it stays open while the pointer goes to the other side and a click opens the right
        # panel.
        self.move_to(OVER_TOOLS_STRIP)
        self.lines.clear()
        self.wait_for_line("Werkzeuge: offen")
        self.click_at(LEFT_PIN)
        self.wait_for_line("Werkzeuge: angeheftet")
        self.move_to(OVER_THE_EDITOR)
        self.click_at(OVER_NOTES_STRIP)
        self.wait_for_line("Notizen: offen")
        self.assertNotIn("Werkzeuge: zu", self.lines)
        self.assertIsNone(self.colour_at(PAGE_SPOT, PAGE_FACE))

        # A click on the second tab (outside the right panel, which shuts), then the pin again: the
        # panel shuts once the pointer is away.
        self.click_at(INFO_TAB)
        self.wait_for_line("Werkzeuge: Seite Info")
        self.click_at(LEFT_PIN)
        self.wait_for_line("Werkzeuge: losgelassen")
        self.move_to(OVER_THE_EDITOR)
        self.wait_for_line("Werkzeuge: zu")
        self.wait_for_line("Notizen: zu")
        poll(lambda: self.colour_at(PAGE_SPOT, EDITOR_FACE), "the editor beside the shut panel")

    def test_the_output_opens_upward_and_shuts(self):
        self.move_to(OVER_OUTPUT_STRIP)
        self.wait_for_line("Ausgabe: offen")
        poll(lambda: self.colour_at(OUTPUT_SPOT, PAGE_FACE), "the open output panel's page over the editor")
        self.move_to(OVER_THE_EDITOR)
        self.wait_for_line("Ausgabe: zu")
        poll(lambda: self.colour_at(OUTPUT_SPOT, EDITOR_FACE), "the editor again")


if __name__ == "__main__":
    unittest.main(verbosity=2)
