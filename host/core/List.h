#pragma once

#include <zarel/host/core/Export.h>

#include "Exceptions.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <utility>
#include <vector>

namespace host {

/// Raises EListError for `index`; out of line, so that the message texts stay inside the library.
[[noreturn]] ZAREL_HOST_CORE_EXPORT void raiseListIndexError(int index);

namespace detail {

/// A sequence of the numbers 0..n-1 in some order, as a randomized balanced tree: the position of a
/// number and a move of it take O(log n), where a flat list takes O(n) for each.
class IndexSequence {
public:
    /// The sequence 0, 1, ..., count-1.
    explicit IndexSequence(int count)
        : FLeft(std::size_t(count), -1)
        , FRight(std::size_t(count), -1)
        , FParent(std::size_t(count), -1)
        , FSize(std::size_t(count), 1)
        , FPriority(std::size_t(count)) {
        // Any priorities give the same sequence; fixed ones make every run take the same shape.
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 0; i < count; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            FPriority[std::size_t(i)] = state;
            FRoot = Merge(FRoot, i);
        }
        SetRoot(FRoot);
    }

    /// Where `item` stands now.
    int PositionOf(int item) const {
        int position = Size(FLeft[std::size_t(item)]);
        for (int node = item; FParent[std::size_t(node)] >= 0; node = FParent[std::size_t(node)]) {
            const int parent = FParent[std::size_t(node)];
            if (FRight[std::size_t(parent)] == node)
                position += Size(FLeft[std::size_t(parent)]) + 1;
        }
        return position;
    }

    /// Takes the item at `from` out and inserts it at `to` (both valid positions).
    void Move(int from, int to) {
        int before = -1, rest = -1, item = -1, after = -1;
        Split(FRoot, from, before, rest);
        Split(rest, 1, item, after);
        FRoot = Merge(before, after);
        SetRoot(FRoot);
        Split(FRoot, to, before, after);
        FRoot = Merge(Merge(before, item), after);
        SetRoot(FRoot);
    }

    /// The items in their order.
    std::vector<int> Items() const {
        std::vector<int> items;
        items.reserve(FLeft.size());
        std::vector<int> path;
        for (int node = FRoot; node >= 0 || !path.empty();) {
            if (node >= 0) {
                path.push_back(node);
                node = FLeft[std::size_t(node)];
            } else {
                node = path.back();
                path.pop_back();
                items.push_back(node);
                node = FRight[std::size_t(node)];
            }
        }
        return items;
    }

private:
    int Size(int node) const { return node < 0 ? 0 : FSize[std::size_t(node)]; }
    void SetRoot(int node) {
        if (node >= 0)
            FParent[std::size_t(node)] = -1;
    }
    void Update(int node) {
        const int left = FLeft[std::size_t(node)];
        const int right = FRight[std::size_t(node)];
        FSize[std::size_t(node)] = 1 + Size(left) + Size(right);
        if (left >= 0)
            FParent[std::size_t(left)] = node;
        if (right >= 0)
            FParent[std::size_t(right)] = node;
    }
    int Merge(int a, int b) {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        if (FPriority[std::size_t(a)] > FPriority[std::size_t(b)]) {
            FRight[std::size_t(a)] = Merge(FRight[std::size_t(a)], b);
            Update(a);
            return a;
        }
        FLeft[std::size_t(b)] = Merge(a, FLeft[std::size_t(b)]);
        Update(b);
        return b;
    }
    /// The first `count` items of `node` go to `first`, the others to `second`.
    void Split(int node, int count, int& first, int& second) {
        if (node < 0) {
            first = second = -1;
            return;
        }
        if (Size(FLeft[std::size_t(node)]) < count) {
            Split(FRight[std::size_t(node)], count - Size(FLeft[std::size_t(node)]) - 1,
                  FRight[std::size_t(node)], second);
            Update(node);
            first = node;
        } else {
            Split(FLeft[std::size_t(node)], count, first, FLeft[std::size_t(node)]);
            Update(node);
            second = node;
        }
    }

    std::vector<int> FLeft, FRight, FParent, FSize;
    std::vector<std::uint32_t> FPriority;
    int FRoot = -1;
};

} // namespace detail

/// An ordered list of references that owns nothing; an index outside it raises EListError
/// "Listenindex überschreitet das Maximum (%d)".
template <class T> class TList {
public:
    int Count() const { return int(FItems.size()); }
    T* Items(int index) const {
        Check(index);
        return FItems.at(index);
    }
    int Add(T* item) {
        FItems.append(item);
        return Count() - 1;
    }
    int IndexOf(const T* item) const { return int(FItems.indexOf(const_cast<T*>(item))); }
    /// Takes the item at `from` out and inserts it at `to`; the items in between shift by one.
    void Move(int from, int to) {
        if (from == to)
            return;
        Check(to);
        Check(from);
        FItems.move(from, to);
    }
    /// Moves each item in turn to its index, exactly as Move(IndexOf(item), index) one move after the
    /// other would, errors included (the moves before a failing one stay done), in O((n + m) log n)
    /// instead of O(n) per move.
    void MoveEach(const QList<std::pair<T*, int>>& moves) {
        QHash<const T*, int> positions;
        positions.reserve(FItems.size());
        for (int i = 0; i < Count(); ++i) {
            // An item listed twice moves from its first entry, wherever that is by then: rare enough
            // to be left to the moves one by one.
            if (positions.contains(FItems.at(i))) {
                MoveEachInTurn(moves);
                return;
            }
            positions.insert(FItems.at(i), i);
        }
        detail::IndexSequence order(Count());
        const auto takeOrder = [&] {
            const QList<T*> before = FItems;
            const std::vector<int> items = order.Items();
            for (int i = 0; i < Count(); ++i)
                FItems[i] = before.at(items[std::size_t(i)]);
        };
        for (const auto& [item, to] : moves) {
            const int from = positions.contains(item) ? order.PositionOf(positions.value(item)) : -1;
            if (from == to)
                continue;
            if (to < 0 || to >= Count() || from < 0) {
                takeOrder();
                Move(from, to); // raises the error of this move
            }
            order.Move(from, to);
        }
        takeOrder();
    }
    void Delete(int index) {
        Check(index);
        FItems.removeAt(index);
    }
    /// Removes every entry of `item`; answers how many there were.
    int RemoveAll(const T* item) { return int(FItems.removeAll(const_cast<T*>(item))); }
    const QList<T*>& Items() const { return FItems; }

private:
    void Check(int index) const {
        if (index < 0 || index >= Count())
            raiseListIndexError(index);
    }
    void MoveEachInTurn(const QList<std::pair<T*, int>>& moves) {
        for (const auto& [item, to] : moves)
            Move(IndexOf(item), to);
    }
    QList<T*> FItems;
};

} // namespace host
