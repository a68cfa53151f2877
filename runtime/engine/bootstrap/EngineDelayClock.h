#pragma once
// An IDelayClock that measures on a clock of the current engine (DelayClocks: real time since
// start-up or scaled game time), looked up at each call, so it can be made before an engine is
// bound and kept by objects that outlive one engine. With no bound engine there is nothing to wait
// on: Now() is 0 and a timer fires at once. Main thread only.

#include "runtime/async/IDelayClock.h"

namespace engine {

class EngineDelayClock : public async::IDelayClock {
public:
    enum class Kind { Realtime, Scaled };

    explicit EngineDelayClock(Kind kind = Kind::Realtime) : kind_(kind) {}

    double Now() const override;
    TimerId ScheduleAt(double dueTime, std::function<void()> callback) override;
    bool CancelTimer(TimerId id) override;

private:
    async::IDelayClock* Target() const;

    Kind kind_;
};

} // namespace engine
