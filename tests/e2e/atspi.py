"""What the end-to-end tests that ask the AT-SPI registry share: running the desktop's tools, polling
with a deadline, the accessibility bus, and walking the accessibility tree. Each test runs on a private
X display inside a D-Bus session of its own (scripts/with-xvfb -- dbus-run-session -- ...)."""

import os
import shutil
import subprocess
import sys
import time
import unittest

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
DEADLINE_S = 10.0
POLL_S = 0.05


def run(arguments, **kwargs):
    return subprocess.run(arguments, check=True, capture_output=True, timeout=DEADLINE_S, **kwargs)


def poll(check, what):
    """Calls check() until it returns None (all is well) or the deadline passes; fails with its last
    description of what is wrong."""
    deadline = time.monotonic() + DEADLINE_S
    while True:
        problem = check()
        if problem is None:
            return
        if time.monotonic() > deadline:
            raise AssertionError("%s not reached within %.0f s: %s" % (what, DEADLINE_S, problem))
        time.sleep(POLL_S)


def start_accessibility_bus():
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    # Asked by its name before the launcher owns it, the session bus would start a second launcher.
    def bus_answers():
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               capture_output=True)
        return None if b"boolean true" in reply.stdout else "the launcher does not own org.a11y.Bus yet"

    poll(bus_answers, "the accessibility bus")
    return launcher


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible, role):
    found = []
    for child in children(accessible):
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def run_tests(tools):
    """Checks the tools and the session, starts the accessibility bus, runs the module's tests and exits
    with their verdict. Imports pyatspi once the bus runs and hands it back to the test module."""
    for tool in tuple(tools) + ("dbus-send", BUS_LAUNCHER):
        if shutil.which(tool) is None:
            sys.exit("%s not found: run scripts/install-deps" % tool)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS") or not os.environ.get("DISPLAY"):
        sys.exit("run inside scripts/with-xvfb and dbus-run-session")
    launcher = start_accessibility_bus()
    try:
        import pyatspi

        sys.modules["__main__"].pyatspi = pyatspi
        # Debian's pyatspi calls functions that its own libatspi marks as deprecated, on every query.
        result = unittest.main(module="__main__", argv=[sys.argv[0]] + sys.argv[1:], exit=False, verbosity=2,
                               warnings="ignore").result
    finally:
        launcher.terminate()
        try:
            launcher.wait(DEADLINE_S)
        except subprocess.TimeoutExpired:
            launcher.kill()
    sys.exit(0 if result.wasSuccessful() else 1)
