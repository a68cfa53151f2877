#pragma once
// DressageAniInfo: how far one move of a dressage figure carries the pair (displacement Pos, in the
// pair's own axes) and how far it turns it (Rotation, degrees). A plain value handed out by the
// duel's player control from its move table.

#include "runtime/engine/math/Vector3.h"

namespace game {

// The moves a figure's animation reports when it ends.
enum class DressageAniType {
    None = 0,
    Short = 1,
    Long = 2,
    Transition = 3,
    TurnRight = 4,
    TurnLeft = 5,
    TurnStar = 6,
    Round = 7,
    TrotEnd = 8
};

struct DressageAniInfo {
    DressageAniInfo() = default;
    DressageAniInfo(float x, float y, float z, float rotationX, float rotationY, float rotationZ)
        : Pos(x, y, z), Rotation(rotationX, rotationY, rotationZ) {}
    DressageAniInfo(engine::Vector3 pos, engine::Vector3 rotation) : Pos(pos), Rotation(rotation) {}

    engine::Vector3 Pos;
    engine::Vector3 Rotation;
};

} // namespace game
