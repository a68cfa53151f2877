/*
 * Searches depth first by recursion: a child's whole subtree is tried before its next sibling.
 * Names must match exactly, and inactive objects are not skipped, since nothing here tests for
 * activity.
 */
#include "runtime/engine/core/TransformSearch.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace engine {

Transform* FindDescendant(Transform* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (Transform* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
