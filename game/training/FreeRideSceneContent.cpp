/*
 * Makes the object tree a free ride needs under a given root and hands its parts to the scene
 * manager. Build looks each named child up before creating one, and adds a component only where
 * the child has none, so a second call over the same root reuses the first call's objects. Both
 * riders come from one template function that differs only in component type, sideways offset and
 * collider. The scene manager calls Build from its initScene when its rider, terrain or display is
 * unset. The pickeffect template at the end is what the manager loads for each pick.
 */
#include "game/training/FreeRideSceneContent.h"

#include "game/training/FreeRideBoyControl.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/TerrainManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"

HF_REGISTER_COMPONENT(game::FreeRideSceneContent)

namespace game {

namespace {

engine::Transform* Child(engine::Transform* parent, const char* name) {
    engine::Transform* found = parent->Find(name);
    return found != nullptr ? found : engine::GameObject::Create(name, parent)->transform();
}

// The riding tuning of the scene: full speed in a second from a standstill.
HorseConfig RideConfig() {
    HorseConfig config;
    config.MoveSpeed = FreeRiderPlayerContorl::kFullSpeed;
    config.AccelerateTime = 1.0f;
    config.JumpHeight = HorseProperty::BaseJumpHeigh;
    return config;
}

// T has to offer the moveRoot, jumpRoot, _animRoot, bagPos and config fields filled in at the end.
// A rider component already on the named object is returned as it is, with neither its parts nor
// its tuning rewritten.
template <class T>
T* BuildRider(engine::Transform* root, const char* name, engine::Vector3 animOffset, bool collider) {
    engine::Transform* riderRoot = Child(root, name);
    if (auto* existing = riderRoot->gameObject()->GetComponent<T>()) {
        return existing;
    }
    auto* rider = riderRoot->gameObject()->AddComponent<T>();
    engine::Transform* jump = Child(riderRoot, "JumpRoot");
    engine::Transform* anim = Child(jump, "AnimRoot");
    // Only the animated part is shifted, while the moving root stays unshifted. Both riders can
    // therefore start from the same waypoint, with the companion drawn 1.4 to the side. The bag
    // position hangs below this node and shifts with it.
    anim->set_localPosition(animOffset);
    engine::Transform* bag = Child(anim, "BagPos");
    bag->set_localPosition({-0.5f, 1.2f, 0.0f});
    if (collider) {
        jump->gameObject()->set_layer(TerrainManager::kHorseLayer);
        auto* body = jump->gameObject()->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body goes where its transform is put and the
        // simulation does not push it or let it fall.
        body->set_isKinematic(true);
        body->set_useGravity(false);
        auto* box = jump->gameObject()->AddComponent<engine::BoxCollider>();
        // With its centre at 0.8 and a height of 1.6 the box spans 0 to 1.6 above the jump root,
        // so it stands on the ground and rises with a jump.
        box->set_center({0.0f, 0.8f, 0.0f});
        box->set_size({0.6f, 1.6f, 1.8f});
    }
    rider->moveRoot = riderRoot;
    rider->jumpRoot = jump;
    rider->_animRoot = anim;
    rider->bagPos = bag;
    rider->config = RideConfig();
    return rider;
}

} // namespace

void FreeRideSceneContent::Build(engine::GameObject* root, FreeRideSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* top = root->transform();
    engine::Transform* terrainObject = Child(top, "TerrainManager");
    auto* terrain = terrainObject->gameObject()->GetComponent<TerrainManager>();
    if (terrain == nullptr) {
        terrain = terrainObject->gameObject()->AddComponent<TerrainManager>();
        terrain->_terrainRoot = Child(terrainObject, "TerrainRoot");
        terrain->_itemArea = Child(terrainObject, "ItemArea");
        // Goods are placed at their points of the trail; only the first-ride guide's wheat stands at
        // its place in the goods area, which this offset puts just right of the trail, in the view
        // of the camera behind the stopped horse.
        terrain->_itemArea->set_localPosition(kItemAreaOffset);
    }
    auto* player = BuildRider<FreeRiderPlayerContorl>(top, "Player", engine::Vector3::zero(), true);
    auto* boy = BuildRider<FreeRideBoyControl>(top, "Companion", {-1.4f, 0.0f, 0.0f}, false);

    engine::Transform* camParent = Child(top, "CamParent");
    engine::Transform* axis = Child(camParent, "RotateAxial");
    engine::Transform* cameraObject = Child(axis, "SceneCamera");
    // The camera hangs 3 behind and 1.8 above the axis, so turning the axis swings the camera
    // around it. Position and tilt are written on every Build, also for a camera that was already
    // there.
    cameraObject->set_localPosition({0.0f, 1.8f, -3.0f});
    cameraObject->set_localEulerAngles({12.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        camera = cameraObject->gameObject()->AddComponent<engine::Camera>();
    }
    engine::Transform* debug = Child(top, "DebugItem");

    engine::Transform* uiObject = Child(top, "FreeRideUI");
    auto* ui = uiObject->gameObject()->GetComponent<FreeRideUIControl>();
    if (ui == nullptr) {
        ui = uiObject->gameObject()->AddComponent<FreeRideUIControl>();
    }
    if (scene == nullptr) {
        return;
    }
    // Fills a reference only when it is empty, so parts wired into the scene beforehand win over
    // the ones built here.
    auto keep = [](auto& field, auto* value) {
        if (!field) {
            field = value;
        }
    };
    keep(scene->_terrainManager, terrain);
    keep(scene->playerContorl, player);
    keep(scene->_boyControl, boy);
    keep(scene->_camParent, camParent);
    keep(scene->_rotateAxial, axis);
    keep(scene->_camera, camera);
    keep(scene->DebugItem, debug->gameObject());
    keep(scene->_uiControl, ui);
    keep(scene->_pauseButton, ui->backButton.get());
}

} // namespace game

// A bare object with a particle system; the scene manager's OnPickCollection places a copy in the
// rider's hand and destroys it shortly after.
HF_TEMPLATE("pickeffect", [] {
    auto* root = engine::GameObject::Create("pickeffect");
    root->AddComponent<engine::ParticleSystem>();
    return root;
})
