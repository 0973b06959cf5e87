#include "claZarelAnimationPanelAccessible.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelCaption.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelAnimationPanelTexts_p.h"
#include "claZarelAnimationPanel_p.h"
#include <zarel/host/controls/SpeedButton.h>
#include <zarel/host/core/List.h>
#include <zarel/host/platform/Platform.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace zarel {

using namespace host;

namespace {

// The pages that have a tab for assistive technology: those whose tab can be chosen, in page order.
std::vector<TZarelAnimationPanelTabsheet*> tabPages(const TZarelAnimationPanel* panel) {
    std::vector<TZarelAnimationPanelTabsheet*> pages;
    if (!panel)
        return pages;
    for (int i = 0; i < panel->PageCount(); ++i)
        if (TZarelAnimationPanelTabsheet* page = panel->Pages(i); page && page->TabVisible())
            pages.push_back(page);
    return pages;
}

// The position of `page`'s tab among the tabs, or -1 when it has none.
int tabIndexOf(const TZarelAnimationPanel* panel, const TZarelAnimationPanelTabsheet* page) {
    const std::vector<TZarelAnimationPanelTabsheet*> pages = tabPages(panel);
    const auto it = std::find(pages.begin(), pages.end(), page);
    return it == pages.end() ? -1 : int(it - pages.begin());
}

TZarelAnimationPanel* panelOf(const TZarelAnimationPanelCaption* strip) {
    return strip ? dynamic_cast<TZarelAnimationPanel*>(strip->Parent()) : nullptr;
}

void notify(QAccessibleEvent& event) {
    platform().NotifyAccessibility(event);
}

// The tab of one page: no object of its own, it lives in the strip's picture.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTabAccessible(TZarelAnimationPanelCaption* strip, TZarelAnimationPanelTabsheet* page)
        : FStrip(strip)
        , FPage(page) {}

    TZarelAnimationPanelTabsheet* page() const { return FPage; }

    bool isValid() const override { return FStrip && FPage && pageIndex() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QWidget* top = FStrip ? FStrip->window() : nullptr;
        return top ? top->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FStrip.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? FPage->Caption() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Where the tab is drawn, outline included, on the screen.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = FStrip->TabRect(pageIndex());
        return tab.isEmpty() ? QRect() : QRect(FStrip->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const TZarelAnimationPanel* panel = panelOf(FStrip);
        state.selectable = true;
        state.focusable = true;
        state.selected = panel->ActivePage() == FPage;
        state.focused = state.selected && panel->Focused();
        state.invisible = !FStrip->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Shows the page, as a press on its tab chooses it.
    void doAction(const QString& actionName) override {
        if (actionName != pressAction() || !isValid())
            return;
        TZarelAnimationPanel* panel = panelOf(FStrip);
        const int index = pageIndex();
        guarded([&] { panel->SetTabIndex(index); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The page's place in its panel's page list, or -1 when it has left the panel.
    int pageIndex() const {
        const TZarelAnimationPanel* panel = panelOf(FStrip);
        return panel && FPage && FPage->AnimationPanel() == panel ? panel->PageList()->IndexOf(FPage) : -1;
    }

    QPointer<TZarelAnimationPanelCaption> FStrip;
    QPointer<TZarelAnimationPanelTabsheet> FPage;
};

// The caption strip: a list of page tabs. The tabs' interfaces are kept for as long as their pages
// have tabs, so that an assistive technology that holds one keeps talking about the same page.
class CaptionStripAccessible : public QAccessibleWidget {
public:
    explicit CaptionStripAccessible(TZarelAnimationPanelCaption* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~CaptionStripAccessible() override {
        for (const Tab& tab : FTabs)
            QAccessible::deleteAccessibleInterface(tab.id);
    }

    // Named in the language of its panel's face, asked anew each time: it follows a change of language.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return faceText(panel(), texts::StripName);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(tabPages(panel()).size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<TZarelAnimationPanelTabsheet*> pages = tabPages(panel());
        if (index < 0 || index >= int(pages.size()))
            return nullptr;
        return tabFor(pages[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* tab = dynamic_cast<const PageTabAccessible*>(child);
        return tab ? tabIndexOf(panel(), tab->page()) : -1;
    }
    // The tab that a press at the point would choose.
    QAccessibleInterface* childAt(int x, int y) const override {
        TZarelAnimationPanelCaption* strip = this->strip();
        if (!strip)
            return nullptr;
        const QPoint local = strip->mapFromGlobal(QPoint(x, y));
        if (!strip->rect().contains(local))
            return nullptr;
        const std::optional<int> index = strip->PageIndexAt(local);
        TZarelAnimationPanel* panel = this->panel();
        if (!index || !panel || *index < 0 || *index >= panel->PageCount())
            return nullptr;
        TZarelAnimationPanelTabsheet* page = panel->Pages(*index);
        return page && page->TabVisible() ? tabFor(page) : nullptr;
    }

private:
    struct Tab {
        QPointer<TZarelAnimationPanelTabsheet> page;
        QAccessible::Id id;
    };

    TZarelAnimationPanelCaption* strip() const { return static_cast<TZarelAnimationPanelCaption*>(widget()); }
    TZarelAnimationPanel* panel() const { return panelOf(strip()); }

    QAccessibleInterface* tabFor(TZarelAnimationPanelTabsheet* page) const {
        // Tabs of pages that have gone, or no longer have a tab here, are let go first.
        const std::vector<TZarelAnimationPanelTabsheet*> pages = tabPages(panel());
        for (auto it = FTabs.begin(); it != FTabs.end();) {
            if (std::find(pages.begin(), pages.end(), it->page.data()) == pages.end()) {
                QAccessible::deleteAccessibleInterface(it->id);
                it = FTabs.erase(it);
            } else {
                ++it;
            }
        }
        for (const Tab& tab : FTabs)
            if (tab.page == page)
                return QAccessible::accessibleInterface(tab.id);
        auto* tab = new PageTabAccessible(strip(), page);
        FTabs.push_back({page, QAccessible::registerAccessibleInterface(tab)});
        return tab;
    }

    mutable std::vector<Tab> FTabs;
};

// The pin button: a toggle that is pressed while the panel is pinned.
class PinButtonAccessible : public QAccessibleWidget {
public:
    PinButtonAccessible(TSpeedButton* pin, TZarelAnimationPanel* panel)
        : QAccessibleWidget(pin, QAccessible::Button)
        , FPanel(panel) {}

    // In the language of the panel's face, asked anew each time: they follow a change of language.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return faceText(FPanel, texts::PinName);
        if (t == QAccessible::Description)
            return faceText(FPanel, texts::PinDescription);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = FPanel && FPanel->Fixed();
        // A latched toggle is pressed for as long as it is on, as well as while the mouse holds it down.
        state.pressed = state.checked || static_cast<TSpeedButton*>(widget())->Down();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    // Both do what a click does: the pin toggles and the panel stops or starts watching the pointer.
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() || actionName == toggleAction())
            guarded([this] { static_cast<TSpeedButton*>(widget())->Click(); });
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QPointer<TZarelAnimationPanel> FPanel;
};

} // namespace

// The side panel: a pane that is expanded while it is open (or opening) and collapsed while shut.
class TZarelAnimationPanelAccessible : public QAccessibleWidget {
public:
    explicit TZarelAnimationPanelAccessible(TZarelAnimationPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return panel()->title();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = panel()->Open();
        state.collapsed = !panel()->Open();
        return state;
    }

    // Expand and collapse, besides what every widget offers.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << ExpandAction() << CollapseAction();
    }
    void doAction(const QString& actionName) override {
        if (actionName == ExpandAction())
            guarded([this] { panel()->expand(); });
        else if (actionName == CollapseAction())
            guarded([this] { panel()->collapse(); });
        else
            QAccessibleWidget::doAction(actionName);
    }
    QString localizedActionDescription(const QString& actionName) const override {
        if (actionName == ExpandAction())
            return faceText(panel(), texts::ExpandDescription);
        if (actionName == CollapseAction())
            return faceText(panel(), texts::CollapseDescription);
        return QAccessibleWidget::localizedActionDescription(actionName);
    }
    static QString ExpandAction() { return QStringLiteral("expand"); }
    static QString CollapseAction() { return QStringLiteral("collapse"); }

    static TSpeedButton* pinButtonOf(const TZarelAnimationPanel* panel) {
        return TZarelAnimationPanelPrivate::of(*panel).FPinButton;
    }
    static TZarelAnimationPanelCaption* stripOf(const TZarelAnimationPanel* panel) {
        return TZarelAnimationPanelPrivate::of(*panel).FCaption;
    }

private:
    TZarelAnimationPanel* panel() const { return static_cast<TZarelAnimationPanel*>(widget()); }
};

namespace {

// Each object is offered once for every class of its hierarchy, most derived first: the answer
// comes at the first offer, and the later ones go on to Qt's own interfaces.
QAccessibleInterface* zarelAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* panel = dynamic_cast<TZarelAnimationPanel*>(object))
        return new TZarelAnimationPanelAccessible(panel);
    if (auto* strip = dynamic_cast<TZarelAnimationPanelCaption*>(object))
        return new CaptionStripAccessible(strip);
    if (auto* button = dynamic_cast<TSpeedButton*>(object)) {
        // The pin sits in the panel's header.
        QWidget* header = button->parentWidget();
        auto* panel = header ? dynamic_cast<TZarelAnimationPanel*>(header->parentWidget()) : nullptr;
        if (panel && TZarelAnimationPanelAccessible::pinButtonOf(panel) == button)
            return new PinButtonAccessible(button, panel);
    }
    return nullptr;
}

} // namespace

void installZarelAccessibility() {
    static const bool installed = (QAccessible::installFactory(zarelAccessibleFactory), true);
    Q_UNUSED(installed);
}

namespace accessibility {

void pageActivated(TZarelAnimationPanelCaption* strip, TZarelAnimationPanelTabsheet* before,
                   TZarelAnimationPanelTabsheet* now) {
    const TZarelAnimationPanel* panel = panelOf(strip);
    QAccessible::State selected;
    selected.selected = true;
    for (const TZarelAnimationPanelTabsheet* page : {before, now}) {
        const int tab = tabIndexOf(panel, page);
        if (tab < 0)
            continue;
        QAccessibleStateChangeEvent event(strip, selected);
        event.setChild(tab);
        notify(event);
    }
    // The strip's one selected tab: what the AT-SPI bridge passes on as the tab's selected state.
    if (const int tab = tabIndexOf(panel, now); tab >= 0) {
        QAccessibleEvent event(strip, QAccessible::Selection);
        event.setChild(tab);
        notify(event);
    }
}

void tabRenamed(TZarelAnimationPanel* panel, TZarelAnimationPanelTabsheet* page) {
    const int tab = tabIndexOf(panel, page);
    if (tab < 0)
        return;
    QAccessibleEvent event(TZarelAnimationPanelAccessible::stripOf(panel), QAccessible::NameChanged);
    event.setChild(tab);
    notify(event);
}

void pinChanged(TSpeedButton* pin) {
    QAccessible::State checked;
    checked.checked = true;
    checked.pressed = true;
    QAccessibleStateChangeEvent event(pin, checked);
    notify(event);
}

void slideFinished(TZarelAnimationPanel* panel) {
    QAccessible::State openOrShut;
    openOrShut.expanded = true;
    openOrShut.collapsed = true;
    QAccessibleStateChangeEvent event(panel, openOrShut);
    notify(event);
}

} // namespace accessibility

} // namespace zarel
