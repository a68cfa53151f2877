#pragma once
// LocalSaveBlock: whether the game may still write its local saves (the stored preferences, the
// game database and every file written into the persistent folder). Once the local files were wiped under a
// running game, its in-memory state must not be written back over them: Block turns every local save off
// until the game restarts. The state belongs to the running engine (a new engine, a restart, starts
// unblocked); without an engine a process-wide fallback serves. Main thread only.

#include "runtime/engine/core/Engine.h"

#include <string>
#include <utility>

namespace engine {

class LocalSaveBlock {
public:
    // Turns local saves off for the rest of this run; the reason is what refused saves log.
    static void Block(std::string reason) {
        State& s = Current();
        s.blocked = true;
        s.reason = std::move(reason);
    }
    static bool Blocked() { return Current().blocked; }
    static const std::string& Reason() { return Current().reason; }

private:
    struct State {
        bool blocked = false;
        std::string reason;
    };
    static State& Current() {
        if (Engine* e = Engine::Current()) {
            return e->Service<State>();
        }
        static State fallback;
        return fallback;
    }
};

} // namespace engine
