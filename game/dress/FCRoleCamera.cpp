/*
 * Builds camera objects that frame a role, and swaps the role they show. The templates at the end
 * give each framing its own role offset and field of view. Awake takes a slot number and uses it
 * as the world x position; LoadRole then puts a role under the role root, and the slot goes back
 * through ClearPos, called directly or from OnDestroy.
 */
#include "game/dress/FCRoleCamera.h"

#include "game/dress/FCCameraPos.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/TransformSearch.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

#include <string>

HF_REGISTER_COMPONENT(game::FCRoleCamera)

namespace game {

namespace {

constexpr const char* kShadowTemplate = "girlShadow";

// A camera object with its role root in front of it; the role faces the camera.
engine::GameObject* BuildRoleCamera(const char* name, engine::Vector3 rolePosition, float fieldOfView) {
    auto* root = engine::GameObject::Create(name);
    auto* control = root->AddComponent<game::FCRoleCamera>();
    auto* cameraObject = engine::GameObject::Create("Camera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->set_fieldOfView(fieldOfView);
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The role root and the camera are siblings under one root, so Awake's shift in x moves both
    // and the framing stays as built.
    auto* roleRoot = engine::GameObject::Create("RoleRoot", root->transform());
    roleRoot->transform()->set_localPosition(rolePosition);
    roleRoot->transform()->set_localEulerAngles({0.0f, 180.0f, 0.0f});
    control->m_Camera = engine::Ref<engine::Camera>(camera);
    control->roleRoot = engine::Ref<engine::Transform>(roleRoot->transform());
    return root;
}

} // namespace

GameRoleControl* FCRoleCamera::Role() const { return m_Role.get(); }

engine::Camera* FCRoleCamera::Camera() const { return m_Camera.get(); }

void FCRoleCamera::Awake() {
    m_CameraPos = FCCameraPos::GetPos();
    engine::Vector3 position = transform()->position();
    // The slot number is the coordinate itself: slot 40 would put the object at x = 40, with y and
    // z kept.
    position.x = static_cast<float>(m_CameraPos);
    transform()->set_position(position);
}

// Zero means that no slot is held. Resetting to it makes a second call do nothing, which matters
// because FCRoleView's DestroyCamera calls this before the destruction that runs OnDestroy.
void FCRoleCamera::ClearPos() {
    if (m_CameraPos != 0) {
        FCCameraPos::Remove(m_CameraPos);
        m_CameraPos = 0;
    }
}

void FCRoleCamera::OnDestroy() { ClearPos(); }

void FCRoleCamera::LoadRole(const RoleData* data) {
    if (data == nullptr) {
        return;
    }
    if (GameRoleControl* old = m_Role.get()) {
        engine::Object::Destroy(old->gameObject());
        m_Role = {};
        // The shadow hangs under the old role and goes with it, so the next girl needs a new one.
        alreadySetShadow = false;
    }
    // The old role is already given up here, so a failed creation leaves the camera without a role
    // and Role() returns null.
    GameRoleControl* role = GameRoleControl::CreateRole(*data, true);
    if (role == nullptr) {
        return;
    }
    engine::Transform* t = role->transform();
    t->SetParent(roleRoot ? roleRoot.get() : transform(), false);
    t->set_localPosition(engine::Vector3::zero());
    t->set_localEulerAngles(engine::Vector3::zero());
    m_Role = engine::Ref<GameRoleControl>(role);
    if (alreadySetShadow || data->roleType != RoleType::Girl_0) {
        return;
    }
    alreadySetShadow = true;
    engine::Transform* bone = engine::FindDescendant(t, "Bip001");
    // Under the bone the shadow follows the body's movement; the role's own transform stands in
    // when the model has no such bone.
    engine::Transform* parent = bone != nullptr ? bone : t;
    engine::GameObject* shadow = nullptr;
    if (const engine::GameObject* prefab = engine::Templates::Load(kShadowTemplate)) {
        shadow = engine::Object::Instantiate(prefab, parent);
    } else {
        shadow = engine::GameObject::Create(kShadowTemplate, parent);
    }
    shadow->transform()->set_localPosition({0.0f, 0.15f, -0.9f});
    shadow->transform()->set_localEulerAngles({-175.0f, 0.0f, 105.0f});
}

} // namespace game

// The whole figure, the head and shoulders, and the outfit preview's pose.
HF_TEMPLATE(game::FCRoleCamera::Full, [] { return game::BuildRoleCamera(game::FCRoleCamera::Full, {0.0f, -0.9f, 4.2f}, 30.0f); })
HF_TEMPLATE(game::FCRoleCamera::Half, [] { return game::BuildRoleCamera(game::FCRoleCamera::Half, {0.0f, -1.35f, 1.6f}, 30.0f); })
HF_TEMPLATE(game::FCRoleCamera::Preview, [] { return game::BuildRoleCamera(game::FCRoleCamera::Preview, {0.0f, -0.9f, 3.6f}, 35.0f); })
