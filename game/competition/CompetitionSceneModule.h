#pragma once
// CompetitionSceneModule: the scene module of the competition and dressage scenes (both wait for their scene's initialisation). The engine owns the component; it lives until the start module removes it.

#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class CompetitionSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(CompetitionSceneModule, "game::CompetitionSceneModule")
    HF_INJECTABLE(CompetitionSceneModule, studio::MirraSceneModuleBase);

public:
    CompetitionSceneModule() = default;
    CompetitionSceneModule(const CompetitionSceneModule& other) : studio::MirraSceneModuleBase(other) {}
};

} // namespace game
