// Size limits that Qt code or a style sheet give a side panel (a minimum, a maximum, a fixed width) are
// constraints that it reads: shut, it is as wide as the widget may be; open, it stops at a maximum; it
// places itself once per change, at either side and in either direction, in a layout or on its own.
// A limit taken away again gives the panel at rest its own width back.
#include "HostTestCase.h"

#include <zarel/claZarelAnimationPanel.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace zarel;

namespace {

using Side = TZarelAnimationPanel::Side;
constexpr int Shut = TZarelAnimationPanel::CollapsedWidth;
constexpr int OpenWidth = 300;
constexpr int WindowWidth = 700;

enum class Limit { Minimum200, Maximum20, Fixed27, StyleSheetMinimum200, Maximum250 };
// How a limit goes again: the minimum or the maximum cleared in code, the window's style sheet cleared,
// or the minimum cleared while the panel is hidden.
enum class Ease { Minimum, Maximum, StyleSheet, MinimumWhileHidden };

// A plain Qt window 700 px wide with a panel open to OpenWidth at `side`: with `inLayout`, beside a
// content widget in a QHBoxLayout without margins or spacing, else a free child.
struct PanelWindow {
    PanelWindow(Side side, bool rightToLeft, bool inLayout) {
        window.resize(WindowWidth, 400);
        if (rightToLeft)
            window.setLayoutDirection(Qt::RightToLeft);
        panel = new TZarelAnimationPanel(&window);
        panel->setSide(side);
        panel->setOpenWidth(OpenWidth);
        panel->addPage(QStringLiteral("Seite"));
        if (!inLayout)
            return;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->setSizeConstraint(QLayout::SetNoConstraint);
        auto* content = new QWidget(&window);
        if (side == Side::Left)
            row->addWidget(panel);
        row->addWidget(content, 1);
        if (side == Side::Right)
            row->addWidget(panel);
    }

    QWidget window;
    TZarelAnimationPanel* panel = nullptr;
};

// Counts the moves of a widget.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget* widget) { widget->installEventFilter(this); }
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        moves += event->type() == QEvent::Move;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Limit)
Q_DECLARE_METATYPE(Ease)

class tst_SizeLimits : public testing::HostTestCase {
    Q_OBJECT

private slots:
    void limitsAreConstraints_data();
    void limitsAreConstraints();
    void easedLimitsGiveTheWidthBack_data();
    void easedLimitsGiveTheWidthBack();
};

void tst_SizeLimits::limitsAreConstraints_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("inLayout");
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<bool>("whileOpening");
    QTest::addColumn<int>("shutWidth");
    QTest::addColumn<int>("openedWidth");
    // clang-format off
    QTest::newRow("right, minimum") << Side::Right << false << true << Limit::Minimum200 << false << 200 << OpenWidth;
    QTest::newRow("right, maximum below the strip") << Side::Right << false << true << Limit::Maximum20 << false << 20 << 20;
    QTest::newRow("right, fixed at the strip") << Side::Right << false << true << Limit::Fixed27 << false << Shut << Shut;
    QTest::newRow("right, style sheet minimum") << Side::Right << false << true << Limit::StyleSheetMinimum200 << false << 200 << OpenWidth;
    QTest::newRow("right, maximum below the open width") << Side::Right << false << true << Limit::Maximum250 << false << Shut << 250;
    QTest::newRow("right, maximum set while opening") << Side::Right << false << true << Limit::Maximum250 << true << Shut << 250;
    QTest::newRow("left, minimum") << Side::Left << false << true << Limit::Minimum200 << false << 200 << OpenWidth;
    QTest::newRow("left, maximum set while opening") << Side::Left << false << true << Limit::Maximum250 << true << Shut << 250;
    QTest::newRow("left, right to left, minimum") << Side::Left << true << true << Limit::Minimum200 << false << 200 << OpenWidth;
    QTest::newRow("left, right to left, style sheet") << Side::Left << true << true << Limit::StyleSheetMinimum200 << false << 200 << OpenWidth;
    QTest::newRow("right, on its own, minimum") << Side::Right << false << false << Limit::Minimum200 << false << 200 << OpenWidth;
    QTest::newRow("right, on its own, maximum while opening") << Side::Right << false << false << Limit::Maximum250 << true << Shut << 250;
    // clang-format on
}

void tst_SizeLimits::limitsAreConstraints() {
    QFETCH(Side, side);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, inLayout);
    QFETCH(Limit, limit);
    QFETCH(bool, whileOpening);
    QFETCH(int, shutWidth);
    QFETCH(int, openedWidth);

    PanelWindow w(side, rightToLeft, inLayout);
    QWidget& window = w.window;
    TZarelAnimationPanel* panel = w.panel;
    const auto applyLimit = [&] {
        switch (limit) {
        case Limit::Minimum200:
            panel->setMinimumWidth(200);
            break;
        case Limit::Maximum20:
            panel->setMaximumWidth(20);
            break;
        case Limit::Fixed27:
            panel->setFixedWidth(Shut);
            break;
        case Limit::StyleSheetMinimum200:
            window.setStyleSheet(QStringLiteral("zarel--TZarelAnimationPanel { min-width: 200px; }"));
            break;
        case Limit::Maximum250:
            panel->setMaximumWidth(250);
            break;
        }
    };
    if (!whileOpening)
        applyLimit();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    testing::settlePanel(fixture->platform, panel);

    // Where the panel lies: against the window's edge on its side, whatever width Qt gives it.
    const bool atRight = (side == Side::Right) != rightToLeft;
    const auto againstItsEdge = [&] {
        return atRight ? panel->geometry().right() == WindowWidth - 1 : panel->x() == 0;
    };
    QCOMPARE(panel->Width(), shutWidth);
    QCOMPARE(panel->width(), shutWidth);
    QVERIFY(againstItsEdge());
    QVERIFY(!panel->isExpanded());

    QSignalSpy finished(panel, &TZarelAnimationPanel::slideFinished);
    const MoveCounter counter(panel);
    panel->expand();
    if (whileOpening) {
        fixture->platform.Advance(2 * TZarelAnimationPanel::TickPeriod);
        testing::flushEvents();
        applyLimit();
    }
    testing::settlePanel(fixture->platform, panel);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(panel->Width(), openedWidth);
    QCOMPARE(panel->width(), openedWidth);
    QVERIFY(againstItsEdge());
    // Once per step of the slide at most, where the panel grows from its right end.
    QVERIFY2(counter.moves <= (OpenWidth - Shut + 9) / 10, qPrintable(QString::number(counter.moves)));

    panel->collapse();
    testing::settlePanel(fixture->platform, panel);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(panel->Width(), whileOpening ? Shut : shutWidth);
    QCOMPARE(panel->width(), panel->Width());
    QVERIFY(againstItsEdge());
    window.close();
}

void tst_SizeLimits::easedLimitsGiveTheWidthBack_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("inLayout");
    QTest::addColumn<Ease>("ease");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("open");
    // clang-format off
    QTest::newRow("left, shut, minimum cleared") << Side::Left << false << false << Ease::Minimum << 400 << false;
    QTest::newRow("right, shut, minimum cleared") << Side::Right << false << false << Ease::Minimum << 400 << false;
    QTest::newRow("right, in a layout, shut, minimum cleared") << Side::Right << false << true << Ease::Minimum << 400 << false;
    QTest::newRow("left, open, minimum cleared") << Side::Left << false << false << Ease::Minimum << 400 << true;
    QTest::newRow("right, open, maximum cleared") << Side::Right << false << false << Ease::Maximum << 250 << true;
    QTest::newRow("left, in a layout, open, maximum cleared") << Side::Left << false << true << Ease::Maximum << 250 << true;
    QTest::newRow("right, in a layout, shut, maximum below the strip cleared") << Side::Right << false << true << Ease::Maximum << 20 << false;
    QTest::newRow("left, right to left, in a layout, shut, style sheet cleared") << Side::Left << true << true << Ease::StyleSheet << 400 << false;
    QTest::newRow("right, right to left, shut, style sheet cleared") << Side::Right << true << false << Ease::StyleSheet << 400 << false;
    QTest::newRow("left, shut, minimum cleared while hidden") << Side::Left << false << false << Ease::MinimumWhileHidden << 400 << false;
    QTest::newRow("right, in a layout, shut, minimum cleared while hidden") << Side::Right << false << true << Ease::MinimumWhileHidden << 400 << false;
    // clang-format on
}

void tst_SizeLimits::easedLimitsGiveTheWidthBack() {
    QFETCH(Side, side);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, inLayout);
    QFETCH(Ease, ease);
    QFETCH(int, limit);
    QFETCH(bool, open);

    PanelWindow w(side, rightToLeft, inLayout);
    QWidget& window = w.window;
    TZarelAnimationPanel* panel = w.panel;
    if (ease == Ease::Maximum)
        panel->setMaximumWidth(limit);
    else if (ease == Ease::StyleSheet)
        window.setStyleSheet(QStringLiteral("zarel--TZarelAnimationPanel { min-width: %1px; }").arg(limit));
    else
        panel->setMinimumWidth(limit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    testing::settlePanel(fixture->platform, panel);
    if (open) {
        panel->expand();
        testing::settlePanel(fixture->platform, panel);
    }
    const int rest = open ? OpenWidth : Shut;
    QCOMPARE(panel->width(), ease == Ease::Maximum ? std::min(rest, limit) : std::max(rest, limit));

    switch (ease) {
    case Ease::Minimum:
        panel->setMinimumWidth(0);
        break;
    case Ease::Maximum:
        panel->setMaximumWidth(QWIDGETSIZE_MAX);
        break;
    case Ease::StyleSheet:
        window.setStyleSheet(QString());
        break;
    case Ease::MinimumWhileHidden:
        panel->hide();
        testing::flushEvents();
        panel->setMinimumWidth(0);
        testing::flushEvents();
        panel->show();
        break;
    }
    testing::flushEvents();

    QCOMPARE(panel->minimumWidth(), 0);
    QCOMPARE(panel->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(panel->Width(), rest);
    QCOMPARE(panel->width(), rest);
    const bool atRight = (side == Side::Right) != rightToLeft;
    QVERIFY(atRight ? panel->geometry().right() == WindowWidth - 1 : panel->x() == 0);
    // Not pinned, a layout keeps no more than the strip for it.
    if (inLayout)
        QCOMPARE(panel->sizeHint().width(), Shut);
    window.close();
}

QTEST_MAIN(tst_SizeLimits)
#include "tst_sizelimits.moc"
