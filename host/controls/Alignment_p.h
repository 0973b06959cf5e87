#pragma once

#include "Alignment.h"

#include <utility>
#include <vector>

namespace host {

/// Room in which the alignment sorts the children of one kind by position; it keeps its capacity from
/// one alignment to the next.
using AlignOrder = std::vector<std::pair<qint64, int>>;

/// alignBounds on the `count` items at `items`, writing the new bounds to `placed` (room for `count`)
/// without allocating once `order` has grown to the number of children.
void alignInto(const TBounds& clientRect, const AlignItem* items, int count, TBounds* placed,
               TFreeArea& freeArea, AlignOrder& order);

} // namespace host
