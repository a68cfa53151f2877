#pragma once
// PackData: a record of the saddle-bag level. Nothing reads it; the saved level is the game save's
// PackLevel.

namespace game {

struct PackData {
    int PackLevel = 0;
    void Init() {}
};

} // namespace game
