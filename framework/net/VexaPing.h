#pragma once
// VexaPing: one ping of an address on an object of its own ("VexaPing"). When it starts it notes
// the device's reachability; without a network it reports at once, otherwise the ping and a
// time-out race and the first to end reports (reachability, round trip in ms or -1, info), once,
// to the listeners; then the object goes. Owned by the engine; main thread.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace fw {

// What a VexaPing holds once it runs; a clone of its template starts without it.
struct VexaPingRun {
    base::Event<engine::NetworkReachability, int, std::string> CallbackAction;
    engine::NetworkReachability internetReachability = engine::NetworkReachability::NotReachable;
};

class VexaPing : public engine::MonoBehaviour,
                 public base::FreshOnCopyFields<VexaPingRun> {
    HF_COMPONENT(VexaPing, "fw::VexaPing")
public:
    VexaPing() = default;
    VexaPing(const VexaPing&) = default;

    // A new ping of address on a new object; none for an empty address. Add listeners right after:
    // the ping starts when the component starts.
    static VexaPing* CreatePing(const std::string& address, int timeoutSeconds);

    std::string s_ip;

    int Timeout() const { return s_timeout; }
    // Values of 0 or less are ignored.
    void set_Timeout(int seconds) {
        if (seconds > 0) {
            s_timeout = seconds;
        }
    }

    void Start() override;

private:
    engine::Routine PingRoutine();
    engine::Routine TimeoutRoutine();
    // Reports to the listeners if any are left, drops them and destroys the object.
    void Report(int milliseconds, const std::string& info);
    int s_timeout = 2;
};

} // namespace fw
