#pragma once
// Bounds what one slow or greedy client can hold of a loopback HTTP server: every request must
// arrive whole within a deadline (httplib's own read time-out starts again at every byte, so a
// body trickled a byte at a time would hold a worker for good), one client address keeps at most
// a number of connections open at once, and a worker of the server's pool stays free for a request
// that arrives whole: once the connections still waiting for a whole request reach the pool less
// one, the ones that have waited longest are shut (on loopback every client, the game too, shares
// one address, so no cap per address can keep a worker free). A watchdog thread looks over the
// server's accepted sockets (those whose local port is the server's) a few times a second and
// shuts down the ones past their deadline, the newest ones over the cap and the longest waiting
// ones over the pool. Owned by the server it guards.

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
    // workers: the size of the server's pool of worker threads, which serve accepted connections
    // first come, first served.
    ConnectionGuard(std::chrono::milliseconds requestDeadline, std::size_t connectionsPerClient,
                    std::size_t workers);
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

    // Connections shut down for their deadline, over the per-client cap, and to keep a worker
    // free, so far.
    std::size_t DeadlineClosings() const;
    std::size_t CapClosings() const;
    std::size_t WaitingClosings() const;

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
    const std::size_t workers_;
    mutable std::mutex mutex_; // guards everything below
    std::condition_variable wake_;
    std::map<Key, Seen> seen_;
    int localPort_ = -1;
    std::size_t deadlineClosings_ = 0;
    std::size_t capClosings_ = 0;
    std::size_t waitingClosings_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace hftest
