/*
 * Connects a view to its context over its lifetime: Awake makes a quiet first attempt, Start
 * repeats it if the view is still unregistered and may log the failure, and OnDestroy detaches it.
 * Both attempts go through BubbleToContext, which picks the target and hands the view to
 * Context::AddView.
 */
#include "runtime/inject/View.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/inject/IContextView.h"

namespace inject {

IContextView* View::FindContextRoot(const View& view) {
    engine::GameObject* go = view.gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    for (engine::GameObject* g : go->Ancestors(true)) {
        if (auto* root = g->GetComponent<IContextView>()) {
            return root;
        }
    }
    return nullptr;
}

void View::Awake() {
    if (autoRegister_ && !registered_) {
        BubbleToContext(false);
    }
}

void View::Start() {
    if (autoRegister_ && !registered_) {
        BubbleToContext(true);
    }
}

void View::OnDestroy() {
    // A view that never registered has no context to leave.
    if (context_ != nullptr) {
        context_->RemoveView(*this);
    }
}

void View::BubbleToContext(bool finalTry) {
    IContextView* root = FindContextRoot(*this);
    // A root without a context gives null here rather than the first context, so the view waits
    // instead of joining a context it does not belong to.
    Context* target = root != nullptr ? root->context() : Context::firstContext();
    if (target == nullptr) {
        if (finalTry && requiresContext_) {
            engine::Debug::LogError("View " + name() + " (" + GetTypeName() + "): " +
                                    (root != nullptr
                                         ? "its context root has no context yet"
                                         : "no context root among its parents and no first context") +
                                    "; it stays unregistered");
        }
        return;
    }
    try {
        target->AddView(*this);
    } catch (const std::exception& e) {
        engine::Debug::LogError("View " + name() + " (" + GetTypeName() +
                                "): registration failed: " + e.what());
    }
}

} // namespace inject
