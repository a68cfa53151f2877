#pragma once
// The program run the scene benchmarks measure in: the program's own start-up on a new install, its
// start page's play button tapped, the map (bench/MapRoad.h), and from the map the scripted
// player's roads (app/roads/), which reach a scene by taps on the map and play it by simulated
// touches, as the headless run plays them. The program starts once a process (its per-process state
// is made once, as on a device), so the benchmarks of a process share one run: each plays its road
// from the map into its scene, is measured there with the road still playing, and lets the road
// play on back to the map for the next. The persistent HUD, the popup layer and the scripted
// player's own objects are there as in the program's run.

#include "bench/BenchSupport.h"
#include "bench/FrameBench.h"
#include "bench/MapRoad.h"

#include "app/ProgramBoot.h"
#include "app/ScriptedPlayer.h"
#include "app/StudioScenes.h"
#include "app/roads/RoadWait.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/routines/RoutineRunner.h"
#include "runtime/engine/time/IClock.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <memory>
#include <string>

namespace hfbench {

// Ten minutes of game time for a road to reach its activity, and as much to play on to the map.
inline constexpr int kMaxRoadFrames = 60 * 60 * 10;

// The run's random sources are seeded alike in every run (the competition's rewards, the duel's
// opponent...), so that two runs measure the same frames.
inline constexpr unsigned kSeed = 1;

class ProgramRun {
public:
    // The process's run, started (and brought to the map) at the first call.
    static ProgramRun& Get() {
        std::unique_ptr<ProgramRun>& run = Slot();
        if (!run) {
            run.reset(new ProgramRun());
        }
        return *run;
    }
    // Ends the run, when one was started (once the benchmarks are over).
    static void End() { Slot().reset(); }

    ~ProgramRun() {
        engine_->Quit();
        engine_->Shutdown();
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The run stands on the map with no scene switch under way and nothing has failed.
    bool OnMap() const { return !app::ScriptedPlayer::Failed() && app::SettledIn(app::kMapSceneName); }

    // Plays the road from the map on a host of the engine's own (it outlives the scenes) and steps
    // the frames until `arrived` holds; false, with the reason in `why`, when the road ended, the
    // run failed or kMaxRoadFrames passed first.
    bool PlayUntil(const char* name, std::function<engine::Routine()> road,
                   const std::function<bool()>& arrived, std::string* why) {
        if (!OnMap()) {
            *why = "the run does not stand on the map";
            return false;
        }
        road_ = engine_->routines().Start(engine::ObjectHandle{}, road(), name);
        for (int frames = 0; !arrived(); ++frames) {
            if (app::ScriptedPlayer::Failed() || engine_->quitRequested()) {
                *why = "the road failed (HF_BENCH_LOG=1 prints the game's log)";
                return false;
            }
            if (road_.IsFinished() || frames >= kMaxRoadFrames) {
                *why = "the road ended before the activity (HF_BENCH_LOG=1 prints the game's log)";
                return false;
            }
            Step();
        }
        return true;
    }

    // Steps the frames of `seconds` of game time.
    void StepSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            Step();
        }
    }

    // Lets the road under way play on to its end, or, when `onward` is given, plays that road on
    // from where the activity stands, until the run has settled on the map; false when it does not
    // within kMaxRoadFrames.
    bool PlayOnToMap(const char* name, const std::function<engine::Routine()>& onward) {
        if (onward) {
            road_ = engine_->routines().Start(engine::ObjectHandle{}, onward(), name);
        }
        for (int frames = 0; frames < kMaxRoadFrames; ++frames) {
            if (app::ScriptedPlayer::Failed() || engine_->quitRequested()) {
                return false;
            }
            if (road_.IsFinished() && OnMap()) {
                return true;
            }
            Step();
        }
        return false;
    }

    void Step() { engine_->Step(kFrame); }
    long LogLines() { return quiet_.handler().lines(); }
    // The start-up reached the map.
    bool started() const { return started_; }

private:
    ProgramRun() : scratch_("scene-frames") {
        app::ConfigureProgram({AssetsDir(), (scratch_.path() / "data").string()});
        // Each frame stands for a frame of real time as well, as in the program's headless run: the
        // real-time waits (a gift box's show, a loading screen's least time) take the frames they
        // take on a device.
        engine::Engine::Options options;
        options.realClock = clock_;
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->AddPhaseHook(engine::Engine::Phase::FrameEnd, [clock = clock_] { clock->Advance(kFrame); });
        app::StartProgram(*engine_, kSeed);
        started_ = StepToMap(*engine_, kFrame) >= 0;
        // The map's arrival (camera, tags, HUD bars) runs its course before the first road.
        StepSeconds(3.0f);
        started_ = started_ && OnMap();
        // The program's scripted run plays its roads as a player past the first-time flow (its
        // progression road counts the flow as done, a logged direct call: the flow's story steps are
        // not played); the scenes' first-time dialogs stay away as they do there.
        if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
            started_ && record && !record->FlowCompleted()) {
            app::ScriptedPlayer::DirectCall("count the first-time flow as done", "the run plays past it");
            record->set_FlowStep(13);
        }
    }
    static std::unique_ptr<ProgramRun>& Slot() {
        static std::unique_ptr<ProgramRun> run;
        return run;
    }

    QuietLog quiet_;
    ScratchDir scratch_;
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine_;
    engine::Coroutine road_;
    bool started_ = false;
};

} // namespace hfbench
