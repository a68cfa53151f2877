/*
 * Runs one ping and reports its outcome to the listeners. CreatePing only prepares the component;
 * Start later either reports a failure at once or starts two competing routines. Both routines end
 * in Report, where the first to arrive takes the listeners and the other finds none.
 */
#include "framework/net/VexaPing.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/Ping.h"

#include <memory>

namespace fw {

VexaPing* VexaPing::CreatePing(const std::string& address, int timeoutSeconds) {
    if (address.empty()) {
        return nullptr;
    }
    auto* ping = engine::GameObject::Create("VexaPing")->AddComponent<VexaPing>();
    ping->s_ip = address;
    ping->set_Timeout(timeoutSeconds);
    return ping;
}

void VexaPing::Start() {
    internetReachability = engine::Application::internetReachability();
    if (internetReachability == engine::NetworkReachability::NotReachable) {
        Report(-1, "");
        return;
    }
    StartCoroutine(PingRoutine(), "Ping");
    StartCoroutine(TimeoutRoutine(), "Timeout");
}

engine::Routine VexaPing::PingRoutine() {
    // Shared, because the wait condition keeps its own copy of the pointer while the routine reads
    // the time afterwards.
    auto ping = std::make_shared<engine::Ping>(s_ip);
    engine::WaitUntil done{[ping] { return ping->isDone(); }};
    co_yield std::move(done);
    Report(ping->time(), "");
}

engine::Routine VexaPing::TimeoutRoutine() {
    // Unscaled game time: a paused game still times out, and tests step it.
    const float end = engine::Time::unscaledTime() + static_cast<float>(s_timeout);
    engine::WaitUntil expired{[end] { return engine::Time::unscaledTime() >= end; }};
    co_yield std::move(expired);
    Report(-1, "timeout");
}

void VexaPing::Report(int milliseconds, const std::string& info) {
    if (!CallbackAction.HasListeners()) {
        return;
    }
    // The listeners are moved out before they are called, so a second Report, even one made from
    // inside a listener, returns early.
    base::Event<engine::NetworkReachability, int, std::string> listeners = std::move(CallbackAction);
    CallbackAction = {};
    listeners.Invoke(internetReachability, milliseconds, info);
    engine::Object::Destroy(gameObject());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::VexaPing)
