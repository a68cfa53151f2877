#pragma once
// GameSceneTransition: the game's loading screen between two scenes, inside the template "UI Scene
// Transition" that every scene switch uses. Its transition-in fills the progress bar from 0 to a
// random 90..100 over a random 0.2..0.35 seconds, then lets it run on to 100 without being waited
// for; its transition-out hides the screen at once (scale zero). Owned by the engine (a component
// of the switch's object, which goes when the switch ends).

#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraSceneTransitionBase.h"

namespace game {

// What a GameSceneTransition holds once it runs; a clone of its template starts without it.
struct GameSceneTransitionHeld {
    float _progress = 0.0f;
};

class GameSceneTransition : public studio::MirraSceneTransitionBase,
                            private base::FreshOnCopyFields<GameSceneTransitionHeld> {
    HF_COMPONENT(GameSceneTransition, "game::GameSceneTransition")
public:
    static constexpr const char* kTemplatePath = "UI Scene Transition";

    GameSceneTransition() = default;
    GameSceneTransition(const GameSceneTransition&) = default;

    engine::Routine TransitionInAsync() override;
    engine::Routine TransitionOutAsync() override;

    // The progress bar's value, 0..100.
    float progress() const { return _progress; }

    // How many further loading screens repeat the current hint. Per engine world.
    static int sameAmount();
    static void set_sameAmount(int amount);

private:
    engine::Routine Fill(float from, float to, float seconds);
};

// The name the rest of the game knows the loading screen by.
using GameSceneTransiotion = GameSceneTransition;

} // namespace game
