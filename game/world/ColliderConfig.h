#pragma once
// ColliderConfig: which colliders an avatar's bones get, so that the riding scenes' triggers and
// obstacles find the horse: each entry names a bone (found anywhere under the avatar by its exact
// name) and the capsule it carries. One instance per engine world (`Instance`); the static members
// work on it, so both `ColliderConfig::AddCollider(x)` and `ColliderConfig::Instance()->...` read
// as callers expect. Main thread only.

#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct ColliderEntry {
    std::string boneName;
    engine::Vector3 center;
    float radius = 0.5f;
    float height = 1.0f;
    int direction = 1; // 0 x, 1 y, 2 z
    bool isTrigger = false;
};

class ColliderConfig {
public:
    // The world's configuration, made with the horse's default entries on first use.
    static ColliderConfig* Instance();

    // Gives each configured bone of the avatar its capsule; a bone that already has one, or a bone
    // the avatar lacks, is left alone. Null is ignored.
    static void AddCollider(engine::GameObject* avatar);
    // Puts the object and all its children on the layer. Null is ignored.
    static void SetLayer(engine::GameObject* target, int layer);

    std::vector<ColliderEntry> colliders;
};

} // namespace game
