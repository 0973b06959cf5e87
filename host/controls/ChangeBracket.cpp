#include "ChangeBracket.h"

#include <zarel/host/core/Finally.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace host {

namespace {
// Holds the painting of the windows that changes are being made in. Qt paints a window when an
// update request reaches it, after the changes of one event have been made; a request that reaches a
// held window meanwhile (where something runs the event loop in the middle of a change, or asks for a
// repaint at once) is kept until the last hold on the window lets go. Everything else goes on as
// usual: Qt keeps its record of what the changes moved, sized or asked to have painted, and paints
// exactly that, once.
class PaintHolds : public QObject {
public:
    static PaintHolds& instance() {
        static QPointer<PaintHolds> holds;
        if (!holds) {
            holds = new PaintHolds(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(holds);
        }
        return *holds;
    }

    void Hold(const QWidget* control) { FHeld.push_back(control); }

    void Release(const QWidget* control) {
        const auto held = std::find(FHeld.begin(), FHeld.end(), control);
        if (held != FHeld.end())
            FHeld.erase(held);
        for (auto it = FKept.begin(); it != FKept.end();) {
            QWidget* window = *it;
            if (window && Holds(window)) {
                ++it;
                continue;
            }
            if (window)
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
            it = FKept.erase(it);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || FHeld.empty() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!Holds(window))
            return false;
        if (std::find(FKept.begin(), FKept.end(), window) == FKept.end())
            FKept.emplace_back(window);
        return true;
    }

private:
    explicit PaintHolds(QObject* parent)
        : QObject(parent) {
        // Holds nest, one or two deep: no allocation in the steady state of a slide.
        FHeld.reserve(8);
    }
    bool Holds(const QWidget* window) const {
        return std::any_of(FHeld.begin(), FHeld.end(),
                           [window](const QWidget* control) { return control->window() == window; });
    }

    std::vector<const QWidget*> FHeld;
    std::vector<QPointer<QWidget>> FKept;
};
} // namespace

TChangeBracket::TChangeBracket(TControl& control)
    : FControl(control)
    , FUncaught(std::uncaught_exceptions()) {
    PaintHolds::instance().Hold(&FControl);
    FControl.DisableAlign();
}

TChangeBracket::~TChangeBracket() noexcept(false) {
    releaseScope(FUncaught, [this] { Release(); });
}

void TChangeBracket::Release() {
    // The realignment runs the children's resize handlers, which may raise: the painting is let go
    // and the parent asked for all the same.
    const TFinally repaint([this] {
        PaintHolds::instance().Release(&FControl);
        if (QWidget* parent = FRedrawParent ? FControl.parentWidget() : nullptr)
            parent->update();
    });
    FControl.EnableAlign();
}

} // namespace host
