#pragma once
// ActivityFillBar: an activity's progress bar. Points are added in animated steps (the bar's icon
// animation plays once for steps started together, then the bar's target moves), and the visible fill
// rises towards the target at `speed` a second; onFullBarEvent is called after every completed rise,
// so subscribers test isCompleted(). While registered it also takes the amounts of the shared
// GameSignals::ProcessBarFill, which the training games dispatch. A scene view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace engine {
class Image;
}

namespace game {

class GameGlobalData;

// What an ActivityFillBar holds once it runs; a clone of its template starts without it.
struct ActivityFillBarRun {
    // Holds isFillAddEffect, set while a fill step animates.
    // Found in the game context when the view registers (none without one).
    std::shared_ptr<GameGlobalData> globalData;
    base::Event<> onFullBarEvent;
    // An icon animation step runs.
    bool isPlaying = false;
};

struct ActivityFillBarHeld {
    inject::ListenerId m_FillListener = 0;
    float m_VisibleFill = 0.0f;
    // The effect flag while no global data is bound (a bar on its own in a tool scene).
    bool m_LocalFillEffect = false;
};

class ActivityFillBar : public fw::GameView,
                        public base::FreshOnCopyFields<ActivityFillBarRun>,
                        private base::FreshOnCopyFields<ActivityFillBarHeld> {
    HF_COMPONENT(ActivityFillBar, "game::ActivityFillBar")
    HF_INJECTABLE(ActivityFillBar, fw::GameView);

public:
    // Seconds a fill step holds the visible bar before it moves on.
    static constexpr float kStepHoldSeconds = 0.3f;

    ActivityFillBar() = default;
    ActivityFillBar(const ActivityFillBar&) = default;

    engine::Ref<engine::Image> fillUi;
    float curValue = 0.0f;
    float maxValue = 100.0f;
    // The fill amount the visible bar moves to: curValue / maxValue.
    float toPercent = 0.0f;
    // Visible fill per second.
    float speed = 0.2f;

    bool isCompleted() const { return curValue >= maxValue; }
    // The visible fill amount (0 without the bar image).
    float visibleFill() const;

    // Empty bar, at once.
    void InitUis();
    // Starts one fill step; ignored once the bar is complete. Several steps may run at once.
    void AddFillValue(int amount);
    void AddFillValue(float amount);

    // Moves the visible fill towards the target (not while an icon step runs).
    void Update() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine FillStep(float amount);
    void OnProcessBarFill(int amount);
    void set_isFillAddEffect(bool value);
    bool isFillAddEffect() const;
};

} // namespace game
