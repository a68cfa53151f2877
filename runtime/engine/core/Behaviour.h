#pragma once
// Behaviour: a component that can be switched on and off. Turning it off delivers OnDisable and
// stops its per-frame callbacks; turning it on delivers OnEnable (and Start before its first
// Update if it never started). Owned like every component by the engine's registry.

#include "runtime/engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    std::string GetTypeName() const override { return "engine::Behaviour"; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsEnabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

} // namespace engine
