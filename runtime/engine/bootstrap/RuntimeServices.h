#pragma once
// Wires the runtime's modules into one engine: application services (pending resource loads,
// prefs at quit), the web-request worker, physics at the fixed step, animators, asset bundles, the
// main-thread context of tasks, the tween manager and the delay clocks of tasks (input and UI
// attach themselves on first use). The program and the test fixture call it once after creating the
// engine; a module that needs a per-engine hook adds its line here.

namespace async {
class SteppedDelayClock;
}

namespace engine {

class Engine;

void BindRuntimeServices(Engine& engine);

// Clocks that task delays and cancellations run on, stepped by the current engine each frame:
// scaled game time and real time since start-up. Null without a bound engine.
struct DelayClocks {
    static async::SteppedDelayClock* Scaled();
    static async::SteppedDelayClock* Realtime();
};

} // namespace engine
