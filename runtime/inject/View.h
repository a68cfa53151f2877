#pragma once
// View: the base of components that take part in injection. A view registers with a context, which
// injects its members (declared with HF_INJECT; the view's class declares HF_INJECTABLE(MyView,
// Base)) and calls its post-construct method, once. The engine owns views like any component.
//
// With autoRegisterWithContext (the default), Awake and, when the view is still unregistered, Start
// look for the nearest context root (IContextView) on the view's object or its parents and register
// with its context; with no root at all they use the first context. A root that has no context yet
// keeps its views waiting. Registering a view also registers every unregistered view below it that
// belongs to the same context (a view below another context's root is left to that context). When
// a registered view is destroyed, it is removed from its context. A view is registered at most once.
// Registration failures (an unbound member) are logged; they never escape the engine callback.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Injectable.h"

#include <string>

namespace inject {

class Context;
class IContextView;

// Where a view registered; a copy starts unregistered.
struct ViewRegistration {
    bool registered_ = false;
    Context* context_ = nullptr;
};

class View : public engine::MonoBehaviour, private base::FreshOnCopyFields<ViewRegistration> {
    HF_INJECTABLE(View);

public:
    View() = default;

    std::string GetTypeName() const override { return "inject::View"; }

    bool requiresContext() const { return requiresContext_; }
    void set_requiresContext(bool value) { requiresContext_ = value; }
    bool registeredWithContext() const { return registered_; }
    void set_registeredWithContext(bool value) { registered_ = value; }
    bool autoRegisterWithContext() const { return autoRegister_; }
    void set_autoRegisterWithContext(bool value) { autoRegister_ = value; }
    // The context the view registered with; null before, after removal, or once it is gone.
    Context* context() const { return context_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The nearest context root on the object of `view` or its parents, inactive ones included.
    static IContextView* FindContextRoot(const View& view);

protected:
    // Registers with the nearest root's context, else the first context. On the final try (Start)
    // a view that requires a context and found none logs an error.
    void BubbleToContext(bool finalTry);

private:
    friend class Context;
    bool requiresContext_ = true;
    bool autoRegister_ = true;
};

} // namespace inject
