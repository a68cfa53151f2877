/*
 * Shuts the held context down when the component is destroyed, logging a standard exception
 * instead of letting it escape.
 */
#include "runtime/inject/ContextView.h"

#include "runtime/engine/core/Debug.h"

HF_REGISTER_COMPONENT(inject::ContextView)

namespace inject {

void ContextView::OnDestroy() {
    // Moved out first, so context() already returns null while RootDestroyed() runs.
    std::shared_ptr<Context> context = std::move(context_);
    if (!context) {
        return;
    }
    try {
        context->RootDestroyed();
    } catch (const std::exception& e) {
        engine::Debug::LogError("ContextView " + name() +
                                ": the context failed while its root was destroyed: " + e.what());
    }
}

} // namespace inject
