#include "game/competition/CompetitionSceneContent.h"

#include "game/competition/CollisionBase.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/competition/OpponentControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"

HF_REGISTER_COMPONENT(game::CompetitionSceneContent)

namespace game {

namespace {

engine::Transform* Child(engine::Transform* parent, const char* name) {
    engine::Transform* found = parent->Find(name);
    return found != nullptr ? found : engine::GameObject::Create(name, parent)->transform();
}

CompetitionPlayerMoveControl* BuildRider(engine::Transform* root) {
    engine::Transform* riderRoot = Child(root, "Rider");
    auto* rider = riderRoot->gameObject()->GetComponent<CompetitionPlayerMoveControl>();
    if (rider != nullptr) {
        return rider;
    }
    rider = riderRoot->gameObject()->AddComponent<CompetitionPlayerMoveControl>();
    engine::Transform* jump = Child(riderRoot, "JumpRoot");
    engine::Transform* anim = Child(jump, "AnimRoot");
    jump->gameObject()->set_layer(CollisionBase::PlayerLayer);
    auto* body = jump->gameObject()->AddComponent<engine::Rigidbody>();
    body->set_isKinematic(true);
    body->set_useGravity(false);
    auto* box = jump->gameObject()->AddComponent<engine::BoxCollider>();
    box->set_center({0.0f, 0.6f, 0.0f});
    box->set_size({0.5f, 1.2f, 1.0f});
    rider->moveRoot = riderRoot;
    rider->jumpRoot = jump;
    rider->_animRoot = anim;
    return rider;
}

} // namespace

void CompetitionSceneContent::Build(engine::GameObject* root, CompetitionSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* top = root->transform();
    engine::Transform* rig = Child(top, "CameraRig");
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::GameObject* cam = engine::GameObject::Create("MainCamera", rig);
        cam->set_tag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
    }
    engine::Transform* normal = Child(rig, "NormalPos");
    normal->set_localPosition({0.0f, 2.2f, -3.5f});
    normal->set_localEulerAngles({12.0f, 0.0f, 0.0f});
    engine::Transform* cameraParent = Child(top, "CameraParent");
    engine::Transform* clips = Child(top, "CameraAnimRoot");
    engine::Transform* shake = Child(top, "CameraTempRoot");
    engine::Transform* opponents = Child(top, "OpponentRoot");
    for (const char* slot : {"Slot0", "Slot1", "Slot2", "Slot3"}) {
        Child(opponents, slot)->gameObject()->AddComponent<OpponentControl>();
    }
    engine::Transform* pause = Child(top, "PauseButton");
    engine::Transform* podium = Child(top, "Podium");
    CompetitionPlayerMoveControl* rider = BuildRider(top);
    if (scene == nullptr) {
        return;
    }
    auto keep = [](auto& field, auto* value) {
        if (!field) {
            field = value;
        }
    };
    keep(scene->_camParent, rig);
    keep(scene->_mainCamera, camera);
    keep(scene->_normalPos, normal);
    keep(scene->_cameraParent, cameraParent);
    keep(scene->_cameraAnimRoot, clips);
    keep(scene->_cameraTempRoot, shake);
    keep(scene->_opponentRoot, opponents->gameObject());
    keep(scene->_pauseButton, pause->gameObject());
    keep(scene->_podium, podium);
    keep(scene->playerMoveControl, rider);
    keep(scene->_uiControl, engine::Object::FindObjectOfType<CompetitionUIControl>(true));
}

void CompetitionSceneContent::Awake() {
    auto* scene = engine::Object::FindObjectOfType<CompetitionSceneManager>(true);
    if (scene == nullptr) {
        engine::Debug::LogWarning(
            "CompetitionSceneContent: no competition scene manager; the content is built unwired");
    }
    Build(gameObject(), scene);
}

} // namespace game
