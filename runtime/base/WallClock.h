#pragma once
// The wall clock: where DateTime::Now, UtcNow and Today get the time of day. Nothing else in the
// program reads the system time, so a test that installs a ManualWallClock controls every date the
// game sees. The clock is process-wide: WallClock::Set installs one (shared with the caller),
// null restores the system clock. Reading and replacing it are thread-safe.

#include <atomic>
#include <cstdint>
#include <memory>

namespace base {

class DateTime;
class TimeSpan;

// The current UTC time as DateTime ticks (100 ns units since 0001-01-01 00:00:00).
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
};

class SystemWallClock : public IWallClock {
public:
    std::int64_t UtcNowTicks() const override;
};

// A clock that moves only when told; starts at the given UTC ticks (default 2020-01-01 00:00:00).
class ManualWallClock : public IWallClock {
public:
    static constexpr std::int64_t kDefaultStartTicks = 637134336000000000; // 2020-01-01 UTC
    explicit ManualWallClock(std::int64_t utcTicks = kDefaultStartTicks) : ticks_(utcTicks) {}

    std::int64_t UtcNowTicks() const override;
    void SetUtcNowTicks(std::int64_t utcTicks);
    void AdvanceTicks(std::int64_t ticks);
    // A Utc time is taken as is; Local and Unspecified are read as local time.
    void Set(const DateTime& time);
    void Advance(const TimeSpan& span);

private:
    std::atomic<std::int64_t> ticks_; // read from any thread
};

class WallClock {
public:
    // The installed clock; never null.
    static std::shared_ptr<IWallClock> Current();
    static std::int64_t UtcNowTicks();
    // Installs a clock; null restores the system clock.
    static void Set(std::shared_ptr<IWallClock> clock);
};

// Installs a clock for a scope and restores the previous one after (tests).
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<IWallClock> clock) : previous_(WallClock::Current()) {
        WallClock::Set(std::move(clock));
    }
    ~ScopedWallClock() { WallClock::Set(previous_); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<IWallClock> previous_;
};

} // namespace base
