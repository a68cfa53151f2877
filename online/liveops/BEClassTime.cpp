/*
 * Measures a span by storing two clock readings and subtracting them.
 */
#include "online/liveops/BEClassTime.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/Time.h"

#include <utility>

namespace online {

namespace {
// Without a current engine the reading is 0 and the engine's clock is not touched.
double Now() { return engine::Engine::Current() ? engine::Time::realtimeSinceStartupAsDouble() : 0.0; }
} // namespace

BEClassTime::BEClassTime(std::string name) : name_(std::move(name)), start_(Now()) {}

void BEClassTime::Stop() {
    // A negative end marks a timer that is still running.
    if (end_ < 0.0) {
        end_ = Now();
    }
}

double BEClassTime::Seconds() const { return (end_ < 0.0 ? Now() : end_) - start_; }

std::string BEClassTime::ToString() const { return base::Format("{0}: {1:F0} ms", name_, Seconds() * 1000.0); }

} // namespace online
