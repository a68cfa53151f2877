#pragma once
// The start chain and the commands that travel with it. StartSignal runs LoadBindingsCommand,
// SetupLpxCommand, InitCommand and StartCommand once, in sequence; InitCommand holds the chain
// until the server connection's promise is resolved and ends by dispatching InitDoneSignal, whose
// InitDoneCommand tells the kernel that the injected services are ready. Every command is created,
// injected and run by the main context's command binder and lives for its run.
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/kernel/injection/LGXConfigModel.h"
#include "framework/kernel/scenes/SceneManagerEvents.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/SocialSync.h"
#include "framework/services/KernelServices.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/social/SocialServiceEvents.h"
#include "runtime/inject/InjectionBinder.h"

#include <memory>
#include <string>

namespace fw {

// Binds the implementations the bindings table names (registered pairs only), then a do-nothing
// provider for every known service interface still unbound.
class LoadBindingsCommand : public inject::Command {
    HF_INJECTABLE(LoadBindingsCommand);

public:
    HF_INJECT(std::shared_ptr<LGXConfigModel>, lgxConfigModel);
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injectionBinder);
    void Execute() override;
    // Binds T to S, shared by every context, unless T is bound already.
    template <class T, class S> void LoadNullProvider();
    void LoadNullBindings();
};

class InitCommand : public GameCommand {
    HF_INJECTABLE(InitCommand, GameCommand);

public:
    HF_INJECT(std::shared_ptr<InitDoneSignal>, initDoneSignal);
    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<ModelSyncService>, modelSync);
    HF_INJECT(std::shared_ptr<SocialSync>, socialSync);
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);
    HF_INJECT(std::shared_ptr<SocialServiceEvents>, socialServiceEvents);
    // Its injection here is its first creation.
    HF_INJECT(std::shared_ptr<SceneManagerEvents>, sceneManagerEvents);
    HF_INJECT(std::shared_ptr<ISocialNetworkService>, socialNetworkService);
    HF_INJECT(std::shared_ptr<INotificationService>, notificationService);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParamsConfigModel);
    HF_INJECT(std::shared_ptr<ConfigurationService>, configurationService);
    void Execute() override;

    // Whether the debug canvas may be created: development builds only.
    static bool DebugCanvasAllowed();

private:
    void UpdateLaunchCount();
    void InstantiateDebug();
    void InitBackButtonService();
    void InitServicesAsync();
    void EndInitSequence();
};

class InitDoneCommand : public inject::Command {
public:
    void Execute() override;
};

class StartCommand : public inject::Command {
    HF_INJECTABLE(StartCommand);

public:
    HF_INJECT(std::shared_ptr<GameStateModel>, _gameStateModel);
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injectionBinder);
    void Execute() override;
};

class StartSceneCommand : public inject::Command {
    HF_INJECTABLE(StartSceneCommand);

public:
    HF_INJECT(std::string, _sceneName);
    HF_INJECT(std::shared_ptr<GameStateModel>, _gameStateModel);
    void Execute() override { _gameStateModel->StartScene(_sceneName); }
};

class OnApplicationPauseCommand : public inject::Command {
public:
    void Execute() override;
};

// Reports the loading time when the first scene has loaded.
class FirstSceneLoadedCommand : public GameCommand {
    HF_INJECTABLE(FirstSceneLoadedCommand, GameCommand);

public:
    enum class PlatformType {
        IOS_MOBILE = 0,
        IOS_TABLET = 1,
        ANDROID = 2,
        ANDROID_MOBILE = 3,
        ANDROID_TABLET = 4
    };
    HF_INJECT(std::string, sceneName);
    HF_INJECT(std::shared_ptr<fw::AnalyticsService>, analyticsService);
    void Execute() override;
    void ReportLoadingTime();
    static PlatformType Platform() { return PlatformType::ANDROID; }
};

} // namespace fw
