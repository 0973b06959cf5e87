#!/usr/bin/python3
"""Resident memory of a PyQt6 program over create/destroy cycles of windows with side panels.

    QT_QPA_PLATFORM=offscreen PYTHONPATH=<folder of the module zarel> \
        /usr/bin/python3 bench/bench_python_memory.py [cycles]

Each cycle makes a window with a panel in a layout, a page holding a Python widget, a page made by
addPage and one of a Python page class, connects the panel's signals to Python callables, shows the
window, starts a slide and destroys the window (in turn: its last Python reference, deleteLater,
sip.delete of the panel first). The same cycles with a plain QWidget in place of the panel are the
baseline: what PyQt and Qt themselves keep. Prints the resident set size along the way and a RESULT
line (bench/run-bench's table): the growth from the end of the warm-up to the last cycle, which must
stay flat, i.e. within what the baseline grows and a little for the allocator.
"""

import gc
import sys

from PyQt6 import sip
from PyQt6.QtCore import QEvent
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLabel, QLineEdit, QWidget

application = QApplication(sys.argv)

from zarel import TZarelAnimationPanel, TZarelAnimationPanelTabsheet  # noqa: E402

CYCLES = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
WARM_UP = CYCLES // 10
# Flat: no more than this above the baseline's own growth, over all cycles after the warm-up.
TARGET_KIB = 1024


class NotesPage(TZarelAnimationPanelTabsheet):
    def __init__(self, parent=None):
        super().__init__(parent)
        self.setCaption("Notizen")


def resident_kib():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


def settle():
    gc.collect()
    QApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    application.processEvents()
    gc.collect()


def panel_cycle(cycle, seen):
    window = QWidget()
    row = QHBoxLayout(window)
    panel = TZarelAnimationPanel(window, title="Werkzeuge", openWidth=150)
    panel.stepped.connect(seen.append)
    panel.slideFinished.connect(lambda open_: seen.append(open_))
    panel.addPage(QLabel("Seite"))
    QLineEdit(panel.addPage("Zwei"))
    NotesPage(panel)
    row.addWidget(panel)
    row.addWidget(QLineEdit(window), 1)
    window.resize(400, 300)
    window.show()
    panel.expand()
    application.processEvents()
    way = cycle % 3
    if way == 1:
        window.deleteLater()
    elif way == 2:
        sip.delete(panel)
    del window, panel, row


def plain_cycle(cycle, seen):
    window = QWidget()
    row = QHBoxLayout(window)
    stand_in = QWidget(window)
    stand_in.destroyed.connect(seen.append)
    QLabel("Seite", stand_in)
    QLineEdit(QWidget(stand_in))
    QWidget(stand_in)
    row.addWidget(stand_in)
    row.addWidget(QLineEdit(window), 1)
    window.resize(400, 300)
    window.show()
    application.processEvents()
    way = cycle % 3
    if way == 1:
        window.deleteLater()
    elif way == 2:
        sip.delete(stand_in)
    del window, stand_in, row


def measure(name, cycle_function):
    seen = []
    samples = {}
    for cycle in range(1, CYCLES + 1):
        cycle_function(cycle, seen)
        settle()
        seen.clear()
        if cycle == WARM_UP or cycle % (CYCLES // 4) == 0:
            samples[cycle] = resident_kib()
    print("%s: resident %s" % (name, ", ".join("%d KiB after %d" % (kib, cycle) for cycle, kib in samples.items())))
    return samples[CYCLES] - samples[WARM_UP]


def main():
    print("Resident memory over %d create/destroy cycles (warm-up %d), Python %s" %
          (CYCLES, WARM_UP, sys.version.split()[0]))
    baseline = measure("plain QWidget", plain_cycle)
    growth = measure("side panel", panel_cycle)
    print("growth after the warm-up: side panel %d KiB, plain QWidget %d KiB" % (growth, baseline))
    met = growth <= baseline + TARGET_KIB
    print("RESULT|Python: RSS growth over %d panel create/destroy cycles|%d KiB (plain QWidget %d KiB)|"
          "<= plain + %d KiB|%s" % (CYCLES - WARM_UP, growth, baseline, TARGET_KIB, "met" if met else "MISSED"),
          flush=True)


if __name__ == "__main__":
    main()
