#include "framework/kernel/injection/MainContext.h"

#include "framework/core/collections/ObjectPool.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/injection/StartChainCommands.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "framework/services/KernelServices.h"
#include "platform/AnalyticsService.h"
#include "platform/SetupLpxCommand.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

void RoutineRunner::PostConstruct() {
    if (engine::GameObject* go = contextView.get()) {
        mb = engine::Ref<RoutineRunnerBehaviour>(go->AddComponent<RoutineRunnerBehaviour>());
    }
}

engine::Coroutine RoutineRunner::StartCoroutine(engine::Routine routine) {
    if (RoutineRunnerBehaviour* host = mb.get()) {
        return host->StartCoroutine(std::move(routine));
    }
    return {};
}

void RoutineRunner::StopCoroutine(const engine::Coroutine& routine) {
    if (RoutineRunnerBehaviour* host = mb.get()) {
        host->StopCoroutine(routine);
    }
}

namespace {

using Binder = inject::InjectionBinder;

// One row per binding, in the order they are made. The steps follow the groups of the framework's
// binding list; rows of subsystems that do not exist yet are added at their step when they land.
struct BindingRow {
    const char* step;
    const char* key;
    void (*bind)(MainContext& context);
};

template <class S> void Shared(MainContext& c) {
    c.injectionBinder().Bind<S>().ToSingleton().CrossContext();
}

const BindingRow kBindings[] = {
    // 1 BindLifeCycle
    {"LifeCycle", "StartSignal -> LoadBindings, SetupLpx, Init, Start (sequence, once)",
     [](MainContext& c) {
         c.commandBinder()
             .Bind<StartSignal>()
             .To<LoadBindingsCommand>()
             .To<platform::SetupLpxCommand>()
             .To<InitCommand>()
             .To<StartCommand>()
             .InSequence()
             .Once();
     }},
    {"LifeCycle", "InitDoneSignal", &Shared<InitDoneSignal>},
    {"LifeCycle", "InitDoneSignal -> InitDoneCommand",
     [](MainContext& c) { c.commandBinder().Bind<InitDoneSignal>().To<InitDoneCommand>(); }},
    {"LifeCycle", "OnApplicationPauseSignal", &Shared<OnApplicationPauseSignal>},
    {"LifeCycle", "OnApplicationPauseSignal -> OnApplicationPauseCommand",
     [](MainContext& c) {
         c.commandBinder().Bind<OnApplicationPauseSignal>().To<OnApplicationPauseCommand>();
     }},
    {"LifeCycle", "OnDestroySignal", &Shared<OnDestroySignal>},
    {"LifeCycle", "StartSceneSignal", &Shared<StartSceneSignal>},
    {"LifeCycle", "StartSceneSignal -> StartSceneCommand",
     [](MainContext& c) { c.commandBinder().Bind<StartSceneSignal>().To<StartSceneCommand>(); }},
    // 2 BindSceneManager
    {"SceneManager", "SceneLoadedSignal", &Shared<SceneLoadedSignal>},
    {"SceneManager", "FirstSceneLoadedSignal", &Shared<FirstSceneLoadedSignal>},
    {"SceneManager", "FirstSceneLoadedSignal -> FirstSceneLoadedCommand",
     [](MainContext& c) { c.commandBinder().Bind<FirstSceneLoadedSignal>().To<FirstSceneLoadedCommand>(); }},
    {"SceneManager", "GamePausedSignal", &Shared<GamePausedSignal>},
    {"SceneManager", "GameResumedSignal", &Shared<GameResumedSignal>},
    {"SceneManager", "GameQuitSignal", &Shared<GameQuitSignal>},
    {"SceneManager", "FocusLostSignal", &Shared<FocusLostSignal>},
    {"SceneManager", "FocusGainedSignal", &Shared<FocusGainedSignal>},
    // 3 BindFramework: values held by the kernel
    {"Framework", "ICoroutineFactory = kernel",
     [](MainContext& c) {
         c.injectionBinder().Bind<ICoroutineFactory>().ToValue(c.container()).CrossContext();
     }},
    {"Framework", "ITaskFactory = kernel",
     [](MainContext& c) { c.injectionBinder().Bind<ITaskFactory>().ToValue(c.container()).CrossContext(); }},
    {"Framework", "IModalityManager = kernel's",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<IModalityManager>()
             .ToValue(c.container()->SharedModalityManager())
             .CrossContext();
     }},
    {"Framework", "ISceneManager = kernel's",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<ISceneManager>()
             .ToValue(c.container()->SharedSceneManager())
             .CrossContext();
     }},
    {"Framework", "IAssetManager = kernel's",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<IAssetManager>()
             .ToValue(c.container()->SharedAssetManager())
             .CrossContext();
     }},
    {"Framework", "IGeneralDialogService = kernel's",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<IGeneralDialogService>()
             .ToValue(c.container()->SharedGeneralDialog())
             .CrossContext();
     }},
    // 5.6 BindServices
    {"Services", "IRoutineRunner -> RoutineRunner",
     [](MainContext& c) {
         c.injectionBinder().Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
     }},
    {"Services", "ConfigurationService", &Shared<ConfigurationService>},
    // 9.1 BindModelEvents
    {"ModelEvents", "SyncStatesSignal", &Shared<SyncStatesSignal>},
    {"ModelEvents", "SyncConfigsSignal", &Shared<SyncConfigsSignal>},
    {"ModelEvents", "SyncSharedStateSignal", &Shared<SyncSharedStateSignal>},
    // 9.2 BindModelSync
    {"ModelSync", "IGameDB = GameDbModule's database",
     [](MainContext& c) {
         std::shared_ptr<IGameDB> db;
         if (auto* module = c.container()->ModuleContainer()->Get<GameDbModule>()) {
             db = module->GameDB();
         }
         c.injectionBinder().Bind<IGameDB>().ToValue(db).CrossContext();
     }},
    {"ModelSync", "ISyncService + ModelSyncService",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<ISyncService>()
             .Bind<ModelSyncService>()
             .To<ModelSyncService>()
             .ToSingleton()
             .CrossContext();
     }},
    {"ModelSync", "ISocialSync + SocialSync",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<ISocialSync>()
             .Bind<SocialSync>()
             .To<SocialSync>()
             .ToSingleton()
             .CrossContext();
     }},
    // 9.3 BindConfigsModels
    {"ConfigsModels", "LGXConfigModel", &Shared<LGXConfigModel>},
    // 9.4 BindStateModels
    {"StateModels", "GameStateModel", &Shared<GameStateModel>},
    // 12 BindAnalytics
    {"Analytics", "AnalyticsService", &Shared<platform::AnalyticsService>},
    // 18 StartStrange itself
    {"StartStrange", "ObjectPool = kernel's component",
     [](MainContext& c) {
         c.injectionBinder()
             .Bind<ObjectPool>()
             .ToValue(c.container()->GetComponent<ObjectPool>())
             .CrossContext();
     }},
};

} // namespace

MainContext::MainContext(engine::Object* root) : BaseContext(root) {
    _container = GameApplication::Instance();
    StartStrange();
}

void MainContext::StartStrange() {
    for (const BindingRow& row : kBindings) {
        row.bind(*this);
    }
}

} // namespace fw
