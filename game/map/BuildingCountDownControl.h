#pragma once
// BuildingCountDownControl: the timer panel of a building's own scene (the training ring, the
// riding centre): the work timer's remaining time, its gem rush price, a rush button and a video
// skip. The scene sets BuildingType_ and slides the panel in with ShowUI; it takes input only once
// shown. Owned by the engine with the scene's canvas.

#include "framework/kernel/injection/GameView.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Text;
}

namespace game {

class GameTruckRvButton;
struct BuildingStateStruct;

// What a BuildingCountDownControl holds once it runs; a clone of its template starts without it.
struct BuildingCountDownControlHeld {
    bool acceptsInput_ = false;
    bool rvWired_ = false;
    base::Subscription rvSubscription_; // ends with this control, whichever goes first
};

class BuildingCountDownControl : public fw::GameView, private base::FreshOnCopyFields<BuildingCountDownControlHeld> {
    HF_COMPONENT(BuildingCountDownControl, "game::BuildingCountDownControl")
    HF_INJECTABLE(BuildingCountDownControl, fw::GameView);

public:
    static constexpr float kShowTime = 0.2f;

    BuildingCountDownControl() = default;
    BuildingCountDownControl(const BuildingCountDownControl&) = default;

    BuildingType BuildingType_ = BuildingType::None; // the building whose work timer shows
    engine::Vector3 shownPosition = engine::Vector3::zero();
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rushText;
    engine::Ref<GameTruckRvButton> rvButton;

    // Slides in (over 0.2 s with tween, else at once), refreshes and starts taking input.
    void ShowUI(bool tween);
    void Refresh();
    // Pays the rush price in gems and ends the work timer; false (nothing changed) when the timer
    // does not run, input is off or the gems fall short.
    bool OnRushClick();
    // A watched video moves the work timer's end earlier by the building's video minutes.
    void OnRvResult(bool watched);
    bool acceptsInput() const { return acceptsInput_; }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    BuildingStateStruct* State() const;
};

} // namespace game
