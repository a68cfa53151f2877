#pragma once
// MCWait: a wait that a frame-stepped routine yields to pause for a number of seconds of real time,
// whatever the game's time scale (a paused game, a slowed-down scene):
//     co_yield std::make_shared<studio::MCWait>(2.0f);
// The routine runner polls it once per frame. Single use; the routine that yields it shares it.

#include "runtime/engine/routines/YieldValue.h"

namespace studio {

class MCWait : public engine::CustomYieldInstruction {
public:
    // Ends `time` seconds of real time from now.
    explicit MCWait(float time);

    // True while the wait goes on.
    bool MoveNext();
    bool Current() const;
    // Ends the wait: it is over at its next poll.
    void Reset();

    bool keepWaiting() override { return MoveNext(); }

private:
    float m_end = 0.0f; // real time since start-up at which the wait ends
};

} // namespace studio
