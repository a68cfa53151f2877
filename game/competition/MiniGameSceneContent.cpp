/*
 * Builds the duel scene's object tree in code and passes the finished pieces to the scene manager.
 * Awake looks the manager up and calls Build, which creates the arena, the riders' control, the
 * cameras, the overlay and the bars, and then fills the manager's fields. Rebuild clears the tree
 * and runs Build again for a manager that was not there the first time. The component keeps no
 * state of its own: a child named "Arena" is the sign that the content already stands.
 */
#include "game/competition/MiniGameSceneContent.h"

#include "game/competition/MiniGameCameraAniControl.h"
#include "game/competition/MiniGameCameraControl.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::MiniGameSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kPauseButtonSize{160.0f, 160.0f};
constexpr float kPauseButtonInset = 110.0f;

// Creates a child whose position is local to parent; yaw is in degrees about the vertical axis.
engine::Transform* Place(engine::Transform* parent, const char* name, engine::Vector3 position,
                         float yaw = 0) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->set_localPosition(position);
    go->transform()->set_localEulerAngles({0, yaw, 0});
    return go->transform();
}

// The 45 degree view is a starting value; TakeShotAvatar in the manager narrows the portrait
// cameras to 28 before a shot.
engine::Camera* MakeCamera(engine::Transform* parent, const char* name, bool enabled) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->set_fieldOfView(45);
    camera->set_enabled(enabled);
    return camera;
}

} // namespace

void MiniGameSceneContent::Awake() {
    MiniGameSceneManager* manager = nullptr;
    // The manager is found by its object's name, so renaming that object breaks the link. If the
    // object or its component is missing, the content is built unwired, and the manager's
    // initScene can later ask for a Rebuild.
    if (engine::GameObject* holder = engine::GameObject::Find("SceneManager")) {
        manager = holder->GetComponent<MiniGameSceneManager>();
    }
    Build(gameObject(), manager);
}

void MiniGameSceneContent::Rebuild(MiniGameSceneManager* manager) {
    engine::Transform* root = transform();
    // Destruction has to be immediate here. A deferred destroy would leave childCount unchanged
    // and the loop would not end. Taking the last child each time keeps the remaining indexes
    // valid.
    while (root->childCount() > 0) {
        engine::Object::DestroyImmediate(root->GetChild(root->childCount() - 1)->gameObject());
    }
    Build(gameObject(), manager);
}

void MiniGameSceneContent::Build(engine::GameObject* root, MiniGameSceneManager* m) {
    // A second call on the same root returns before the wiring too, so it cannot connect a new
    // manager. That is why Rebuild empties the root first.
    if (root == nullptr || root->transform()->Find("Arena") != nullptr) {
        return;
    }
    engine::Transform* arena = Place(root->transform(), "Arena", engine::Vector3::zero());
    // The pairs enter from the gate, walk to the judges and ride the figures from the centre line.
    engine::Transform* playerEnter = Place(arena, "playerEnterPos", {-3, 0, -30});
    engine::Transform* playerEnterTarget = Place(arena, "playerEnterTargetPos", {-3, 0, -12});
    engine::Transform* playerOrigin = Place(arena, "playerOriginPos", {-3, 0, 0});
    // The opponent's anchors mirror the player's: x is 3 instead of -3, with the same z of -30,
    // -12 and 0. The two lanes therefore lie 6 units apart, and a change to one side needs the
    // same change on the other.
    engine::Transform* opponentEnter = Place(arena, "opponentEnterPos", {3, 0, -30});
    engine::Transform* opponentEnterTarget = Place(arena, "opponentEnterTargetPos", {3, 0, -12});
    engine::Transform* opponentOrigin = Place(arena, "opponentOriginPos", {3, 0, 0});
    engine::Transform* playerRoot = Place(arena, "PlayerRoot", engine::Vector3::zero());
    engine::Transform* opponentRoot = Place(arena, "OpponentRoot", engine::Vector3::zero());

    auto* players =
        engine::GameObject::Create("PlayerControl", root->transform())->AddComponent<MiniGamePlayerControl>();
    // The control receives the two empty pair roots rather than creating them, because the camera
    // move roots below are hung under the same transforms.
    players->playerRoot = engine::Ref<engine::Transform>(playerRoot);
    players->opponentRoot = engine::Ref<engine::Transform>(opponentRoot);

    engine::Transform* rig = Place(root->transform(), "CameraRig", engine::Vector3::zero());
    engine::Camera* main = MakeCamera(rig, "MainCamera", true);
    main->gameObject()->set_tag("MainCamera");
    engine::Camera* opponent = MakeCamera(rig, "OpponentCamera", true);
    auto* cameras = rig->gameObject()->AddComponent<MiniGameCameraControl>();
    cameras->mainCamera = engine::Ref<engine::Camera>(main);
    cameras->opponentCamera = engine::Ref<engine::Camera>(opponent);
    // The arena's idle camera moves are scene art; without them the camera holds its idle pose.
    cameras->cameraMoveRoot =
        engine::Ref<engine::Transform>(Place(playerRoot, "CameraMoveRoot", engine::Vector3::zero()));
    // Each move root is a child of its pair's root, so it is carried along when that pair's root
    // moves.
    cameras->opponentCameraMoveRoot = engine::Ref<engine::Transform>(
        Place(opponentRoot, "OpponentCameraMoveRoot", engine::Vector3::zero()));
    auto* frame = engine::GameObject::Create("LittleScreenFrame", rig);
    // The frame of the small picture starts hidden, while the opponent's camera it belongs with is
    // created enabled.
    frame->SetActive(false);
    cameras->frame = engine::Ref<engine::GameObject>(frame);
    cameras->playerControl = engine::Ref<MiniGamePlayerControl>(players);
    auto* cameraAni = engine::GameObject::Create("CameraAniControl", root->transform())
                          ->AddComponent<MiniGameCameraAniControl>();
    // These are the transforms of the same two cameras that MiniGameCameraControl refers to. Both
    // components can reach them, so code that moves a camera in one has to take the other into
    // account.
    cameraAni->PlayerCamera = engine::Ref<engine::Transform>(main->transform());
    cameraAni->OpponentCamera = engine::Ref<engine::Transform>(opponent->transform());

    // Both portrait cameras start disabled. CreateGirlAvatar enables one for the frames around its
    // shot and disables it afterwards, so they cost no rendering during the duel.
    engine::Camera* playerAvatarCam = MakeCamera(root->transform(), "PlayerAvatarCam", false);
    engine::Camera* opponentAvatarCam = MakeCamera(root->transform(), "OpponetAvatarCam", false);

    auto* overlay = engine::GameObject::Create("MiniGameUI", root->transform());
    auto* ui = overlay->AddComponent<MiniGameUIControl>();
    ui->title = engine::Ref<engine::Transform>(Place(overlay->transform(), "Title", {0, 600, 0}));
    auto* countdown = engine::GameObject::Create("Countdown", overlay->transform());
    ui->Countdown = engine::Ref<GameCountdownControl>(countdown->AddComponent<GameCountdownControl>());
    // Both countdowns start hidden; ui keeps the references needed to bring them up.
    countdown->SetActive(false);
    auto* little = engine::GameObject::Create("CountdownLittleScreen", overlay->transform());
    ui->CountdownLittleScreen =
        engine::Ref<GameCountdownControl>(little->AddComponent<GameCountdownControl>());
    little->SetActive(false);
    ui->LeftHeadRoot =
        engine::Ref<engine::Transform>(Place(overlay->transform(), "LeftHeadRoot", {-640, 360, 0}));
    // Mirrors the left head root about the middle of the overlay: same height, opposite x.
    ui->RightHeadRoot =
        engine::Ref<engine::Transform>(Place(overlay->transform(), "RightHeadRoot", {640, 360, 0}));
    // The pause button stands on a screen canvas of its own in the top right corner, with a picture a
    // finger hits: from the countdown to the slow-down it is the duel's way out (the pause popup's
    // home button). The figure popup's tap area covers the screen, so the button's canvas is above
    // the popups, and the pause popup, moved out of the popup root, opens above the button.
    auto* pauseCanvas = engine::GameObject::Create("PauseCanvas", overlay->transform());
    SceneUiCanvas::Make(pauseCanvas, ComPopupManager::kSortingOrder + 1);
    auto* pauseParent = engine::GameObject::Create("PauseParent", overlay->transform());
    // The offsets have to stay in this order. With equal or swapped values the button could be
    // drawn over the pause popup that it opened.
    SceneUiCanvas::Make(pauseParent, ComPopupManager::kSortingOrder + 2);
    ui->PausePopParent = engine::Ref<engine::Transform>(pauseParent->transform());
    auto* pause = engine::GameObject::Create("PauseBtn", pauseCanvas->transform());
    // The anchor {1, 1} is the top right corner, so both insets are negative to bring the button
    // inwards, 110 units left and 110 down.
    SceneUiCanvas::Place(pause, kPauseButtonSize, {1.0f, 1.0f}, {-kPauseButtonInset, -kPauseButtonInset});
    pause->AddComponent<engine::Button>();
    pause->SetActive(false);
    ui->PauseBtn = engine::Ref<engine::GameObject>(pause);
    // WirePauseButton takes no argument, so the button and its Button component are in place and
    // stored in ui before the call.
    ui->WirePauseButton();
    // Parented to the title, so the name moves and scales along with it.
    ui->tittleName = engine::Ref<engine::Text>(
        engine::GameObject::Create("TitleName", ui->title->transform())->AddComponent<engine::Text>());
    auto* skip = engine::GameObject::Create("SkipEnterAniBtn", overlay->transform());
    skip->SetActive(false);

    auto* hud = engine::GameObject::Create("HudBars", overlay->transform());
    // The list's order is part of what the manager receives: coin, gem, energy and then medals at
    // index 3. A new bar placed earlier would shift that index.
    std::vector<engine::Ref<ComUiBarBase>> bars;
    for (const char* name : {"CoinBar", "GemBar", "EnergyBar"}) {
        bars.emplace_back(
            Place(hud->transform(), name, {0, 0, 0})->gameObject()->AddComponent<ComUiBarBase>());
    }
    bars.emplace_back(
        Place(hud->transform(), "MedalBar", {0, 0, 0})->gameObject()->AddComponent<UIMetalControl>());
    // bars.back() is the medal bar here because it was added last. A bar appended between these
    // lines would take over the icon and the fly target.
    engine::Transform* medalIcon = Place(bars.back()->transform(), "MedalIcon", engine::Vector3::zero());
    engine::Transform* flyTarget = Place(bars.back()->transform(), "FlyTarget", engine::Vector3::zero());
    auto* crowd = engine::GameObject::Create("BgAudioObj", root->transform());

    // Without a manager the tree above still stands, but the two portrait images below are not
    // created, as the manager's fields would be their holders.
    if (m == nullptr) {
        return;
    }
    // The manager's initScene takes an empty playerControl as the sign that wiring did not happen,
    // so this field must be filled whenever the others are.
    m->playerControl = engine::Ref<MiniGamePlayerControl>(players);
    m->cameraControl = engine::Ref<MiniGameCameraControl>(cameras);
    m->cameraAniControl = engine::Ref<MiniGameCameraAniControl>(cameraAni);
    m->uiControl = engine::Ref<MiniGameUIControl>(ui);
    m->ComUiBars = bars;
    m->playerEnterPos = engine::Ref<engine::Transform>(playerEnter);
    m->playerEnterTargetPos = engine::Ref<engine::Transform>(playerEnterTarget);
    m->playerOriginPos = engine::Ref<engine::Transform>(playerOrigin);
    m->opponentEnterPos = engine::Ref<engine::Transform>(opponentEnter);
    m->opponentEnterTargetPos = engine::Ref<engine::Transform>(opponentEnterTarget);
    m->opponentOriginPos = engine::Ref<engine::Transform>(opponentOrigin);
    m->BgAudioObj = engine::Ref<engine::GameObject>(crowd);
    m->skipEnterAniBtn = engine::Ref<engine::GameObject>(skip);
    m->FlyTargetImgPos = engine::Ref<engine::Transform>(flyTarget);
    m->metalImg = engine::Ref<engine::Transform>(medalIcon);
    m->PlayerAvatarCam = engine::Ref<engine::Camera>(playerAvatarCam);
    m->OpponetAvatarCam = engine::Ref<engine::Camera>(opponentAvatarCam);
    // The portrait images of the scene (the match popup shows the pictures in its own).
    auto portrait = [overlay](const char* name) {
        auto* go = engine::GameObject::Create(name, overlay->transform());
        // TakeShotAvatar sizes the picture through the image's RectTransform, so the object gets
        // one before the RawImage is added.
        go->AddComponent<engine::RectTransform>();
        return engine::Ref<engine::RawImage>(go->AddComponent<engine::RawImage>());
    };
    // The images start without a picture; TakeShotAvatar sets their texture once the portrait is
    // taken.
    m->m_PlayerHeadImg = portrait("PlayerHeadImg");
    m->m_OpponentHeadImg = portrait("OpponentHeadImg");
}

} // namespace game
