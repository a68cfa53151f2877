/*
 * Writes bridge calls to a list as text and answers yes/no questions from a scripted map; the two
 * don't affect each other.
 */
#include "runtime/sdk/NativeSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

NativeSdk& NativeSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<NativeSdk>();
    }
    static NativeSdk fallback;
    return fallback;
}

void NativeSdk::Call(const std::string& bridge, const std::string& operation, const std::string& argument) {
    std::string entry = bridge + "." + operation;
    if (!argument.empty()) {
        entry += "(" + argument + ")";
    }
    calls_.push_back(std::move(entry));
}

bool NativeSdk::Answer(const std::string& name, bool fallback) const {
    // Looking up with find keeps a scripted false apart from a name with no script, which gets the
    // fallback.
    auto it = answers_.find(name);
    return it == answers_.end() ? fallback : it->second;
}

} // namespace sdk
