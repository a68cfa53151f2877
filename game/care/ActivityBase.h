#pragma once
// ActivityBase: the frame shared by the feed mini games and the small care activities: a play state,
// an optional progress bar and row of hearts, and a start routine each activity extends with its own
// lead-in. Input handlers of an activity act only while canOperate() holds (playing, no popup open).
// A scene component owned by the engine; one per activity scene.

#include "framework/kernel/injection/GameView.h"
#include "game/core/GameStatus.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace game {

class ActivityFillBar;
class ActivityHartUiControl;
class TimeCountDownPopup;

// What an ActivityBase holds once it runs; a clone of its template starts without it.
struct ActivityBaseRun {
    // The countdown before play, while it is shown.
    engine::Ref<TimeCountDownPopup> countDownpopup;
};

class ActivityBase : public fw::GameView, public base::FreshOnCopyFields<ActivityBaseRun> {
    HF_COMPONENT(ActivityBase, "game::ActivityBase")
    HF_INJECTABLE(ActivityBase, fw::GameView);

public:
    ActivityBase() = default;
    ActivityBase(const ActivityBase&) = default;

    GameStatus curStatus = GameStatus::PrepareStart;
    // Either may be absent; the activity then plays without it.
    engine::Ref<ActivityFillBar> fillBar;
    engine::Ref<ActivityHartUiControl> heartUiControl;

    // Playing and no popup open: every per-frame input handler returns at once otherwise.
    bool canOperate() const;

    // The base start, then the bar and the hearts are reset (each when present).
    void Start() override;
    // The activity's start sequence; the base one ends at once. Activities run it as one of their
    // steps (nested) and end their own in Play.
    virtual engine::Routine PrepareStartGame();
};

} // namespace game
