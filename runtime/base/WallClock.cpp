/*
 * Keeps one process-wide clock behind a mutex and reads the time of day from it as UTC ticks. A
 * reader copies the shared pointer under the lock and asks the clock after releasing it, so a
 * clock replaced meanwhile lives until that reader is done. The manual clock holds its ticks in an
 * atomic and can be moved while other threads read it.
 */
#include "runtime/base/WallClock.h"

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

#include <chrono>
#include <mutex>

namespace base {

namespace {

// DateTime ticks of 1970-01-01 00:00:00 UTC.
constexpr std::int64_t kWallClockUnixEpochTicks = 621355968000000000;

std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so a clock is there even for code that runs during static initialization.
std::shared_ptr<IWallClock>& InstalledClock() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

} // namespace

std::int64_t SystemWallClock::UtcNowTicks() const {
    using namespace std::chrono;
    // The cast truncates to whole 100 ns ticks; one second after the Unix epoch counts 10000000.
    auto since = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
        system_clock::now().time_since_epoch());
    return kWallClockUnixEpochTicks + since.count();
}

std::int64_t ManualWallClock::UtcNowTicks() const {
    return ticks_.load();
}
void ManualWallClock::SetUtcNowTicks(std::int64_t utcTicks) {
    ticks_.store(utcTicks);
}
void ManualWallClock::AdvanceTicks(std::int64_t ticks) {
    ticks_.fetch_add(ticks);
}
void ManualWallClock::Set(const DateTime& time) {
    // ToUniversalTime keeps a Utc time and reads Local and Unspecified ones as local time.
    ticks_.store(time.ToUniversalTime().Ticks());
}
void ManualWallClock::Advance(const TimeSpan& span) {
    ticks_.fetch_add(span.Ticks());
}

std::shared_ptr<IWallClock> WallClock::Current() {
    std::lock_guard lock(ClockMutex());
    return InstalledClock();
}

std::int64_t WallClock::UtcNowTicks() {
    return Current()->UtcNowTicks();
}

void WallClock::Set(std::shared_ptr<IWallClock> clock) {
    std::lock_guard lock(ClockMutex());
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

} // namespace base
