#pragma once
// Test support of the framework connection's services: a routine runner over a component of a
// scene object, as the main context's runner is.
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/injection/MainContext.h"
#include "runtime/engine/core/GameObject.h"

namespace fw::testdata {

class ClockHostRunner : public IRoutineRunner {
public:
    ClockHostRunner() {
        auto* go = engine::GameObject::Create("ClockHost");
        host = engine::Ref<RoutineRunnerBehaviour>(go->AddComponent<RoutineRunnerBehaviour>());
    }
    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        return host.get() ? host->StartCoroutine(std::move(routine)) : engine::Coroutine{};
    }
    void StopCoroutine(const engine::Coroutine& routine) override {
        if (host.get()) {
            host->StopCoroutine(routine);
        }
    }
    engine::Ref<RoutineRunnerBehaviour> host;
};

} // namespace fw::testdata
