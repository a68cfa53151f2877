#pragma once
// GameAgeGateManagerView: the age gate popup (template "GameAgeGatePopup") that asks a new player's
// age. SetSaveAge hands the chosen age to the publisher SDK's privacy settings and keeps it in the
// games-service record. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class GameAgeGateManagerView : public ComPopupBase {
    HF_COMPONENT(GameAgeGateManagerView, "game::GameAgeGateManagerView")
public:
    static constexpr const char* kTemplatePath = "GameAgeGatePopup";

    GameAgeGateManagerView() = default;
    GameAgeGateManagerView(const GameAgeGateManagerView& other) = default;

    // The flag is passed on to the games service, which does not read it.
    void SetSaveAge(int age, bool needAddFlurry);
};

} // namespace game
