#pragma once
// CompetitionSceneModule: the scene module of the competition and dressage scenes (both wait for
// their scene's initialisation). For a visit it creates the visit's CompetitionData (with its
// tuning loaded) and the scene's finger counter, and binds both in the game context; its clean-up
// unbinds them. The engine owns the component; it lives until the start module removes it.

#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"

#include <memory>

namespace game {

class CompetitionData;

// What a CompetitionSceneModule holds once it runs; a clone of its template starts without it.
struct CompetitionSceneModuleHeld {
    std::shared_ptr<CompetitionData> _data;
};

class CompetitionSceneModule : public studio::MirraSceneModuleBase,
                               private base::FreshOnCopyFields<CompetitionSceneModuleHeld> {
    HF_COMPONENT(CompetitionSceneModule, "game::CompetitionSceneModule")
    HF_INJECTABLE(CompetitionSceneModule, studio::MirraSceneModuleBase);

public:
    CompetitionSceneModule() = default;
    CompetitionSceneModule(const CompetitionSceneModule&) = default;

    const std::shared_ptr<CompetitionData>& data() const { return _data; }

protected:
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;
};

} // namespace game
