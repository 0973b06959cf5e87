// What of a side panel an application keeps between runs: the pin, the open width and the page shown.

#include "claZarelAnimationPanel.h"

#include <QDataStream>
#include <QIODevice>

#include <optional>

namespace zarel {

namespace {
// "ZaSP": a side panel's state, as written by saveState.
constexpr quint32 StateMagic = 0x5A615350;
constexpr quint16 StateVersion = 1;

struct SavedState {
    bool pinned = false;
    qint32 openWidth = 0;
    qint32 currentIndex = -1;
};

// The state in `bytes`, or nothing when they are not a whole, sound state of a version known here.
std::optional<SavedState> readState(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint8 pinned = 0;
    SavedState state;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != StateMagic || version != StateVersion)
        return std::nullopt;
    in >> pinned >> state.openWidth >> state.currentIndex;
    if (in.status() != QDataStream::Ok || !in.atEnd() || pinned > 1 ||
        state.openWidth < TZarelAnimationPanel::CollapsedWidth ||
        state.openWidth > TZarelAnimationPanel::MaximumOpenWidth || state.currentIndex < -1)
        return std::nullopt;
    state.pinned = pinned == 1;
    return state;
}
} // namespace

QByteArray TZarelAnimationPanel::saveState() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << StateMagic << StateVersion << quint8(isPinned() ? 1 : 0) << qint32(openWidth())
        << qint32(currentIndex());
    return bytes;
}

bool TZarelAnimationPanel::restoreState(const QByteArray& bytes) {
    const std::optional<SavedState> state = readState(bytes);
    if (!state)
        return false;
    setOpenWidth(state->openWidth);
    // The pages may have changed since: an index beyond them is left alone.
    if (state->currentIndex >= 0 && state->currentIndex < count())
        setCurrentIndex(state->currentIndex);
    setPinned(state->pinned);
    return true;
}

} // namespace zarel
