#pragma once
// MiniGamRetryPop: the plain popup the duel opens after a loss; the player closes it by its close button, and
// the scene then returns to the dressage scene. Owned by the engine.

#include "game/ui/ComPopupBase.h"

namespace game {

class MiniGamRetryPop : public ComPopupBase {
    HF_COMPONENT(MiniGamRetryPop, "game::MiniGamRetryPop")
public:
    static constexpr const char* kTemplatePath = "MiniGameRetryPopup";

    MiniGamRetryPop() = default;
    MiniGamRetryPop(const MiniGamRetryPop& other) = default;

    static MiniGamRetryPop* Create();
};

} // namespace game
