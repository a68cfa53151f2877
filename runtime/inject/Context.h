#pragma once
// Context: an injection context, the pair of an injection binder and a signal command binder that
// belongs to one root component (the context's "context view"). The first context created in the
// process is the first context: it owns the shared cross-context binder, and every later context
// attaches to it and reads the shared bindings after its own. Whoever holds the root owns the
// context (normally the root component, through std::shared_ptr).
//
// Construction order: this base constructor attaches the context (or makes it the first), adds
// the core parts (injection binder, signal command binder, and the values below) and is then done;
// the derived context makes its own bindings in its constructor body, after this one returned.
// Core values, local to each context: the Context itself, its InjectionBinder and CommandBinder,
// and, under the name ContextKeys::kContextView, the root (as engine::Object) and, when the root is
// a component, its game object (as engine::GameObject).
//
// Views register with a context (AddView), which injects them; see View.h.
//
// When the root is destroyed, the root calls RootDestroyed(): OnRemove() lets the derived context
// send its destruction signal, then the context is detached from the first context. Removing the
// first context clears the first context (a root destroyed after that skips the removal); the
// contexts still alive keep the shared bindings they had. Main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/BindingStore.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"

#include <memory>
#include <vector>

namespace inject {

class View;

struct ContextKeys {
    // The name under which a context binds its root object.
    static constexpr const char* kContextView = "ContextView";
};

class Context {
public:
    explicit Context(engine::Object* contextView);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // Detaches the context if it is still attached; clears the first context if it is this one.
    virtual ~Context();

    // The first context of the process, or null before there is one and after it was removed.
    static Context* firstContext();

    InjectionBinder& injectionBinder() { return injectionBinder_; }
    CommandBinder& commandBinder() { return commandBinder_; }
    const engine::Ref<engine::Object>& contextView() const { return contextView_; }
    // The shared cross-context bindings this context reads after its own.
    BindingStore& crossContextBinder() { return *crossContext_; }

    // The root component is being destroyed: OnRemove(), then removal from the first context.
    void RootDestroyed();
    // The contexts attached to this one (only the first context has any).
    const std::vector<Context*>& contexts() const { return contexts_; }
    void AddContext(Context& context);
    // Detaches a context from this one; removing the first context itself clears the first context.
    void RemoveContext(Context& context);

    // Registers and injects the view, then every unregistered view below it that belongs to this
    // context (one below another context's root is left to that one). Nothing for a registered view.
    // An injection failure reaches the caller; the view stays marked registered.
    void AddView(View& view);
    // The view leaves the context (it is being destroyed).
    void RemoveView(View& view);
    // The views registered here and still alive.
    std::size_t viewCount() const;

protected:
    // The root is going away; a derived context dispatches its destruction signal here.
    virtual void OnRemove() {}

private:
    static Context* first_;

    engine::Ref<engine::Object> contextView_;
    std::shared_ptr<BindingStore> crossContext_;
    InjectionBinder injectionBinder_;
    CommandBinder commandBinder_;
    void RegisterView(View& view);

    Context* attachedTo_ = nullptr;
    std::vector<Context*> contexts_;
    std::vector<engine::Ref<View>> views_;
};

} // namespace inject
