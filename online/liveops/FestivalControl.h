#pragma once
// FestivalControl: the live-operations component that follows the running festivals and their
// progress. One component on the start module's object, bound as a value in the game context; the
// game reaches it through game::MirraRootData::FestivalControl(). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace online {

class FestivalControl : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalControl, "online::FestivalControl")
public:
    FestivalControl() = default;
    FestivalControl(const FestivalControl& other) : engine::MonoBehaviour(other) {}
};

} // namespace online
