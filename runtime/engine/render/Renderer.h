#pragma once
// Renderer: the base of components that would draw their object (mesh, sprite, line, particles).
// Nothing is rasterised here; a renderer holds what the game sets and reads back: enabled,
// materials, sorting. sharedMaterial(s) are the assets themselves; material() / materials() give
// this renderer its own copies on first use (freed with the renderer), as the original does.
// Owned like every component by the engine's registry.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Bounds.h"

#include <string>
#include <vector>

namespace engine {

class Material;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the materials and owns no instances.
    Renderer(const Renderer& other);

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    bool IsEnabledSelf() const override { return enabled_; }
    // Enabled on an object active in the hierarchy.
    bool isVisible() const;

    Material* sharedMaterial() const;
    void set_sharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void set_sharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of the first material, made on first use; null without a material.
    Material* material();
    void set_material(Material* material) { set_sharedMaterial(material); }
    std::vector<Material*> materials();
    void set_materials(const std::vector<Material*>& materials) { set_sharedMaterials(materials); }

    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id) { sortingLayerID_ = id; }
    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void set_shadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool value) { receiveShadows_ = value; }

    // World-space box: the local bounds placed by the transform (a point at its position here).
    virtual Bounds bounds() const;

    // Lists the renderer with the engine's renderer (see HeadlessRenderer::AddRenderer).
    void Awake() override;
    void OnDestroy() override;

private:
    Material* InstanceOf(std::size_t index);

    bool enabled_ = true;
    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> instances_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

} // namespace engine
