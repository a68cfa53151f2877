/*
 * Starts the game from its first scene: creates the kernel, waits for the pre-initialisation
 * components to report, initialises the kernel and switches to the opening scene. Awake does the
 * set-up and hands the components to ServiceInitializer, whose combined result arrives in OnDone.
 * Two paths then lead to SwitchToOpeningScene: without a splash screen it is reached through the
 * kernel's InitDone, with one through the splash screen's Done, after the kernel's Init has been
 * queued on it. Callbacks check that the component and the kernel still exist before using them.
 */
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/scenes/SceneController.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/SplashScreen.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

std::shared_ptr<ServiceInitializer> ServiceInitializer::Run(std::vector<IApplicationPreInit*> services,
                                                            std::function<void(bool)> handler) {
    auto self = shared_from_this();
    Done.Subscribe(std::move(handler));
    // The total is set before the first Init, because a component may report during Init: with
    // three components, an immediate first report gives 1 of 3 and does not end the run early.
    _numServices = static_cast<int>(services.size());
    // With no components no report would ever come, so the initial result, true, is raised here.
    if (services.empty()) {
        Done.Raise(_currentResult);
        return self;
    }
    // The subscriptions hold only a weak pointer, so whoever called Run must keep this object
    // alive until the last report.
    std::weak_ptr<ServiceInitializer> weak = self;
    for (IApplicationPreInit* service : services) {
        // Each component has its own flag, so one that raises Done twice is counted once.
        auto reported = std::make_shared<bool>(false);
        service->Done().Subscribe([weak, reported](bool ok) {
            auto me = weak.lock();
            if (!me || *reported) {
                return;
            }
            *reported = true;
            if (!ok) {
                me->_currentResult = false;
            }
            // The result is raised only after the last report, even when an earlier one failed:
            // true, false, true raises a single false at the third.
            if (++me->_servicesDone == me->_numServices) {
                me->Done.Raise(me->_currentResult);
            }
        });
        service->Init();
    }
    return self;
}

void GameInitializer::Awake() {
    SceneController::s_jumpToInitOnTestScenes = false;
    // A scene already requested replaces the configured openingScene; otherwise the configured one
    // is recorded as the request, so both name the same scene.
    if (!GameApplication::RequestingScene().empty()) {
        openingScene = GameApplication::RequestingScene();
        openingSceneIsRequesting = true;
    } else {
        GameApplication::set_RequestingScene(openingScene);
    }
    _splash = nullptr;
    for (engine::GameObject* go : gameObject()->Descendants(false)) {
        if (auto* s = go->GetComponent<SplashScreen>()) {
            _splash = s;
            break;
        }
    }
    // Whether a kernel was there before this start: only that is a second initialisation.
    const bool kernelExisted = engine::Object::FindObjectOfType<GameApplication>() != nullptr;
    GameApplication* kernel = GameApplication::CreateOrGet();
    if (kernelExisted) {
        // The first scene was loaded again: the kernel is not started a second time. A kernel that
        // has finished its start-up takes the player straight to the opening scene.
        CoreLogger::LogError("Init", "GameApplication initialization called twice!");
        if (kernel != nullptr && kernel->StrangeServicesInitDone()) {
            SwitchToOpeningScene();
        }
        return;
    }
    // This must be subscribed before Run below: if the components report during Init, OnDone
    // starts the kernel while Awake is still running.
    if (_splash == nullptr) {
        engine::Ref<GameInitializer> self(this);
        _initDoneToken = GameApplication::InitDone().Subscribe([self] {
            if (GameInitializer* me = self.get()) {
                me->SwitchToOpeningScene();
            }
        });
    }
    std::vector<IApplicationPreInit*> preInits =
        gameObject()->GetComponentsInChildren<IApplicationPreInit>(false);
    engine::Ref<GameInitializer> self(this);
    engine::Ref<GameApplication> app(kernel);
    // Kept in a member because the component subscriptions do not keep it alive; as a local it
    // would be gone before a late report.
    _initializer = std::make_shared<ServiceInitializer>();
    _initializer->Run(std::move(preInits), [self](bool ok) {
        if (GameInitializer* me = self.get()) {
            me->OnDone(ok);
        }
    });
}

void GameInitializer::OnDone(bool ok) {
    if (!ok) {
        CoreLogger::LogError("Init", "failed to start the application");
        engine::Application::Quit();
        return;
    }
    // The kernel is looked up again because the components may report long after Awake, when it
    // may no longer exist.
    engine::Ref<GameApplication> app(engine::Object::FindObjectOfType<GameApplication>());
    if (app.get() == nullptr) {
        CoreLogger::LogError("Init", "failed to start the application");
        engine::Application::Quit();
        return;
    }
    if (_splash == nullptr) {
        StartCoroutine([app]() -> engine::Routine {
            if (GameApplication* a = app.get()) {
                return a->Init(false);
            }
            return engine::Routine();
        }());
        return;
    }
    _splash->Enqueue(engine::RoutineFactory([app]() -> engine::Routine {
                         if (GameApplication* a = app.get()) {
                             return a->Init(false);
                         }
                         return engine::Routine();
                     }),
                     "Build Game Application");
    engine::Ref<GameInitializer> self(this);
    // Awake leaves InitDone unsubscribed when there is a splash screen, so this is the path that
    // switches the scene after a normal start.
    _splashDoneToken = _splash->Done().Subscribe([self, app] {
        GameApplication* a = app.get();
        GameInitializer* me = self.get();
        if (a == nullptr || me == nullptr) {
            return;
        }
        CoreLogger::LogDebug("Init", "GameApplication.Instance == " + a->name());
        CoreLogger::LogDebug("Init", std::string("GameApplication.Instance.SceneManager ==") +
                                         (a->SceneManager() ? a->SceneManager()->ToString() : "null"));
        me->SwitchToOpeningScene();
    });
}

void GameInitializer::SwitchToOpeningScene() {
    GameApplication* app = GameApplication::Instance();
    if (app == nullptr || app->SceneManager() == nullptr) {
        CoreLogger::LogError("Init", "no scene manager to open " + openingScene);
        return;
    }
    app->SceneManager()->SwitchScene(openingScene);
}

void GameInitializer::OnDestroy() {
    // A token of 0 means that nothing was subscribed.
    if (_initDoneToken != 0) {
        GameApplication::InitDone().Unsubscribe(_initDoneToken);
        _initDoneToken = 0;
    }
    if (_splashDoneToken != 0 && _splash != nullptr) {
        if (engine::Ref<SplashScreen>(_splash).get() != nullptr) {
            _splash->Done().Unsubscribe(_splashDoneToken);
        }
        _splashDoneToken = 0;
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameInitializer)
