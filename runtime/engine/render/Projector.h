/*
 * Stores the settings of a projector as plain values behind inline accessors, computing nothing
 * from them. Each setter keeps what it is given, with no clamping and no ordering between the near
 * and far planes.
 */
#pragma once
// Projector: projects a material onto what lies in its frustum (shadows under horses, spotlights on
// the arena). Holds its values. Owned like every component by the engine's registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Material.h"

namespace engine {

class Projector : public Behaviour {
    HF_COMPONENT(Projector, "engine::Projector")
public:
    Projector() = default;
    Projector(const Projector&) = default;

    float nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float v) { nearClipPlane_ = v; }
    float farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float v) { farClipPlane_ = v; }
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float v) { fieldOfView_ = v; }
    float aspectRatio() const { return aspectRatio_; }
    void set_aspectRatio(float v) { aspectRatio_ = v; }
    bool orthographic() const { return orthographic_; }
    // Switching modes leaves both fieldOfView_ and orthographicSize_ untouched, so switching back
    // finds the earlier value.
    void set_orthographic(bool v) { orthographic_ = v; }
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float v) { orthographicSize_ = v; }
    int ignoreLayers() const { return ignoreLayers_; }
    void set_ignoreLayers(int mask) { ignoreLayers_ = mask; }
    Material* material() const { return material_.get(); }
    void set_material(Material* m) { material_ = m; }

private:
    float nearClipPlane_ = 0.1f;
    float farClipPlane_ = 100.0f;
    float fieldOfView_ = 60.0f;
    float aspectRatio_ = 1.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 10.0f;
    // A layer mask with no bit set, so by default no layer is ignored.
    int ignoreLayers_ = 0;
    // Held through a Ref, while material() hands out the raw pointer it gives at that moment.
    Ref<Material> material_;
};

} // namespace engine
