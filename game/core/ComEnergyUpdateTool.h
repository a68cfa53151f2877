#pragma once
// ComEnergyUpdateTool: energy regeneration, a view component with no display of its own. It adds
// one energy point per refill interval with a once-a-second tick and, at its start and whenever the
// application regains focus, catches up the points missed since the record's energyRefillTime
// (time paused, in the background or closed). Nothing regenerates before the first-time flow is
// completed. The game's start instantiates it from the template "ComEnergyUpdateTool" under the
// main controller, where it lives for the process; the engine owns it. The interval is class-wide:
// the design data sets it when the tool registers, unless the energy A/B test set one before (its
// value is kept); the test may also change it later.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace game {

class GameRecordStateModel;

// What a ComEnergyUpdateTool holds once it runs; a clone of its template starts without it.
struct ComEnergyUpdateToolRun {
    float curFillDuration = 180.0f;
    bool haveInit = false;
};

struct ComEnergyUpdateToolHeld {
    int _saveInterval = 0;
};

class ComEnergyUpdateTool : public fw::GameView,
                            public base::FreshOnCopyFields<ComEnergyUpdateToolRun>,
                            private base::FreshOnCopyFields<ComEnergyUpdateToolHeld> {
    HF_COMPONENT(ComEnergyUpdateTool, "game::ComEnergyUpdateTool")
    HF_INJECTABLE(ComEnergyUpdateTool, fw::GameView);

public:
    static constexpr const char* kTemplatePath = "ComEnergyUpdateTool";
    // Ticks between two periodic saves of the record.
    static constexpr int kSaveEveryTicks = 60;

    ComEnergyUpdateTool() = default;
    ComEnergyUpdateTool(const ComEnergyUpdateTool&) = default;

    HF_INJECT(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    // The registered tool, or null.
    static ComEnergyUpdateTool* instance();

    // Seconds per energy point; 180 until set. Kept for the running engine's world.
    static float refillDuration();
    // Sets the interval from outside the design data (the energy A/B test). It wins over the design
    // value for the rest of the world, also when the tool registers later.
    static void set_refillDuration(float seconds);
    // Whether set_refillDuration was called.
    static bool refillDurationApplied();

    // The interval in use; copied from refillDuration before each use.
    // Set once the start-up catch-up ran; focus catch-ups wait for it.

    // The energy at most this high after a gain from `energy`: the maximum, or the energy itself
    // when it is above the maximum already (purchased energy is never taken away).
    static long long Ceiling(long long energy, int energyMax);
    // The energy after a capped change of the amount from `before` (at least 0): the cap is the
    // larger of the maximum and `before`.
    static int CappedEnergy(int before, int amount, int energyMax);

    // One catch-up over `elapsed` seconds: whole intervals first, then the intervals the carried
    // progress completes. A negative elapsed (a clock set back) removes one point per started
    // interval backwards, never below 0.
    struct CatchUpResult {
        int energy = 0;
        float progress = 0.0f;
    };
    static CatchUpResult CatchUp(int energy, int energyMax, float progress, double elapsed, float interval);

    // One second of the tick: true when it completed a point.
    static bool TickStep(int& energy, float& progress, int energyMax, float interval, bool flowCompleted);

    // Catches up from the record's energyRefillTime to the game clock and saves the record.
    void ProcessBackToGame();
    // Regaining focus catches up, once the start-up catch-up ran.
    void OnApplicationFocus(bool focused) override;

protected:
    void OnRegister() override;
    void OnUnRegister() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Tick();
    void SilentBarCount();
    static void SendEnergyTransaction(int gain);
};

} // namespace game
