/*
 * Measures how long an address takes to accept a TCP connection and publishes the answer through a
 * small shared state. The constructor starts either the installed probe or a detached thread
 * running TcpConnectMilliseconds. Both report through the same completion, which writes the state
 * that isDone and time poll.
 */
#include "runtime/engine/web/Ping.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

// Owned by the Ping and written by the completion, possibly on another thread, hence the atomics.
struct Ping::State {
    std::atomic<bool> done{false};
    std::atomic<int> time{-1};
};

namespace {

std::mutex& ProbeMutex() {
    static std::mutex mutex;
    return mutex;
}

Ping::Probe& CustomProbe() {
    static Ping::Probe probe;
    return probe;
}

// "host:port" or "host" (port 443); "[v6]:port" for IPv6 literals.
void SplitAddress(const std::string& address, std::string& host, std::string& port) {
    host = address;
    port = "443";
    if (!address.empty() && address.front() == '[') {
        const std::size_t close = address.find(']');
        if (close != std::string::npos) {
            host = address.substr(1, close - 1);
            // For "[::1]:80" the bracket closes at index 4 and 6 < 8, so the port is "80".
            // "[::1]:" has nothing after the colon (6 < 6 fails) and keeps 443.
            if (close + 2 < address.size() && address[close + 1] == ':') {
                port = address.substr(close + 2);
            }
        }
        return;
    }
    const std::size_t colon = address.rfind(':');
    // Splits only when there is exactly one colon. A bare IPv6 literal such as "fe80::1" has
    // several and stays whole as the host.
    if (colon != std::string::npos && address.find(':') == colon) {
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    }
}

// Milliseconds to connect to one of the address's endpoints, or -1.
int TcpConnectMilliseconds(const std::string& address) {
    std::string host;
    std::string port;
    SplitAddress(address, host, port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The clock starts before getaddrinfo, so the reported time includes the name lookup.
    const auto start = std::chrono::steady_clock::now();
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
        return -1;
    }
    int result = -1;
    for (addrinfo* ai = found; ai != nullptr && result < 0; ai = ai->ai_next) {
        // Non-blocking, so that connect returns at once and the wait is bounded by poll instead of
        // the system's own connect timeout.
        const int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) {
            continue;
        }
        int rc = connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0) {
            pollfd p{fd, POLLOUT, 0};
            rc = poll(&p, 1, Ping::kGiveUpSeconds * 1000) == 1 ? 0 : -1;
            int error = 0;
            socklen_t length = sizeof(error);
            // poll also wakes when the connection is refused; SO_ERROR tells whether the attempt
            // succeeded.
            if (rc == 0 && (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)) {
                rc = -1;
            }
        }
        if (rc == 0) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            result = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
            // A connect faster than a millisecond is rounded up from 0 to 1.
            if (result < 1) {
                result = 1;
            }
        }
        close(fd);
    }
    freeaddrinfo(found);
    return result;
}

} // namespace

Ping::Ping(std::string address) : _ip(std::move(address)), _state(std::make_shared<State>()) {
    // The completion holds the state weakly: if the Ping is destroyed first, a late answer finds
    // nothing to lock and is dropped.
    std::weak_ptr<State> weak = _state;
    Completion complete = [weak](int milliseconds) {
        if (auto state = weak.lock()) {
            if (!state->done.load()) {
                // The time is stored before done, so a reader that sees done as true also sees the
                // measured time.
                state->time.store(milliseconds);
                state->done.store(true);
            }
        }
    };
    Probe probe;
    {
        // The probe is copied under the lock and called after its release, so it may itself create
        // a Ping or call SetProbe without deadlock.
        std::lock_guard<std::mutex> lock(ProbeMutex());
        probe = CustomProbe();
    }
    if (probe) {
        probe(_ip, std::move(complete));
        return;
    }
    // The detached thread owns a copy of the address and doesn't touch this object, which may be
    // gone before the connect ends.
    std::thread([address = _ip, complete = std::move(complete)] { complete(TcpConnectMilliseconds(address)); })
        .detach();
}

bool Ping::isDone() const {
    return _state->done.load();
}

int Ping::time() const {
    return _state->done.load() ? _state->time.load() : -1;
}

void Ping::SetProbe(Probe probe) {
    std::lock_guard<std::mutex> lock(ProbeMutex());
    CustomProbe() = std::move(probe);
}

} // namespace engine
