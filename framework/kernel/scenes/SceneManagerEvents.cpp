/*
 * Passes scene and application events from the kernel on as injected signals. Init() subscribes
 * handlers that capture a raw this, and the destructor takes them off again using the tokens kept
 * in between. The first-scene handler removes itself after one use, with a zero token marking it
 * as spent.
 */
#include "framework/kernel/scenes/SceneManagerEvents.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace fw {

void SceneManagerEvents::Init() {
    engine::Debug::Log(std::string(Tag) + ": Init");
    GameApplication* app = GameApplication::Instance();
    // Without a kernel nothing is subscribed and _app stays empty, which makes the destructor
    // return early too.
    if (app == nullptr) {
        return;
    }
    _app = engine::Ref<GameApplication>(app);
    _levelLoaded = app->ApplicationEvents().LevelLoaded().Subscribe([this](int) { OnLevelLoaded(); });
    _sceneManager = app->SharedSceneManager();
    if (_sceneManager) {
        _firstScene = _sceneManager->SceneLoaded().Subscribe([this](const std::string& scene) {
            if (_firstScene == 0) {
                return;
            }
            // Unsubscribed and zeroed before the dispatch, so a listener that causes another scene
            // load cannot get the first-scene signal sent twice.
            _sceneManager->SceneLoaded().Unsubscribe(_firstScene);
            _firstScene = 0;
            if (crashTools) {
                crashTools->AddBreadCrumb("On FIRST scene loaded: " + scene);
            }
            firstSceneLoadedSignal->Dispatch(scene);
        });
    }
    _paused = app->ApplicationEvents().Paused().Subscribe([this] { gamePausedSignal->Dispatch(); });
    _resumed = app->ApplicationEvents().Resumed().Subscribe([this](float pausedFor) {
        if (gameResumedSignal) {
            gameResumedSignal->Dispatch(pausedFor);
        }
    });
    _quit = app->ApplicationEvents().Quit().Subscribe([this] { gameQuitSignal->Dispatch(); });
}

void SceneManagerEvents::OnLevelLoaded() {
    const std::string name = engine::SceneManager::GetActiveScene().name();
    if (crashTools) {
        crashTools->AddBreadCrumb("On scene loaded: " + name);
    }
    sceneLoadedSignal->Dispatch(name);
    // The copy is made after the dispatch, so listeners are told before it exists; a missing
    // template is skipped.
    if (auto* templ = engine::Resources::Load<engine::GameObject>("Debug/OnSceneUnloadCrashToolsImpl")) {
        engine::Object::Instantiate(templ);
    }
}

SceneManagerEvents::~SceneManagerEvents() {
    GameApplication* app = _app.get();
    if (app == nullptr) {
        // The kernel went first, and with it the manager component and the events.
        return;
    }
    app->ApplicationEvents().LevelLoaded().Unsubscribe(_levelLoaded);
    app->ApplicationEvents().Paused().Unsubscribe(_paused);
    app->ApplicationEvents().Resumed().Unsubscribe(_resumed);
    app->ApplicationEvents().Quit().Unsubscribe(_quit);
    // A non-zero token means no first scene has been reported yet, so the handler is still in
    // place.
    if (_sceneManager && _firstScene != 0) {
        _sceneManager->SceneLoaded().Unsubscribe(_firstScene);
    }
}

} // namespace fw
