#pragma once
// MainContext: the root injection context. The injection root creates it first, so it is the first
// context and owns the shared cross-context binder. Its constructor makes, in a fixed order, the
// bindings the publisher framework needs: signals, models, services, values taken from the kernel
// and the command bindings of the start chain. The order and the list live in one table in
// MainContext.cpp; a subsystem that lands adds its rows at its place in that table. Owned by
// StrangeRoot. RoutineRunner (bound to IRoutineRunner) runs routines on a component of the
// context's root object.
#include "framework/kernel/injection/BaseContext.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"

#include <span>

namespace fw {

class GameApplication;
class RoutineRunnerBehaviour;

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(const engine::Coroutine& routine) = 0;
};

class RoutineRunner : public IRoutineRunner {
    HF_INJECTABLE(RoutineRunner);

public:
    HF_INJECT_NAMED(engine::Ref<engine::GameObject>, contextView, inject::ContextKeys::kContextView);
    void PostConstruct();
    HF_POST_CONSTRUCT(PostConstruct);
    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(const engine::Coroutine& routine) override;

private:
    engine::Ref<RoutineRunnerBehaviour> mb;
};

class MainContext;

// One row of the main context's binding table: its step (the binding group), what it binds, how,
// and how to check that the binding is usable (the key resolves, or the signal has its commands).
struct MainContextBinding {
    const char* step;
    const char* key;
    void (*bind)(MainContext& context);
    void (*check)(MainContext& context);
};

// Rows of types above the framework are slots the owning layer fills through GameContextExtensions.
class MainContext : public BaseContext {
public:
    // The platform's Android permission wrapper (platform::IAndroidPermissionWrapper).
    static constexpr const char* kAndroidPermissionWrapperSlot = "IAndroidPermissionWrapper";
    // The platform's audience provider (platform::IAudience).
    static constexpr const char* kAudienceSlot = "IAudience";
    // The platform's popup handle (fw::IPopupHandle -> platform::PopupHandle).
    static constexpr const char* kPopupHandleSlot = "IPopupHandle";
    // The debug tools' test suite and test case (debugtools::TestSuite, debugtools::TestCase).
    static constexpr const char* kTestSuiteSlot = "TestSuite";
    static constexpr const char* kTestCaseSlot = "TestCase";

    explicit MainContext(engine::Object* root);
    // Makes every binding of the table, in order; only the constructor calls it.
    void StartStrange();
    GameApplication* container() const { return _container; }
    // The binding table, in the order the bindings are made.
    static std::span<const MainContextBinding> Bindings();

private:
    GameApplication* _container = nullptr;
};

} // namespace fw
