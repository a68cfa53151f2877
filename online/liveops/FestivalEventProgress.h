#pragma once
// FestivalEventProgress: where a festival's calendar entry stands at the game clock. The numbers
// are compared by the store and the wheels (Ready to Begin adds a tile, a change to End removes
// it), so they are fixed.

#include "runtime/json/JsonFields.h"

namespace online {

enum class FestivalEventProgress { NotReady = 0, Ready = 1, Begin = 2, Later = 3, End = 4 };
HF_JSON_ENUM(FestivalEventProgress, NotReady, Ready, Begin, Later, End)

} // namespace online
