#include "claZarelAnimationPanelCarrierPage.h"

#include "claZarelAnimationPanel.h"

#include <zarel/host/platform/Platform.h>

#include <QEvent>
#include <QHash>

#include <algorithm>

namespace zarel {

using namespace host;

namespace {
// Every carried widget with its page, so that a panel given a widget finds the page that carries it.
QHash<const QWidget*, TZarelAnimationPanelCarrierPage*>& carriers() {
    static QHash<const QWidget*, TZarelAnimationPanelCarrierPage*> map;
    return map;
}
} // namespace

TZarelAnimationPanelCarrierPage::TZarelAnimationPanelCarrierPage(TZarelAnimationPanel* panel,
                                                                 QWidget* carried)
    : TZarelAnimationPanelTabsheet(static_cast<TComponent*>(nullptr))
    , Carried(carried) {
    if (carried->parentWidget() != panel)
        carried->setParent(panel);
    carried->installEventFilter(this);
    carriers().insert(carried, this);
    // A carried widget that goes leaves an empty page behind: it goes as well.
    QObject::connect(carried, &QObject::destroyed, this, [this, carried] {
        if (carriers().value(carried) == this)
            carriers().remove(carried);
        deleteLater();
    });
    SetCaption(carried->windowTitle());
}

TZarelAnimationPanelCarrierPage::~TZarelAnimationPanelCarrierPage() {
    if (!Carried)
        return;
    if (carriers().value(Carried.data()) == this)
        carriers().remove(Carried.data());
    Carried->removeEventFilter(this);
    // With its panel the carried widget goes too (as the panel's child); only a page taken out of a
    // living panel hands it back.
    auto* panel = dynamic_cast<TZarelAnimationPanel*>(parentWidget());
    if (panel && panel->IsDestroying())
        return;
    Carried->hide();
    if (HandsBack)
        Carried->setParent(nullptr);
}

TZarelAnimationPanelCarrierPage* TZarelAnimationPanelCarrierPage::carrierOf(const QWidget* widget) {
    return carriers().value(widget);
}

QWidget* TZarelAnimationPanelCarrierPage::carriedBy(TZarelAnimationPanelTabsheet* page) {
    auto* carrier = dynamic_cast<TZarelAnimationPanelCarrierPage*>(page);
    return carrier ? carrier->Carried.data() : page;
}

bool TZarelAnimationPanelCarrierPage::event(QEvent* event) {
    const bool handled = TZarelAnimationPanelTabsheet::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent: // also while the window is not shown yet
    case QEvent::HideToParent:
    case QEvent::ZOrderChange:
        PlaceCarried();
        break;
    case QEvent::ParentChange:
        // Moved to another panel, the page takes its widget along.
        if (Carried && qobject_cast<TZarelAnimationPanel*>(parentWidget()) &&
            Carried->parentWidget() != parentWidget())
            Carried->setParent(parentWidget());
        PlaceCarried();
        break;
    default:
        break;
    }
    return handled;
}

bool TZarelAnimationPanelCarrierPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Carried && event->type() == QEvent::WindowTitleChange)
        guarded([this] { SetCaption(Carried->windowTitle()); });
    // Whoever shows the widget of a page that is not the one in front (a form designer shows what it
    // has read) has it hidden again, once that showing is over.
    if (watched == Carried && event->type() == QEvent::Show && isHidden())
        QMetaObject::invokeMethod(
            this, [this] { PlaceCarried(); }, Qt::QueuedConnection);
    return TZarelAnimationPanelTabsheet::eventFilter(watched, event);
}

void TZarelAnimationPanelCarrierPage::PlaceCarried() {
    if (!Carried || Carried->parentWidget() != parentWidget())
        return;
    const int border = std::max(0, Border());
    Carried->setGeometry(geometry().adjusted(border, border, -border, -border));
    Carried->setVisible(!isHidden());
    // Right above this page in the panel's stacking order: a page behind the one in front keeps
    // its widget behind it as well.
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
        if (auto* above = qobject_cast<QWidget*>(siblings[i]); above && above != Carried) {
            Carried->stackUnder(above);
            return;
        }
    Carried->raise();
}

} // namespace zarel
