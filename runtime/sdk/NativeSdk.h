#pragma once
// NativeSdk: the stand-in of the phone's native SDK bridges (push, messaging, sign-in, performance
// tuning and monitoring, crash reports, customer support and the like). This build has no native
// side: every call into a bridge is written, in order, to one journal as "<bridge>.<operation>"
// (with an argument when the call carries one), and the few answers the game waits for are scripted
// by name. It knows nothing of the callers; they name themselves. One instance per engine world;
// main thread only.
//
//     auto& native = sdk::NativeSdk::Current();
//     native.SetAnswer("tuner.initialize", false);   // the tuner fails to start
//     native.Calls();                                // {"push.initialize", ...}

#include <map>
#include <string>
#include <vector>

namespace sdk {

class NativeSdk {
public:
    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static NativeSdk& Current();

    // Journals the call; an argument, when given, follows in parentheses: "bridge.op(arg)".
    void Call(const std::string& bridge, const std::string& operation, const std::string& argument = {});
    // The scripted answer of the name, else the fallback.
    bool Answer(const std::string& name, bool fallback) const;

    // --- Script ---
    void SetAnswer(const std::string& name, bool answer) { answers_[name] = answer; }
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
    std::map<std::string, bool> answers_;
};

} // namespace sdk
