#pragma once

#include <zarel/host/core/Export.h>

#include "Exceptions.h"

#include <QList>

namespace host {

/// Raises EListError for `index`; out of line, so that the message texts stay inside the library.
[[noreturn]] ZAREL_HOST_CORE_EXPORT void raiseListIndexError(int index);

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
    QList<T*> FItems;
};

} // namespace host
