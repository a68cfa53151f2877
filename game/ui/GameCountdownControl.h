#pragma once
// GameCountdownControl: the 3-2-1 widget of the duels and races. Play shows its three digits in
// turn (the sprites of spriteList on digitImage): each plays "counter_3_2_1" on the widget, grows
// from half size to full in 0.3 s within its 0.3 s + stayTime of showing, is hidden, and 0.3 s
// pass before the next; 3 s in all with the default stay. Owned by the engine; it lives with its
// scene's interface.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class GameCountdownControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameCountdownControl, "game::GameCountdownControl")
public:
    static constexpr int kDigits = 3;
    static constexpr float kGrowTime = 0.3f;
    static constexpr float kGapTime = 0.3f;

    GameCountdownControl() = default;
    GameCountdownControl(const GameCountdownControl& other) = default;

    engine::Ref<engine::Image> digitImage;
    // "3", "2", "1"; a missing sprite leaves the image's own.
    std::vector<engine::Ref<engine::Sprite>> spriteList;
    float stayTime = 0.4f;

    // The frame-stepped countdown; it ends with the last gap.
    engine::Routine Play();
};

} // namespace game
