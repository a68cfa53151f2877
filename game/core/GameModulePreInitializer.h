#pragma once
// GameModulePreInitializer: the game's participant in the kernel's pre-initialisation, placed on
// the init scene's object that creates the kernel. Its routine corrects the opening scene when the
// start page is skipped (the cover page opens instead), reports the init-scene tracking step, runs
// the module manager's PreInit stage and reports success; when the init scene unloads it ends the
// init-scene tracking step. Owned by the engine with the init scene.

#include "framework/kernel/boot/GameInitializer.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

namespace game {

// What a GameModulePreInitializer holds once it runs; a clone of its template starts without it.
struct GameModulePreInitializerHeld {
    fw::AtomicEvent<bool> _done;
};

class GameModulePreInitializer : public engine::MonoBehaviour,
                                 public fw::IApplicationPreInit,
                                 private base::FreshOnCopyFields<GameModulePreInitializerHeld> {
    HF_COMPONENT(GameModulePreInitializer, "game::GameModulePreInitializer")
public:
    GameModulePreInitializer() = default;
    GameModulePreInitializer(const GameModulePreInitializer&) = default;

    fw::AtomicEvent<bool>& Done() override { return _done; }
    // Starts the routine on this component.
    void Init() override;
    // A task of the resolver's task factory that runs the same routine.
    fw::TaskPtr GetInitializer(fw::IServiceResolver& resolver) override;

    // With the start page skipped, an initialiser that serves no other scene's request and would
    // open "StartPage" opens "CoverPage" instead (also as the kernel's requesting scene). Null or any
    // other initialiser is left alone.
    static void CorrectOpeningScene(fw::GameInitializer* initializer);

protected:
    void OnDestroy() override;

private:
    engine::Routine PreInitRoutine();
};

} // namespace game
