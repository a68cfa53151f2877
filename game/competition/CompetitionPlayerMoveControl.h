#pragma once
// CompetitionPlayerMoveControl: the rider of the obstacle competition. Speed and jump height come
// from the visit's CompetitionData (the rider's effective stats, the tutorial's tuning in the
// tutorial run); everything else is the ridden-horse base. The competition scene owns the object
// and steps it on every physics step.

#include "game/competition/PlayerMoveControlBase.h"

#include <memory>

namespace game {

class CompetitionData;

class CompetitionPlayerMoveControl : public PlayerMoveControlBase {
    HF_COMPONENT(CompetitionPlayerMoveControl, "game::CompetitionPlayerMoveControl")
public:
    CompetitionPlayerMoveControl() = default;
    CompetitionPlayerMoveControl(const CompetitionPlayerMoveControl& other) = default;

    // Keeps the data and takes its tuning.
    void InitSceneData(std::shared_ptr<CompetitionData> data);
    float JumpHeight() override;
    float MoveSpeed() override;
    // The base's set-up, then the avatars go to the data.
    void Init() override;

private:
    std::shared_ptr<CompetitionData> _competitionData;
};

} // namespace game
