/*
 * Finds a server's accepted sockets by scanning the process's own descriptors, and shuts down
 * those that break a limit. A watchdog thread repeats the scan and matches each socket to an entry
 * keyed by peer address and port. The server's handlers mark the same entries as busy or waiting,
 * so both sides share them under one mutex. Nothing is watched until Watch gives the port, and
 * Stop ends the thread for good.
 */
#include "testing/http/ConnectionGuard.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace hftest {

namespace {

// Gives the numeric address and the port in host byte order. The text becomes part of the key, so
// it has to agree with the peer string the handlers pass. Any other address family returns false.
bool Endpoint(const sockaddr_storage& address, std::string& host, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    } else {
        return false;
    }
    host = text;
    return true;
}

// The process's open descriptors.
std::vector<int> OpenDescriptors() {
    std::vector<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) {
        return fds;
    }
    // The listing's own descriptor shows up in it too, and is gone once the directory is closed.
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        // atoi turns "." and ".." into 0, which would pass for descriptor 0.
        if (entry->d_name[0] != '.' && fd != own) {
            fds.push_back(fd);
        }
    }
    ::closedir(dir);
    return fds;
}

constexpr std::chrono::milliseconds kSweepEvery{200};

} // namespace

// At least 2 workers are assumed because Sweep subtracts 2 from this unsigned number; 1 would wrap
// to a huge value.
ConnectionGuard::ConnectionGuard(std::chrono::milliseconds requestDeadline, std::size_t connectionsPerClient,
                                 std::size_t workers)
    : deadline_(requestDeadline), perClient_(connectionsPerClient),
      workers_(std::max<std::size_t>(workers, 2)) {}

ConnectionGuard::~ConnectionGuard() {
    Stop();
}

void ConnectionGuard::Watch(int localPort) {
    std::lock_guard lock(mutex_);
    localPort_ = localPort;
    // A second call only changes the port, and after Stop no new thread starts.
    if (!thread_.joinable() && !stopping_) {
        thread_ = std::thread([this] { Run(); });
    }
}

void ConnectionGuard::Stop() {
    {
        // Set under the mutex, so the watchdog cannot miss it between testing the flag and falling
        // asleep. The join below runs unlocked, since Run needs the mutex to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void ConnectionGuard::HandlerStarted(const std::string& peer, int peerPort) {
    std::lock_guard lock(mutex_);
    // A request can be answered before any sweep saw its connection; the entry made here has fd -1
    // until one does.
    Seen& seen = seen_[{peer, peerPort}];
    seen.inHandler = true;
    seen.since = Clock::now();
}

void ConnectionGuard::HandlerEnded(const std::string& peer, int peerPort) {
    std::lock_guard lock(mutex_);
    if (auto it = seen_.find({peer, peerPort}); it != seen_.end()) {
        it->second.inHandler = false;
        it->second.since = Clock::now();
    }
}

std::size_t ConnectionGuard::DeadlineClosings() const {
    std::lock_guard lock(mutex_);
    return deadlineClosings_;
}

std::size_t ConnectionGuard::CapClosings() const {
    std::lock_guard lock(mutex_);
    return capClosings_;
}

std::size_t ConnectionGuard::WaitingClosings() const {
    std::lock_guard lock(mutex_);
    return waitingClosings_;
}

void ConnectionGuard::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Sweep takes the mutex itself, and it is not recursive.
        lock.unlock();
        Sweep();
        lock.lock();
        wake_.wait_for(lock, kSweepEvery, [this] { return stopping_; });
    }
}

void ConnectionGuard::Sweep() {
    // The server's accepted sockets now: local port the server's, a peer at the other end.
    std::map<Key, int> open;
    int localPort = -1;
    {
        std::lock_guard lock(mutex_);
        localPort = localPort_;
    }
    for (const int fd : OpenDescriptors()) {
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        std::string host;
        int port = -1;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            !Endpoint(local, host, port) || port != localPort) {
            continue;
        }
        sockaddr_storage peer{};
        length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            !Endpoint(peer, host, port)) {
            continue; // the listening socket
        }
        open[{host, port}] = fd;
    }
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(mutex_);
    // Forgetting closed connections gives a later one from the same peer port a fresh clock. An
    // entry still in a handler stays for HandlerEnded to find.
    for (auto it = seen_.begin(); it != seen_.end();) {
        it = open.count(it->first) == 0 && !it->second.inHandler ? seen_.erase(it) : std::next(it);
    }
    std::map<std::string, std::vector<std::pair<Clock::time_point, Key>>> byClient;
    for (const auto& [key, fd] : open) {
        auto [it, added] = seen_.try_emplace(key);
        if (added) {
            it->second.since = now;
        }
        it->second.fd = fd;
        if (!it->second.shut) {
            byClient[key.first].emplace_back(it->second.since, key);
        }
    }
    // shutdown leaves the descriptor open for httplib to close. The flag keeps later sweeps from
    // counting the connection twice.
    const auto shut = [](Seen& seen) {
        // The blocked read returns and httplib ends the connection.
        ::shutdown(seen.fd, SHUT_RDWR);
        seen.shut = true;
    };
    for (auto& [client, connections] : byClient) {
        // Longest waiting first, so the places from the cap on are the newest: with a cap of 3 and
        // 5 connections, places 3 and 4 go. One being answered takes up a place but is not shut.
        std::sort(connections.begin(), connections.end());
        for (std::size_t i = perClient_; i < connections.size(); ++i) {
            Seen& seen = seen_[connections[i].second];
            if (!seen.inHandler) {
                shut(seen);
                ++capClosings_;
            }
        }
    }
    for (auto& [key, seen] : seen_) {
        if (!seen.shut && !seen.inHandler && seen.fd >= 0 && open.count(key) != 0 &&
            now - seen.since > deadline_) {
            shut(seen);
            ++deadlineClosings_;
        }
    }
    // The pool serves connections in the order they came, so the longest waiting ones are those
    // holding workers: shutting them lets the workers go on to the connections behind them, a
    // newcomer's whole request among them. Left waiting are the pool less two, so that one more
    // arriving before the next look still finds a worker.
    std::vector<std::pair<Clock::time_point, Key>> waiting;
    for (const auto& entry : open) {
        const Seen& seen = seen_[entry.first];
        if (!seen.shut && !seen.inHandler) {
            waiting.emplace_back(seen.since, entry.first);
        }
    }
    // With 8 workers, 6 waiting connections are left alone; at 7 the test holds, over is 7 - 6 =
    // 1, and the longest waiting one is shut.
    if (waiting.size() + 1 >= workers_) {
        std::sort(waiting.begin(), waiting.end());
        const std::size_t over = waiting.size() - (workers_ - 2);
        for (std::size_t i = 0; i < over; ++i) {
            shut(seen_[waiting[i].second]);
            ++waitingClosings_;
        }
    }
}

} // namespace hftest
