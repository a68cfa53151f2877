/*
 * Finds the injection context and does the run-time-named binding behind the facade's templates.
 * One process-wide RootState holds an override and a cached game root: Context answers the
 * override first, then the cached root if its Ref still matches, and otherwise searches from
 * GameApplication through its StrangeRoot. BinderFor turns a missing context into a log line and
 * null, and BindRegisteredType goes through it before it asks the type registry to bind.
 */
#include "studio/core/modules/MirraRoot.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/InjectionException.h"
#include "runtime/inject/TypeName.h"
#include "runtime/inject/TypeRegistry.h"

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
    // The cached root is gone or was never found. Dropping the pointer first means the early
    // returns below leave no stale root behind.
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
    // A root whose context is still null is not cached, so the next call searches again.
    if (context != nullptr) {
        state.foundRoot = injectionRoot->gameRoot();
        state.foundRef = engine::Ref<engine::Object>(state.foundRoot);
    }
    return context;
}

void MirraRoot::set_Context(inject::Context* context) {
    State().overridden = context;
    // The cached root goes too, so the next call without an override searches afresh.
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

inject::Binding* MirraRoot::BindRegisteredType(std::type_index key, const std::string& typeName,
                                               const ModuleId& name) {
    inject::InjectionBinder* binder = BinderFor("BindType");
    if (binder == nullptr) {
        return nullptr;
    }
    // The registry names keys by their class name, with or without namespace.
    std::string keyName;
    for (const std::string& candidate : {inject::ShortTypeName(key), inject::TypeName(key)}) {
        // A short name could belong to another type, so a candidate counts when the registry maps
        // it back to this exact key.
        if (inject::TypeRegistry::KeyType(candidate) == key) {
            keyName = candidate;
            break;
        }
    }
    try {
        if (keyName.empty()) {
            // Thrown inside the try so that a missing key ends like a refused type name, in one
            // log line and null.
            throw inject::InjectionException("no bindable type is registered for " + inject::TypeName(key));
        }
        inject::TypeRegistry::Options options;
        options.singleton = true;
        options.name = name.Key();
        inject::TypeRegistry::Find(keyName, typeName)(*binder, options);
    } catch (const inject::InjectionException& e) {
        engine::Debug::LogError("MirraRoot->BindType: can NOT bind " + inject::TypeName(key) + " to [" +
                                typeName + "]: " + e.what());
        return nullptr;
    }
    // The binding is read back under the key and name passed in the options; the name is empty for
    // no id.
    return binder->GetBinding(key, name.Key());
}

} // namespace studio
