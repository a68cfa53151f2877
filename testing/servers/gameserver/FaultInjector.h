#pragma once
// FaultInjector: the faults a test asks the local game server to show — a delay on a route, a
// given HTTP status for the next N calls of a route, the next N connections to a route dropped
// without an answer — and a count of the calls each route received. Socket upgrades are the route
// "GET /ws" (delays do not apply to them). Routes are written
// "METHOD /path" or "/path" (any method); a path ending in '*' matches every path it begins.
// Requests on an open realtime socket are counted as the route "WS <kind>" ("WS status_follow",
// "WS status_update", ...), and can be swallowed (no answer, no effect) or cut (the connection ends
// mid-request, without a close frame) by their kind; a kind "*" matches every request.
// Owned by the LocalGameServer; safe to call from any thread.

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gameserver::local {

class FaultInjector {
public:
    // Every matching call waits this long before it is handled; `times` < 0 means every call.
    void DelayRoute(const std::string& route, std::chrono::milliseconds delay, int times = -1);
    // The next `count` matching calls answer `httpStatus` with an error body.
    void FailNext(const std::string& route, int httpStatus, int count = 1);
    // As FailNext, once `passing` more matching calls have been answered normally.
    void FailAfter(const std::string& route, int passing, int httpStatus, int count = 1);
    // The next `count` matching requests lose their connection before any answer.
    void DropNext(const std::string& route, int count = 1);
    // The next `count` socket requests of this kind are read and then ignored: nothing answers them.
    void SwallowSocketRequest(const std::string& kind, int count = 1);
    // The next `count` socket requests of this kind end their connection before any answer.
    void CutSocketOnRequest(const std::string& kind, int count = 1);
    // The next `count` accepted connections fail as an accept does when the process is out of
    // descriptors: closed at once, and accepting pauses briefly before it goes on.
    void FailNextAccepts(int count = 1);
    void Clear();

    // Calls of this route received so far (answered, failed or dropped alike).
    int CallCount(const std::string& route) const;

    // --- used by the server
    struct Decision {
        std::chrono::milliseconds delay{0};
        std::optional<int> failStatus;
    };
    // Whether to drop this request's connection; a dropped call is counted here.
    bool TakeDrop(const std::string& method, const std::string& path);
    // Counts a call that reaches the handlers and consumes the faults it triggers.
    Decision OnRequest(const std::string& method, const std::string& path);
    enum class SocketRequestFault { None, Swallow, Cut };
    // Whether this accepted connection is to fail (consumes one FailNextAccepts).
    bool TakeAcceptFailure();
    // Counts a socket request and consumes the fault it triggers.
    SocketRequestFault OnSocketRequest(const std::string& kind);
    // Waits `delay`, or less if Shutdown is called meanwhile.
    void Wait(std::chrono::milliseconds delay);
    void Shutdown();

private:
    struct Route {
        std::string method; // empty: any
        std::string path;
        bool prefix = false;
        bool Matches(const std::string& method, const std::string& path) const;
    };
    struct Fault {
        Route route;
        int remaining; // < 0: forever
        std::chrono::milliseconds delay{0};
        int status = 0;
        int skip = 0; // matching calls still to let through before this fault applies
    };
    static Route ParseRoute(const std::string& route);
    static bool Take(std::vector<Fault>& faults, const std::string& method, const std::string& path,
                     Fault* hit);

    mutable std::mutex mutex_; // guards everything below
    std::condition_variable wake_;
    bool shutdown_ = false;
    std::vector<Fault> delays_;
    std::vector<Fault> failures_;
    std::vector<Fault> drops_;
    int acceptFailures_ = 0;
    std::vector<Fault> socketFaults_;                          // status: a SocketRequestFault
    std::map<std::pair<std::string, std::string>, int> calls_; // (method, path) -> calls
};

} // namespace gameserver::local
