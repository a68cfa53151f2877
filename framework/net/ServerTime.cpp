/*
 * Keeps a clock as a base time (_serverTime) plus counted seconds (_timeDiff) and derives the
 * current time, day starts and server texts from them. Init restores both from the preferences and
 * starts a routine that grows the difference; Set replaces the base and returns the difference to
 * zero. Pause and quit write the pair back for the next Init. The current time is read through
 * GetLocalTime, which adds the debug skip as well. Base and difference belong together: changing
 * one without the other makes the game's time jump.
 */
#include "framework/net/ServerTime.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/net/ModelSyncService.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace fw {

namespace {

constexpr const char* kInvariantFormat = "MM/dd/yyyy HH:mm:ss";

void ServerTimeLog(const std::string& text) { engine::Debug::Log(std::string("[") + ServerTime::Tag + "] " + text); }

std::string Invariant(const base::DateTime& time) { return time.ToString(kInvariantFormat); }

// A parsed text in the game's local time: a UTC text is converted, a text without zone is taken as
// written.
base::DateTime AsLocal(const base::DateTime& value) {
    return value.Kind() == base::DateTimeKind::Utc ? value.ToLocalTime() : value;
}

// A server time outside these years is a broken answer or a broken store, not a clock to follow: near
// the calendar's end the next second of counting would leave the calendar.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 9000;

// Both end years are accepted. DateTime::MinValue, which _serverTime starts with, lies in year 1
// and fails.
bool IsPlausible(const base::DateTime& time) { return time.Year() >= kFirstYear && time.Year() <= kLastYear; }

// Seconds read back from "ServerTime_TimeDiff"; a negative count is no running difference.
base::TimeSpan StoredDiff() {
    const int seconds = LMPlayerPrefs::GetValue(ServerTime::TimeDiff, 0);
    if (seconds < 0) {
        engine::Debug::LogError(std::string("ServerTime.Init - negative ") + ServerTime::TimeDiff + " " +
                                std::to_string(seconds) + " ignored; counting from 0");
        return base::TimeSpan();
    }
    return base::TimeSpan::FromSeconds(seconds);
}

} // namespace

// The signals are shared and can outlive this clock, so the listeners registered with its address
// have to be removed here. The counting routine needs no call: it sees _lifetime expire.
ServerTime::~ServerTime() {
    if (_listening) {
        if (gamePausedSignal) {
            gamePausedSignal->RemoveListener(this, &ServerTime::OnGamePausedOrQuit);
        }
        if (gameQuitSignal) {
            gameQuitSignal->RemoveListener(this, &ServerTime::OnGamePausedOrQuit);
        }
    }
}

std::optional<base::DateTime> ServerTime::ParseStored(const std::string& text) {
    base::DateTime value;
    if (text.empty() || !base::DateTime::TryParseExact(text, kInvariantFormat, value)) {
        return std::nullopt;
    }
    // The stored text carries no zone. It was written from a local time, so the kind is set to
    // Local for later conversions to UTC.
    return base::DateTime::SpecifyKind(value, base::DateTimeKind::Local);
}

// Drops the fraction only when all seven digits are zero: a whole second gives
// "2024-03-05T06:00:00Z", half a second more gives "2024-03-05T06:00:00.5000000Z".
std::string ServerTime::FormatServer(const base::DateTime& local) {
    std::string text = local.ToUniversalTime().ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff");
    const std::string zeros = ".0000000";
    if (text.size() >= zeros.size() && text.compare(text.size() - zeros.size(), zeros.size(), zeros) == 0) {
        text.erase(text.size() - zeros.size());
    }
    return text + "Z";
}

void ServerTime::Init() {
    const std::string stored = LMPlayerPrefs::GetValue(ServerTimeKey, Invariant(_serverTime));
    const std::optional<base::DateTime> parsed = ParseStored(stored);
    // The default handed to GetValue is a well-formed date text too, so a successful parse doesn't
    // prove that a time was stored; HasKey does.
    if (parsed && IsPlausible(*parsed) && LMPlayerPrefs::HasKey(ServerTimeKey)) {
        _serverTime = *parsed;
    } else {
        // A first launch without a server counts on from the device's clock, not from year 1.
        if (LMPlayerPrefs::HasKey(ServerTimeKey)) {
            engine::Debug::LogError("ServerTime.Init - stored \"" + std::string(ServerTimeKey) + "\" \"" + stored +
                                    (parsed ? "\" is outside the years 2000 to 9000" : "\" is no date-time") +
                                    "; using the device's time");
        }
        _serverTime = TruncateMillisecs(base::DateTime::Now());
    }
    _timeDiff = StoredDiff();
    ServerTimeLog("Init - Set server time to: " + Invariant(_serverTime) +
        " Set time diff to: " + std::to_string(static_cast<std::int64_t>(_timeDiff.TotalSeconds())));
    ReCalculateTimeDiffFromServer();
    // A repeated Init must not add the listeners again, or each pause would save more than once.
    if (!_listening) {
        if (gamePausedSignal) {
            gamePausedSignal->AddListener(this, &ServerTime::OnGamePausedOrQuit);
        }
        if (gameQuitSignal) {
            gameQuitSignal->AddListener(this, &ServerTime::OnGamePausedOrQuit);
        }
        _listening = true;
    }
}

void ServerTime::ReCalculateTimeDiffFromServer() {
    if (!routineRunner) {
        return;
    }
    // The running routine is stopped before a new one starts. Two at once would each add a second,
    // and the clock would run at double speed.
    if (_loopRoutine && !_loopRoutine.IsFinished()) {
        routineRunner->StopCoroutine(_loopRoutine);
    }
    _loopRoutine = routineRunner->StartCoroutine(CountRoutine(_lifetime));
}

// The routine can resume after the clock is destroyed, so it holds a weak pointer of its own and
// tests it before reading any member. The second test is needed because the clock may go away
// during the wait; the loop condition tests alive first for the same reason.
engine::Routine ServerTime::CountRoutine(std::weak_ptr<int> alive) {
    constexpr float step = 1.0f;
    while (!alive.expired() && _calculateTimeDiff) {
        co_yield engine::WaitForSeconds{step};
        if (alive.expired()) {
            break;
        }
        _timeDiff += base::TimeSpan::FromSeconds(step);
    }
}

void ServerTime::OnGamePausedOrQuit() {
    // The count is capped at 2147483647 before the cast, since converting a larger double to int
    // is undefined. The cast drops any part of a second.
    const double total = _timeDiff.TotalSeconds();
    const int seconds = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                : static_cast<int>(total);
    ServerTimeLog("OnGamePaused - Saving Server Time " + Invariant(_serverTime) +
        " ,time difference: " + std::to_string(seconds));
    LMPlayerPrefs::SetValue(ServerTimeKey, Invariant(_serverTime));
    LMPlayerPrefs::SetValue(TimeDiff, seconds);
    LMPlayerPrefs::Save();
}

// Both checks come before the first assignment, so a refused text leaves base, difference and
// routine untouched. After "2024-03-05T06:00:00Z" is taken and 90 seconds are counted,
// GetLocalTime gives the local equivalent of 06:01:30 UTC.
bool ServerTime::Set(const std::string& serverTimeText) {
    auto parsed = base::DateTime::ParseResult(serverTimeText);
    if (!parsed.ok()) {
        engine::Debug::LogError("ServerTime.Set: \"" + serverTimeText +
                                "\" is no date-time; the clock stays at " + Invariant(GetLocalTime()));
        return false;
    }
    if (!IsPlausible(AsLocal(parsed.value()))) {
        engine::Debug::LogError("ServerTime.Set: \"" + serverTimeText +
                                "\" is outside the years 2000 to 9000; the clock stays at " +
                                Invariant(GetLocalTime()));
        return false;
    }
    _serverTime = AsLocal(parsed.value());
    // The new server time already holds every second that passed; counting on from the old
    // difference would run the clock ahead by it.
    _timeDiff = base::TimeSpan();
    ReCalculateTimeDiffFromServer();
    ServerTimeLog("ServerTime.Set: serverTime=" + Invariant(_serverTime) + " timeDiff=" + _timeDiff.ToString());
    return true;
}

base::DateTime ServerTime::GetLocalTime() {
    const base::DateTime utc =
        base::AddSaturated(base::AddSaturated(_serverTime.ToUniversalTime(), _timeDiff), _skipTimeForDebug);
    return TruncateMillisecs(utc.ToLocalTime());
}

// Takes off the ticks beyond the last whole second, so 06:00:00.75 becomes 06:00:00. The kind is
// passed on because a time rebuilt from ticks alone would lose whether it is UTC or local.
base::DateTime ServerTime::TruncateMillisecs(const base::DateTime& time) {
    return base::DateTime(time.Ticks() - time.Ticks() % base::TimeSpan::TicksPerSecond, time.Kind());
}

base::DateTime ServerTime::TruncateTime(const base::DateTime& time) {
    return base::AddSaturated(time.Date(), base::TimeSpan::FromHours(12));
}

base::DateTime ServerTime::GetDateStart(const base::DateTime& time) {
    return base::AddSaturated(time.Date(), base::TimeSpan::FromHours(_newDayHour));
}

std::string ServerTime::GetTodayStart() { return FormatServer(GetDateStart(GetLocalTime())); }

bool ServerTime::IsNewDay(const std::string& storedDay) {
    auto parsed = base::DateTime::ParseResult(storedDay);
    if (!parsed.ok()) {
        engine::Debug::LogError("ServerTime.IsNewDay: stored day \"" + storedDay + "\" is no date-time");
        return false;
    }
    const base::DateTime stored = AsLocal(parsed.value());
    const base::DateTime now = GetLocalTime();
    const base::DateTime dayStart = GetDateStart(now);
    // Counts whole 24-hour spans from the stored moment to today's 06:00, rounding down. With 4
    // March 06:00 stored, 5 March 05:59 gives 1 day but hour 5, so no new day yet; at 06:00 the
    // answer turns true. With 3 March 06:00 stored, 5 March 01:00 gives 2 days, which is true at
    // any hour.
    const std::int64_t days = (dayStart - stored).Ticks() / base::TimeSpan::TicksPerDay;
    if (days > 1) {
        return true;
    }
    // The day turns at the new-day hour itself.
    return days == 1 && now.Hour() >= _newDayHour;
}

std::string ServerTime::GetAsServerString() { return FormatServer(GetLocalTime()); }

std::optional<base::DateTime> ServerTime::ToLocal(const std::string& text) {
    auto parsed = base::DateTime::ParseResult(text);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    return TruncateMillisecs(AsLocal(parsed.value()));
}

std::string ServerTime::ToServerString(const base::DateTime& time) {
    // The inverse of GetLocalTime: the difference is taken off the instant.
    return FormatServer(base::AddSaturated(time.ToUniversalTime(), -_timeDiff));
}

void ServerTime::Refresh() {
    std::shared_ptr<ISyncService> sync;
    if (injector) {
        // A lookup that throws is logged and leaves sync null, so it ends in the same early return
        // as a service that isn't bound.
        try {
            sync = injector->TryGetInstance<ISyncService>();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("ServerTime.Refresh: ") + e.what());
        }
    }
    if (!sync) {
        engine::Debug::LogWarning("ServerTime.Refresh: no sync service is bound; the clock counts on");
        return;
    }
    sync->GetServerTime();
}

// Gives the stored base time alone; the seconds saved under TimeDiff are not added.
base::DateTime ServerTime::GetPersistedServerTime() {
    if (!LMPlayerPrefs::HasKey(ServerTimeKey)) {
        return base::DateTime::MinValue;
    }
    return ParseStored(LMPlayerPrefs::GetValue(ServerTimeKey, "")).value_or(base::DateTime::MinValue);
}

} // namespace fw
