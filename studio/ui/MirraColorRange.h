#pragma once
// MirraColorRange: a from/to pair of RGBA colours.

#include "runtime/engine/math/Color.h"
#include "studio/ui/MirraRange.h"

namespace studio {

class MirraColorRange : public MirraRange<engine::Color> {
public:
    MirraColorRange(engine::Color from, engine::Color to) : MirraRange<engine::Color>(from, to) {}
};

} // namespace studio
