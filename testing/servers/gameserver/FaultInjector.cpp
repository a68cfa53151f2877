/*
 * Keeps separate lists of pending faults for delays, failures, drops and socket requests, and
 * matches each incoming call against them in the order they were added. The test side appends
 * faults; the server side asks TakeDrop, OnRequest or OnSocketRequest, which consume them through
 * Take and update the call counts. A call should go to OnRequest only after TakeDrop has declined
 * it, or it is counted twice. One mutex guards all of this state, and Wait releases it while it
 * sleeps.
 */
#include "testing/servers/gameserver/FaultInjector.h"

namespace gameserver::local {

FaultInjector::Route FaultInjector::ParseRoute(const std::string& route) {
    Route r;
    auto space = route.find(' ');
    r.path = space == std::string::npos ? route : route.substr(space + 1);
    if (space != std::string::npos) {
        r.method = route.substr(0, space);
    }
    if (!r.path.empty() && r.path.back() == '*') {
        r.prefix = true;
        r.path.pop_back();
    }
    return r;
}

bool FaultInjector::Route::Matches(const std::string& m, const std::string& p) const {
    if (!method.empty() && method != m) {
        return false;
    }
    // When p is shorter than the prefix, compare looks at what there is and reports a difference,
    // so no length check is needed.
    return prefix ? p.compare(0, path.size(), path) == 0 : p == path;
}

// Finds the first fault that applies, copies it to hit and uses up one of its turns. Callers must
// hold mutex_. On false, hit is left untouched.
bool FaultInjector::Take(std::vector<Fault>& faults, const std::string& method, const std::string& path,
                         Fault* hit) {
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (!it->route.Matches(method, path)) {
            continue;
        }
        // A fault still letting calls through does not end the search, so a later one may take
        // this call. The search does stop at a hit, so faults behind it do not count the call
        // towards their skip.
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        *hit = *it;
        // A negative count is never decremented and lasts until Clear. Erasing ends the use of the
        // iterator, which is why the copy is made first.
        if (it->remaining > 0 && --it->remaining == 0) {
            faults.erase(it);
        }
        return true;
    }
    return false;
}

void FaultInjector::DelayRoute(const std::string& route, std::chrono::milliseconds delay, int times) {
    std::lock_guard lock(mutex_);
    // Zero is ignored, while a negative value is stored as it is and means forever.
    if (times != 0) {
        delays_.push_back({ParseRoute(route), times, delay, 0, 0});
    }
}

void FaultInjector::FailNext(const std::string& route, int httpStatus, int count) {
    std::lock_guard lock(mutex_);
    if (count > 0) {
        failures_.push_back({ParseRoute(route), count, std::chrono::milliseconds(0), httpStatus, 0});
    }
}

void FaultInjector::FailAfter(const std::string& route, int passing, int httpStatus, int count) {
    std::lock_guard lock(mutex_);
    if (count > 0) {
        // With passing 2 and count 1, two matching calls lower skip to 0 and the third gets the
        // status.
        failures_.push_back({ParseRoute(route), count, std::chrono::milliseconds(0), httpStatus, passing});
    }
}

void FaultInjector::DropNext(const std::string& route, int count) {
    std::lock_guard lock(mutex_);
    if (count > 0) {
        drops_.push_back({ParseRoute(route), count, std::chrono::milliseconds(0), 0, 0});
    }
}

namespace {

constexpr const char* kSocketMethod = "WS";

// A plain kind gives "WS status_follow". The kind "*" gives "WS *", which parses to an empty
// prefix and so matches every socket request.
std::string SocketRoute(const std::string& kind) {
    return std::string(kSocketMethod) + " " + (kind == "*" ? "" : kind) + (kind == "*" ? "*" : "");
}

} // namespace

void FaultInjector::SwallowSocketRequest(const std::string& kind, int count) {
    std::lock_guard lock(mutex_);
    if (count > 0) {
        socketFaults_.push_back({ParseRoute(SocketRoute(kind)), count, std::chrono::milliseconds(0),
                                 int(SocketRequestFault::Swallow), 0});
    }
}

void FaultInjector::CutSocketOnRequest(const std::string& kind, int count) {
    std::lock_guard lock(mutex_);
    if (count > 0) {
        // The fault kind travels in the status field as an int, and OnSocketRequest casts it back.
        socketFaults_.push_back({ParseRoute(SocketRoute(kind)), count, std::chrono::milliseconds(0),
                                 int(SocketRequestFault::Cut), 0});
    }
}

FaultInjector::SocketRequestFault FaultInjector::OnSocketRequest(const std::string& kind) {
    std::lock_guard lock(mutex_);
    ++calls_[{kSocketMethod, kind}];
    Fault hit;
    if (!Take(socketFaults_, kSocketMethod, kind, &hit)) {
        return SocketRequestFault::None;
    }
    return SocketRequestFault(hit.status);
}

void FaultInjector::FailNextAccepts(int count) {
    std::lock_guard lock(mutex_);
    // Sets the number outright, so a second call replaces what was left instead of adding to it.
    acceptFailures_ = count;
}

bool FaultInjector::TakeAcceptFailure() {
    std::lock_guard lock(mutex_);
    if (acceptFailures_ <= 0) {
        return false;
    }
    --acceptFailures_;
    return true;
}

void FaultInjector::Clear() {
    std::lock_guard lock(mutex_);
    // Call counts and the shutdown flag survive, so a test can clear its faults and still read
    // CallCount.
    delays_.clear();
    failures_.clear();
    drops_.clear();
    socketFaults_.clear();
    acceptFailures_ = 0;
}

int FaultInjector::CallCount(const std::string& route) const {
    Route r = ParseRoute(route);
    std::lock_guard lock(mutex_);
    int n = 0;
    // Sums over all recorded calls that match, so a route without a method adds up its methods,
    // and "*" alone also includes the socket requests.
    for (const auto& [call, count] : calls_) {
        n += r.Matches(call.first, call.second) ? count : 0;
    }
    return n;
}

bool FaultInjector::TakeDrop(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    Fault hit;
    if (!Take(drops_, method, path, &hit)) {
        return false;
    }
    // Counted only on a hit, since a call that is not dropped is counted by OnRequest.
    ++calls_[{method, path}];
    return true;
}

FaultInjector::Decision FaultInjector::OnRequest(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    ++calls_[{method, path}];
    Decision d;
    Fault hit;
    // Delays and failures are separate lists, so one call can use up a turn of each and be both
    // late and failed.
    if (Take(delays_, method, path, &hit)) {
        d.delay = hit.delay;
    }
    if (Take(failures_, method, path, &hit)) {
        d.failStatus = hit.status;
    }
    return d;
}

void FaultInjector::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wake-ups and returns at once if Shutdown came first.
    // The flag is never reset, so later waits do not sleep either.
    wake_.wait_for(lock, delay, [&] { return shutdown_; });
}

void FaultInjector::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    wake_.notify_all();
}

} // namespace gameserver::local
