#pragma once

// Not installed: how the side panel carries a widget that is not one of its pages.

#include "claZarelAnimationPanelTabSheet.h"

#include <QPointer>

namespace zarel {

/// A page made for a widget that is not one: the widget stays a child of the panel (a form designer
/// keeps track of it there) and lies over the page inside its border, showing and hiding with it; its
/// window title is the page's caption.
class TZarelAnimationPanelCarrierPage : public TZarelAnimationPanelTabsheet {
public:
    TZarelAnimationPanelCarrierPage(TZarelAnimationPanel* panel, QWidget* carried);
    /// The carried widget is hidden and handed back without a parent (unless HandsBack is false: then
    /// it stays a child of the panel), unless the panel is going: then it goes with the panel.
    ~TZarelAnimationPanelCarrierPage() override;

    /// The widget that `page` stands for: the one it carries, or the page itself.
    static QWidget* carriedBy(TZarelAnimationPanelTabsheet* page);
    /// The page that carries `widget`, or nullptr.
    static TZarelAnimationPanelCarrierPage* carrierOf(const QWidget* widget);

    QPointer<QWidget> Carried;
    bool HandsBack = true;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceCarried();
};

} // namespace zarel
