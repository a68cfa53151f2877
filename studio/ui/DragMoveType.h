#pragma once
// DragMoveType: the direction a drag on a scroll list item takes, as the item classifies it from
// its first movement (None while undecided).

#include <cstdint>

namespace studio {

enum class DragMoveType : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2, None = 3 };

} // namespace studio
