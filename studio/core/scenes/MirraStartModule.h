#pragma once
// MirraStartModule: the studio module that owns the scene table (scene id -> MirraSceneModuleData,
// in insertion order), binds the studio's scene and popup signals, loads the module of the first
// scene at start-up and performs the scene-level steps of a scene switch: clear the current scene,
// unload it through the empty scene "Empty", load the next scene and its scene module. The game
// derives its concrete start module from it and fills the table in InitSceneModuleDatas; the main
// controller adds it once and it lives for the whole process. Main thread only.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/modules/MirraModuleBase.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"
#include "studio/core/scenes/MirraSceneModuleData.h"

#include <map>
#include <string>
#include <vector>

namespace studio {

class MirraStartModule : public MirraModuleBase {
    HF_COMPONENT(MirraStartModule, "studio::MirraStartModule")
    HF_INJECTABLE(MirraStartModule, MirraModuleBase);

public:
    static constexpr const char* EMPTY_SCENE_NAME = "Empty";

    MirraStartModule() = default;
    MirraStartModule(const MirraStartModule& other) : MirraModuleBase(other) {}

    // The table's rows in insertion order.
    const std::vector<MirraSceneModuleData>& SceneConfigDataDic() const { return m_ConfigDataDic; }
    // Adds the row under its id; a second row for an id replaces the first (logged), keeping its place.
    void AddSceneModuleData(const MirraSceneModuleData& data);
    // The row of the id, or null.
    const MirraSceneModuleData* GetSceneModuleData(MirraSceneID id) const;
    bool GetSceneWaitInit(MirraSceneID id) const;

    // Adds the scene module of the id's row to the main controller; false (logged) without a row or
    // when the container refuses it (one scene module at a time).
    bool LoadSceneModule(MirraSceneID id);
    // Removes the current scene module; false when there is none.
    bool UnloadCurrSceneModule();
    MirraSceneModuleBase* CurrSceneModule() const { return m_CurrSceneModule.get(); }

    // With the module loaded, the row's engine scene replacing the open ones.
    void LoadScene(MirraSceneID id);
    engine::Routine LoadSceneAsync(MirraSceneID id);
    // "Empty" replaces the open scenes, then the current scene module goes.
    void UnloadCurrScene();
    engine::Routine UnloadCurrSceneAsync();
    // The current scene manager's Clear hooks, then the unload of the row's engine scene (when other
    // scenes are open; the empty scene replaces it otherwise). The scene module stays.
    engine::Routine ClearCurrSceneAsync();

    virtual void StartGame() { LoadFirstSceneModule(); }
    // The module of the scene that requested the kernel (else the first row); the scene itself is
    // opened by the kernel.
    void LoadFirstSceneModule();

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override { InitSceneModuleDatas(); }
    // The localisation module lives beside the start module in the main controller's container.
    void InitSubModules() override;
    void CleanSubModules() override;
    // Fills the table; the game's start module adds one row per scene, a row for None ("Empty") too.
    virtual void InitSceneModuleDatas() {}

private:
    std::vector<MirraSceneModuleData> m_ConfigDataDic;
    engine::Ref<MirraSceneModuleBase> m_CurrSceneModule;
};

} // namespace studio
