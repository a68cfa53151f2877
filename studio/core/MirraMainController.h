#pragma once
// MirraMainController: the studio's main controller. The start chain instantiates it once from the
// template "MirraMainController" under the kernel's object; from then on it drives the studio
// layer and the game's scenes. This first slice announces itself and holds the game's start.
// Owned by the engine.
#include "runtime/engine/core/MonoBehaviour.h"

namespace studio {

class MirraMainController : public engine::MonoBehaviour {
    HF_COMPONENT(MirraMainController, "studio::MirraMainController")
public:
    MirraMainController() = default;
    MirraMainController(const MirraMainController& other) : engine::MonoBehaviour(other) {}

protected:
    void Awake() override;
};

} // namespace studio
