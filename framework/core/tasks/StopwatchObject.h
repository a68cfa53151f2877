#pragma once
// The record the framework's ticker service keeps for each named stopwatch: an elapsed-time
// stopwatch (created stopped) and the id the service keeps it under. The stopwatch reads the
// engine's real time since start-up, so tests step it with the engine's manual clock.

#include "runtime/engine/time/Time.h"

#include <string>

namespace fw {

class Stopwatch {
public:
    void Start() {
        if (!running_) {
            running_ = true;
            startedAt_ = engine::Time::realtimeSinceStartupAsDouble();
        }
    }
    void Stop() {
        if (running_) {
            accumulated_ += engine::Time::realtimeSinceStartupAsDouble() - startedAt_;
            running_ = false;
        }
    }
    void Reset() {
        running_ = false;
        accumulated_ = 0.0;
    }
    void Restart() {
        Reset();
        Start();
    }
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const {
        return accumulated_ + (running_ ? engine::Time::realtimeSinceStartupAsDouble() - startedAt_ : 0.0);
    }
    long long ElapsedMilliseconds() const { return static_cast<long long>(ElapsedSeconds() * 1000.0); }

private:
    bool running_ = false;
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
};

struct StopwatchObject {
    Stopwatch stopwatch;
    std::string id;
};

} // namespace fw
