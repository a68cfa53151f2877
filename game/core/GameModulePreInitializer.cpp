/*
 * Runs the game's pre-initialisation from two entries, Init and GetInitializer, which share
 * PreInitRoutine. The routine corrects the opening scene first, then has GameModuleManager start
 * up to its PreInit stage, and raises _done last, whether or not there was a manager. OnDestroy
 * closes the tracking step that the routine opened.
 */
#include "game/core/GameModulePreInitializer.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "game/core/GameHooks.h"
#include "game/core/GameModuleManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"

HF_REGISTER_COMPONENT(game::GameModulePreInitializer)

namespace game {

namespace {
constexpr const char* kStartPageScene = "StartPage";
constexpr const char* kCoverPageScene = "CoverPage";
} // namespace

void GameModulePreInitializer::Init() {
    StartCoroutine(PreInitRoutine(), "PreInit");
}

// The task holds a Ref instead of a bare this because it may run later than this call; if the
// component is gone by then, an empty routine takes its place.
fw::TaskPtr GameModulePreInitializer::GetInitializer(fw::IServiceResolver& resolver) {
    engine::Ref<GameModulePreInitializer> self(this);
    return resolver.TaskFactory().FromEnumerableAction([self]() -> engine::Routine {
        GameModulePreInitializer* me = self.get();
        return me ? me->PreInitRoutine() : engine::Routine();
    });
}

void GameModulePreInitializer::CorrectOpeningScene(fw::GameInitializer* initializer) {
    if (!GameHooks::SkipStartPage()) {
        return;
    }
    if (initializer == nullptr || initializer->openingSceneIsRequesting ||
        initializer->openingScene != kStartPageScene) {
        return;
    }
    initializer->openingScene = kCoverPageScene;
    fw::GameApplication::set_RequestingScene(kCoverPageScene);
}

engine::Routine GameModulePreInitializer::PreInitRoutine() {
    CorrectOpeningScene(GetComponentInParent<fw::GameInitializer>(true));
    if (GameModuleManager* manager = GameModuleManager::Instance()) {
        manager->OnTrackStepInitStart();
        manager->PreInit();
    }
    if (_done.Count() > 0) {
        _done.Raise(true);
    }
    // All the work above is done before this yield, which also makes the function a coroutine.
    co_yield nullptr;
}

void GameModulePreInitializer::OnDestroy() {
    // Only a manager that exists reports; reading Instance would create one.
    if (auto* manager = engine::Object::FindObjectOfType<GameModuleManager>()) {
        manager->OnTrackStepInitEnd();
    }
}

} // namespace game
