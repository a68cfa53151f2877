#pragma once
// DressageFTUEIntro: the dressage first-time introduction that the story opens once the dressage
// arena is reached. Create puts it on an object of its own in the current scene; it goes with that
// scene. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class DressageFTUEIntro : public engine::MonoBehaviour {
    HF_COMPONENT(DressageFTUEIntro, "game::DressageFTUEIntro")
public:
    DressageFTUEIntro() = default;
    DressageFTUEIntro(const DressageFTUEIntro& other) : engine::MonoBehaviour(other) {}

    // Opens the introduction and answers it.
    static DressageFTUEIntro* Create();
    // Queues the introduction's entry "DressageFTUEIntro" (order 1) on the game's pending-popup queue.
    static void CreateInQueue();
};

} // namespace game
