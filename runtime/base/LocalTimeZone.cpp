/*
 * Keeps one process-wide time zone and answers offset and daylight saving questions about tick
 * counts. The zone is found on first use by CurrentZone, or set by Set and ResetToMachine, and
 * lives in a single ZoneState guarded by its mutex. The offset methods take the zone pointer from
 * CurrentZone, convert ticks to whole seconds since the Unix epoch and ask the date library; a
 * null pointer means UTC and gives offset 0 without touching the zone database.
 */
#include "runtime/base/LocalTimeZone.h"

#include "runtime/engine/core/Debug.h"

#include <date/tz.h>

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace base {

namespace {

// Subtracting this moves a tick count onto the Unix epoch, from which the date library counts.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
constexpr std::int64_t kTicksPerSecond = 10000000;

struct ZoneState {
    std::mutex mutex;
    bool initialised = false;
    const date::time_zone* zone = nullptr; // null means UTC; zones live as long as the tz database
    std::string name = "UTC";
};

// Built on first call, so code that runs during static initialisation can already use it.
ZoneState& State() {
    static ZoneState state;
    return state;
}

// Rounds towards minus infinity, where plain division rounds towards zero. One tick before the
// epoch is in second -1, not second 0.
std::int64_t ZoneFloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

const date::time_zone* Locate(std::string_view name, std::string* error) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
        return nullptr;
    }
}

// The zones whose rules are plain UTC all year. A machine set to one of them needs no rules: finding
// any zone by name first lists the whole tz database, a walk over some six hundred files.
bool IsPlainUtcZone(std::string_view name) {
    for (const char* utc : {"UTC", "Etc/UTC", "UCT", "Etc/UCT", "Universal", "Etc/Universal", "Zulu", "Etc/Zulu"}) {
        if (name == utc) {
            return true;
        }
    }
    return false;
}

// The zone name /etc/localtime links to, as the date library reads it ("Etc/UTC" from
// ".../zoneinfo/Etc/UTC"), when the link leads straight to a zone file; empty otherwise (the date
// library then decides).
std::string LinkedMachineZone() {
    constexpr const char* kLocaltime = "/etc/localtime";
    char target[PATH_MAX + 1] = {};
    // The buffer is zeroed and one longer than the limit passed, so the text stays terminated
    // although readlink adds no terminator.
    const ssize_t n = ::readlink(kLocaltime, target, PATH_MAX);
    if (n <= 0) {
        return {};
    }
    char resolved[PATH_MAX + 1] = {};
    // A relative link or a chain of links resolves to a different path than its own text and is
    // left to the date library.
    if (::realpath(kLocaltime, resolved) == nullptr || std::strcmp(resolved, target) != 0) {
        return {};
    }
    const std::string_view path(target, static_cast<std::size_t>(n));
    const std::size_t at = path.rfind("/zoneinfo/");
    // 10 is the length of "/zoneinfo/".
    return at == std::string_view::npos ? std::string() : std::string(path.substr(at + 10));
}

// Caller holds the state's lock.
void InitMachineZone(ZoneState& s) {
    // The UTC defaults go in first, so they hold if every lookup below fails. Being marked
    // initialised even then keeps CurrentZone from trying, and logging, again at each call.
    s.initialised = true;
    s.zone = nullptr;
    s.name = "UTC";
    std::string error;
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view name = tz;
        // TZ may carry a leading colon, as in ":Europe/Berlin", which is not part of the zone's
        // name.
        if (name.front() == ':') {
            name.remove_prefix(1);
        }
        if (IsPlainUtcZone(name)) {
            s.name = std::string(name);
            return;
        }
        // A TZ value that names no zone is not an error here: control falls through to the
        // machine's link.
        if (const date::time_zone* z = Locate(name, &error)) {
            s.zone = z;
            s.name = std::string(z->name());
            return;
        }
    }
    if (const std::string linked = LinkedMachineZone(); IsPlainUtcZone(linked)) {
        s.name = linked;
        return;
    }
    try {
        const date::time_zone* z = date::current_zone();
        s.zone = z;
        s.name = std::string(z->name());
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("LocalTimeZone: the machine's time zone is unavailable (") +
                                  e.what() + "); local time is UTC");
    }
}

// Returns the pointer after the lock is released, which works because zones outlive any change of
// the state.
const date::time_zone* CurrentZone() {
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.initialised) {
        InitMachineZone(s);
    }
    return s.zone;
}

bool IsUtcName(std::string_view name) {
    return name == "UTC" || name == "Etc/UTC" || name == "Z";
}

} // namespace

Result<void> LocalTimeZone::Set(std::string_view name) {
    std::string error;
    // The lookup runs before the lock is taken, and a failure returns before the state is touched,
    // so the old zone stays in force.
    const date::time_zone* z = Locate(name, &error);
    // The UTC names are accepted even when the database cannot supply them; the zone is then null
    // and the name "UTC".
    if (z == nullptr && !IsUtcName(name)) {
        return Fail("LocalTimeZone: unknown time zone \"" + std::string(name) + "\" (" + error + ")");
    }
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    s.initialised = true;
    s.zone = z;
    s.name = z != nullptr ? std::string(z->name()) : std::string("UTC");
    return {};
}

void LocalTimeZone::ResetToMachine() {
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    InitMachineZone(s);
}

std::string LocalTimeZone::Name() {
    // Called only to make sure the zone is initialised. It must finish before the lock below,
    // since the mutex is not recursive.
    CurrentZone();
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    return s.name;
}

std::int64_t LocalTimeZone::OffsetAtUtc(std::int64_t utcTicks) {
    const date::time_zone* z = CurrentZone();
    if (z == nullptr) {
        return 0;
    }
    date::sys_seconds at{std::chrono::seconds{ZoneFloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond)}};
    return z->get_info(at).offset.count() * kTicksPerSecond;
}

std::int64_t LocalTimeZone::OffsetAtLocal(std::int64_t localTicks) {
    const date::time_zone* z = CurrentZone();
    if (z == nullptr) {
        return 0;
    }
    date::local_seconds at{std::chrono::seconds{ZoneFloorDiv(localTicks - kUnixEpochTicks, kTicksPerSecond)}};
    date::local_info info = z->get_info(at);
    switch (info.result) {
    // In a gap, first is the period before the change: 02:30 on Berlin's spring change day gets +1
    // hour.
    case date::local_info::unique:
    case date::local_info::nonexistent: // the offset in force before the gap: the standard one
        return info.first.offset.count() * kTicksPerSecond;
    case date::local_info::ambiguous:
        // Of the two periods, the one without daylight saving wins: for Berlin's autumn change,
        // first is +2 hours with save 1 hour, so second, +1 hour, is taken.
        return (info.first.save == std::chrono::minutes{0} ? info.first : info.second).offset.count() *
               kTicksPerSecond;
    }
    return info.first.offset.count() * kTicksPerSecond;
}

bool LocalTimeZone::IsDaylightSavingTimeAtUtc(std::int64_t utcTicks) {
    const date::time_zone* z = CurrentZone();
    if (z == nullptr) {
        return false;
    }
    date::sys_seconds at{std::chrono::seconds{ZoneFloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond)}};
    return z->get_info(at).save != std::chrono::minutes{0};
}

// The old name is read before Set replaces it. If Set fails, the constructor throws, the
// destructor does not run, and the zone is still the old one.
ScopedLocalTimeZone::ScopedLocalTimeZone(std::string_view name) : previous_(LocalTimeZone::Name()) {
    Result<void> r = LocalTimeZone::Set(name);
    if (!r.ok()) {
        throw std::invalid_argument(r.error());
    }
}

ScopedLocalTimeZone::~ScopedLocalTimeZone() {
    (void)LocalTimeZone::Set(previous_);
}

} // namespace base
