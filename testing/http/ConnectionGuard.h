#pragma once
// Bounds what one slow or greedy client can hold of a loopback HTTP server: every request must
// arrive whole within a deadline (httplib's own read time-out starts again at every byte, so a
// body trickled a byte at a time would hold a worker for good), and one client address keeps at
// most a number of connections open at once. A watchdog thread looks over the server's accepted
// sockets (those whose local port is the server's) a few times a second and shuts down the ones
// past their deadline and the newest ones over the cap. Owned by the server it guards.

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace hftest {

class ConnectionGuard {
public:
    ConnectionGuard(std::chrono::milliseconds requestDeadline, std::size_t connectionsPerClient);
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // Starts watching the connections accepted on this local port; stops when the guard goes.
    void Watch(int localPort);
    void Stop();

    // A handler's own time does not count: the connection's clock stops while its request is
    // being answered, and starts anew for the answer's writing and the connection's next request.
    void HandlerStarted(const std::string& peer, int peerPort);
    void HandlerEnded(const std::string& peer, int peerPort);

    // Connections shut down for their deadline, and over the per-client cap, so far.
    std::size_t DeadlineClosings() const;
    std::size_t CapClosings() const;

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<std::string, int>; // peer address, peer port
    struct Seen {
        int fd = -1;
        Clock::time_point since;
        bool inHandler = false;
        bool shut = false;
    };
    void Run();
    void Sweep();

    const std::chrono::milliseconds deadline_;
    const std::size_t perClient_;
    mutable std::mutex mutex_; // guards everything below
    std::condition_variable wake_;
    std::map<Key, Seen> seen_;
    int localPort_ = -1;
    std::size_t deadlineClosings_ = 0;
    std::size_t capClosings_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace hftest
