/*
 * Keeps one table of bone capsules per engine world and applies it to avatars by searching their
 * object tree for the named bones. The table is filled when the world's holder is built, and
 * AddCollider reads it on every call, so later edits to it affect only avatars set up afterwards.
 */
#include "game/world/ColliderConfig.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct ColliderWorld {
    ColliderConfig config;
    ColliderWorld() {
        config.colliders = {
            {"Bip001 Spine1", engine::Vector3{0.0f, 0.0f, 0.0f}, 0.35f, 1.6f, 0, false},
            {"Bip001 Neck", engine::Vector3{0.0f, 0.0f, 0.0f}, 0.2f, 0.8f, 0, false},
        };
    }
};

// Returns the first descendant whose name matches exactly, or null; with duplicate names, the
// later ones are never reached.
engine::GameObject* FindBone(engine::GameObject* avatar, const std::string& name) {
    for (engine::GameObject* child : avatar->Descendants(true)) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

ColliderConfig* ColliderConfig::Instance() {
    return &studio::detail::World<ColliderWorld>().config;
}

void ColliderConfig::AddCollider(engine::GameObject* avatar) {
    if (avatar == nullptr) {
        return;
    }
    for (const ColliderEntry& entry : Instance()->colliders) {
        engine::GameObject* bone = FindBone(avatar, entry.boneName);
        // Skipping bones that already have a capsule makes a repeated call harmless, but it also
        // means changed entries don't update existing capsules, and a second entry for the same
        // bone has no effect.
        if (bone == nullptr || bone->GetComponent<engine::CapsuleCollider>() != nullptr) {
            continue;
        }
        auto* capsule = bone->AddComponent<engine::CapsuleCollider>();
        capsule->set_center(entry.center);
        capsule->set_radius(entry.radius);
        capsule->set_height(entry.height);
        capsule->set_direction(entry.direction);
        capsule->set_isTrigger(entry.isTrigger);
    }
}

void ColliderConfig::SetLayer(engine::GameObject* target, int layer) {
    if (target == nullptr) {
        return;
    }
    for (engine::GameObject* child : target->Descendants(true)) {
        child->set_layer(layer);
    }
}

} // namespace game
