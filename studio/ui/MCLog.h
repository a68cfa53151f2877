#pragma once
// MCLog: a short message for the player as the platform's native toast (through the native dialog
// plug-in). A component class whose operation is class-level; main thread only.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace studio {

class MCLog : public engine::MonoBehaviour {
    HF_COMPONENT(MCLog, "studio::MCLog")
public:
    MCLog() = default;
    MCLog(const MCLog& other) = default;

    // The toast always has the platform's short length; the duration is not used.
    static void ShowPopMsg(const std::string& text, float duration = 3.0f);
};

} // namespace studio
