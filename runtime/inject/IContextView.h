#pragma once
// IContextView: what a component is that roots an injection context in the scene hierarchy (the
// context's "context view"). Views look for the nearest one among their object and its parents and
// register with its context. ContextView is the ready-made one; a component that must derive from
// something else (a kernel module, say) implements this interface itself.

namespace inject {

class Context;

class IContextView {
public:
    virtual ~IContextView() = default;
    // The context this root holds; null before it has one (its views then wait).
    virtual Context* context() const = 0;
};

} // namespace inject
