#pragma once
// FCRoleCamera: the camera of a live contest role: a camera that draws a girl model (or any role)
// standing under its role root into the render texture of a role view. Each live camera takes an x
// slot (FCCameraPos) when it is created and gives it back when it is destroyed, so that cameras and
// roles stand apart in the world. It owns its role, a child of its object. Templates: Full (the
// whole figure), Half (head and shoulders) and Preview (the outfit preview); owned by the engine.

#include "game/ui/RoleData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;

// What a FCRoleCamera holds once it runs; a clone of its template starts without it.
struct FCRoleCameraHeld {
    engine::Ref<GameRoleControl> m_Role;
    int m_CameraPos = 0;
    bool alreadySetShadow = false;
};

class FCRoleCamera : public engine::MonoBehaviour, private base::FreshOnCopyFields<FCRoleCameraHeld> {
    HF_COMPONENT(FCRoleCamera, "game::FCRoleCamera")
public:
    static constexpr const char* Full = "FCRoleCamera_fullbody";
    static constexpr const char* Half = "FCRoleCamera";
    static constexpr const char* Preview = "FCRoleCamera_Preview";

    FCRoleCamera() = default;
    FCRoleCamera(const FCRoleCamera&) = default;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> roleRoot;

    // Replaces the role by a new one made from the data, dressed, under the role root; a girl gets
    // her shadow once. Null data changes nothing.
    void LoadRole(const RoleData* data);
    void LoadRole(const RoleData& data) { LoadRole(&data); }
    // Gives the slot back (when one is held).
    void ClearPos();

    GameRoleControl* Role() const;
    engine::Camera* Camera() const;
    int CameraPos() const { return m_CameraPos; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
