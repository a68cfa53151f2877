#pragma once
// ContextView: the component that holds an injection context and roots it in the scene hierarchy.
// It owns the context. When the engine destroys it, the context is told (RootDestroyed: the
// context's destruction signal, then its removal from the first context) and released.
//
//   auto* root = go->AddComponent<inject::ContextView>();
//   root->set_context(std::make_shared<MyContext>(root));

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Context.h"
#include "runtime/inject/IContextView.h"

#include <memory>

namespace inject {

class ContextView : public engine::MonoBehaviour, public IContextView {
    HF_COMPONENT(ContextView, "inject::ContextView")

public:
    ContextView() = default;
    // A copy (Instantiate) holds no context.
    ContextView(const ContextView& other) : engine::MonoBehaviour(other) {}

    Context* context() const override { return context_.get(); }
    const std::shared_ptr<Context>& sharedContext() const { return context_; }
    void set_context(std::shared_ptr<Context> context) { context_ = std::move(context); }

    void OnDestroy() override;

private:
    std::shared_ptr<Context> context_;
};

} // namespace inject
