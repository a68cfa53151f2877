/*
 * Keeps the scene table and the current scene module, and turns a scene id into both a module and
 * an open scene. LoadScene and LoadSceneAsync find the row, have the main container add its
 * module, store a reference to it and then open the scene named in the module's data. A switch
 * clears, unloads and loads in that order, because the old module must leave the container before
 * the next one can enter. Start-up loads a module only and opens no scene.
 */
#include "studio/core/scenes/MirraStartModule.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/sound/SoundSignals.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "studio/core/audio/MirraAudioMuteCommand.h"
#include "studio/core/localization/MirraLocalizationModule.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/scenes/MirraSceneSignals.h"

namespace studio {

void MirraStartModule::InitSignals() {
    Bind<MirraPopupShowSignal>();
    Bind<MirraPopupClosedSignal>();
    Bind<MirraRemovePopupSignal>();
    Bind<MirraSceneLoadingFinishSignal>();
    Bind<MirraSceneInitFinishSignal>();
    Bind<MirraSceneLoadingStartSignal>();
    BindCommand<fw::PauseGameMusicSignal, MirraAudioMuteCommand>();
}

void MirraStartModule::CleanSignals() {
    Unbind<MirraPopupShowSignal>();
    Unbind<MirraPopupClosedSignal>();
    Unbind<MirraRemovePopupSignal>();
    Unbind<MirraSceneLoadingFinishSignal>();
    Unbind<MirraSceneInitFinishSignal>();
    Unbind<MirraSceneLoadingStartSignal>();
}

void MirraStartModule::InitSubModules() {
    BindSubModule<MirraLocalizationModule>(std::string());
}

void MirraStartModule::CleanSubModules() {
    UnbindSubModule<MirraLocalizationModule>();
}

void MirraStartModule::AddSceneModuleData(const MirraSceneModuleData& data) {
    for (auto& row : m_ConfigDataDic) {
        if (row.sceneId == data.sceneId) {
            engine::Debug::LogWarning(ClassName() + "->AddSceneModuleData: scene [" +
                                      SceneName(data.sceneId) +
                                      "] has a row already; the new one replaces it");
            // Overwriting in place keeps the row's position, which matters because the front row
            // is the fallback first scene.
            row = data;
            return;
        }
    }
    m_ConfigDataDic.push_back(data);
}

const MirraSceneModuleData* MirraStartModule::GetSceneModuleData(MirraSceneID id) const {
    for (const auto& row : m_ConfigDataDic) {
        if (row.sceneId == id) {
            return &row;
        }
    }
    return nullptr;
}

bool MirraStartModule::GetSceneWaitInit(MirraSceneID id) const {
    const MirraSceneModuleData* row = GetSceneModuleData(id);
    // An id without a row reads as "do not wait".
    return row != nullptr && row->waitInit;
}

bool MirraStartModule::LoadSceneModule(MirraSceneID id) {
    const MirraSceneModuleData* row = GetSceneModuleData(id);
    if (row == nullptr) {
        engine::Debug::LogError(ClassName() + "->AddSceneModule: can NOT found scene module for scene [" +
                                SceneName(id) + "]!");
        return false;
    }
    // A copy, because row points into the table's vector and would dangle if a row were added
    // while the module is being created.
    const MirraSceneModuleData data = *row;
    MirraModuleContainer* main = MirraModuleContainer::Main();
    MirraSceneModuleBase* module =
        main ? main->AddModule<MirraSceneModuleBase>(data.moduleType, data.moduleAssetPath, ModuleId())
             : nullptr;
    if (module == nullptr) {
        // The current module (if any) stays known, so it can still be unloaded.
        return false;
    }
    m_CurrSceneModule = engine::Ref<MirraSceneModuleBase>(module);
    module->set_Data(data);
    return true;
}

bool MirraStartModule::UnloadCurrSceneModule() {
    if (m_CurrSceneModule.get() == nullptr) {
        return false;
    }
    if (MirraModuleContainer* main = MirraModuleContainer::Main()) {
        main->RemoveModule<MirraSceneModuleBase>();
    }
    // The reference is dropped even when there is no main container to remove the module from.
    m_CurrSceneModule = {};
    return true;
}

void MirraStartModule::LoadScene(MirraSceneID id) {
    if (LoadSceneModule(id)) {
        // The name comes from the module that LoadSceneModule has just stored, so this must not
        // run after a failed load.
        engine::SceneManager::LoadScene(m_CurrSceneModule.get()->Data().sceneName);
    }
}

engine::Routine MirraStartModule::LoadSceneAsync(MirraSceneID id) {
    if (!LoadSceneModule(id)) {
        co_return;
    }
    const std::string sceneName = m_CurrSceneModule.get()->Data().sceneName;
    // Without an operation there is nothing to wait for: the routine ends with the new module
    // still loaded.
    if (engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(sceneName)) {
        co_yield op;
    }
}

void MirraStartModule::UnloadCurrScene() {
    engine::SceneManager::LoadScene(EMPTY_SCENE_NAME);
    UnloadCurrSceneModule();
}

engine::Routine MirraStartModule::UnloadCurrSceneAsync() {
    if (engine::AsyncOperationPtr op = engine::SceneManager::LoadSceneAsync(EMPTY_SCENE_NAME)) {
        co_yield op;
    }
    // Runs after the wait, so the module outlives the scene it serves.
    UnloadCurrSceneModule();
}

engine::Routine MirraStartModule::ClearCurrSceneAsync() {
    MirraSceneModuleBase* module = m_CurrSceneModule.get();
    if (module == nullptr) {
        co_return;
    }
    if (MirraGenericSceneBase* manager = module->SceneManager()) {
        // Clear comes before the unload, while the scene's objects still exist.
        manager->Clear();
    }
    const std::string sceneName = module->Data().sceneName;
    // A row without a scene name still gets its Clear call, but has no scene to unload.
    if (sceneName.empty()) {
        co_return;
    }
    // The engine keeps its last open scene; the empty scene then replaces it in the next step.
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    if (scene.IsValid() && engine::SceneManager::sceneCount() > 1) {
        if (engine::AsyncOperationPtr op = engine::SceneManager::UnloadSceneAsync(scene)) {
            co_yield op;
        }
    }
}

void MirraStartModule::LoadFirstSceneModule() {
    const std::string& requesting = fw::GameApplication::RequestingScene();
    const MirraSceneModuleData* picked = nullptr;
    if (!requesting.empty()) {
        for (const auto& row : m_ConfigDataDic) {
            if (row.sceneName == requesting) {
                picked = &row;
                break;
            }
        }
    }
    // An empty or unknown requested name falls back to the front row: with rows Home and Map,
    // "Map" picks Map and "Shop" picks Home.
    if (picked == nullptr && !m_ConfigDataDic.empty()) {
        picked = &m_ConfigDataDic.front();
    }
    // With an empty table picked stays null, the line shows "[<>]" and no module is loaded.
    engine::Debug::LogError("---- START FIRST SCENE: [" +
                            (picked ? SceneName(picked->sceneId) : std::string()) + "<" +
                            (picked ? picked->sceneName : std::string()) + ">] --------------------------");
    if (picked != nullptr) {
        LoadSceneModule(picked->sceneId);
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraStartModule)
