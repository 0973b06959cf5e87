#include "PaintCounter.h"

#include <QPaintEvent>

namespace testing {

PaintCounter::PaintCounter(QWidget* root) {
    watch(root);
}

void PaintCounter::watch(QWidget* root) {
    root->removeEventFilter(this);
    root->installEventFilter(this);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
}

int PaintCounter::total() const {
    int sum = 0;
    for (int n : FCounts)
        sum += n;
    return sum;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++FCounts[watched];
        FRegions[watched] += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
}

} // namespace testing
