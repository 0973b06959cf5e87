/*
 * Connects the component classes to the registry through which stored forms set their properties.
 * Each class gets a builder that pairs property names, as text, with small lambdas calling the
 * class's setters, so a stored value passes through the same checks as one set from code. Events
 * are bound by member pointer instead. The library's resources are made reachable first, then the
 * host's classes are registered, then the ones here, with the shape panel before the page that
 * names it.
 */
#include "ZarelRegistration.h"

#include "claZarelAnimationPanel.h"
#include "claZarelAnimationPanelImages.h"
#include "claZarelAnimationPanelTabSheet.h"
#include "claZarelShapePanel.h"
#include <zarel/host/core/Strings.h>
#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/HostClasses.h>

// Outside any namespace, as Qt's resource macro requires.
static void initResourcesOnce() {
    // The argument has to match the name the resource collection was compiled under, or the link
    // fails.
    Q_INIT_RESOURCE(zarel_components);
}

namespace zarel {

using namespace host;

// The static's initialiser runs on the first call only, so further calls do nothing; the comma
// expression gives the void call a value to store.
void initZarelResources() {
    // A static library keeps its resources only when something names them: this does.
    static const bool initialised = (initResourcesOnce(), true);
    Q_UNUSED(initialised);
}

void registerZarelComponents(ClassRegistry& registry) {
    initZarelResources();
    registerHostClasses(registry);

    ClassBuilder<TZarelShapePanel>(registry, QStringLiteral("TZarelShapePanel"),
                                   QStringLiteral("TCustomPanel"))
        .creatable()
        .colorProp(QStringLiteral("Color"), [](TZarelShapePanel& c, TColor v) { c.SetColor(v); })
        .intProp(QStringLiteral("Border"), kCoordinateRange,
                 [](TZarelShapePanel& c, int v) { c.SetBorder(v); })
        .colorProp(QStringLiteral("BorderColor"), [](TZarelShapePanel& c, TColor v) { c.SetBorderColor(v); })
        .eventProp(QStringLiteral("OnClick"), &TZarelShapePanel::OnClick);

    using Page = TZarelAnimationPanelTabsheet;
    // SavePageIndex is applied late: the panel's Loaded() moves each page to it once the pages are
    // listed, so with three pages the valid values are 0 to 2.
    ClassBuilder<Page>(registry, QStringLiteral("TZarelAnimationPanelTabsheet"),
                       QStringLiteral("TZarelShapePanel"))
        .creatable()
        .refProp<TControl>(QStringLiteral("AnimationPanel"),
                           [](Page& c, TControl* v) { c.SetAnimationPanel(v); })
        .stringProp(QStringLiteral("Caption"), [](Page& c, const QString& v) { c.SetCaption(v); })
        .intProp(QStringLiteral("PageIndex"), [](Page& c, int v) { c.SetPageIndex(v); })
        .intProp(QStringLiteral("SavePageIndex"), [](Page& c, int v) { c.SetSavePageIndex(v); })
        .boolProp(QStringLiteral("TabVisible"), [](Page& c, bool v) { c.SetTabVisible(v); });

    using Panel = TZarelAnimationPanel;
    // Setters may decline a stored value: SetActivePage ignores a page belonging to another panel,
    // SetTabIndex an index outside the list or a page whose tab is hidden. On the host's face,
    // apTop and apBottom bring up a message and leave the side as it was.
    ClassBuilder<Panel>(registry, QStringLiteral("TZarelAnimationPanel"), QStringLiteral("TCustomPanel"))
        .creatable()
        .refProp<Page>(QStringLiteral("ActivePage"), [](Panel& c, Page* v) { c.SetActivePage(v); })
        .boolProp(QStringLiteral("Fixed"), [](Panel& c, bool v) { c.SetFixed(v); })
        .intProp(QStringLiteral("TabIndex"), [](Panel& c, int v) { c.SetTabIndex(v); })
        .enumProp<TZarelAnimationPanelTyp>(QStringLiteral("Typ"),
                                           [](Panel& c, TZarelAnimationPanelTyp v) { c.SetTyp(v); },
                                           {{"apLeft", TZarelAnimationPanelTyp::apLeft},
                                            {"apRight", TZarelAnimationPanelTyp::apRight},
                                            {"apTop", TZarelAnimationPanelTyp::apTop},
                                            {"apBottom", TZarelAnimationPanelTyp::apBottom}})
        .boolProp(QStringLiteral("Updating"), [](Panel& c, bool v) { c.SetUpdating(v); })
        .prop(QStringLiteral("Tabs.Strings"),
              [](Panel& c, const FormValue& v, LoadContext&) {
                  // The lines are gathered first so that SetTabs passes them to the Tabs adapter
                  // in a single Assign.
                  TStringList lines;
                  for (const QString& line : toStringList(v))
                      lines.Add(line);
                  c.SetTabs(lines);
              })
        .eventProp(QStringLiteral("OnAnimate"), &Panel::OnAnimate)
        .eventProp(QStringLiteral("OnFixedChange"), &Panel::OnFixedChange)
        .eventProp(QStringLiteral("OnStateChange"), &Panel::OnStateChange);

    // Registered without creatable() or properties; each panel constructs its own instance.
    ClassBuilder<TZarelAnimationPanelImages>(registry, QStringLiteral("TZarelAnimationPanelImages"),
                                             QStringLiteral("TDataModule"));
}

} // namespace zarel
