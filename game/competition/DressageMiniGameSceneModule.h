#pragma once
// DressageMiniGameSceneModule: the dressage duel's module in the main controller's container, a
// sub-module of the game's start module for the whole process. It makes the process's one
// DressageMiniGameData and binds it for injection (the duel scene finds it there). The engine owns
// the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

#include <memory>

namespace game {

class DressageMiniGameData;

class DressageMiniGameSceneModule : public studio::MirraModuleBase {
    HF_COMPONENT(DressageMiniGameSceneModule, "game::DressageMiniGameSceneModule")
    HF_INJECTABLE(DressageMiniGameSceneModule, studio::MirraModuleBase);

public:
    DressageMiniGameSceneModule() = default;
    DressageMiniGameSceneModule(const DressageMiniGameSceneModule& other) : studio::MirraModuleBase(other) {}

    // The bound duel data; none before the module's data were made.
    const std::shared_ptr<DressageMiniGameData>& data() const { return _data; }

protected:
    void InitDatas() override;

private:
    std::shared_ptr<DressageMiniGameData> _data;
};

} // namespace game
