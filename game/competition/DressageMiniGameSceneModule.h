#pragma once
// DressageMiniGameSceneModule: the dressage duel's module in the main controller's container, a
// sub-module of the game's start module for the whole process. It makes the process's one
// DressageMiniGameData and binds it for injection (the duel scene finds it there). The engine owns
// the component; it lives until the start module removes it.

#include "runtime/base/FreshOnCopy.h"
#include "studio/core/modules/MirraModuleBase.h"

#include <memory>

namespace game {

class DressageMiniGameData;

// What a DressageMiniGameSceneModule holds once it runs; a clone of its template starts without it.
struct DressageMiniGameSceneModuleHeld {
    std::shared_ptr<DressageMiniGameData> _data;
};

class DressageMiniGameSceneModule : public studio::MirraModuleBase,
                                    private base::FreshOnCopyFields<DressageMiniGameSceneModuleHeld> {
    HF_COMPONENT(DressageMiniGameSceneModule, "game::DressageMiniGameSceneModule")
    HF_INJECTABLE(DressageMiniGameSceneModule, studio::MirraModuleBase);

public:
    DressageMiniGameSceneModule() = default;
    DressageMiniGameSceneModule(const DressageMiniGameSceneModule&) = default;

    // The bound duel data; none before the module's data were made.
    const std::shared_ptr<DressageMiniGameData>& data() const { return _data; }

protected:
    void InitDatas() override;
};

} // namespace game
