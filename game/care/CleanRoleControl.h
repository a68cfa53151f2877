#pragma once
// CleanRoleControl: a horse holder like the washing scene's, for scenes that always show the
// record's own horse with the grooming animations ("CleanHorseAnimator"). Nothing in the washing
// flow uses it; scenes may place it. Owned by the engine, on the object that holds the horse.

#include "game/care/ShowerPlayerControl.h"

namespace game {

class CleanRoleControl : public ShowerPlayerControl {
    HF_COMPONENT(CleanRoleControl, "game::CleanRoleControl")
public:
    static constexpr const char* kCleanAnimatorController = "CleanHorseAnimator";

    CleanRoleControl() = default;
    CleanRoleControl(const CleanRoleControl& other) = default;

protected:
    GameRoleControl* CreateHorse() override { return CreateRecordHorse(); }
    std::string ControllerName() const override { return kCleanAnimatorController; }
};

} // namespace game
