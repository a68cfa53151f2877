/*
 * Builds the two injection contexts in a fixed order and takes them down again. StartModule
 * creates the main context, then the game root, whose Init creates the game context, and last
 * starts the coroutine that sends the start signal. Both OnDestroy methods tell their context
 * first and release it after.
 */
#include "framework/kernel/injection/StrangeRoot.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/injection/MainContext.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace fw {

void GameRoot::Init(engine::GameObject* parent) {
    _context = std::make_shared<GameContext>(this);
    if (parent != nullptr) {
        // Under the injection root's object, which survives scene loads with the kernel.
        transform()->SetParent(parent->transform(), false);
    } else {
        // Without a parent this object is a root of its own, so it has to be marked itself to
        // outlive a scene load.
        engine::Object::DontDestroyOnLoad(gameObject());
    }
}

inject::Context* GameRoot::context() const {
    return _context.get();
}

void GameRoot::OnDestroy() {
    if (_context) {
        if (inject::Context::firstContext() != nullptr) {
            _context->RootDestroyed();
        }
        _context.reset();
    }
}

TaskPtr StrangeRoot::GetInitializer(IModuleContainer& container) {
    _moduleContainer = &container;
    // The initializer ends at once, since the work waits for StartModule.
    return FromEnumerableAction([]() -> engine::Routine { co_return; });
}

void StrangeRoot::StartModule() {
    CoreLogger::LogDebug("StrangeRoot", "StartModule");
    _mainContext = std::make_shared<MainContext>(this);
    auto* go = engine::GameObject::Create("GameRoot");
    auto* root = go->AddComponent<GameRoot>();
    _gameRoot = engine::Ref<GameRoot>(root);
    root->Init(gameObject());
    StartCoroutine(SendStartAtEndOfFrame(), "SendStartSignal");
}

engine::Routine StrangeRoot::SendStartAtEndOfFrame() {
    co_yield engine::WaitForEndOfFrame{};
    // The coroutine resumes later in the frame, and OnDestroy may have released the context by
    // then.
    if (_mainContext) {
        _mainContext->SendStartSignal();
    }
}

inject::Context* StrangeRoot::context() const {
    return _mainContext.get();
}

void StrangeRoot::OnDestroy() {
    if (_mainContext) {
        if (inject::Context::firstContext() != nullptr) {
            _mainContext->RootDestroyed();
        }
        _mainContext.reset();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameRoot)
HF_REGISTER_COMPONENT(fw::StrangeRoot)
