// The host's alignment with margins: the placement rule on its own, then in real containers with
// hidden children, held-back realignment, the size notification and the stacking order.
#include "HostTestCase.h"
#include <zarel/host/controls/Alignment.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Panel.h>

#include <QTest>

#include <limits>
#include <memory>

using namespace host;

Q_DECLARE_METATYPE(host::TBounds)
Q_DECLARE_METATYPE(host::AlignItem)

namespace {

const TMarginValues none{0, 0, 0, 0};
const TMarginValues standard{}; // the host's default of 3 on every side

AlignItem item(TAlign align, TBounds bounds, TMarginValues margins = none, bool visible = true) {
    AlignItem result;
    result.Align = align;
    result.Bounds = bounds;
    result.Margins = margins;
    result.Visible = visible;
    return result;
}

QString describe(const TBounds& b) {
    return QStringLiteral("%1,%2 %3x%4").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
}

QString describe(const QList<TBounds>& list) {
    QStringList parts;
    for (const TBounds& b : list)
        parts << describe(b);
    return parts.join(QStringLiteral(" | "));
}

// A panel that counts how often it aligns its children.
class TCountingPanel : public TPanel {
public:
    using TPanel::TPanel;
    mutable int aligns = 0;

protected:
    TBounds AlignRect() const override {
        ++aligns;
        return TPanel::AlignRect();
    }
};

// A panel whose alignment area a test may read.
class TOpenPanel : public TPanel {
public:
    using TPanel::AlignRect;
    using TPanel::TPanel;
};

// What has changed in a container before one more client-aligned child asks for its place.
enum class Change {
    Nothing,
    SideChildWider,
    SideChildHidden,
    SideChildAlignedToNone,
    SideChildDestroyed,
    SideChildTakenOutByQt,
    SideChildPutInByQt,
    ClientChildWidensSideChildOnResize,
    ClientChildrenAddedWhileHeld,
    BevelAdded,
};

TPanel* child(TControl* parent, TAlign align, TBounds bounds, bool withMargins = false) {
    auto* panel = new TPanel(parent);
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    panel->SetAlignWithMargins(withMargins);
    panel->SetAlign(align);
    panel->SetParent(parent);
    return panel;
}

QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_Alignment : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void alignBoundsRule_data();
    void alignBoundsRule();
    void containerPlacesItsChildren();
    void childrenAlignWithinTheirParentsAlignment();
    void clientChildPlacedAfterAnyChange_data();
    void clientChildPlacedAfterAnyChange();
    void marginsCountOnlyWithAlignWithMargins_data();
    void marginsCountOnlyWithAlignWithMargins();
    void hiddenChildGivesUpItsSpace();
    void disableAlignNests();
    void sizeChangeRaisesOnResize_data();
    void sizeChangeRaisesOnResize();
    void boundsFromCodeStayWithinWhatAWidgetHolds_data();
    void boundsFromCodeStayWithinWhatAWidgetHolds();
    void onResizeSeesTheChildrenRealigned();
    void bringToFrontDrawsOverSiblings();
};

void tst_Alignment::alignBoundsRule_data() {
    QTest::addColumn<TBounds>("client");
    QTest::addColumn<QList<AlignItem>>("items");
    QTest::addColumn<QList<TBounds>>("expected");
    const TBounds area{0, 0, 200, 100};
    const TBounds somewhere{5, 7, 40, 20};

    // One control of each kind keeps its own extent across the alignment and spans the rest.
    QTest::newRow("top") << area << QList<AlignItem>{item(TAlign::alTop, somewhere)}
                         << QList<TBounds>{{0, 0, 200, 20}};
    QTest::newRow("top with margins") << area << QList<AlignItem>{item(TAlign::alTop, somewhere, standard)}
                                      << QList<TBounds>{{3, 3, 194, 20}};
    QTest::newRow("bottom with margins")
        << area << QList<AlignItem>{item(TAlign::alBottom, somewhere, standard)}
        << QList<TBounds>{{3, 77, 194, 20}};
    QTest::newRow("left with margins") << area << QList<AlignItem>{item(TAlign::alLeft, somewhere, standard)}
                                       << QList<TBounds>{{3, 3, 40, 94}};
    QTest::newRow("right with margins")
        << area << QList<AlignItem>{item(TAlign::alRight, somewhere, standard)}
        << QList<TBounds>{{157, 3, 40, 94}};
    QTest::newRow("client") << area << QList<AlignItem>{item(TAlign::alClient, somewhere)}
                            << QList<TBounds>{{0, 0, 200, 100}};
    QTest::newRow("client with margins")
        << area << QList<AlignItem>{item(TAlign::alClient, somewhere, standard)}
        << QList<TBounds>{{3, 3, 194, 94}};
    QTest::newRow("unequal margins") << area
                                     << QList<AlignItem>{item(TAlign::alClient, somewhere, {0, 29, 3, 2})}
                                     << QList<TBounds>{{0, 29, 197, 69}};
    QTest::newRow("client area inside a bevel")
        << TBounds{1, 1, 198, 98} << QList<AlignItem>{item(TAlign::alClient, somewhere)}
        << QList<TBounds>{{1, 1, 198, 98}};

    // Each side-aligned control takes its extent plus its margins from the remaining area.
    QTest::newRow("two lefts") << area
                               << QList<AlignItem>{item(TAlign::alLeft, {0, 0, 40, 10}, standard),
                                                   item(TAlign::alLeft, {100, 0, 30, 10}, standard)}
                               << QList<TBounds>{{3, 3, 40, 94}, {49, 3, 30, 94}};
    QTest::newRow("two rights") << area
                                << QList<AlignItem>{item(TAlign::alRight, {160, 0, 40, 10}, standard),
                                                    item(TAlign::alRight, {0, 0, 30, 10}, standard)}
                                << QList<TBounds>{{157, 3, 40, 94}, {121, 3, 30, 94}};
    QTest::newRow("two tops and two bottoms")
        << area
        << QList<AlignItem>{item(TAlign::alTop, {0, 0, 10, 10}), item(TAlign::alBottom, {0, 90, 10, 15}),
                            item(TAlign::alTop, {0, 50, 10, 20}), item(TAlign::alBottom, {0, 0, 10, 5})}
        << QList<TBounds>{{0, 0, 200, 10}, {0, 85, 200, 15}, {0, 10, 200, 20}, {0, 80, 200, 5}};

    // Top and bottom go first and span the full width; left and right share what is left between
    // them; the client control takes the rest. Child order does not matter.
    const QList<AlignItem> mixed{item(TAlign::alClient, somewhere), item(TAlign::alLeft, {0, 0, 40, 10}),
                                 item(TAlign::alTop, {0, 0, 10, 20}), item(TAlign::alRight, {0, 0, 30, 10}),
                                 item(TAlign::alBottom, {0, 0, 10, 10})};
    QTest::newRow("every kind") << area << mixed
                                << QList<TBounds>{{40, 20, 130, 70},
                                                  {0, 20, 40, 70},
                                                  {0, 0, 200, 20},
                                                  {170, 20, 30, 70},
                                                  {0, 90, 200, 10}};
    QList<AlignItem> mixedWithMargins = mixed;
    for (AlignItem& i : mixedWithMargins)
        i.Margins = standard;
    QTest::newRow("every kind with margins")
        << area << mixedWithMargins
        << QList<TBounds>{
               {49, 29, 112, 52}, {3, 29, 40, 52}, {3, 3, 194, 20}, {167, 29, 30, 52}, {3, 87, 194, 10}};

    // A side panel's caption strip and its page, as the panel sets them up on the left side.
    QTest::newRow("strip and page") << TBounds{0, 0, 180, 634}
                                    << QList<AlignItem>{item(TAlign::alLeft, {0, 0, 26, 10}, {0, 29, 0, 2}),
                                                        item(TAlign::alClient, {0, 0, 10, 10}, {0, 29, 3, 2})}
                                    << QList<TBounds>{{0, 29, 26, 603}, {26, 29, 151, 603}};
    // Shut to 27 pixels, the page is left with less than nothing; its width goes negative.
    QTest::newRow("narrower than the side controls")
        << TBounds{0, 0, 27, 634}
        << QList<AlignItem>{item(TAlign::alLeft, {0, 0, 26, 10}, {0, 29, 0, 2}),
                            item(TAlign::alClient, {0, 0, 10, 10}, {0, 29, 3, 2})}
        << QList<TBounds>{{0, 29, 26, 603}, {26, 29, -2, 603}};

    // Among controls of one kind, position decides; equal positions keep the child order.
    QTest::newRow("lefts by position")
        << area
        << QList<AlignItem>{item(TAlign::alLeft, {100, 0, 40, 10}), item(TAlign::alLeft, {0, 0, 30, 10})}
        << QList<TBounds>{{30, 0, 40, 100}, {0, 0, 30, 100}};
    QTest::newRow("lefts at the same position")
        << area
        << QList<AlignItem>{item(TAlign::alLeft, {0, 0, 40, 10}), item(TAlign::alLeft, {0, 0, 30, 10})}
        << QList<TBounds>{{0, 0, 40, 100}, {40, 0, 30, 100}};
    QTest::newRow("rights by position, equal ones in child order")
        << area
        << QList<AlignItem>{item(TAlign::alRight, {150, 0, 50, 10}), item(TAlign::alRight, {100, 0, 20, 10}),
                            item(TAlign::alRight, {170, 0, 30, 10})}
        << QList<TBounds>{{150, 0, 50, 100}, {100, 0, 20, 100}, {120, 0, 30, 100}};
    QTest::newRow("bottoms by position, lowest first")
        << area
        << QList<AlignItem>{item(TAlign::alBottom, {0, 0, 10, 10}), item(TAlign::alBottom, {0, 50, 10, 20})}
        << QList<TBounds>{{0, 70, 200, 10}, {0, 80, 200, 20}};

    // Hidden controls, unaligned ones and custom-aligned ones keep their bounds and take no space.
    QTest::newRow("hidden left") << area
                                 << QList<AlignItem>{item(TAlign::alLeft, somewhere, standard, false),
                                                     item(TAlign::alClient, somewhere)}
                                 << QList<TBounds>{somewhere, {0, 0, 200, 100}};
    // Extents beyond what a widget holds add up without overflowing; every place ends at that limit.
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int widest = QWIDGETSIZE_MAX;
    QTest::newRow("lefts wider than a widget holds")
        << area
        << QList<AlignItem>{item(TAlign::alLeft, {0, 0, intMax, 10}),
                            item(TAlign::alLeft, {1, 0, intMax, 10}), item(TAlign::alClient, {0, 0, 1, 1})}
        << QList<TBounds>{{0, 0, widest, 100}, {widest, 0, widest, 100}, {widest, 0, -widest, 100}};
    QTest::newRow("margins at the int extremes")
        << area
        << QList<AlignItem>{item(TAlign::alTop, somewhere, {intMin, intMax, intMin, intMax}),
                            item(TAlign::alClient, {0, 0, 1, 1})}
        << QList<TBounds>{{-widest, widest, widest, 20}, {0, widest, 200, -widest}};
    QTest::newRow("unaligned and custom")
        << area
        << QList<AlignItem>{item(TAlign::alNone, somewhere, standard), item(TAlign::alCustom, {1, 2, 3, 4}),
                            item(TAlign::alClient, {0, 0, 1, 1})}
        << QList<TBounds>{somewhere, {1, 2, 3, 4}, {0, 0, 200, 100}};
}

void tst_Alignment::alignBoundsRule() {
    QFETCH(TBounds, client);
    QFETCH(QList<AlignItem>, items);
    QFETCH(QList<TBounds>, expected);
    QCOMPARE(describe(alignBounds(client, items)), describe(expected));
}

void tst_Alignment::containerPlacesItsChildren() {
    // A panel with its raised bevel (one pixel inside) and the default margins of 3.
    TCountingPanel container(nullptr);
    container.SetBounds(0, 0, 200, 100);
    TPanel* left = child(&container, TAlign::alLeft, {0, 0, 40, 10}, true);
    TPanel* top = child(&container, TAlign::alTop, {0, 0, 10, 20}, true);
    TPanel* client = child(&container, TAlign::alClient, {0, 0, 10, 10}, true);
    QCOMPARE(describe(top->BoundsRect()), QStringLiteral("4,4 192x20"));
    QCOMPARE(describe(left->BoundsRect()), QStringLiteral("4,30 40x66"));
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("50,30 146x66"));
    // The widgets stand where the host says.
    QCOMPARE(client->geometry(), QRect(50, 30, 146, 66));

    // The container's size change realigns; so does a child's change of its own extent.
    container.SetBounds(0, 0, 300, 150);
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("50,30 246x116"));
    left->SetWidth(60);
    QCOMPARE(describe(left->BoundsRect()), QStringLiteral("4,30 60x116"));
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("70,30 226x116"));
    // Taking a child out gives its space back.
    top->SetParent(nullptr);
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("70,4 226x142"));
    delete top;
}

void tst_Alignment::childrenAlignWithinTheirParentsAlignment() {
    // The client-aligned child comes first: its own children are aligned on its new size while the
    // outer alignment has its siblings still to place.
    TPanel outer(nullptr);
    outer.SetBevelOuter(TBevelCut::bvNone);
    outer.SetBounds(0, 0, 200, 100);
    TPanel* client = child(&outer, TAlign::alClient, {0, 0, 10, 10});
    client->SetBevelOuter(TBevelCut::bvNone);
    TPanel* side = child(client, TAlign::alLeft, {0, 0, 30, 10});
    TPanel* fill = child(client, TAlign::alClient, {0, 0, 10, 10});
    TPanel* top = child(&outer, TAlign::alTop, {0, 0, 10, 20});
    TPanel* bottom = child(&outer, TAlign::alBottom, {0, 0, 10, 20});

    outer.SetBounds(0, 0, 300, 150);
    QCOMPARE(describe(top->BoundsRect()), QStringLiteral("0,0 300x20"));
    QCOMPARE(describe(bottom->BoundsRect()), QStringLiteral("0,130 300x20"));
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("0,20 300x110"));
    QCOMPARE(describe(side->BoundsRect()), QStringLiteral("0,0 30x110"));
    QCOMPARE(describe(fill->BoundsRect()), QStringLiteral("30,0 270x110"));
}

void tst_Alignment::clientChildPlacedAfterAnyChange_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("nothing") << Change::Nothing;
    QTest::newRow("a side child made wider") << Change::SideChildWider;
    QTest::newRow("a side child hidden") << Change::SideChildHidden;
    QTest::newRow("a side child aligned to none") << Change::SideChildAlignedToNone;
    QTest::newRow("a side child destroyed") << Change::SideChildDestroyed;
    QTest::newRow("a side child taken out by Qt's setParent") << Change::SideChildTakenOutByQt;
    QTest::newRow("a side child put in by Qt's setParent") << Change::SideChildPutInByQt;
    QTest::newRow("a client child widens a side child on its new size")
        << Change::ClientChildWidensSideChildOnResize;
    QTest::newRow("client children added while the alignment is held")
        << Change::ClientChildrenAddedWhileHeld;
    QTest::newRow("a bevel added to the container") << Change::BevelAdded;
}

// A client-aligned child placed on its own request stands where the rule puts it among all the
// children, and so does every other child, whatever changed before.
void tst_Alignment::clientChildPlacedAfterAnyChange() {
    QFETCH(Change, change);
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* container = new TOpenPanel(&form);
    container->SetParent(&form);
    container->SetBevelOuter(TBevelCut::bvNone);
    container->SetBounds(0, 0, 200, 100);
    TPanel* left = child(container, TAlign::alLeft, {0, 0, 40, 10});
    TPanel* first = child(container, TAlign::alClient, {0, 0, 10, 10}, true);
    testing::showActive(&form);
    // [left 40 | first in the rest, with margins of 3]
    QCOMPARE(describe(first->BoundsRect()), QStringLiteral("43,3 154x94"));
    std::unique_ptr<TPanel> takenOut;

    switch (change) {
    case Change::Nothing:
        break;
    case Change::SideChildWider:
        left->SetWidth(60);
        break;
    case Change::SideChildHidden:
        left->SetVisible(false);
        break;
    case Change::SideChildAlignedToNone:
        left->SetAlign(TAlign::alNone);
        break;
    case Change::SideChildDestroyed:
        delete left;
        break;
    case Change::SideChildTakenOutByQt:
        left->setParent(nullptr);
        takenOut.reset(left);
        break;
    case Change::SideChildPutInByQt: {
        auto* right = new TPanel(&form);
        right->SetBounds(0, 0, 30, 10);
        right->SetAlign(TAlign::alRight);
        right->setParent(container);
        break;
    }
    case Change::ClientChildWidensSideChildOnResize:
        first->OnResize = [&](TObject*) { left->SetWidth(70); };
        first->Margins().SetLeft(5);
        break;
    case Change::ClientChildrenAddedWhileHeld:
        container->DisableAlign();
        child(container, TAlign::alClient, {0, 0, 10, 10});
        child(container, TAlign::alClient, {5, 5, 10, 10}, true);
        container->EnableAlign();
        break;
    case Change::BevelAdded:
        container->SetBevelInner(TBevelCut::bvRaised);
        break;
    }

    TPanel* added = child(container, TAlign::alClient, {0, 0, 10, 10}, true);
    QVERIFY(container->Controls().contains(added));
    QList<AlignItem> items;
    QList<TBounds> bounds;
    for (TControl* c : container->Controls()) {
        items << item(c->Align(), c->BoundsRect(), c->AlignWithMargins() ? c->Margins().Values() : none,
                      c->Visible());
        bounds << c->BoundsRect();
    }
    QCOMPARE(describe(bounds), describe(alignBounds(container->AlignRect(), items)));
}

void tst_Alignment::marginsCountOnlyWithAlignWithMargins_data() {
    QTest::addColumn<bool>("withMargins");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("with margins") << true << "3,3 194x94"
                                  << "10,3 187x94";
    QTest::newRow("without margins") << false << "0,0 200x100"
                                     << "0,0 200x100";
}

void tst_Alignment::marginsCountOnlyWithAlignWithMargins() {
    QFETCH(bool, withMargins);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TControl container(nullptr);
    container.SetBounds(0, 0, 200, 100);
    TPanel* client = child(&container, TAlign::alClient, {0, 0, 10, 10}, withMargins);
    QCOMPARE(describe(client->BoundsRect()), before);
    client->Margins().SetLeft(10); // realigns at once when it counts
    QCOMPARE(describe(client->BoundsRect()), after);
}

void tst_Alignment::hiddenChildGivesUpItsSpace() {
    TControl container(nullptr);
    container.SetBounds(0, 0, 200, 100);
    TPanel* right = child(&container, TAlign::alRight, {0, 0, 50, 10});
    TPanel* client = child(&container, TAlign::alClient, {0, 0, 10, 10});
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("0,0 150x100"));

    right->SetVisible(false);
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("0,0 200x100"));
    QVERIFY(right->isHidden());
    // A hidden control is not aligned, even when its container changes size.
    container.SetBounds(0, 0, 300, 80);
    QCOMPARE(describe(right->BoundsRect()), QStringLiteral("150,0 50x100"));

    right->SetVisible(true);
    QCOMPARE(describe(right->BoundsRect()), QStringLiteral("250,0 50x80"));
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("0,0 250x80"));
}

void tst_Alignment::disableAlignNests() {
    TCountingPanel container(nullptr);
    container.SetBevelOuter(TBevelCut::bvNone);
    container.SetBounds(0, 0, 200, 100);
    TPanel* left = child(&container, TAlign::alLeft, {0, 0, 40, 10});
    TPanel* client = child(&container, TAlign::alClient, {0, 0, 10, 10});
    container.aligns = 0;

    container.DisableAlign();
    container.DisableAlign();
    left->SetWidth(60);                  // asks for a realignment, which is only noted
    container.SetBounds(0, 0, 300, 100); // so does the container's own size change
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("40,0 160x100"));
    container.EnableAlign(); // the inner release: still held
    QVERIFY(container.AlignDisabled());
    QCOMPARE(container.aligns, 0);
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("40,0 160x100"));

    container.EnableAlign(); // the outermost release: one realignment for both requests
    QCOMPARE(container.aligns, 1);
    QCOMPARE(describe(left->BoundsRect()), QStringLiteral("0,0 60x100"));
    QCOMPARE(describe(client->BoundsRect()), QStringLiteral("60,0 240x100"));

    // Nothing asked for meanwhile: the release does not realign.
    container.DisableAlign();
    container.EnableAlign();
    QCOMPARE(container.aligns, 1);
}

void tst_Alignment::sizeChangeRaisesOnResize_data() {
    QTest::addColumn<TBounds>("bounds");
    QTest::addColumn<int>("resizes");
    QTest::newRow("same bounds") << TBounds{10, 10, 50, 40} << 0;
    QTest::newRow("moved only") << TBounds{20, 30, 50, 40} << 0;
    QTest::newRow("wider") << TBounds{10, 10, 60, 40} << 1;
    QTest::newRow("lower") << TBounds{10, 10, 50, 41} << 1;
    QTest::newRow("moved and resized") << TBounds{0, 0, 1, 1} << 1;
    QTest::newRow("negative width") << TBounds{10, 10, -5, 40} << 1;
}

void tst_Alignment::sizeChangeRaisesOnResize() {
    QFETCH(TBounds, bounds);
    QFETCH(int, resizes);
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    TPanel* panel = child(&form, TAlign::alNone, {10, 10, 50, 40});
    testing::showActive(&form);
    int heard = 0;
    panel->OnResize = [&](TObject* sender) {
        QCOMPARE(sender, panel);
        ++heard;
    };
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    QCOMPARE(heard, resizes);
    QCOMPARE(describe(panel->BoundsRect()), describe(bounds));
}

void tst_Alignment::onResizeSeesTheChildrenRealigned() {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    TPanel* panel = child(&form, TAlign::alClient, {0, 0, 10, 10});
    panel->SetBevelOuter(TBevelCut::bvNone);
    TPanel* inner = child(panel, TAlign::alRight, {0, 0, 50, 10});
    testing::showActive(&form);
    QStringList heard;
    panel->OnResize = [&](TObject*) {
        heard
            << QStringLiteral("panel %1, inner at %2").arg(describe(panel->BoundsRect())).arg(inner->Left());
    };

    // The form's new width reaches the client-aligned panel through the alignment.
    form.SetClientWidth(400);
    QCOMPARE(heard, QStringList{"panel 0,0 400x200, inner at 350"});
}

void tst_Alignment::bringToFrontDrawsOverSiblings() {
    TForm form(nullptr);
    form.SetBounds(0, 0, 120, 120);
    TPanel* red = child(&form, TAlign::alNone, {0, 0, 60, 60});
    red->SetColor(clRed);
    TPanel* blue = child(&form, TAlign::alNone, {30, 30, 60, 60});
    blue->SetColor(clBlue);
    testing::showActive(&form);
    // Where they overlap, the later child is drawn.
    QCOMPARE(pixel(&form, 45, 45), QColor(Qt::blue));

    red->BringToFront();
    QCOMPARE(form.Controls().last(), red);
    QCOMPARE(pixel(&form, 45, 45), QColor(Qt::red));
    // Both keep their bounds.
    QCOMPARE(describe(red->BoundsRect()), QStringLiteral("0,0 60x60"));
    QCOMPARE(describe(blue->BoundsRect()), QStringLiteral("30,30 60x60"));

    red->SendToBack();
    QCOMPARE(form.Controls().first(), red);
    QCOMPARE(pixel(&form, 45, 45), QColor(Qt::blue));
}

void tst_Alignment::boundsFromCodeStayWithinWhatAWidgetHolds_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<TBounds>("bounds");
    QTest::addColumn<QString>("kept");
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    QTest::newRow("moved by one, as wide as an int goes")
        << int(TAlign::alNone) << TBounds{1, 0, intMax, 10} << "1,0 16777215x10";
    QTest::newRow("every value at an int extreme")
        << int(TAlign::alNone) << TBounds{intMin, intMax, intMin, intMax}
        << "-16777215,16777215 -16777215x16777215";
    QTest::newRow("aligned left, as narrow as an int goes")
        << int(TAlign::alLeft) << TBounds{0, 0, intMin, 10} << "0,0 -16777215x100";
}

void tst_Alignment::boundsFromCodeStayWithinWhatAWidgetHolds() {
    QFETCH(int, align);
    QFETCH(TBounds, bounds);
    QFETCH(QString, kept);
    // The panel holds an aligned child and has an aligned sibling: both alignments run on its extent.
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    TPanel* panel = child(&form, TAlign(align), {10, 10, 50, 40});
    TPanel* inner = child(panel, TAlign::alClient, {0, 0, 10, 10});
    TPanel* sibling = child(&form, TAlign::alClient, {0, 0, 10, 10});
    testing::showActive(&form);
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    testing::flushEvents();
    QCOMPARE(describe(panel->BoundsRect()), kept);
    // What the alignments gave the others lies within the same limits.
    for (const TPanel* other : {inner, sibling})
        for (int value : {other->Left(), other->Top(), other->Width(), other->Height()})
            QVERIFY2(std::abs(value) <= QWIDGETSIZE_MAX, qPrintable(describe(other->BoundsRect())));
}

QTEST_MAIN(tst_Alignment)
#include "tst_alignment.moc"
