#pragma once
// The framework's clock: the last time the framework server reported plus a running difference
// that a routine grows by one second per second of engine time, so the game's "now" follows the
// server and not the device. Date-times are held in the device's local time zone; the server's
// texts are ISO 8601 UTC ("2024-03-05T06:00:00Z"). A game day starts at 06:00. The state survives
// launches in the preferences "ServerTime" (the invariant "MM/dd/yyyy HH:mm:ss" text) and
// "ServerTime_TimeDiff" (whole seconds), written on pause and quit. Also the debug panel's clock.
// A cross-context singleton of the main context; main thread only.
#include "framework/core/debug/DebugHooks.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/services/IServerTime.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/InjectionBinder.h"

#include <memory>
#include <optional>
#include <string>

namespace fw {

class ServerTime : public IServerTime, public IDebugTimeSkip {
    HF_INJECTABLE(ServerTime);

public:
    static constexpr const char* Tag = "ServerTime";
    static constexpr const char* TimeDiff = "ServerTime_TimeDiff";
    static constexpr const char* ServerTimeKey = "ServerTime";

    HF_INJECT(std::shared_ptr<IRoutineRunner>, routineRunner);
    // The sync service is looked up when a refresh is asked for: it injects this clock itself.
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injector);
    HF_INJECT(std::shared_ptr<GamePausedSignal>, gamePausedSignal);
    HF_INJECT(std::shared_ptr<GameQuitSignal>, gameQuitSignal);

    ServerTime() = default;
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;
    ~ServerTime() override;

    // Loads the stored clock (the device's local time when none is stored, it is unreadable or it
    // lies outside the years 2000 to 9000), starts counting and saves on pause and quit.
    void Init();
    HF_POST_CONSTRUCT(Init);

    // Restarts the counting routine; the difference keeps its value.
    void ReCalculateTimeDiffFromServer();
    // Writes both preferences and saves them.
    void OnGamePausedOrQuit();
    // Takes a new server time ("2024-03-05T06:00:00Z") and counts on from it, the difference reset;
    // an earlier time than the clock's is taken too. A text that is no date-time, or one outside the
    // years 2000 to 9000, is logged and leaves the clock as it was; answers whether taken.
    bool Set(const std::string& serverTimeText);

    // Now on the game's clock: server time + difference + debug skip, whole seconds, local time. The
    // spans are added to the instant (a daylight-saving change in between moves nothing) and the
    // result is held at the calendar's ends; this and every reader below never throw.
    base::DateTime GetLocalTime() override;
    static base::DateTime TruncateMillisecs(const base::DateTime& time);
    // The date of the time at 12:00:00.
    static base::DateTime TruncateTime(const base::DateTime& time);
    // The date of the time at the new-day hour (06:00:00).
    base::DateTime GetDateStart(const base::DateTime& time) override;
    // The start of the current game day as a server text.
    std::string GetTodayStart();
    // Whether a new game day has begun since the stored day (a date-time text); false when the
    // text is unreadable.
    bool IsNewDay(const std::string& storedDay);
    // Now on the game's clock as a server text.
    std::string GetAsServerString();
    // A server text as a local date-time without the fraction of a second; none when unreadable.
    std::optional<base::DateTime> ToLocal(const std::string& text) override;
    base::DateTime ToLocal(const base::DateTime& time) { return TruncateMillisecs(time); }
    // The server text of the server time matching a game time (the difference taken off).
    std::string ToServerString(const base::DateTime& time) override;
    // Asks the sync service for a fresh server time; its answer calls Set.
    void Refresh() override;
    // The server time stored by the last pause or quit; MinValue when none or unreadable.
    base::DateTime GetPersistedServerTime() override;

    base::TimeSpan SkipTimeForDebug() const { return _skipTimeForDebug; }
    void set_SkipTimeForDebug(base::TimeSpan span) { _skipTimeForDebug = span; }
    // The debug panel's skip: moves the game's clock on by the span at once.
    void SkipTimeForDebug(base::TimeSpan span) override { _skipTimeForDebug += span; }

    base::DateTime serverTime() const { return _serverTime; }
    base::TimeSpan timeDiff() const { return _timeDiff; }

    // The invariant text stored under "ServerTime"; none when the text is unreadable.
    static std::optional<base::DateTime> ParseStored(const std::string& text);
    // A local date-time as the server's UTC text, a fraction of a second kept.
    static std::string FormatServer(const base::DateTime& local);

private:
    engine::Routine CountRoutine(std::weak_ptr<int> alive);

    base::DateTime _serverTime = base::DateTime::MinValue;
    base::TimeSpan _timeDiff;
    int _newDayHour = 6;
    bool _calculateTimeDiff = true;
    base::TimeSpan _skipTimeForDebug;
    engine::Coroutine _loopRoutine;
    // The counting routine checks this before touching the clock.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    bool _listening = false;
};

} // namespace fw
