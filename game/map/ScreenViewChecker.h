#pragma once
// ScreenViewChecker: tells how much of a map object a camera sees, by how many of its check points
// lie inside the camera's view (in front of it and within the viewport). A building's tag object
// carries one so a tap on a half-hidden building also centres the camera on it; the map horse
// carries one to find out when it walked off screen. Without check points the object's own
// position is the one point. Owned by the engine with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

enum class VisibleStatus { Invisible = 0, HalfVisible = 1, FullyVisible = 2 };

class ScreenViewChecker : public engine::MonoBehaviour {
    HF_COMPONENT(ScreenViewChecker, "game::ScreenViewChecker")

public:
    ScreenViewChecker() = default;
    ScreenViewChecker(const ScreenViewChecker& other) = default;

    std::vector<engine::Ref<engine::Transform>> checkPoints;

    // Invisible without a camera.
    VisibleStatus CheckVisible(const engine::Camera* camera) const;
};

} // namespace game
