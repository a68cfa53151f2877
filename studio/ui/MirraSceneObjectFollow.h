#pragma once
// MirraSceneObjectFollow: an orbit rig that keeps its own object (usually a camera) at an offset
// from a focal point on a target, looking at it, after all other per-frame work. The offset zooms
// within a distance range, orbits by horizontal and vertical angles measured from the offset taken
// at set-up, glides there with a damping factor, and pulls in when geometry on the obstruction
// layers stands between the focal point and the follower. Listeners of OnMoveEvent hear of every
// move. Owned by the engine; it lives with its object and holds its target by Ref.

#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraFloatRange.h"
#include "studio/ui/MirraOptionalFloatProperty.h"
#include "studio/ui/MirraOptionalFloatRangeProperty.h"
#include "studio/ui/MirraOptionalLayerMaskProperty.h"

namespace studio {

class MirraSceneObjectFollow : public engine::MonoBehaviour {
    HF_COMPONENT(MirraSceneObjectFollow, "studio::MirraSceneObjectFollow")
public:
    MirraSceneObjectFollow() = default;
    // Listeners stay with the original.
    MirraSceneObjectFollow(const MirraSceneObjectFollow& other)
        : engine::MonoBehaviour(other), m_Inited(other.m_Inited),
          m_FollowInitOffset(other.m_FollowInitOffset), followOnStart(other.followOnStart),
          m_FollowTargetTrans(other.m_FollowTargetTrans), m_FollowTargetOffset(other.m_FollowTargetOffset),
          m_FollowTargetPos(other.m_FollowTargetPos), followDistanceRange(other.followDistanceRange),
          followDumpping(other.followDumpping), m_ExpectedOffset(other.m_ExpectedOffset),
          m_ExpectedDistance(other.m_ExpectedDistance), horizontalAngleRange(other.horizontalAngleRange),
          verticalAngleRange(other.verticalAngleRange), m_CurrRotateAngle(other.m_CurrRotateAngle),
          obstructionLayerMask(other.obstructionLayerMask) {}

    base::Event<MirraSceneObjectFollow*> OnMoveEvent;
    bool m_Inited = false;
    engine::Vector3 m_FollowInitOffset;
    bool followOnStart = true;
    engine::Ref<engine::Transform> m_FollowTargetTrans;
    engine::Vector3 m_FollowTargetOffset;
    engine::Vector3 m_FollowTargetPos;
    MirraFloatRange followDistanceRange{10.0f, 20.0f};
    MirraOptionalFloatProperty followDumpping{4.0f};
    engine::Vector3 m_ExpectedOffset;
    float m_ExpectedDistance = 0.0f;
    MirraOptionalFloatRangeProperty horizontalAngleRange;
    MirraFloatRange verticalAngleRange{-20.0f, 75.0f};
    engine::Vector2 m_CurrRotateAngle;
    MirraOptionalLayerMaskProperty obstructionLayerMask{1};

    // Sets the rig up once from where the follower stands; nothing without a target.
    void Init();
    // New target and focal offset; the rig is set up afresh from where the follower stands now.
    void InitFollowTarget(engine::Transform* pTargetTrans, engine::Vector3 pFocalPointOffset);
    engine::Transform* FollowTargetTrans() const { return m_FollowTargetTrans.get(); }
    engine::Vector3 FollowTargetOffset() const { return m_FollowTargetOffset; }
    // Applies from the next frame; the rig is not set up again.
    void set_FollowTargetOffset(engine::Vector3 offset) { m_FollowTargetOffset = offset; }
    // The wanted offset from where the follower stands, clamped to the distance range; the
    // follower is placed there at once. A follower on the focal point keeps a zero offset.
    void UpdateExpectedPosition();
    // A positive delta comes closer. Ignored while the offset is zero (nothing to scale).
    void Zoom(float pDelta);
    // Absolute orbit angles against the set-up offset. Ignored while the offset is zero.
    void Rotate(engine::Vector2 pAngle);
    // Pulls the offset in front of an obstacle on the obstruction layers; true when it did.
    bool AvoidObstruction(engine::Vector3& offset);
    void ReturnInitPosition();

    // Engine callbacks.
    void Start() override;
    void LateUpdate() override;

private:
    void RefreshFocalPoint();
};

} // namespace studio
