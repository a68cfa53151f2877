#pragma once
// The framework's named countdowns and stopwatches: the cooldown of the timed "gifts" reward, the
// time left of a live event and any caller-named timer. A countdown ticks once a second of game
// time in a routine of the injected routine runner, counts the whole seconds that passed on the
// game's clock (so time in the background counts at the next tick), shows the time left as
// minutes and two-digit seconds, and announces each expiry with TimerLoopCompleteSignal. The game's
// clock is the server-corrected one while NetworkCheck reports a connection, the device's otherwise.
// An event timer runs to the end date of the event's row in EventConfigModel. A cross-context
// singleton of the main context; main thread only.
//
// One timer per id: starting under a running id replaces the running timer, and a stopped timer's
// routine can never remove the timer that took its id.

#include "framework/kernel/injection/MainContext.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/IServerTime.h"
#include "framework/services/RewardModels.h"
#include "framework/services/TickerSignals.h"
#include "framework/services/events/EventConfigModel.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fw {

// One running countdown.
struct TickerObject {
    engine::Coroutine routine;
    // The clock reading of the previous tick in the default date-time text, "0" before the first.
    std::string lastSystemTime = "0";
    bool stop = false;
    float minutes = 0;
    float seconds = 0;
    float timeLeft = 0;
    std::string timerCounter;
};

// A stopwatch over the engine's real time.
struct StopwatchObject {
    double startedAt = 0;
    std::string id;
};

class TickerService {
    HF_INJECTABLE(TickerService);

public:
    static constexpr const char* EnergyTimerID = "energyTimer";
    static constexpr const char* RewardTimerID = "rewardTimer";
    static constexpr const char* AnyID = "any";

    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<IRoutineRunner>, routineRunner);
    HF_INJECT(std::shared_ptr<TimerLoopCompleteSignal>, onTimerLoopCompleteSignal);
    HF_INJECT(std::shared_ptr<RewardConfigModel>, rewardConfigModel);
    HF_INJECT(std::shared_ptr<RewardStateModel>, rewardStateModel);
    HF_INJECT(std::shared_ptr<EventConfigModel>, eventConfigModel);

    TickerService() = default;
    TickerService(const TickerService&) = delete;
    TickerService& operator=(const TickerService&) = delete;
    ~TickerService();

    // Starts the reward timer when the reward system is enabled.
    void Init();
    HF_POST_CONSTRUCT(Init);

    // Starts a countdown of `from` seconds; a timer already running under the id is stopped and
    // replaced.
    void StartTimer(float from, const std::string& id, bool looping);
    void StopTimer(const std::string& id);
    void StopAllTimers();

    // The running timer's "m:ss"; " " for the reward timer, "Full" for the energy timer and
    // "00:00" for other ids when none runs.
    std::string TimerCounter(const std::string& id) const;
    // Whole seconds left as text; " ", "Full" or "0" when none runs.
    std::string TimerCounterInSeconds(const std::string& id) const;
    // The counter, or "<days>D left" from 24 hours on.
    std::string TimeInDays(const std::string& id) const;
    // "any" asks whether any runs.
    bool IsTimerRunning(const std::string& id) const;
    bool IsStopwatchRunning(const std::string& id) const;

    // Starting under a running id restarts that stopwatch.
    void StartStopwatch(const std::string& id);
    // Elapsed seconds with one decimal; "-" for an unknown id.
    std::string StopwatchCounter(const std::string& id) const;
    void StopStopwatch(const std::string& id);

    void StartRewardTimer();
    // Seconds until the next "gifts" reward may be claimed; 0 when it may be claimed now.
    float RewardTimerCooldown();
    bool RewardTimerExpired();
    float GetRewardDelayInSeconds();

    void StartEventTimer(const std::string& eventID);
    // Seconds until the event ends; 0 when it has ended or is unknown.
    float EventTimerCooldown(const std::string& eventID);

    // The text as a number; 0 when it does not parse.
    static float GetFloat(const std::string& stringValue);

    // What one tick shows for `timeLeft` seconds: 125 -> "2:05", 59.2 -> "1:00", 0 or less -> "0:00".
    static std::string FormatCounter(float timeLeft, float* minutes = nullptr, float* seconds = nullptr);

private:
    engine::Routine Tick(std::weak_ptr<int> alive, std::shared_ptr<TickerObject> ticker, float from,
                         std::string id, bool looping);
    base::DateTime Now() const;
    // Whole seconds since the last "gifts" reward; none when no readable date is stored.
    std::optional<double> SecondsSinceLastReward();
    void Log(const std::string& tag, const std::string& value) const;

    std::map<std::string, std::shared_ptr<TickerObject>> _runningTickers;
    std::map<std::string, StopwatchObject> _runningStopwatches;
    // Routines outlive a stop by up to a second; they check this before touching the service.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace fw
