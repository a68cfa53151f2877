/*
 * Makes portrait pictures of a rider and horse. Instance keeps one tool, built from its template;
 * SetRect chooses the area that later pictures capture; TakeCompetitionInfoPhoto poses both roles
 * under the tool, renders them with the tool's own camera and then destroys them or hands them to
 * the caller. Release destroys the tool, and the next Instance call builds another.
 */
#include "game/competition/HeadPicTool.h"

#include "game/competition/OpponentPair.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/ui/RoleData.h"
#include "game/world/ComHorseFootAudio.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// Held as a Ref, so a tool destroyed elsewhere reads as null and Instance makes a new one.
struct HeadPicToolHolder {
    engine::Ref<HeadPicTool> tool;
};

HeadPicToolHolder& Holder() {
    return studio::detail::World<HeadPicToolHolder>();
}

void SetLayerRecursively(engine::Transform* root, int layer) {
    root->gameObject()->set_layer(layer);
    // Setting the layer of an object does not reach its children, so the whole tree is walked.
    for (int i = 0; i < root->childCount(); ++i) {
        SetLayerRecursively(root->GetChild(i), layer);
    }
}

// Where the tool poses its pair: far below the arenas, so no scene camera sees the pose.
constexpr engine::Vector3 kStagePosition{0.0f, -500.0f, 0.0f};

} // namespace

HeadPicTool* HeadPicTool::Instance() {
    HeadPicToolHolder& holder = Holder();
    if (HeadPicTool* tool = holder.tool.get()) {
        return tool;
    }
    engine::GameObject* prefab = engine::Templates::Load(kTemplatePath);
    if (prefab == nullptr) {
        engine::Debug::LogError(std::string("HeadPicTool->Instance: no template ") + kTemplatePath);
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    go->transform()->set_position(kStagePosition);
    HeadPicTool* tool = go->GetComponent<HeadPicTool>();
    holder.tool = tool;
    return tool;
}

void HeadPicTool::Release() {
    HeadPicToolHolder& holder = Holder();
    if (HeadPicTool* tool = holder.tool.get()) {
        Destroy(tool->gameObject());
    }
    // Cleared at once, because Destroy may act only later in the frame and Instance must not
    // return the dying tool.
    holder.tool = nullptr;
}

void HeadPicTool::SetRect(float x, float y, float width, float height) {
    _rect = engine::Rect(x, y, width, height);
}

GameRoleControl* HeadPicTool::Pose(const RoleData& data, engine::Transform* root,
                                   engine::RuntimeAnimatorController* controller) {
    GameRoleControl* role = GameRoleControl::CreateRole(data, true);
    if (role == nullptr) {
        return nullptr;
    }
    engine::Transform* t = role->transform();
    // The role keeps its local values instead of its world place, and the zeros below then put it
    // exactly on its root.
    t->SetParent(root, false);
    t->set_localPosition(engine::Vector3::zero());
    t->set_localEulerAngles(engine::Vector3::zero());
    // The controller goes in before the sampling, since the pose is taken from its states. Without
    // one the role keeps the controller it was created with.
    if (controller != nullptr) {
        role->SetAnimController(controller);
    }
    role->SampleAnimState("standby", 0.1f);
    return role;
}

engine::Texture2D* HeadPicTool::TakeCompetitionInfoPhoto(const RoleData& girl, const RoleData& horse,
                                                          OpponentPair* pair, bool /*mainRole*/, bool clear) {
    // A tool without separate roots poses both roles on its own transform.
    engine::Transform* horseRoot = _horseRoot ? _horseRoot.get() : transform();
    engine::Transform* girlRoot = _girlRoot ? _girlRoot.get() : transform();
    engine::Ref<GameRoleControl> horseRole(Pose(horse, horseRoot, _horseAnim.get()));
    engine::Ref<GameRoleControl> girlRole(Pose(girl, girlRoot, _girlAnim.get()));
    if (!horseRole || !girlRole) {
        engine::Debug::LogError("HeadPicTool->TakeCompetitionInfoPhoto: the pair could not be made");
        // One role may have been made while the other failed; it is destroyed here so that no half
        // pair stays on the stage.
        for (const auto& role : {horseRole, girlRole}) {
            if (role) {
                DestroyImmediate(role->gameObject());
            }
        }
        return nullptr;
    }
    horseRole->SetSaddleRiderOn();
    girlRole->SetShadowActive(false);
    // The template's camera draws this layer alone, so every part of both roles must be on it
    // before the capture.
    SetLayerRecursively(horseRole->transform(), kPlayerLayer);
    SetLayerRecursively(girlRole->transform(), kPlayerLayer);
    // The hoof sounds stay disabled, and the layer stays changed, on a pair handed back to the
    // caller.
    for (const auto& hoof : horseRole->roleFootAudios) {
        if (hoof) {
            hoof->set_enabled(false);
        }
    }

    // A failed capture does not return early: the pair is still destroyed or handed over below,
    // and the caller gets null.
    engine::Texture2D* picture = UiProfileControl::CaptureAlphaScreenBySize(_renderCamera.get(), _rect);
    if (picture != nullptr) {
        picture->set_wrapMode(engine::TextureWrapMode::Clamp);
    } else {
        engine::Debug::LogError("HeadPicTool->TakeCompetitionInfoPhoto: the capture failed");
    }

    // Without a pair to receive them the roles are destroyed even when clear is false, as nobody
    // else would hold them.
    if (clear || pair == nullptr) {
        // Gone at once, so the next picture of the same frame does not see this pair.
        DestroyImmediate(horseRole->gameObject());
        DestroyImmediate(girlRole->gameObject());
    } else {
        // Hidden so that the next picture does not show them; whoever takes the pair must activate
        // both objects and later destroy them.
        horseRole->gameObject()->SetActive(false);
        girlRole->gameObject()->SetActive(false);
        pair->Horse = horseRole;
        pair->Girl = girlRole;
    }
    return picture;
}

} // namespace game

HF_REGISTER_COMPONENT(game::HeadPicTool)

namespace {

// Builds the template in code: two roots at the origin and one camera. No animator controllers are
// set, so Pose leaves those of the roles in place.
engine::GameObject* BuildHeadPicTool() {
    auto* root = engine::GameObject::Create("CompetitionHeadPicTool");
    auto* tool = root->AddComponent<game::HeadPicTool>();
    tool->_horseRoot = engine::GameObject::Create("HorseRoot", root->transform())->transform();
    tool->_girlRoot = engine::GameObject::Create("GirlRoot", root->transform())->transform();
    auto* cameraObject = engine::GameObject::Create("RenderCamera", root->transform());
    // In front of the pair, looking back at the rider's head and the horse's neck.
    cameraObject->transform()->set_localPosition({0.0f, 1.9f, 3.2f});
    // Turned half round to face the roots and tilted 8 degrees down: from 1.9 high and 3.2 away,
    // the middle of the view passes over the roots at a height of about 1.45.
    cameraObject->transform()->set_localEulerAngles({8.0f, 180.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The mask has one bit per layer, so this single bit keeps everything outside the player layer
    // out of the picture.
    camera->set_cullingMask(1 << game::HeadPicTool::kPlayerLayer);
    // Rendered on demand by the capture only.
    camera->set_enabled(false);
    tool->_renderCamera = camera;
    return root;
}

} // namespace

HF_TEMPLATE(game::HeadPicTool::kTemplatePath, BuildHeadPicTool)
