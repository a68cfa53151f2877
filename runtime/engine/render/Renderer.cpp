/*
 * Keeps two lists of references: the material slots, and the copies made for this renderer alone.
 * Reading material() or materials() replaces the slot's shared asset with a copy, so
 * sharedMaterial() returns that copy from then on. Awake lists the component with the headless
 * renderer, and OnDestroy destroys the copies but not the shared assets.
 */
#include "runtime/engine/render/Renderer.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Material.h"

#include <algorithm>

namespace engine {

// instances_ is left out on purpose: were it copied, both renderers would destroy the same
// materials. A slot holding the source's copy counts as shared here, so InstanceOf copies it
// again.
Renderer::Renderer(const Renderer& other)
    : Component(other), enabled_(other.enabled_), materials_(other.materials_),
      sortingOrder_(other.sortingOrder_), sortingLayerName_(other.sortingLayerName_),
      sortingLayerID_(other.sortingLayerID_), shadowCastingMode_(other.shadowCastingMode_),
      receiveShadows_(other.receiveShadows_) {}

bool Renderer::isVisible() const {
    const GameObject* go = gameObject();
    return enabled_ && go != nullptr && go->activeInHierarchy();
}

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().get();
}

// Changes slot 0 and leaves the others. A copy that sat there stays in instances_ until OnDestroy.
void Renderer::set_sharedMaterial(Material* material) {
    if (materials_.empty()) {
        materials_.emplace_back(material);
    } else {
        materials_.front() = material;
    }
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const Ref<Material>& m : materials_) {
        out.push_back(m.get());
    }
    return out;
}

void Renderer::set_sharedMaterials(const std::vector<Material*>& materials) {
    materials_.assign(materials.begin(), materials.end());
}

// The index must be below materials_.size(). An empty slot stays null.
Material* Renderer::InstanceOf(std::size_t index) {
    Material* current = materials_[index].get();
    if (current == nullptr) {
        return nullptr;
    }
    // Ownership is tested by pointer, so a second call returns the same copy. One asset in two
    // slots gives two copies, one per slot.
    const bool ours = std::any_of(instances_.begin(), instances_.end(),
                                  [current](const Ref<Material>& m) { return m.get() == current; });
    if (ours) {
        return current;
    }
    Material* copy = Material::Create(*current);
    copy->set_name(current->name() + " (Instance)");
    instances_.emplace_back(copy);
    materials_[index] = copy;
    return copy;
}

Material* Renderer::material() {
    return materials_.empty() ? nullptr : InstanceOf(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        out.push_back(InstanceOf(i));
    }
    return out;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return Bounds(t != nullptr ? t->position() : Vector3::zero(), Vector3::zero());
}

void Renderer::Awake() {
    HeadlessRenderer::Get().AddRenderer(this);
}

void Renderer::OnDestroy() {
    // Moved to a local first, so the loop runs over a list that no call back into this renderer
    // can change.
    auto instances = std::move(instances_);
    instances_.clear();
    for (const Ref<Material>& m : instances) {
        Object::Destroy(m.get());
    }
}

} // namespace engine
