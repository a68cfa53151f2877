#include "studio/core/modules/MirraRoot.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "runtime/engine/core/Ref.h"

namespace studio {

namespace {

// The context in use: the one a tool set, else the kernel's game root's while that root lives.
struct RootState {
    inject::Context* overridden = nullptr;
    // The root is re-checked on every use: its Ref must name the same live game root.
    fw::GameRoot* foundRoot = nullptr;
    engine::Ref<engine::Object> foundRef;
};

RootState& State() {
    static RootState state;
    return state;
}

} // namespace

inject::Context* MirraRoot::Context() {
    RootState& state = State();
    if (state.overridden != nullptr) {
        return state.overridden;
    }
    if (state.foundRoot != nullptr && dynamic_cast<fw::GameRoot*>(state.foundRef.get()) == state.foundRoot) {
        return state.foundRoot->context();
    }
    state.foundRoot = nullptr;
    // Looked up without GameApplication::Instance(), which warns while the kernel is starting.
    auto* app = engine::Object::FindObjectOfType<fw::GameApplication>(true);
    if (app == nullptr || app->ModuleContainer() == nullptr) {
        return nullptr;
    }
    auto* injectionRoot = app->ModuleContainer()->Get<fw::StrangeRoot>();
    if (injectionRoot == nullptr || injectionRoot->gameRoot() == nullptr) {
        return nullptr;
    }
    inject::Context* context = injectionRoot->gameRoot()->context();
    if (context != nullptr) {
        state.foundRoot = injectionRoot->gameRoot();
        state.foundRef = engine::Ref<engine::Object>(state.foundRoot);
    }
    return context;
}

void MirraRoot::set_Context(inject::Context* context) {
    State().overridden = context;
    State().foundRoot = nullptr;
    State().foundRef = {};
}

inject::InjectionBinder* MirraRoot::BinderFor(const char* operation) {
    inject::Context* context = Context();
    if (context == nullptr) {
        engine::Debug::LogError(std::string("MirraRoot->") + operation + ": no injection context");
        return nullptr;
    }
    return &context->injectionBinder();
}

} // namespace studio
