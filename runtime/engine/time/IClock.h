#pragma once
// A monotonic clock in seconds. The engine reads real time (realtimeSinceStartup, Run's pacing,
// real-time waits) only through one of these, so tests can drive it by hand. The program gives the
// engine a SystemClock; tests give it a ManualClock. Owned by whoever creates the engine and shared
// with it.

#include <chrono>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary fixed origin; never goes backwards.
    virtual double Now() const = 0;
};

// std::chrono::steady_clock.
class SystemClock final : public IClock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to. Advance with a negative value is ignored.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double Now() const override { return now_; }
    void Advance(double seconds) {
        if (seconds > 0.0) {
            now_ += seconds;
        }
    }
    void Set(double now) {
        if (now > now_) {
            now_ = now;
        }
    }

private:
    double now_;
};

} // namespace engine
