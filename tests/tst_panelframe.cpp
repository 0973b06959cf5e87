// The side panel's frame: what construction builds, where header, label, pin button, edge line,
// caption strip and pages stand on either side, the docking side and its refusals, the open width
// remembered by the Width setter and by loading, ResizePages, the pin-button glyph strips, and what
// the panel takes with it when it is destroyed.
#include "HostTestCase.h"
#include "Probes.h"
#include "StoredForm.h"
#include <zarel/claZarelAnimationPanel.h>
#include <zarel/claZarelAnimationPanelImages.h>
#include <zarel/claZarelAnimationPanelTabSheet.h>
#include <zarel/host/controls/Edit.h>
#include <zarel/host/controls/Form.h>
#include <zarel/host/controls/Label.h>
#include <zarel/host/forms/ClassBuilder.h>

#include <QApplication>
#include <QTest>

using namespace host;
using namespace zarel;

// Data-driven Qt tests that compare a side panel's geometry, properties and clean-up with literal
// values. Most tests read a form from a stored text description, show it, open the panel by a
// width write and then check bounds; a few build the panel directly in code. Two recording
// classes, registered once before the first test, write their bounds changes and destructions into
// one file-wide record, which is cleared before every row. Expected places follow from fixed
// widths: 26 for the strip, 1 for the edge line and 29 in total taken from the header and page.
// The metatype declarations let bounds and docking sides serve as test data columns.
Q_DECLARE_METATYPE(host::TBounds)
Q_DECLARE_METATYPE(zarel::TZarelAnimationPanelTyp)

namespace host {
// Readable bounds in failure messages.
char* toString(const TBounds& b) {
    // QCOMPARE finds this overload by argument-dependent lookup, which is why it stands in the
    // namespace of TBounds. It frees the returned text with delete[], so the string has to come
    // from qstrdup and not from a temporary.
    return qstrdup(
        qPrintable(QStringLiteral("(%1, %2, %3, %4)").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height)));
}
} // namespace host

namespace {

// Right-docked rows derive the panel's left from this: a panel 176 wide stands at 880 - 176 = 704.
constexpr int FormWidth = 880;
// Every panel docks to a side of the form and so takes the form's full client height.
constexpr int H = 634;

// What the recording controls saw: bounds writes in call order and destructions.
struct Record {
    // Entries read "Name: left, top, width, height". They hold the bounds asked for, in call
    // order, even when a later write replaced them.
    QStringList boundsSet;
    // Names in the order in which the destructors began, so a page stands before the fields that
    // go with it.
    QStringList destroyed;
} record;

// Text form for bounds inside string lists, such as the record and the snapshots. Expected entries
// are built with the same function, so a change of format here keeps both sides equal.
QString describe(const TBounds& b) {
    return QStringLiteral("%1, %2, %3, %4").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
}

// A page that records every bounds write (the alignment's as well as ResizePages') and its end.
class RecordingSheet : public TZarelAnimationPanelTabsheet {
public:
    using TZarelAnimationPanelTabsheet::TZarelAnimationPanelTabsheet;
    // This body runs before the base destructors, so Name() can still be read, and the page is
    // noted before its child controls are destroyed. The order expected in destroying() rests on
    // that.
    ~RecordingSheet() override { record.destroyed << Name(); }
    // The write is noted before it is passed on, so a nested write caused by the base call would
    // come later in the list, in true call order.
    void SetBounds(int left, int top, int width, int height) override {
        record.boundsSet << Name() + QStringLiteral(": ") + describe({left, top, width, height});
        TZarelAnimationPanelTabsheet::SetBounds(left, top, width, height);
    }
};

// A field that records its end.
class RecordingEdit : public TEdit {
public:
    using TEdit::TEdit;
    ~RecordingEdit() override { record.destroyed << Name(); }
};

// The order is left, top, right, bottom, unlike the bounds texts, whose last two numbers are width
// and height.
QString margins(const TControl* c) {
    return QStringLiteral("%1, %2, %3, %4")
        .arg(c->Margins().Left())
        .arg(c->Margins().Top())
        .arg(c->Margins().Right())
        .arg(c->Margins().Bottom());
}

// The name serves as object name and caption, because arg() replaces both places marked %1.
// Content goes in directly before the closing "end", so it must bring its own indentation and end
// with a line break; empty content adds nothing. The AnimationPanel line ties the page to the
// object called Panel, so the text fits only inside such a form.
QString storedPage(const QString& name, int index, const QString& content = QString()) {
    return QStringLiteral("    object %1: TRecordingSheet\n      AnimationPanel = Panel\n"
                          "      Caption = '%1'\n      SavePageIndex = %2\n%3    end\n")
        .arg(name)
        .arg(index)
        .arg(content);
}

// A side panel with the given stored properties and one page, Page1.
QString storedPanel(const QStringList& properties) {
    // join() puts its separator between entries only, so the first property gets its indentation
    // from the leading literal and the last its line break from the appended character. {"Width =
    // 180", "Typ = apRight"} gives two indented lines followed by Page1.
    return QStringLiteral("    ") + properties.join(QStringLiteral("\n    ")) + QLatin1Char('\n') +
           storedPage(QStringLiteral("Page1"), 0);
}

// A window read from a stored description, 880 × 634, holding one side panel "Panel" whose stored
// body (properties and children) the test gives; optionally opened in a form designer.
class TFrameForm : public testing::StoredForm {
public:
    // The body must be complete text at the indentation of the panel's properties, with a final
    // line break, since the closing "end" follows it directly.
    explicit TFrameForm(const QString& panelBody, bool designing = false) {
        // The mode has to be set before reading, because loading depends on it: a stored width of
        // 180 stays 180 in a designer but ends as 27 at run time.
        if (designing)
            SetDesigning(true);
        // The panel body is filled in last, so percent signs inside it are not taken for
        // placeholders of this template.
        Read(QStringLiteral("object Form: TFrameForm\n  ClientWidth = %1\n  ClientHeight = %2\n"
                            "  object Panel: TZarelAnimationPanel\n%3  end\nend\n")
                 .arg(FormWidth)
                 .arg(H)
                 .arg(panelBody));
        // Can be looked up only after Read, which creates the panel.
        panel = Find<TZarelAnimationPanel>(QStringLiteral("Panel"));
    }
    // Gives null both for an unknown name and for a component of another type, so a caller that
    // expects the control must use a name from its own description.
    template <class T = TControl> T* control(const QString& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    TZarelAnimationPanelTabsheet* page(const QString& name = QStringLiteral("Page1")) const {
        return control<TZarelAnimationPanelTabsheet>(name);
    }

    // Not an owning pointer: it dangles once a test deletes the panel, as destroying() does.
    TZarelAnimationPanel* panel = nullptr;
};

// These names are used in two ways: as the stored value of Typ in descriptions, where they must
// match what the reader accepts, and as readable entries in snapshots.
const char* typName(TZarelAnimationPanelTyp typ) {
    switch (typ) {
    case TZarelAnimationPanelTyp::apLeft:
        return "apLeft";
    case TZarelAnimationPanelTyp::apRight:
        return "apRight";
    case TZarelAnimationPanelTyp::apTop:
        return "apTop";
    case TZarelAnimationPanelTyp::apBottom:
        return "apBottom";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new side is added without a name.
    return "?";
}

// A shown run-time window with a panel docked to `typ`, opened to `width` by a run-time write.
std::unique_ptr<TFrameForm> shownPanel(TZarelAnimationPanelTyp typ, int width) {
    // The stored width is what the panel remembers as its open width, but loading at run time
    // leaves it shut at 27. The second width write below is therefore needed to open it; for a row
    // with width 27 that write asks for the width it already has.
    auto form = std::make_unique<TFrameForm>(
        storedPanel({QStringLiteral("Width = %1").arg(width), QStringLiteral("Typ = %1").arg(typName(typ))}));
    testing::showActive(form.get());
    form->panel->SetWidth(width);
    return form;
}

// Both sides of an image comparison need the same pixel format, since QImage treats different
// formats as unequal. Converting here gives the callers one format and lets them read pixels as
// plain ARGB values.
QImage pinStrip(const TZarelAnimationPanel& panel, int index) {
    QImage strip;
    testing::PanelChildren(&panel).images->ListPinBtns->GetBitmap(index, strip);
    return strip.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The inherited fixture supplies the platform whose Messages, Errors and RunningTimers() the tests
// read to see shown messages, raised errors and live timers.
class tst_PanelFrame : public testing::HostTestCase {
    Q_OBJECT

private slots:
    // The registry is global, so registering once for the whole run is enough. It must happen
    // before any description naming TRecordingSheet or TRecordingEdit is read; the base set-up
    // goes first.
    void initTestCase() {
        HostTestCase::initTestCase();
        ClassBuilder<RecordingSheet>(ClassRegistry::Global(), QStringLiteral("TRecordingSheet"),
                                     QStringLiteral("TZarelAnimationPanelTabsheet"))
            .creatable();
        ClassBuilder<RecordingEdit>(ClassRegistry::Global(), QStringLiteral("TRecordingEdit"),
                                    QStringLiteral("TEdit"))
            .creatable();
    }
    // Qt Test calls this before every data row as well as before tests without data. The locals of
    // the row before are gone by then, so what their destructors wrote is dropped here and each
    // row starts with empty lists.
    void init() {
        record = Record();
        HostTestCase::init();
    }

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row.
    // Renaming one of a pair without the other would leave the test without its columns, and
    // QFETCH would fail.
    void construction_data();
    void construction();
    void eachPanelHasItsOwnImages();
    void pinStrips_data();
    void pinStrips();
    void placement_data();
    void placement();
    void headerResize_data();
    void headerResize();
    void unsupportedTypIsRefused_data();
    void unsupportedTypIsRefused();
    void unsupportedTypInAStoredForm();
    void typChangeWaitsForTheNextResize_data();
    void typChangeWaitsForTheNextResize();
    void sameTypIsAppliedAgain_data();
    void sameTypIsAppliedAgain();
    void widthWrites_data();
    void widthWrites();
    void loading_data();
    void loading();
    void resizePages_data();
    void resizePages();
    void destroying_data();
    void destroying();
};

void tst_PanelFrame::construction_data() {
    QTest::addColumn<bool>("designing");

    QTest::newRow("run time") << false;
    QTest::newRow("designing") << true;
}

void tst_PanelFrame::construction() {
    QFETCH(bool, designing);
    TForm form(nullptr);
    // The mode is set on the owner before the panel is made, because construction itself depends
    // on it: the pin's glyph and the hover timer differ between the two rows.
    form.SetDesigning(designing);
    auto* panel = new TZarelAnimationPanel(&form);

    // Published properties.
    QCOMPARE(panel->Width(), 100);
    // The open width starts equal to the constructed width of 100, before any Width write.
    QCOMPARE(panel->MaxWidth(), 100);
    QCOMPARE(panel->Typ(), TZarelAnimationPanelTyp::apLeft);
    QCOMPARE(panel->Align(), TAlign::alLeft);
    QVERIFY(panel->TabStop());
    QVERIFY(!panel->Fixed());
    QVERIFY(!panel->Open());
    QVERIFY(!panel->HasFocus());
    QCOMPARE(panel->TabIndex(), -1);
    QCOMPARE(panel->ActivePage(), nullptr);
    QVERIFY(!panel->Updating());
    QVERIFY(!panel->OnAnimate && !panel->OnFixedChange && !panel->OnStateChange);
    QCOMPARE(panel->PageCount(), 0);
    QCOMPARE(panel->BevelInner(), TBevelCut::bvNone);
    QCOMPARE(panel->BevelOuter(), TBevelCut::bvNone);
    QVERIFY(panel->DoubleBuffered());
    QVERIFY(!panel->ParentBackground());
    QVERIFY(!panel->FullRepaint());

    // What the panel owns, in the order it creates it, and its child controls.
    const QList<TComponent*> owned{
        testing::PanelChildren(panel).images,      testing::PanelChildren(panel).header,
        testing::PanelChildren(panel).strip,       testing::PanelChildren(panel).timerState,
        testing::PanelChildren(panel).timerExpand, testing::PanelChildren(panel).timerCollapse,
        testing::PanelChildren(panel).edgeLine};
    QList<TComponent*> components;
    for (int i = 0; i < panel->ComponentCount(); ++i)
        components << panel->Components(i);
    // Seven components are owned but only three of them are controls; the image module and the
    // three timers have no place among the child controls. Label and pin button are missing from
    // both lists because the header owns and parents them.
    QCOMPARE(components, owned);
    QCOMPARE(panel->Controls(),
             (QList<TControl*>{testing::PanelChildren(panel).header, testing::PanelChildren(panel).strip,
                               testing::PanelChildren(panel).edgeLine}));

    // Header with its label and pin button, both owned by the header.
    TZarelShapePanel* header = testing::PanelChildren(panel).header;
    QCOMPARE(header->Parent(), panel);
    QCOMPARE(header->Align(), TAlign::alNone);
    QVERIFY(header->AlignWithMargins());
    QCOMPARE(header->Border(), 1);
    // Width 71 is 100 - 29: 26 for the strip on the left and 3 kept free on the right.
    QCOMPARE(header->BoundsRect(), (TBounds{26, 2, 71, 25})); // placed by the closing Resize
    TLabel* label = testing::PanelChildren(panel).captionLabel;
    TSpeedButton* pin = testing::PanelChildren(panel).pinButton;
    QCOMPARE(label->Owner(), header);
    QCOMPARE(pin->Owner(), header);
    QCOMPARE(label->Parent(), header);
    QCOMPARE(pin->Parent(), header);
    const QList<TControl*> headerChildren = header->Controls();
    // Only the relative order is fixed, so other children may stand between the two. The first
    // condition catches a missing label, for which indexOf gives -1 and which would otherwise pass
    // as "before" the pin.
    QVERIFY(headerChildren.indexOf(label) >= 0 &&
            headerChildren.indexOf(label) < headerChildren.indexOf(pin));
    QCOMPARE(label->Caption(), QStringLiteral("AnimationPanel"));
    QVERIFY(label->AutoSize());
    // The other geometry tests build on this height: in a header 25 high the label's top is (25 -
    // 13) / 2 = 6.
    QCOMPARE(label->Height(), 13);
    // The button cuts its glyph into four equal cells, so a strip 76 pixels wide gives cells of
    // 19.
    QCOMPARE(pin->NumGlyphs(), 4);
    // The Fixed setter at the end of construction draws the lying pin, at run time only.
    if (designing)
        QVERIFY(pin->Glyph().isNull());
    else
        QCOMPARE(pin->Glyph().convertToFormat(QImage::Format_ARGB32), pinStrip(*panel, 0));

    // Caption strip along the left edge.
    TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
    QCOMPARE(strip->Parent(), panel);
    QCOMPARE(strip->Align(), TAlign::alLeft);
    QVERIFY(strip->AlignWithMargins());
    // The order is left, top, right, bottom. In a panel 634 high this leaves the strip 634 - 29 -
    // 2 = 603 pixels, written as H - 31 in the tables below.
    QCOMPARE(margins(strip), QStringLiteral("0, 29, 0, 2"));
    QCOMPARE(strip->Width(), 26);
    QCOMPARE(strip->Typ(), TZarelAnimationPanelTyp::apLeft);

    // Edge line: a frame one pixel taller than the panel along its right side.
    TBevel* edge = testing::PanelChildren(panel).edgeLine;
    QCOMPARE(edge->Parent(), panel);
    QCOMPARE(edge->Shape(), TBevelShape::bsFrame);
    QCOMPARE(edge->BoundsRect(), (TBounds{99, 0, 1, panel->Height() + 1}));

    // Timers: all at 25 ms; only the hover watch runs, and only outside a form designer.
    for (TTimer* timer : {testing::PanelChildren(panel).timerState, testing::PanelChildren(panel).timerExpand,
                          testing::PanelChildren(panel).timerCollapse}) {
        QCOMPARE(timer->Owner(), panel);
        QCOMPARE(timer->Interval(), 25);
        QVERIFY(bool(timer->OnTimer()));
    }
    QCOMPARE(testing::PanelChildren(panel).timerState->Enabled(), !designing);
    QCOMPARE(testing::PanelChildren(panel).timerState->Running(), !designing);
    QVERIFY(!testing::PanelChildren(panel).timerExpand->Enabled());
    QVERIFY(!testing::PanelChildren(panel).timerCollapse->Enabled());
    // Counted over the whole platform, so this also shows that no other timer was started by
    // construction, not just that the panel's expand and collapse timers are off.
    QCOMPARE(fixture->platform.RunningTimers(), designing ? 0 : 1);

    // The image module with the pin strips.
    QCOMPARE(testing::PanelChildren(panel).images->Owner(), panel);
    QCOMPARE(testing::PanelChildren(panel).images->ListPinBtns->Width(), 76);
    QCOMPARE(testing::PanelChildren(panel).images->ListPinBtns->Height(), 19);
    QCOMPARE(testing::PanelChildren(panel).images->ListPinBtns->Count(), 2);

    // The Tabs list reads empty (it asks the panel's window, so the panel needs a parent).
    panel->SetParent(&form);
    QCOMPARE(panel->Tabs()->Count(), 0);
}

void tst_PanelFrame::eachPanelHasItsOwnImages() {
    TForm form(nullptr);
    auto* first = new TZarelAnimationPanel(&form);
    auto* second = new TZarelAnimationPanel(&form);
    QVERIFY(testing::PanelChildren(first).images != testing::PanelChildren(second).images);
    // Two separate modules could still point at one shared list, so the lists are compared as
    // well.
    QVERIFY(testing::PanelChildren(first).images->ListPinBtns !=
            testing::PanelChildren(second).images->ListPinBtns);
}

void tst_PanelFrame::pinStrips_data() {
    QTest::addColumn<int>("image");
    // A QRect made from two points includes both corners. (2, 5) to (15, 13) is thus 14 wide and 9
    // high, and (5, 3) to (13, 16) is 9 wide and 14 high: the same extent turned by a quarter.
    QTest::addColumn<QRect>("pin"); // columns and rows that the pin covers within a cell

    QTest::newRow("0: lying, not pinned") << 0 << QRect(QPoint(2, 5), QPoint(15, 13));
    QTest::newRow("1: upright, pinned") << 1 << QRect(QPoint(5, 3), QPoint(13, 16));
}

void tst_PanelFrame::pinStrips() {
    QFETCH(int, image);
    QFETCH(QRect, pin);
    TForm form(nullptr);
    auto* panel = new TZarelAnimationPanel(&form);
    const QImage strip = pinStrip(*panel, image);
    QCOMPARE(strip.size(), QSize(76, 19));
    const QRgb face = qRgb(248, 243, 236);
    // Cells lie side by side without gaps: cell 3 covers columns 57 to 75, the last of the 76.
    const auto cell = [&](int index) { return strip.copy(index * 19, 0, 19, 19); };

    // Cell 1 (disabled) is solid black; cells 2 and 3 (down, exclusive) are the same picture.
    const QImage disabled = cell(1);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x)
            QCOMPARE(disabled.pixel(x, y), qRgb(0, 0, 0));
    // Comparing the two cells with each other is enough here, because cell 2 is checked pixel by
    // pixel below.
    QCOMPARE(cell(2), cell(3));

    // Cells 0 and 2: the header's face colour around the pin, every pixel opaque; the darkest pixel
    // is the stated bronze tone, lighter in the pressed cell.
    const QList<std::pair<int, QRgb>> drawn{{0, qRgb(150, 113, 61)}, {2, qRgb(177, 145, 95)}};
    for (const auto& [index, darkest] : drawn) {
        const QImage c = cell(index);
        QRect covered;
        // Starting from the face colour means that any darker pixel replaces it, and a cell with
        // nothing drawn fails on the colour as well as on the empty rectangle.
        QRgb darkestSeen = face;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) {
                const QRgb p = c.pixel(x, y);
                QCOMPARE(qAlpha(p), 255);
                if (p == face)
                    continue;
                // Uniting with the initially null rectangle yields the single pixel, so the result
                // grows to the smallest rectangle around everything that is not exactly the face
                // colour, blended edge pixels included.
                covered |= QRect(x, y, 1, 1);
                // The sum of the channels serves as brightness. The face has 248 + 243 + 236 =
                // 727, the normal pin's darkest tone 150 + 113 + 61 = 324 and the pressed one 177
                // + 145 + 95 = 417. Of several pixels with equal sums the first in reading order
                // is kept.
                if (qRed(p) + qGreen(p) + qBlue(p) <
                    qRed(darkestSeen) + qGreen(darkestSeen) + qBlue(darkestSeen))
                    darkestSeen = p;
            }
        QCOMPARE(covered, pin);
        QCOMPARE(QColor(darkestSeen), QColor(darkest));
    }
}

void tst_PanelFrame::placement_data() {
    QTest::addColumn<TZarelAnimationPanelTyp>("typ");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("panelLeft");
    QTest::addColumn<TBounds>("strip");
    QTest::addColumn<TBounds>("header");
    QTest::addColumn<TBounds>("edge");
    QTest::addColumn<TBounds>("page");
    QTest::addColumn<TBounds>("pin"); // within the header

    const auto left = TZarelAnimationPanelTyp::apLeft;
    const auto right = TZarelAnimationPanelTyp::apRight;
    // Header and page start after the 26-wide strip and are 180 - 29 = 151 wide, which leaves 3
    // pixels, the last of them the edge line at 179. The pin is a square of 25 - 4 = 21 with 2
    // pixels to its right: 151 - 21 - 2 = 128.
    QTest::newRow("left, open at 180")
        << left << 180 << 0 << TBounds{0, 29, 26, H - 31} << TBounds{26, 2, 151, 25}
        << TBounds{179, 0, 1, H + 1} << TBounds{26, 29, 151, H - 31} << TBounds{128, 2, 21, 21};
    // Mirrored: the edge line is at 0, header and page begin at 3 and are 176 - 29 = 147 wide, and
    // the strip fills the rest from 3 + 147 = 150. The pin does not change sides within the
    // header: 147 - 21 - 2 = 124.
    QTest::newRow("right, open at 176")
        << right << 176 << FormWidth - 176 << TBounds{150, 29, 26, H - 31} << TBounds{3, 2, 147, 25}
        << TBounds{0, 0, 1, H + 1} << TBounds{3, 29, 147, H - 31} << TBounds{124, 2, 21, 21};
    // Shut: strip and edge line side by side; header and page have no room.
    QTest::newRow("left, shut") << left << 27 << 0 << TBounds{0, 29, 26, H - 31} << TBounds{26, 2, -2, 25}
                                << TBounds{26, 0, 1, H + 1} << TBounds{26, 29, -2, H - 31}
                                << TBounds{-25, 2, 21, 21};
    // The same sums are carried below zero without clamping: 27 - 29 = -2 for header and page, and
    // -2 - 21 - 2 = -25 for the pin. The strip stands at 27 - 26 = 1, next to the edge line.
    QTest::newRow("right, shut") << right << 27 << FormWidth - 27 << TBounds{1, 29, 26, H - 31}
                                 << TBounds{3, 2, -2, 25} << TBounds{0, 0, 1, H + 1}
                                 << TBounds{3, 29, -2, H - 31} << TBounds{-25, 2, 21, 21};
}

void tst_PanelFrame::placement() {
    QFETCH(TZarelAnimationPanelTyp, typ);
    QFETCH(int, width);
    QFETCH(int, panelLeft);
    QFETCH(TBounds, strip);
    QFETCH(TBounds, header);
    QFETCH(TBounds, edge);
    QFETCH(TBounds, page);
    QFETCH(TBounds, pin);
    const auto form = shownPanel(typ, width);
    TZarelAnimationPanel* panel = form->panel;
    QCOMPARE(panel->BoundsRect(), (TBounds{panelLeft, 0, width, H}));
    QCOMPARE(testing::PanelChildren(panel).strip->BoundsRect(), strip);
    QCOMPARE(testing::PanelChildren(panel).header->BoundsRect(), header);
    QCOMPARE(testing::PanelChildren(panel).edgeLine->BoundsRect(), edge);
    QCOMPARE(form->page()->BoundsRect(), page);
    QCOMPARE(testing::PanelChildren(panel).pinButton->BoundsRect(), pin);
    // The label's width depends on its font and caption, so the actual value is taken over and
    // only left, top and height are tested.
    QCOMPARE(testing::PanelChildren(panel).captionLabel->BoundsRect(),
             (TBounds{2, 6, testing::PanelChildren(panel).captionLabel->Width(), 13}));

    // What shows: a child with a negative width shows nothing.
    QVERIFY(testing::PanelChildren(panel).strip->isVisible() &&
            testing::PanelChildren(panel).strip->width() == 26);
    QVERIFY(testing::PanelChildren(panel).edgeLine->isVisible() &&
            testing::PanelChildren(panel).edgeLine->width() == 1);
    // Width in the bounds is the value the control was given and may be -2, while width() is that
    // of the Qt widget, which does not go below 0. The expected value is clamped for that reason.
    QCOMPARE(testing::PanelChildren(panel).header->width(), std::max(0, header.Width));
    QCOMPARE(form->page()->width(), std::max(0, page.Width));
}

void tst_PanelFrame::headerResize_data() {
    QTest::addColumn<int>("headerWidth");
    QTest::addColumn<int>("headerHeight");
    QTest::addColumn<int>("labelTop");
    // The pin is a square of the header's height less 4, with 2 pixels above and to its right. For
    // 100 by 40 that is 36, at 100 - 36 - 2 = 62; for 100 by 10 it is 6, at 92.
    QTest::addColumn<TBounds>("pin");

    // The label is 13 pixels high; its top is (height - 13) div 2, truncated toward zero.
    QTest::newRow("25 high, as the panel places it") << 151 << 25 << 6 << TBounds{128, 2, 21, 21};
    QTest::newRow("24 high") << 100 << 24 << 5 << TBounds{78, 2, 20, 20};
    QTest::newRow("40 high") << 100 << 40 << 13 << TBounds{62, 2, 36, 36};
    // This row and the next tell truncation from rounding down, which would give -1 and -2 here
    // instead of 0 and -1.
    QTest::newRow("12 high: -1 div 2 is 0") << 100 << 12 << 0 << TBounds{90, 2, 8, 8};
    QTest::newRow("10 high: -3 div 2 is -1") << 100 << 10 << -1 << TBounds{92, 2, 6, 6};
}

void tst_PanelFrame::headerResize() {
    QFETCH(int, headerWidth);
    QFETCH(int, headerHeight);
    QFETCH(int, labelTop);
    QFETCH(TBounds, pin);
    const auto form = shownPanel(TZarelAnimationPanelTyp::apLeft, 180);
    TZarelAnimationPanel* panel = form->panel;
    const int labelWidth = testing::PanelChildren(panel).captionLabel->Width();
    // Only the header is resized, so its own resize handling must move label and pin. The header
    // has no alignment, and therefore the panel does not put it back in between.
    testing::PanelChildren(panel).header->SetBounds(26, 2, headerWidth, headerHeight);
    QCOMPARE(testing::PanelChildren(panel).captionLabel->BoundsRect(),
             (TBounds{2, labelTop, labelWidth, 13}));
    QCOMPARE(testing::PanelChildren(panel).pinButton->BoundsRect(), pin);
}

void tst_PanelFrame::unsupportedTypIsRefused_data() {
    QTest::addColumn<TZarelAnimationPanelTyp>("current");
    QTest::addColumn<TZarelAnimationPanelTyp>("refused");

    // Both sides are tried because on a left panel alone, a refusal that fell back to apLeft would
    // look the same as one that changed nothing.
    const auto left = TZarelAnimationPanelTyp::apLeft;
    const auto right = TZarelAnimationPanelTyp::apRight;
    QTest::newRow("apTop on a left panel") << left << TZarelAnimationPanelTyp::apTop;
    QTest::newRow("apBottom on a left panel") << left << TZarelAnimationPanelTyp::apBottom;
    QTest::newRow("apTop on a right panel") << right << TZarelAnimationPanelTyp::apTop;
    QTest::newRow("apBottom on a right panel") << right << TZarelAnimationPanelTyp::apBottom;
}

void tst_PanelFrame::unsupportedTypIsRefused() {
    QFETCH(TZarelAnimationPanelTyp, current);
    QFETCH(TZarelAnimationPanelTyp, refused);
    const auto form = shownPanel(current, 180);
    TZarelAnimationPanel* panel = form->panel;
    TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
    // Reads the live state at each call, so the same function serves before and after. The strip's
    // render count is included to show that a refused write does not even repaint it.
    const auto snapshot = [&] {
        QStringList s;
        s << typName(panel->Typ()) << QString::number(int(panel->Align())) << describe(panel->BoundsRect())
          << typName(strip->Typ()) << QString::number(int(strip->Align())) << describe(strip->BoundsRect())
          << margins(strip) << describe(testing::PanelChildren(panel).header->BoundsRect())
          << describe(testing::PanelChildren(panel).edgeLine->BoundsRect())
          << describe(form->page()->BoundsRect()) << margins(form->page())
          << QString::number(testing::renderCount(strip));
        return s;
    };
    const QStringList before = snapshot();

    panel->SetTyp(refused); // no exception

    // Comparing the whole list demands exactly one message; a setter that passed the value on and
    // was refused twice would fail.
    QCOMPARE(fixture->platform.Messages, QStringList{"Noch nicht untersützt"});
    QVERIFY(fixture->platform.Errors.isEmpty());
    QCOMPARE(snapshot(), before);
}

void tst_PanelFrame::unsupportedTypInAStoredForm() {
    // The refusal happens while the form is being read and does not stop the reading. The panel
    // then keeps apLeft, the side it was constructed with.
    TFrameForm form(storedPanel({QStringLiteral("Width = 180"), QStringLiteral("Typ = apBottom")}));
    QCOMPARE(fixture->platform.Messages, QStringList{"Noch nicht untersützt"});
    QCOMPARE(form.panel->Typ(), TZarelAnimationPanelTyp::apLeft);
    QCOMPARE(form.panel->Align(), TAlign::alLeft);
    QCOMPARE(testing::PanelChildren(form.panel).strip->Align(), TAlign::alLeft);
}

void tst_PanelFrame::typChangeWaitsForTheNextResize_data() {
    QTest::addColumn<TZarelAnimationPanelTyp>("from");
    QTest::addColumn<TZarelAnimationPanelTyp>("to");
    QTest::addColumn<int>("panelLeft");
    QTest::addColumn<TBounds>("strip");        // at once, still 180 wide
    QTest::addColumn<TBounds>("headerBefore"); // unchanged until the size changes
    QTest::addColumn<TBounds>("edgeBefore");
    QTest::addColumn<TBounds>("headerAfter"); // after a width write of 176
    QTest::addColumn<TBounds>("edgeAfter");
    QTest::addColumn<TBounds>("pageAfter"); // still with the margins of its insertion
    QTest::addColumn<QString>("newPageMargins");

    // Page1 was inserted on the left, with margins 0, 29, 3, 2, and keeps them. With the strip now
    // on the right it starts at 0 and is 176 - 26 - 3 = 147 wide, whereas a page inserted on the
    // right starts at 3.
    QTest::newRow("left to right") << TZarelAnimationPanelTyp::apLeft << TZarelAnimationPanelTyp::apRight
                                   << FormWidth - 180 << TBounds{154, 29, 26, H - 31}
                                   << TBounds{26, 2, 151, 25} << TBounds{179, 0, 1, H + 1}
                                   << TBounds{3, 2, 147, 25} << TBounds{0, 0, 1, H + 1}
                                   << TBounds{0, 29, 147, H - 31} << "3, 29, 0, 2";
    // Here the kept margins are 3, 29, 0, 2, so the page starts at 26 + 3 = 29 and is again 147
    // wide. The edge line moves to 176 - 1 = 175.
    QTest::newRow("right to left") << TZarelAnimationPanelTyp::apRight << TZarelAnimationPanelTyp::apLeft << 0
                                   << TBounds{0, 29, 26, H - 31} << TBounds{3, 2, 151, 25}
                                   << TBounds{0, 0, 1, H + 1} << TBounds{26, 2, 147, 25}
                                   << TBounds{175, 0, 1, H + 1} << TBounds{29, 29, 147, H - 31}
                                   << "0, 29, 3, 2";
}

void tst_PanelFrame::typChangeWaitsForTheNextResize() {
    QFETCH(TZarelAnimationPanelTyp, from);
    QFETCH(TZarelAnimationPanelTyp, to);
    QFETCH(int, panelLeft);
    QFETCH(TBounds, strip);
    QFETCH(TBounds, headerBefore);
    QFETCH(TBounds, edgeBefore);
    QFETCH(TBounds, headerAfter);
    QFETCH(TBounds, edgeAfter);
    QFETCH(TBounds, pageAfter);
    QFETCH(QString, newPageMargins);
    const auto form = shownPanel(from, 180);
    TZarelAnimationPanel* panel = form->panel;

    panel->SetTyp(to);
    // Panel and strip change sides at once; header and edge line stay where they were.
    QCOMPARE(panel->Typ(), to);
    QCOMPARE(panel->Align(), to == TZarelAnimationPanelTyp::apLeft ? TAlign::alLeft : TAlign::alRight);
    QCOMPARE(panel->BoundsRect(), (TBounds{panelLeft, 0, 180, H}));
    QCOMPARE(testing::PanelChildren(panel).strip->Typ(), to);
    QCOMPARE(testing::PanelChildren(panel).strip->BoundsRect(), strip);
    QCOMPARE(testing::PanelChildren(panel).header->BoundsRect(), headerBefore);
    QCOMPARE(testing::PanelChildren(panel).edgeLine->BoundsRect(), edgeBefore);
    QVERIFY(fixture->platform.Messages.isEmpty());

    // The panel's own size notification places header and edge line but raises no OnResize.
    int resizeEvents = 0;
    panel->OnResize = [&](TObject*) { ++resizeEvents; };
    // A width different from 180 is needed, because it is the change of size that brings header
    // and edge line to the new side.
    panel->SetWidth(176);
    QCOMPARE(resizeEvents, 0);
    QCOMPARE(testing::PanelChildren(panel).header->BoundsRect(), headerAfter);
    QCOMPARE(testing::PanelChildren(panel).edgeLine->BoundsRect(), edgeAfter);
    QCOMPARE(form->page()->BoundsRect(), pageAfter);

    // A page inserted now gets the margins of the new side.
    auto* added = new TZarelAnimationPanelTabsheet(form.get());
    // Assigning the panel is what inserts the page and sets its margins: 3 pixels free on the side
    // of the edge line and none beside the strip.
    added->SetAnimationPanel(panel);
    QCOMPARE(margins(added), newPageMargins);
}

void tst_PanelFrame::sameTypIsAppliedAgain_data() {
    QTest::addColumn<TZarelAnimationPanelTyp>("typ");
    QTest::addColumn<TAlign>("align");

    QTest::newRow("apLeft") << TZarelAnimationPanelTyp::apLeft << TAlign::alLeft;
    QTest::newRow("apRight") << TZarelAnimationPanelTyp::apRight << TAlign::alRight;
}

void tst_PanelFrame::sameTypIsAppliedAgain() {
    QFETCH(TZarelAnimationPanelTyp, typ);
    QFETCH(TAlign, align);
    const auto form = shownPanel(typ, 180);
    TZarelAnimationPanel* panel = form->panel;
    TZarelAnimationPanelCaption* strip = testing::PanelChildren(panel).strip;
    // Taken while everything is still in order, as the place the strip must return to.
    const TBounds stripPlace = strip->BoundsRect();
    // Disturb everything that the setter applies.
    panel->SetAlign(TAlign::alNone);
    strip->SetAlign(TAlign::alNone);
    strip->Margins().SetBounds(5, 5, 5, 5);
    strip->SetTyp(typ == TZarelAnimationPanelTyp::apLeft ? TZarelAnimationPanelTyp::apRight
                                                         : TZarelAnimationPanelTyp::apLeft);

    // The value equals the current one. A setter that returned early in that case would leave the
    // alignments, margins and strip side disturbed above.
    panel->SetTyp(typ);

    QCOMPARE(panel->Align(), align);
    QCOMPARE(strip->Align(), align);
    QCOMPARE(margins(strip), QStringLiteral("0, 29, 0, 2"));
    QCOMPARE(strip->Typ(), typ);
    QCOMPARE(strip->BoundsRect(), stripPlace);
}

void tst_PanelFrame::widthWrites_data() {
    QTest::addColumn<bool>("stored"); // read from a stored description with Width 180, or made in code
    QTest::addColumn<bool>("designing");
    QTest::addColumn<int>("widthBefore");
    QTest::addColumn<int>("maxWidthAfter"); // after Width := 150

    // A Width write changes the remembered open width only in a designer. At run time the same
    // write of 150 moves the panel but leaves 100 here, or 180 for the loaded panel.
    QTest::newRow("made in code, run time") << false << false << 100 << 100;
    QTest::newRow("made in code, designing") << false << true << 100 << 150;
    QTest::newRow("loaded, run time") << true << false << 27 << 180;
    QTest::newRow("loaded, designing") << true << true << 180 << 150;
}

void tst_PanelFrame::widthWrites() {
    QFETCH(bool, stored);
    QFETCH(bool, designing);
    QFETCH(int, widthBefore);
    QFETCH(int, maxWidthAfter);
    std::unique_ptr<TForm> form;
    TZarelAnimationPanel* panel = nullptr;
    if (stored) {
        auto* frame = new TFrameForm(storedPanel({QStringLiteral("Width = 180")}), designing);
        // The form is handed over to the pointer that outlives this block; the panel belongs to
        // the form and goes with it.
        form.reset(frame);
        panel = frame->panel;
    } else {
        form = std::make_unique<TForm>(nullptr);
        form->SetDesigning(designing);
        panel = new TZarelAnimationPanel(form.get());
        panel->SetParent(form.get());
    }
    QCOMPARE(panel->Width(), widthBefore);

    panel->SetWidth(150);
    QCOMPARE(panel->Width(), 150);
    QCOMPARE(panel->MaxWidth(), maxWidthAfter);

    // Size changes that do not go through Width leave the open width alone.
    panel->SetBounds(panel->Left(), panel->Top(), 120, panel->Height());
    QCOMPARE(panel->Width(), 120);
    QCOMPARE(panel->MaxWidth(), maxWidthAfter);
}

void tst_PanelFrame::loading_data() {
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<bool>("designing");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("fixed");

    // At run time loading ends with the panel shut at 27, the strip's 26 plus the edge line's 1,
    // while the stored 180 stays remembered as the open width.
    QTest::newRow("180, run time") << QStringList{"Width = 180"} << false << 27 << 180 << false;
    QTest::newRow("180, designing") << QStringList{"Width = 180"} << true << 180 << 180 << false;
    QTest::newRow("176 right, run time")
        << QStringList{"Width = 176", "Typ = apRight"} << false << 27 << 176 << false;
    // Fixed is kept by loading but does not hold the panel open.
    QTest::newRow("180 pinned, run time: shut all the same")
        << QStringList{"Width = 180", "Fixed = True"} << false << 27 << 180 << true;
    QTest::newRow("180 pinned, designing")
        << QStringList{"Width = 180", "Fixed = True"} << true << 180 << 180 << true;
    // Every stored Width is applied in turn, so 190 replaces 150 as the remembered width.
    QTest::newRow("two widths: the last one counts")
        << QStringList{"Width = 150", "Width = 190"} << false << 27 << 190 << false;
}

void tst_PanelFrame::loading() {
    QFETCH(QStringList, properties);
    QFETCH(bool, designing);
    QFETCH(int, width);
    QFETCH(int, maxWidth);
    QFETCH(bool, fixed);
    TFrameForm form(storedPanel(properties), designing);
    TZarelAnimationPanel* panel = form.panel;
    QCOMPARE(panel->Width(), width);
    QCOMPARE(panel->MaxWidth(), maxWidth);
    QCOMPARE(panel->Fixed(), fixed);
    // Holds for the designer rows too, where the panel is 180 wide: Open does not follow from the
    // width.
    QVERIFY(!panel->Open());
    QVERIFY(!panel->IsLoading());

    // At run time Loaded gave the page the shut panel's page area (ResizePages), and the alignment
    // then placed it by its margins again.
    const QString resized = QStringLiteral("Page1: ") + describe({1, 25, width - 27, H - 26});
    // Works in both directions: the write must be in the record at run time and must be absent in
    // a designer. The record is not cleared in between, because loading happens inside the form's
    // constructor.
    QCOMPARE(record.boundsSet.contains(resized), !designing);
    const int pageLeft = panel->Typ() == TZarelAnimationPanelTyp::apLeft ? 26 : 3;
    QCOMPARE(form.page()->BoundsRect(), (TBounds{pageLeft, 29, width - 29, H - 31}));
    if (!designing)
        QCOMPARE(record.boundsSet.last(), QStringLiteral("Page1: ") + describe(form.page()->BoundsRect()));
}

void tst_PanelFrame::resizePages_data() {
    QTest::addColumn<TZarelAnimationPanelTyp>("typ");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pageLeft"); // where the alignment puts the pages

    QTest::newRow("left, 180") << TZarelAnimationPanelTyp::apLeft << 180 << 26;
    QTest::newRow("right, 176") << TZarelAnimationPanelTyp::apRight << 176 << 3;
}

void tst_PanelFrame::resizePages() {
    QFETCH(TZarelAnimationPanelTyp, typ);
    QFETCH(int, width);
    QFETCH(int, pageLeft);
    // Three pages make the order of the writes visible, and the field placed directly on the panel
    // shows that ResizePages passes over children that are not pages.
    TFrameForm form(
        QStringLiteral("    Width = %1\n    Typ = %2\n").arg(width).arg(typName(typ)) +
        storedPage(QStringLiteral("Page1"), 0) + storedPage(QStringLiteral("Page2"), 1) +
        storedPage(QStringLiteral("Page3"), 2) +
        QStringLiteral("    object Field: TRecordingEdit\n      Left = 40\n      Top = 40\n    end\n"));
    testing::showActive(&form);
    TZarelAnimationPanel* panel = form.panel;
    panel->SetWidth(width);
    QList<TControl*> others;
    QList<TBounds> othersBefore;
    QStringList pagesLastFirst;
    const QList<TControl*> children = panel->Controls();
    // Walking the children backwards yields the expected writes in the order ResizePages makes
    // them. At a width of 180 each page should get 1, 25, 153, 608.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (dynamic_cast<TZarelAnimationPanelTabsheet*>(*it)) {
            pagesLastFirst << (*it)->Name() + QStringLiteral(": ") + describe({1, 25, width - 27, H - 26});
        } else {
            others << *it;
            othersBefore << (*it)->BoundsRect();
        }
    }
    // Guards the comparisons below: were the pages not among the children, the expected list would
    // be empty and prove nothing.
    QCOMPARE(pagesLastFirst.size(), 3);

    // Held alignment shows what ResizePages itself sets: every page, last child first.
    panel->DisableAlign();
    // Drops the writes from loading, showing and opening, so that what follows holds ResizePages'
    // own writes.
    record.boundsSet.clear();
    panel->ResizePages();
    QCOMPARE(record.boundsSet, pagesLastFirst);
    for (const char* name : {"Page1", "Page2", "Page3"})
        QCOMPARE(form.page(name)->BoundsRect(), (TBounds{1, 25, width - 27, H - 26}));
    for (int i = 0; i < others.size(); ++i)
        QCOMPARE(others[i]->BoundsRect(), othersBefore[i]);

    // The pages stay aligned: the next alignment pass puts them back.
    panel->EnableAlign();
    // Enabling alignment again runs the pass that was held back. On the left at 180 the pages
    // return from 1, 25, 153, 608 to 26, 29, 151, 603.
    for (const char* name : {"Page1", "Page2", "Page3"})
        QCOMPARE(form.page(name)->BoundsRect(), (TBounds{pageLeft, 29, width - 29, H - 31}));
}

void tst_PanelFrame::destroying_data() {
    QTest::addColumn<bool>("deleteForm"); // the form goes, and the panel with it
    QTest::addColumn<bool>("focusOnPage");

    QTest::newRow("panel deleted") << false << false;
    QTest::newRow("panel deleted while a field on its page has the focus") << false << true;
    QTest::newRow("form deleted") << true << false;
}

void tst_PanelFrame::destroying() {
    QFETCH(bool, deleteForm);
    QFETCH(bool, focusOnPage);
    // Everything in the description belongs to the form: Field1 lies on Page1, Field2 directly on
    // the panel. Loose is a page of the panel that has been moved out of it.
    auto form = std::make_unique<TFrameForm>(
        storedPage(QStringLiteral("Page1"), 0,
                   QStringLiteral("      object Field1: TRecordingEdit\n      end\n")) +
        storedPage(QStringLiteral("Page2"), 1) + storedPage(QStringLiteral("Loose"), 2) +
        QStringLiteral("    object Field2: TRecordingEdit\n      Left = 40\n      Top = 40\n    end\n"));
    TZarelAnimationPanel* panel = form->panel;
    TZarelAnimationPanelTabsheet* loose = form->page(QStringLiteral("Loose"));
    // Changing the parent takes the page out of the panel's children but leaves its link to the
    // panel. This is the case in which the panel, when destroyed, must clear a link in a control
    // it does not destroy.
    loose->SetParent(form.get());
    QCOMPARE(loose->AnimationPanel(), panel);
    testing::showActive(form.get());
    if (focusOnPage)
        form->control(QStringLiteral("Field1"))->SetFocus();
    QCOMPARE(fixture->platform.RunningTimers(), 1); // the hover watch

    // A QPointer turns null when its widget is destroyed, so the parts can be checked afterwards
    // without touching freed memory. The timers are not widgets and are covered by the count of
    // running timers.
    const QList<QPointer<QWidget>> parts{panel,
                                         testing::PanelChildren(panel).header,
                                         testing::PanelChildren(panel).captionLabel,
                                         testing::PanelChildren(panel).pinButton,
                                         testing::PanelChildren(panel).strip,
                                         testing::PanelChildren(panel).edgeLine,
                                         form->control(QStringLiteral("Page1")),
                                         form->control(QStringLiteral("Page2")),
                                         form->control(QStringLiteral("Field1")),
                                         form->control(QStringLiteral("Field2"))};
    // Counts what the form itself owns. Of that, five go with the panel: the panel, Page1, Page2,
    // Field1 and Field2. Header, strip and edge line belong to the panel and are not in this
    // number.
    const int formComponents = form->ComponentCount();

    if (deleteForm) {
        form.reset();
        for (const QPointer<QWidget>& part : parts)
            QVERIFY(part.isNull());
        QCOMPARE(fixture->platform.RunningTimers(), 0);
        // Everything went exactly once, the moved-out page with the form.
        QStringList names = record.destroyed;
        // When the form goes, the order of destruction is not part of the test. Sorting removes
        // it, while a missing or doubled name would still show.
        names.sort();
        QCOMPARE(names, QStringList({"Field1", "Field2", "Loose", "Page1", "Page2"}));
        return;
    }

    // The form still owns the panel at this point, so the destructor must also take it off the
    // form's list; otherwise the form would delete it a second time later.
    delete panel;
    for (const QPointer<QWidget>& part : parts)
        QVERIFY(part.isNull());
    // The panel's children after its own were Page2, Field2, Page1 (the active page, brought to the
    // front); they go last child first, each once.
    QCOMPARE(record.destroyed, QStringList({"Page1", "Field1", "Field2", "Page2"}));
    QCOMPARE(fixture->platform.RunningTimers(), 0);
    // The destroyed controls left the form's list; the moved-out page stays, unlinked.
    QCOMPARE(form->ComponentCount(), formComponents - 5);
    QCOMPARE(form->FindComponent(QStringLiteral("Page1")), nullptr);
    QCOMPARE(form->FindComponent(QStringLiteral("Field2")), nullptr);
    QCOMPARE(form->page(QStringLiteral("Loose")), loose);
    QCOMPARE(loose->AnimationPanel(), nullptr);
    QCOMPARE(loose->PageIndex(), -1);
    loose->SetCaption(QStringLiteral("Neu")); // would reach the panel if the page still pointed at it
    // Like the caption write above, this goes through a setter that concerns the panel, with the
    // panel already gone.
    loose->SetPageIndex(0);
    // Matters for the row with the focus on Field1: the form must not keep pointing at a destroyed
    // control.
    QCOMPARE(form->ActiveControl(), nullptr);
    // Delivers what is still queued, so an event left over for a destroyed control would show its
    // effect here, while the form still exists.
    testing::flushEvents();

    // Adds just Loose to the record. The other names do not appear again, so the form did not
    // destroy them a second time.
    form.reset();
    QCOMPARE(record.destroyed, QStringList({"Page1", "Field1", "Field2", "Page2", "Loose"}));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the test class is declared in a source file and not in a header.
QTEST_MAIN(tst_PanelFrame)
#include "tst_panelframe.moc"
