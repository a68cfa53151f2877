#pragma once
// Ping: one reachability probe of an address, polled by the caller: isDone turns true once the
// probe ended and time() then holds the round trip in milliseconds (-1 when the address did not
// answer). The probe is a TCP connect to "host[:port]" (port 443 when none is given) on a worker
// thread, since ICMP needs privileges an app does not have; it gives up after kGiveUpSeconds.
// Tests replace the probe for the running process (SetProbe) and answer when they choose.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Ping {
public:
    static constexpr int kGiveUpSeconds = 10;
    // Reports the round trip in milliseconds, or -1; only the first report counts.
    using Completion = std::function<void(int milliseconds)>;
    // Starts the probe of address and later calls the completion (on any thread).
    using Probe = std::function<void(const std::string& address, Completion complete)>;

    explicit Ping(std::string address);

    const std::string& ip() const { return _ip; }
    bool isDone() const;
    // The round trip in milliseconds once done; -1 before, or when nothing answered.
    int time() const;

    // Replaces the probe for every Ping made afterwards; an empty probe restores the TCP probe.
    static void SetProbe(Probe probe);

private:
    struct State;
    std::string _ip;
    std::shared_ptr<State> _state;
};

} // namespace engine
