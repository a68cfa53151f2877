#pragma once
// MCGridExtensions: applies a grid layout record (padding, cell size, spacing) to a UI grid.
// GridInfo is the record screens keep their grid settings in. Static; main thread only.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/LayoutGroup.h"

namespace studio {

struct GridInfo {
    engine::RectOffset padding;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
};

class MCGridExtensions {
public:
    static void SetInfo(engine::GridLayoutGroup* grid, const GridInfo& info) {
        grid->set_padding(info.padding);
        grid->set_cellSize(info.cellSize);
        grid->set_spacing(info.spacing);
    }
};

} // namespace studio
