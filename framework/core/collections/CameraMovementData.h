#pragma once
// CameraMovementData: what the camera bounds operation takes, grouped on one component whose
// fields are set as data (no behaviour of its own).

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

namespace fw {

class CameraMovementData : public engine::MonoBehaviour {
    HF_COMPONENT(CameraMovementData, "fw::CameraMovementData")
public:
    engine::Ref<engine::Camera> contentCamera;
    engine::Ref<engine::Transform> cameraTransform;
    bool allowHorizontalMove = false;
    bool allowVerticalMove = false;
};

} // namespace fw
