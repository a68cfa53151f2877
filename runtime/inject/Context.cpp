/*
 * Links every live context to one process-wide first context and tracks the views each has
 * injected. Construction picks the shared store, attaches, then binds the core values; teardown
 * goes through RootDestroyed(), and the destructor undoes whatever is still linked. The pointers
 * in first_, contexts_ and attachedTo_ own nothing, so a removal has to clear both ends of a link.
 */
#include "runtime/inject/Context.h"

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/IContextView.h"
#include "runtime/inject/View.h"

#include <algorithm>

namespace inject {

Context* Context::first_ = nullptr;

namespace {

// Runs from the initializer list, before the constructor body sets first_. With no first context
// it makes a new store, so a context created after the first was removed does not share the
// survivors' bindings.
std::shared_ptr<BindingStore> SharedStoreFor(Context* first) {
    return first != nullptr ? std::shared_ptr<BindingStore>(first->injectionBinder().crossContextStore())
                            : std::make_shared<BindingStore>();
}

} // namespace

Context::Context(engine::Object* contextView)
    : contextView_(contextView), crossContext_(SharedStoreFor(first_)), injectionBinder_(crossContext_),
      commandBinder_(injectionBinder_) {
    // 1. Attach to the first context, or become it.
    if (first_ == nullptr) {
        first_ = this;
    } else {
        first_->AddContext(*this);
    }
    // 2. The core parts, bound in this context only.
    injectionBinder_.Bind<Context>().ToValue(NonOwning(this));
    injectionBinder_.Bind<InjectionBinder>().ToValue(NonOwning(&injectionBinder_));
    injectionBinder_.Bind<CommandBinder>().ToValue(NonOwning(&commandBinder_));
    injectionBinder_.Bind<engine::Object>().ToValue(contextView).ToName(ContextKeys::kContextView);
    if (auto* component = dynamic_cast<engine::Component*>(contextView)) {
        injectionBinder_.Bind<engine::GameObject>()
            .ToValue(component->gameObject())
            .ToName(ContextKeys::kContextView);
    }
}

Context::~Context() {
    // A view can outlive the context, so its back pointer is cleared here.
    for (const auto& view : views_) {
        if (View* v = view.get()) {
            v->context_ = nullptr;
        }
    }
    if (first_ == this) {
        RemoveContext(*this);
    } else if (attachedTo_ != nullptr) {
        attachedTo_->RemoveContext(*this);
    }
}

Context* Context::firstContext() {
    return first_;
}

void Context::RootDestroyed() {
    // OnRemove() runs while the context is still attached; if it throws, the detaching is left to
    // the destructor.
    OnRemove();
    if (first_ != nullptr) {
        first_->RemoveContext(*this);
    }
}

void Context::AddContext(Context& context) {
    if (&context == this || context.attachedTo_ == this) {
        return;
    }
    contexts_.push_back(&context);
    context.attachedTo_ = this;
}

void Context::RemoveContext(Context& context) {
    if (&context == this) {
        if (first_ == this) {
            first_ = nullptr;
        }
        // Otherwise a surviving context's destructor would call RemoveContext() on a first context
        // that may already be freed.
        for (Context* c : contexts_) {
            c->attachedTo_ = nullptr;
        }
        contexts_.clear();
        return;
    }
    auto it = std::find(contexts_.begin(), contexts_.end(), &context);
    if (it != contexts_.end()) {
        contexts_.erase(it);
        context.attachedTo_ = nullptr;
    }
}

} // namespace inject

namespace inject {

void Context::AddView(View& view) {
    if (view.registered_) {
        return;
    }
    RegisterView(view);
    engine::GameObject* go = view.gameObject();
    if (go == nullptr) {
        return;
    }
    for (View* below : go->GetComponentsInChildren<View>(true)) {
        if (below == &view || below->registered_) {
            continue;
        }
        IContextView* root = View::FindContextRoot(*below);
        // A root that holds no context yet gives null, which differs from this, so its views are
        // skipped; a view without a root is taken.
        if (root != nullptr && root->context() != this) {
            continue;
        }
        RegisterView(*below);
    }
}

void Context::RegisterView(View& view) {
    // Set before injecting, so an AddView() for this view during its own injection returns at
    // once.
    view.registered_ = true;
    view.context_ = this;
    views_.emplace_back(&view);
    injectionBinder_.Inject(view);
}

void Context::RemoveView(View& view) {
    // Also drops references to views that died without being removed.
    views_.erase(std::remove_if(views_.begin(), views_.end(),
                                [&](const engine::Ref<View>& v) { return !v || v.get() == &view; }),
                 views_.end());
    if (view.context_ == this) {
        view.context_ = nullptr;
    }
}

std::size_t Context::viewCount() const {
    return static_cast<std::size_t>(
        std::count_if(views_.begin(), views_.end(), [](const engine::Ref<View>& v) { return v.IsAlive(); }));
}

} // namespace inject
