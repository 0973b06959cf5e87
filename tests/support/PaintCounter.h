#pragma once

#include <QHash>
#include <QObject>
#include <QRegion>
#include <QWidget>

namespace testing {

// Counts the paint events that each widget of a tree receives, and the regions they paint; widgets
// created later are counted once `watch` has been called again.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root);
    void watch(QWidget* root);
    int paints(const QWidget* widget) const { return FCounts.value(widget); }
    // The union of the regions painted in the widget (its own coordinates) since the last reset.
    QRegion painted(const QWidget* widget) const { return FRegions.value(widget); }
    int total() const;
    void reset() {
        FCounts.clear();
        FRegions.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> FCounts;
    QHash<const QObject*, QRegion> FRegions;
};

} // namespace testing
