/*
 * Builds the competition scene's objects in code and connects them to the scene manager. Awake
 * looks the manager up and calls Build, which makes the camera rig, the opponent slots, the rider
 * and the display, then fills the manager's references. The helpers look an object up by name
 * under its parent before making it, and the wiring fills empty fields only, so what the scene
 * already holds takes precedence. Objects have to exist before the wiring at the end of
 * BuildDisplay and Build can refer to them.
 */
#include "game/competition/CompetitionSceneContent.h"

#include "game/competition/CollisionBase.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/OpponentControl.h"
#include "game/ui/GameCountdownControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::CompetitionSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kButtonSize{160.0f, 160.0f};
constexpr engine::Vector2 kBarSize{600.0f, 60.0f};
constexpr engine::Vector2 kTipSize{900.0f, 90.0f};
constexpr engine::Vector2 kDancePanelSize{400.0f, 180.0f};
// The pose row's height above the screen's bottom edge.
constexpr float kDanceRowY = 360.0f;

// The name under its parent is the key for finding an object again, so renaming one here makes a
// second object beside one that a scene already holds under the old name.
engine::Transform* Child(engine::Transform* parent, const char* name) {
    engine::Transform* found = parent->Find(name);
    return found != nullptr ? found : engine::GameObject::Create(name, parent)->transform();
}

CompetitionPlayerMoveControl* BuildRider(engine::Transform* root) {
    engine::Transform* riderRoot = Child(root, "Rider");
    auto* rider = riderRoot->gameObject()->GetComponent<CompetitionPlayerMoveControl>();
    // A rider that already has its component is returned untouched: its roots, body and collider
    // are not checked or added.
    if (rider != nullptr) {
        return rider;
    }
    rider = riderRoot->gameObject()->AddComponent<CompetitionPlayerMoveControl>();
    engine::Transform* jump = Child(riderRoot, "JumpRoot");
    engine::Transform* anim = Child(jump, "AnimRoot");
    // The layer goes on the jump object because that one carries the body and the collider, so the
    // collider rises with a jump while the rider's root can stay on the track.
    jump->gameObject()->set_layer(CollisionBase::PlayerLayer);
    auto* body = jump->gameObject()->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body follows its transform instead of being pushed by
    // forces.
    body->set_isKinematic(true);
    body->set_useGravity(false);
    auto* box = jump->gameObject()->AddComponent<engine::BoxCollider>();
    // A centre at 0.6 with a height of 1.2 makes the box stand on the jump root, from y 0 to 1.2.
    box->set_center({0.0f, 0.6f, 0.0f});
    box->set_size({0.5f, 1.2f, 1.0f});
    rider->moveRoot = riderRoot;
    rider->jumpRoot = jump;
    rider->_animRoot = anim;
    return rider;
}

// --- The display ---

// A stretched rectangle over its parent, for the planes and the groups of the display (no picture,
// so a tap on an empty part of the screen reaches the scene).
engine::GameObject* Layer(engine::Transform* parent, const char* name, bool fading) {
    engine::GameObject* go = Child(parent, name)->gameObject();
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect = rect != nullptr ? rect : go->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent. This is applied on each call, also to a layer that was found.
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_sizeDelta(engine::Vector2::zero());
    rect->set_anchoredPosition(engine::Vector2::zero());
    if (fading && go->GetComponent<engine::CanvasGroup>() == nullptr) {
        go->AddComponent<engine::CanvasGroup>();
    }
    return go;
}

engine::GameObject* KeyButton(engine::Transform* parent, const char* name, const char* key, engine::Vector2 anchor,
                              engine::Vector2 at, engine::Vector2 size = kButtonSize) {
    engine::GameObject* go = Child(parent, name)->gameObject();
    // The button component marks a finished button: one that has it keeps its own place, size and
    // key, and the arguments are ignored.
    if (go->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::Place(go, size, anchor, at);
        go->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey(key);
    }
    return go;
}

engine::Text* Label(engine::Transform* parent, const char* name, engine::Vector2 anchor, engine::Vector2 at,
                    engine::Vector2 size) {
    engine::GameObject* go = Child(parent, name)->gameObject();
    // An existing text is returned with its own settings; size and position apply to a new one.
    if (auto* text = go->GetComponent<engine::Text>()) {
        return text;
    }
    auto* text = go->AddComponent<engine::Text>();
    text->set_raycastTarget(false);
    text->set_supportRichText(true);
    SceneUiCanvas::Place(go, size, anchor, at);
    return text;
}

engine::Image* Picture(engine::Transform* parent, const char* name, engine::Vector2 anchor, engine::Vector2 at,
                       engine::Vector2 size) {
    engine::GameObject* go = Child(parent, name)->gameObject();
    // As with Label, an image that is already there keeps its look and place.
    if (auto* image = go->GetComponent<engine::Image>()) {
        return image;
    }
    auto* image = go->AddComponent<engine::Image>();
    image->set_raycastTarget(false);
    SceneUiCanvas::Place(go, size, anchor, at);
    return image;
}

// A draining bar: its fill, the white trail behind it and its text.
CountDownProgress* Bar(engine::Transform* plane, const char* name, engine::Vector2 at, bool isTime) {
    engine::GameObject* go = Child(plane, name)->gameObject();
    if (auto* bar = go->GetComponent<CountDownProgress>()) {
        return bar;
    }
    SceneUiCanvas::Place(go, kBarSize, {0.5f, 1.0f}, at);
    // The image is used without a null check, so this relies on Place having put one on the
    // object. Turning off its raycast lets taps through the bar.
    go->GetComponent<engine::Image>()->set_raycastTarget(false);
    auto filled = [go](const char* part) {
        engine::Image* image = Picture(go->transform(), part, {0.5f, 0.5f}, {}, kBarSize);
        // Filled horizontally, the image can be shortened by its fill amount without changing its
        // rectangle.
        image->set_type(engine::Image::Type::Filled);
        image->set_fillMethod(engine::Image::FillMethod::Horizontal);
        return image;
    };
    auto* bar = go->AddComponent<CountDownProgress>();
    // The order of creation is the drawing order of siblings: the fill covers the trail, and the
    // text made last stays readable above both.
    bar->_whiteBar = engine::Ref<engine::Image>(filled("Trail"));
    bar->_barImage = engine::Ref<engine::Image>(filled("Fill"));
    bar->_infoText = engine::Ref<engine::Text>(Label(go->transform(), "Text", {0.5f, 0.5f}, {}, kBarSize));
    // One argument sets both flags: the time bar passes true and reduces by itself, the stamina
    // bar passes false.
    bar->_autoReduse = isTime;
    bar->_istime = isTime;
    return bar;
}

// Carries the parts that the scene manager needs as well; the rest of the display is referenced
// from the UI control alone.
struct CompDisplay {
    CompetitionUIControl* ui = nullptr;
    CountDownProgress* time = nullptr;
    CountDownProgress* stamina = nullptr;
};

// The display on a screen canvas of the scene: the run plane (bars, pause, skill and pose buttons),
// the award plane, the photo button, the start tip, the jump guide, the countdown, the shield and
// the effects, and the debug row.
CompDisplay BuildDisplay(engine::Transform* top) {
    engine::GameObject* canvas = Child(top, "CompetitionUI")->gameObject();
    SceneUiCanvas::Make(canvas);
    CompDisplay made;
    made.ui = canvas->GetComponent<CompetitionUIControl>();
    // Remembers whether the control was there before this call, since after the next line it
    // exists in either case. The pose toggle's start position depends on it.
    const bool built = made.ui != nullptr;
    made.ui = built ? made.ui : canvas->AddComponent<CompetitionUIControl>();
    engine::Transform* screen = canvas->transform();
    CompetitionUIControl& ui = *made.ui;

    engine::GameObject* normal = Layer(screen, "NormalPlane", true);
    // The bars hang from the top centre, 90 apart at a height of 60, which leaves a gap of 30
    // between them.
    made.time = Bar(normal->transform(), "TimeBar", {0.0f, -140.0f}, true);
    made.stamina = Bar(normal->transform(), "StaminaBar", {0.0f, -230.0f}, false);
    engine::GameObject* pause = KeyButton(normal->transform(), "PauseButton", "pause", {1.0f, 1.0f}, {-110.0f, -110.0f});
    KeyButton(normal->transform(), "DressListBtn", "DressListBtn", {0.0f, 1.0f}, {110.0f, -110.0f});
    // The pose panel and its toggle slide along x from the screen's left edge.
    engine::GameObject* dance = Child(normal->transform(), "DanceRoot")->gameObject();
    // A zero-sized root at the left edge, 360 above the bottom, so the panel's and the toggle's
    // local x count from the screen's edge.
    SceneUiCanvas::Place(dance, engine::Vector2::zero(), {0.0f, 0.0f}, {0.0f, kDanceRowY});
    dance->GetComponent<engine::Image>()->set_raycastTarget(false);
    engine::GameObject* panel = Child(dance->transform(), "DanceButtonPlane")->gameObject();
    // The RectTransform serves as the mark of a placed panel, so a panel that was already set up
    // is not pushed back to its hidden position.
    if (panel->GetComponent<engine::RectTransform>() == nullptr) {
        SceneUiCanvas::Place(panel, kDancePanelSize, {0.5f, 0.5f});
        panel->GetComponent<engine::Image>()->set_raycastTarget(false);
        panel->transform()->set_localPosition({CompetitionUIControl::kDancePlaneHiddenX, 0.0f, 0.0f});
    }
    // The two centres are 160 apart, the width of one button, so the buttons touch and take 320 of
    // the panel's 400.
    KeyButton(panel->transform(), "Dance1", "dance1", {0.5f, 0.5f}, {-80.0f, 0.0f});
    KeyButton(panel->transform(), "Dance2", "dance2", {0.5f, 0.5f}, {80.0f, 0.0f});
    engine::GameObject* toggle = KeyButton(dance->transform(), "DanceButton", "DancePlane", {0.5f, 0.5f}, {});
    // KeyButton does not tell whether it found or made the toggle, so the earlier flag decides.
    // The position is set after KeyButton because placing the button would overwrite it.
    if (!built) {
        toggle->transform()->set_localPosition({CompetitionUIControl::kDanceButtonHiddenX, 0.0f, 0.0f});
    }
    // The plane is hidden after its children are made. This is done on each build, so building
    // again also hides a plane that was showing.
    normal->SetActive(false);

    engine::GameObject* award = Layer(screen, "AwardPlane", true);
    award->SetActive(false);
    engine::GameObject* photo = KeyButton(screen, "PhotoButton", "photo", {1.0f, 0.0f}, {-110.0f, 110.0f});
    photo->SetActive(false);

    // The start tip fades as one: the level's welcome text with its name above it.
    engine::Text* welcome = Label(screen, "StartTip", {0.5f, 0.5f}, {0.0f, 220.0f}, kTipSize);
    engine::GameObject* startTip = welcome->gameObject();
    engine::Text* title = Label(startTip->transform(), "Title", {0.5f, 0.5f}, {0.0f, 100.0f}, kTipSize);
    // The title is a child of the welcome text, so this one group's alpha covers both.
    if (startTip->GetComponent<engine::CanvasGroup>() == nullptr) {
        startTip->AddComponent<engine::CanvasGroup>();
    }
    startTip->SetActive(false);

    engine::GameObject* guide = Layer(screen, "FtueGuide", true);
    Picture(guide->transform(), "Hand", {0.5f, 0.5f}, {0.0f, -300.0f}, {200.0f, 200.0f});
    guide->SetActive(false);
    engine::GameObject* shield = Layer(screen, "Shield", true);
    // The shield stays active, unlike the planes above, but starts fully transparent.
    shield->GetComponent<engine::CanvasGroup>()->set_alpha(0.0f);

    engine::GameObject* countdown = Child(screen, "Countdown")->gameObject();
    if (countdown->GetComponent<GameCountdownControl>() == nullptr) {
        SceneUiCanvas::Place(countdown, {300.0f, 300.0f}, {0.5f, 0.5f});
        countdown->GetComponent<engine::Image>()->set_raycastTarget(false);
        auto* control = countdown->AddComponent<GameCountdownControl>();
        control->digitImage =
            engine::Ref<engine::Image>(Picture(countdown->transform(), "Digit", {0.5f, 0.5f}, {}, {300.0f, 300.0f}));
    }
    countdown->SetActive(false);

    engine::GameObject* perfect = Child(screen, "PerfectEffect")->gameObject();
    perfect->SetActive(false);
    // As a child of the award plane, the effect is inactive for as long as the plane is.
    engine::GameObject* effect = Child(award->transform(), "AwardEffect")->gameObject();
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    particles = particles != nullptr ? particles : effect->AddComponent<engine::ParticleSystem>();

    engine::GameObject* debugRow = Child(screen, "DebugButtons")->gameObject();
    engine::GameObject* skip =
        KeyButton(debugRow->transform(), "SkipStep", "skipstep", {1.0f, 0.5f}, {-110.0f, 0.0f});
    debugRow->SetActive(false);

    // Fills a field only while it is empty, so a reference wired in the scene, or by an earlier
    // build, is not replaced.
    auto keep = [](auto& field, auto* value) {
        if (!field) {
            field = value;
        }
    };
    keep(ui._normalPlane, normal);
    keep(ui._awardPlane, award);
    keep(ui._danceButtonPlane, panel->transform());
    keep(ui._danceButton, toggle->transform());
    keep(ui._countdown, countdown->GetComponent<GameCountdownControl>());
    keep(ui._shieldCanvas, shield->GetComponent<engine::CanvasGroup>());
    keep(ui._FtueGuide, guide->GetComponent<engine::CanvasGroup>());
    keep(ui._pauseButton, pause);
    keep(ui._skipStepButton, skip);
    keep(ui._title, title);
    keep(ui._awardEffect, particles);
    keep(ui._perfectEffect, perfect);
    keep(ui.DebugButtonsRoot, debugRow);
    keep(ui._startTip, welcome);
    keep(ui._photoButton, photo);
    return made;
}

} // namespace

// A null root builds nothing. A null scene still gets all the objects, but no manager is connected
// to them.
void CompetitionSceneContent::Build(engine::GameObject* root, CompetitionSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* top = root->transform();
    engine::Transform* rig = Child(top, "CameraRig");
    engine::Camera* camera = engine::Camera::main();
    // A main camera found elsewhere is used where it stands and is not moved under the rig. A new
    // one needs the tag, because Camera::main() finds cameras by it.
    if (camera == nullptr) {
        engine::GameObject* cam = engine::GameObject::Create("MainCamera", rig);
        cam->set_tag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
    }
    engine::Transform* normal = Child(rig, "NormalPos");
    // The view point is 2.2 up and 3.5 behind the rig, tilted 12 degrees down. Over those 3.5
    // units the line of sight drops about 0.74, so it passes the rig's origin at a height of about
    // 1.46.
    normal->set_localPosition({0.0f, 2.2f, -3.5f});
    normal->set_localEulerAngles({12.0f, 0.0f, 0.0f});
    engine::Transform* cameraParent = Child(top, "CameraParent");
    engine::Transform* clips = Child(top, "CameraAnimRoot");
    engine::Transform* shake = Child(top, "CameraTempRoot");
    engine::Transform* opponents = Child(top, "OpponentRoot");
    for (const char* slot : {"Slot0", "Slot1", "Slot2", "Slot3"}) {
        Child(opponents, slot)->gameObject()->AddComponent<OpponentControl>();
    }
    engine::Transform* podium = Child(top, "Podium");
    CompetitionPlayerMoveControl* rider = BuildRider(top);
    const CompDisplay display = BuildDisplay(top);
    // The check comes after the building because the UI control has its own references filled
    // inside BuildDisplay, with or without a manager.
    if (scene == nullptr) {
        return;
    }
    // The same rule as in the display: fields that the scene manager already has set are left
    // alone.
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
    // Asked from the UI control instead of taken from the button just built, because the control
    // may have kept a pause button of its own.
    keep(scene->_pauseButton, display.ui->PauseButton());
    keep(scene->_podium, podium);
    keep(scene->playerMoveControl, rider);
    keep(scene->_uiControl, display.ui);
    keep(scene->_timeProgress, display.time);
    keep(scene->_staminaProgress, display.stamina);
}

void CompetitionSceneContent::Awake() {
    // The search includes inactive objects, so a manager that is still switched off is wired too.
    // It has to exist by now, since Awake does not search again later.
    auto* scene = engine::Object::FindObjectOfType<CompetitionSceneManager>(true);
    if (scene == nullptr) {
        engine::Debug::LogWarning(
            "CompetitionSceneContent: no competition scene manager; the content is built unwired");
    }
    Build(gameObject(), scene);
}

} // namespace game
