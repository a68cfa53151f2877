/*
 * Runs named countdowns and stopwatches and works out how long the reward and event countdowns
 * must last. StartTimer puts a ticker in a map and starts the Tick coroutine, which shares that
 * ticker, refreshes its text about once a second and signals when time runs out. Stopping sets a
 * flag on the ticker that the coroutine reads at its next step, so the flag must be set before the
 * map lets go of it. Remaining time comes from clock readings, not from counted steps, so time
 * spent away is included. Reward and event cooldowns are computed once, at the start, and then
 * handed to StartTimer.
 */
#include "framework/services/TickerService.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fw {

namespace {

// The delays, the next item and the last claim date are all looked up under this id and must
// belong to the same configuration.
const char* const kRewardConfigId = "gifts";

std::string Tag() {
    return StringLoggingExtensions::Colored("TickerService", Colors::cyan);
}

// Whole seconds between two readings, as the text form of the readings keeps them.
double WholeSecondsBetween(const base::DateTime& earlier, const base::DateTime& later) {
    return std::floor((later - earlier).TotalSeconds());
}

} // namespace

TickerService::~TickerService() {
    // Goes first: a Tick that is resumed after this finds its weak pointer expired and returns
    // before it touches a member of the service.
    _lifetime.reset();
    for (auto& [id, ticker] : _runningTickers) {
        ticker->stop = true;
        if (routineRunner && ticker->routine) {
            routineRunner->StopCoroutine(ticker->routine);
        }
    }
}

void TickerService::Init() {
    StartRewardTimer();
}

void TickerService::Log(const std::string& tag, const std::string& value) const {
    engine::Debug::Log(Tag() + " " + StringLoggingExtensions::Colored(tag, Colors::yellow) + " " + value);
}

// Uses the device clock when there is no server time, no network check or no connection.
base::DateTime TickerService::Now() const {
    if (serverTime && networkCheck && networkCheck->HasInternetConnection()) {
        return serverTime->GetLocalTime();
    }
    return base::DateTime::Now();
}

// Seconds round up, so a running countdown does not show 0:00 early: 0.4 reads 0:01 and 125 reads
// 2:05. At 59.5 the seconds come to 60 and carry over to 1:00. Minutes are not split into hours,
// 7200 reads 120:00, and TimeInDays depends on that. Either out pointer may be null.
std::string TickerService::FormatCounter(float timeLeft, float* minutesOut, float* secondsOut) {
    // A countdown that ran past zero while the game was away reads as ended, not as "-1:00".
    if (!(timeLeft > 0.0f)) {
        timeLeft = 0.0f;
    }
    float minutes = std::floor(timeLeft / 60.0f);
    float seconds = std::ceil(std::fmod(timeLeft, 60.0f));
    if (seconds == 60.0f) {
        minutes += 1;
        seconds = 0;
    }
    if (minutesOut != nullptr) {
        *minutesOut = minutes;
    }
    if (secondsOut != nullptr) {
        *secondsOut = seconds;
    }
    return base::Format("{0:0}:{1:00}", minutes, seconds);
}

// The ticker and the id are taken by value because the coroutine goes on after StartTimer has
// returned. The lifetime check has to come first in each step, since the rest uses members.
engine::Routine TickerService::Tick(std::weak_ptr<int> alive, std::shared_ptr<TickerObject> ticker, float from,
                                    std::string id, bool looping) {
    ticker->timeLeft = from;
    while (true) {
        if (alive.expired()) {
            co_return;
        }
        if (ticker->stop) {
            // Only this ticker's own entry goes: the id may belong to a newer timer by now.
            auto it = _runningTickers.find(id);
            if (it != _runningTickers.end() && it->second == ticker) {
                _runningTickers.erase(it);
            }
            ticker->routine = {};
            co_return;
        }
        const base::DateTime now = Now();
        // "0" stands for no reading yet, so the first step takes nothing off.
        if (ticker->lastSystemTime != "0") {
            base::DateTime last;
            if (base::DateTime::TryParse(ticker->lastSystemTime, last)) {
                // After five minutes away, a single step takes off all 300 seconds.
                ticker->timeLeft -= static_cast<float>(WholeSecondsBetween(last, now));
            }
        }
        ticker->lastSystemTime = now.ToString();
        if (ticker->timeLeft <= 0) {
            if (looping) {
                // Starts again from the full length and drops the overshoot: a 10 second loop
                // found at -3 goes back to 10, not 7.
                ticker->timeLeft = from;
            } else {
                // The entry stays in the map until the next step, so the timer still counts as
                // running and shows 0:00 for about a second.
                ticker->stop = true;
            }
            if (onTimerLoopCompleteSignal) {
                onTimerLoopCompleteSignal->Dispatch(id);
            }
        }
        // Comes after the refill, so a looping timer shows its full length again rather than zero.
        ticker->timerCounter = FormatCounter(ticker->timeLeft, &ticker->minutes, &ticker->seconds);
        co_yield engine::WaitForSeconds{1.0f};
    }
}

void TickerService::StartTimer(float from, const std::string& id, bool looping) {
    if (auto running = _runningTickers.find(id); running != _runningTickers.end()) {
        engine::Debug::LogWarning(Tag() + " StartTimer: " + id + " was running; it is replaced");
        // The old coroutine holds its own pointer to the ticker; without the flag it would go on
        // ticking and signalling under this id.
        running->second->stop = true;
        _runningTickers.erase(running);
    }
    auto ticker = std::make_shared<TickerObject>();
    // Must be in the map before the coroutine starts, because the first step runs at once and may
    // signal listeners that look the timer up.
    _runningTickers[id] = ticker;
    if (!routineRunner) {
        engine::Debug::LogError(Tag() + " StartTimer: no routine runner; " + id + " does not tick");
        return;
    }
    engine::Coroutine routine = routineRunner->StartCoroutine(Tick(_lifetime, ticker, from, id, looping));
    // The first step ran inside the start; a one-shot timer of no length may have ended already.
    if (!routine.IsFinished()) {
        ticker->routine = routine;
    }
}

// The entry goes at once, so the counters answer with their idle text right away; the coroutine
// ends at its next step without signalling completion.
void TickerService::StopTimer(const std::string& id) {
    if (auto it = _runningTickers.find(id); it != _runningTickers.end()) {
        it->second->stop = true;
        _runningTickers.erase(it);
    }
}

void TickerService::StopAllTimers() {
    for (auto& [id, ticker] : _runningTickers) {
        ticker->stop = true;
    }
    _runningTickers.clear();
}

std::string TickerService::TimerCounter(const std::string& id) const {
    if (auto it = _runningTickers.find(id); it != _runningTickers.end()) {
        return it->second->timerCounter;
    }
    if (id == RewardTimerID) {
        return " ";
    }
    if (id == EnergyTimerID) {
        return "Full";
    }
    return "00:00";
}

std::string TickerService::TimerCounterInSeconds(const std::string& id) const {
    if (auto it = _runningTickers.find(id); it != _runningTickers.end()) {
        // Cuts off the fraction, while FormatCounter rounds up: 59.5 left reads 59 here and 1:00
        // there.
        return std::to_string(static_cast<long long>(std::trunc(it->second->timeLeft)));
    }
    if (id == RewardTimerID) {
        return " ";
    }
    if (id == EnergyTimerID) {
        return "Full";
    }
    return "0";
}

// Works on the counter's text and takes what stands before the colon as minutes. 3000:00 is 50
// hours and reads "2D left"; 1439:00 is just under 24 hours and comes back unchanged.
std::string TickerService::TimeInDays(const std::string& id) const {
    const std::string counter = TimerCounter(id);
    const std::string head = counter.substr(0, counter.find(':'));
    if (head.empty()) {
        return counter;
    }
    char* end = nullptr;
    errno = 0;
    const double minutes = std::strtod(head.c_str(), &end);
    // The whole head must be a number, so idle texts such as "Full" are returned as they are.
    if (end != head.c_str() + head.size() || errno != 0 || !std::isfinite(minutes)) {
        return counter;
    }
    const double hours = minutes / 60.0;
    if (hours < 24) {
        return counter;
    }
    const auto days = static_cast<long long>(hours) / 24;
    return std::to_string(days) + "D left";
}

bool TickerService::IsTimerRunning(const std::string& id) const {
    if (id == AnyID) {
        return !_runningTickers.empty();
    }
    auto it = _runningTickers.find(id);
    return it != _runningTickers.end() && it->second != nullptr;
}

bool TickerService::IsStopwatchRunning(const std::string& id) const {
    if (id == AnyID) {
        return !_runningStopwatches.empty();
    }
    return _runningStopwatches.count(id) != 0;
}

void TickerService::StartStopwatch(const std::string& id) {
    // Starting a running stopwatch again overwrites its start and counts from zero. The engine's
    // time since startup is used, so changes of the server or device clock do not matter.
    _runningStopwatches[id] = StopwatchObject{engine::Time::realtimeSinceStartupAsDouble(), id};
}

std::string TickerService::StopwatchCounter(const std::string& id) const {
    auto it = _runningStopwatches.find(id);
    if (it == _runningStopwatches.end()) {
        return "-";
    }
    return base::Format("{0:0.0}", engine::Time::realtimeSinceStartupAsDouble() - it->second.startedAt);
}

void TickerService::StopStopwatch(const std::string& id) {
    _runningStopwatches.erase(id);
}

void TickerService::StartRewardTimer() {
    LgxSettingsData* settings = LgxSettingsData::Instance();
    if (settings == nullptr || !settings->IsRewardSystemEnabled()) {
        return;
    }
    Log("StartRewardTimer", "start");
    const float cooldown = RewardTimerCooldown();
    // A reward that is already due starts no timer.
    if (cooldown > 0) {
        StartTimer(cooldown, RewardTimerID, false);
    }
}

float TickerService::GetRewardDelayInSeconds() {
    if (!rewardConfigModel || !rewardStateModel) {
        return 1;
    }
    const std::vector<std::int32_t> delays = rewardConfigModel->GetDelays(kRewardConfigId);
    if (delays.empty()) {
        // Nothing configured to wait for: the reward is never held back.
        Log("GetRewardDelayInSeconds", "no delays configured");
        return 0;
    }
    const auto next = rewardStateModel->NextReward(kRewardConfigId);
    const int length = static_cast<int>(delays.size());
    const int index = next ? next->index : 0;
    // Wraps the index as RewardService::DelayFor does, so both read the same delay: with {1, 2, 4}
    // hours, index 4 gives 2 hours, or 7200 seconds.
    const std::int32_t value = delays[static_cast<std::size_t>(((index % length) + length) % length)];
    std::int64_t unit = 1;
    bool timed = true;
    switch (rewardConfigModel->GetDelayType(kRewardConfigId)) {
    case DelayType::Hours:
        unit = base::SecondsPerHour;
        break;
    case DelayType::Days:
        unit = base::SecondsPerDay;
        break;
    case DelayType::Minutes:
        unit = base::SecondsPerMinute;
        break;
    default:
        timed = false;
        break;
    }
    if (!timed) {
        // Elapsed time is in whole seconds and no whole number lies between 0 and 1, so a delay of
        // 1 holds nothing back, just like 0.
        return 1;
    }
    // Keeps huge delays within 32 bits: 40000 days would be 3,456,000,000 seconds and becomes
    // 2,147,483,647.
    const std::int64_t seconds = std::clamp<std::int64_t>(base::SaturatedSeconds(value, unit),
                                                          std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    return static_cast<float>(seconds);
}

// Empty when a model or the server time is missing or the date cannot be read; both callers then
// treat the wait as over. Without a claim the date lies in 2015, which gives years.
std::optional<double> TickerService::SecondsSinceLastReward() {
    if (!rewardStateModel || !serverTime) {
        return std::nullopt;
    }
    const std::string lastText = rewardStateModel->GetLastRewardedDate(kRewardConfigId);
    Log("last rewarded date", lastText);
    const std::optional<base::DateTime> last = serverTime->ToLocal(lastText);
    if (!last) {
        return std::nullopt;
    }
    const double elapsed = WholeSecondsBetween(*last, serverTime->GetLocalTime());
    Log("difference in time", base::Format("{0}", elapsed));
    return elapsed;
}

float TickerService::RewardTimerCooldown() {
    const float delay = GetRewardDelayInSeconds();
    const std::optional<double> elapsed = SecondsSinceLastReward();
    if (elapsed && *elapsed > 0 && *elapsed < delay) {
        // With a delay of 3600 and 1000 seconds gone, 2600 remain.
        const float cooldown = delay - static_cast<float>(*elapsed);
        Log("reward cooldown", base::Format("{0}", cooldown));
        return cooldown;
    }
    Log("expired", "reward timer expired");
    return 0;
}

// Makes the same comparison as RewardTimerCooldown and must stay in step with it, or a reward
// could be due while its countdown still runs.
bool TickerService::RewardTimerExpired() {
    const float delay = GetRewardDelayInSeconds();
    const std::optional<double> elapsed = SecondsSinceLastReward();
    return !(elapsed && *elapsed > 0 && delay > *elapsed);
}

void TickerService::StartEventTimer(const std::string& eventID) {
    const float cooldown = EventTimerCooldown(eventID);
    if (cooldown > 0) {
        // The event id doubles as the timer id, so starting the same event again replaces its
        // countdown.
        StartTimer(cooldown, eventID, false);
    }
}

float TickerService::EventTimerCooldown(const std::string& eventID) {
    std::optional<base::DateTime> end;
    // An unknown event answers the smallest date-time, which has ended.
    if (eventConfigModel && serverTime && eventConfigModel->EventExists(eventID)) {
        // The end date goes through the same conversion to local time as a claim date, so it can
        // be compared with GetLocalTime.
        end = serverTime->ToLocal(eventConfigModel->GetEventEndDate(eventID).ToString("o"));
    }
    if (end) {
        const double left = WholeSecondsBetween(serverTime->GetLocalTime(), *end);
        Log("new time", base::Format("{0}", left));
        // Part seconds are floored away, so an event with half a second left counts as ended.
        if (left > 0) {
            return static_cast<float>(left);
        }
    }
    Log("expired", "Event " + eventID + " expired!");
    return 0;
}

float TickerService::GetFloat(const std::string& stringValue) {
    if (stringValue.empty()) {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(stringValue.c_str(), &end);
    // The whole text must be a number in range: "1.5" gives 1.5, while "1.5s" and "1e99" give 0.
    // errno is cleared beforehand because strtof sets it on a range error but does not reset it.
    if (end != stringValue.c_str() + stringValue.size() || errno != 0) {
        return 0;
    }
    return value;
}

} // namespace fw
