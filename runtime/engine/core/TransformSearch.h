#pragma once
// FindDescendant: the first transform below root (children before their own children, in child
// order) whose game object has the name; none when root is none or nothing matches. Root itself is
// not a candidate.

#include <string_view>

namespace engine {

class Transform;

Transform* FindDescendant(Transform* root, std::string_view name);

} // namespace engine
