/*
 * Keeps a wanted offset from a focal point and moves the follower towards it once per frame. Init
 * takes the starting offset; Zoom and Rotate then change only the wanted offset, and LateUpdate
 * refreshes the focal point, shortens a copy of the offset at an obstacle, damps it and places the
 * follower. LateUpdate moves nothing until Init has succeeded with a target.
 */
#include "studio/ui/MirraSceneObjectFollow.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/time/Time.h"
#include "studio/ui/MirraMath.h"

#include <algorithm>

HF_REGISTER_COMPONENT(studio::MirraSceneObjectFollow)

namespace studio {

namespace {

// The ends are sorted because std::clamp is undefined when the low bound exceeds the high one, so
// a range entered as 20 to 10 still works.
float ClampInto(float value, const MirraFloatRange& range) {
    return std::clamp(value, std::min(range.From(), range.To()), std::max(range.From(), range.To()));
}

bool IsZero(engine::Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace

void MirraSceneObjectFollow::Start() {
    if (followOnStart) {
        Init();
    }
}

void MirraSceneObjectFollow::Init() {
    if (m_Inited || m_FollowTargetTrans.get() == nullptr) {
        return;
    }
    // Comes before the copy below, so the orbit's reference offset is the one already clamped to
    // the distance range.
    UpdateExpectedPosition();
    m_FollowInitOffset = m_ExpectedOffset;
    m_CurrRotateAngle = engine::Vector2(0.0f, 0.0f);
    m_Inited = true;
}

void MirraSceneObjectFollow::InitFollowTarget(engine::Transform* pTargetTrans,
                                              engine::Vector3 pFocalPointOffset) {
    m_FollowTargetTrans = engine::Ref<engine::Transform>(pTargetTrans);
    m_FollowTargetOffset = pFocalPointOffset;
    // Init returns early while this flag is set, so a new target needs it cleared.
    m_Inited = false;
    Init();
}

void MirraSceneObjectFollow::RefreshFocalPoint() {
    if (engine::Transform* target = m_FollowTargetTrans.get()) {
        m_FollowTargetPos = target->TransformPoint(m_FollowTargetOffset);
    }
}

void MirraSceneObjectFollow::UpdateExpectedPosition() {
    if (m_FollowTargetTrans.get() == nullptr) {
        return;
    }
    RefreshFocalPoint();
    m_ExpectedOffset = transform()->position() - m_FollowTargetPos;
    const float m = m_ExpectedOffset.magnitude();
    if (m <= 0.0f) {
        return;
    }
    // Moves along the same direction: a follower 30 away with a range of 10 to 20 gets distance 20
    // and its offset scaled by 20/30.
    m_ExpectedDistance = ClampInto(m, followDistanceRange);
    m_ExpectedOffset = m_ExpectedOffset * (m_ExpectedDistance / m);
    transform()->set_position(m_FollowTargetPos + m_ExpectedOffset);
}

void MirraSceneObjectFollow::Zoom(float pDelta) {
    // A rig set up on its focal point has nothing to scale: dividing by its zero distance would
    // write NaN positions.
    if (pDelta == 0.0f || IsZero(m_ExpectedOffset) || m_ExpectedDistance <= 0.0f) {
        return;
    }
    // With a range of 10 to 20, distance 15 and delta 8 give 7, clamped to 10, and the offset
    // shrinks by 10/15.
    const float d = ClampInto(m_ExpectedDistance - pDelta, followDistanceRange);
    if (d == m_ExpectedDistance) {
        return;
    }
    m_ExpectedOffset = m_ExpectedOffset * (d / m_ExpectedDistance);
    m_ExpectedDistance = d;
}

void MirraSceneObjectFollow::Rotate(engine::Vector2 pAngle) {
    // No direction to orbit from (and normalising a zero offset gives NaN).
    if (IsZero(m_ExpectedOffset) || IsZero(m_FollowInitOffset)) {
        return;
    }
    // pAngle adds to the angles so far: 30 and then 20 make 50. The direction is rebuilt from the
    // set-up offset each time, so rounding does not pile up in it.
    float h = m_CurrRotateAngle.x + pAngle.x;
    if (horizontalAngleRange.Used()) {
        if (const auto range = horizontalAngleRange.Value()) {
            h = ClampInto(h, *range);
        }
    }
    const float v = ClampInto(m_CurrRotateAngle.y + pAngle.y, verticalAngleRange);
    m_CurrRotateAngle = engine::Vector2(h, v);
    engine::Vector3 dir = engine::Quaternion::AngleAxis(h, engine::Vector3::up()) * m_FollowInitOffset;
    dir = engine::Quaternion::AngleAxis(v, transform()->right()) * dir;
    m_ExpectedOffset = dir.normalized() * m_ExpectedDistance;
}

bool MirraSceneObjectFollow::AvoidObstruction(engine::Vector3& offset) {
    // A zero offset has no direction to cast along.
    if (!obstructionLayerMask.Used() || IsZero(offset)) {
        return false;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(m_FollowTargetPos, offset, hit, m_ExpectedDistance,
                                  obstructionLayerMask.Value().value)) {
        return false;
    }
    if (hit.collider != nullptr && hit.collider->transform() == m_FollowTargetTrans.get()) {
        return false;
    }
    offset = hit.point - m_FollowTargetPos;
    return true;
}

// Only resets the wanted values; LateUpdate carries the follower there.
void MirraSceneObjectFollow::ReturnInitPosition() {
    if (m_FollowTargetTrans.get() == nullptr) {
        return;
    }
    RefreshFocalPoint();
    m_ExpectedDistance = m_FollowInitOffset.magnitude();
    m_ExpectedOffset = m_FollowInitOffset;
    m_CurrRotateAngle = engine::Vector2(0.0f, 0.0f);
}

void MirraSceneObjectFollow::LateUpdate() {
    if (!m_Inited || m_FollowTargetTrans.get() == nullptr) {
        return;
    }
    RefreshFocalPoint();
    // A copy, so the wanted offset survives an obstruction and the follower goes back out once the
    // way is clear.
    engine::Vector3 offset = m_ExpectedOffset;
    const bool hit = AvoidObstruction(offset);
    if (followDumpping.Used()) {
        const engine::Vector3 current = transform()->position() - m_FollowTargetPos;
        if (MirraMath::Approximately(current, offset, 0.0001f)) {
            return;
        }
        const float k = followDumpping.Value() * engine::Time::deltaTime();
        if (hit) {
            // Clamped so that a long frame stops at the hit point: damping 4 over 0.5 s gives 2,
            // used as 1.
            offset = current + (offset - current) * engine::Mathf::Clamp01(k);
        } else {
            offset = engine::Vector3::Slerp(current, offset, k);
        }
    }
    transform()->set_position(m_FollowTargetPos + offset);
    transform()->LookAt(m_FollowTargetPos, engine::Vector3::up());
    OnMoveEvent.Invoke(this);
}

} // namespace studio
