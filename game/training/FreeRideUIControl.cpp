/*
 * Builds and animates the free ride's display: the bag button with its sliding panel, the speed
 * bar, and the guide's bubbles and hints. Awake creates each fixed part whose slot is empty, so
 * the methods after it can rely on them. The guide's widgets are made at their first showing by
 * ShowWidget and reused afterwards. Movement runs in tweens that check a Ref at each step and
 * carry the moved object as their target, so a new tween can first kill the one still running. The
 * bag's state flips when a slide begins, and the mask over the ride follows it.
 */
#include "game/training/FreeRideUIControl.h"

#include "game/training/PackUIControl.h"
#include "game/training/PackUnlockButton.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/DialogUnit.h"
#include "game/ui/LeftSwipeGuideUnit.h"
#include "game/ui/ObjectShow.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraUINormalButton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

HF_REGISTER_COMPONENT(game::FreeRideUIControl)

namespace game {

namespace {

// Shared by the button and the panel, so that they move as one.
constexpr float kFreeRideUIBagSlideTime = 0.3f;
constexpr engine::Vector2 kBackButtonSize{160.0f, 160.0f};
// Clear of the debug tools' button in the corner of a development build.
constexpr float kBackButtonInset = 200.0f;
constexpr engine::Vector2 kUnlockButtonSize{300.0f, 120.0f};
constexpr float kUnlockButtonX = -250.0f;
// The fade takes a third of the scaling time, so the bubble is opaque for most of its growth.
constexpr float kFreeRideUIDialogScaleTime = 0.3f;
constexpr float kFreeRideUIDialogFadeTime = 0.1f;

// Slides the object to the local x in the time; calls `done` when the slide ends.
void FreeRideUIMoveX(engine::GameObject* object, float x, tween::Ease ease, std::function<void()> done = {}) {
    if (object == nullptr) {
        return;
    }
    engine::Transform* t = object->transform();
    // Quick clicks would otherwise leave two slides pulling at the same x. The new slide reads its
    // start from the live position, so it goes on from wherever the object stands.
    tween::Tween::Kill(t);
    engine::Ref<engine::Transform> ref(t);
    auto handle = tween::Tween::To([ref] { return ref ? ref->localPosition().x : 0.0f; },
                                   [ref](float v) {
                                       if (ref) {
                                           // Reads the whole position at each step and replaces x
                                           // alone, so y and z keep any change made meanwhile.
                                           engine::Vector3 p = ref->localPosition();
                                           p.x = v;
                                           ref->set_localPosition(p);
                                       }
                                   },
                                   x, kFreeRideUIBagSlideTime)
                      .SetEase(ease)
                      .SetTarget(t);
    if (done) {
        handle.OnComplete(std::move(done));
    }
}

// Does not stop a scaling already under way; ShowDialog and HideDialog kill the transform's tweens
// before they call it. The handle is returned so that the caller can add a completion.
tween::TweenHandle FreeRideUIScale(engine::Transform* t, engine::Vector3 to, float time, tween::Ease ease) {
    engine::Ref<engine::Transform> ref(t);
    return tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::zero(); },
                            [ref](engine::Vector3 v) {
                                if (ref) {
                                    ref->set_localScale(v);
                                }
                            },
                            to, time)
        .SetEase(ease)
        .SetTarget(t);
}

// Fades to full alpha from the given start, which is set at once so that no frame shows the old
// value. The target is the group, not the transform, so killing a bubble's scaling leaves its fade
// running.
tween::TweenHandle FreeRideUIFade(engine::CanvasGroup* group, float from, float time) {
    tween::Tween::Kill(group);
    group->set_alpha(from);
    engine::Ref<engine::CanvasGroup> ref(group);
    return tween::Tween::To([ref] { return ref ? ref->alpha() : 1.0f; },
                            [ref](float a) {
                                if (ref) {
                                    ref->set_alpha(a);
                                }
                            },
                            1.0f, time)
        .SetTarget(group);
}

// Reuses a group the object already has, so repeated showings do not add further ones.
engine::CanvasGroup* FreeRideUIGroupOf(engine::GameObject* object) {
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : object->AddComponent<engine::CanvasGroup>();
}

} // namespace

void FreeRideUIControl::Awake() {
    // Here and below a part is created when its slot is empty, so parts the object already came
    // with are kept.
    if (!_uiRoot) {
        _uiRoot = engine::Ref<engine::GameObject>(engine::GameObject::Create("UIRoot", transform()));
    }
    // The display is a screen canvas over the ride; the bag's button and panel stand at its right
    // edge. (A rectangle takes the place of an object's plain transform, so the root is read after.)
    SceneUiCanvas::Make(gameObject());
    PopupTemplates::EnsureRect(_uiRoot.get());
    engine::Transform* root = _uiRoot->transform();
    engine::Transform* bagSide = root->Find(kBagSide);
    if (bagSide == nullptr) {
        auto* edge = engine::GameObject::Create(kBagSide, root)->AddComponent<engine::RectTransform>();
        // Anchors at the full height of the right side and no extra size make a strip of zero
        // width on the display's edge. Positions under it count from that edge: the button at x
        // -82 stands 82 units inside, the panel at 500 is out of sight.
        edge->set_anchorMin({1.0f, 0.0f});
        edge->set_anchorMax({1.0f, 1.0f});
        edge->set_sizeDelta(engine::Vector2::zero());
        bagSide = edge;
    }
    // Each entry gives a slot, the name for a new object and its parent. The bag's button and
    // panel share the edge strip, so their slides use the same origin.
    for (auto [slot, name, parent] :
         {std::tuple{&_bagButton, "bagbutton", bagSide}, std::tuple{&backButton, "backbutton", root},
          std::tuple{&_speedBar, "speedbar", root}, std::tuple{&_bagPlane, "BagPlane", bagSide},
          std::tuple{&_guideRoot, "GuideRoot", root}, std::tuple{&_maskRect, "MaskRect", root}}) {
        if (!*slot) {
            *slot = engine::Ref<engine::GameObject>(engine::GameObject::Create(name, parent));
        }
    }
    // The button component doubles as the mark that the object is already set up; an object that
    // has one keeps its own size, place and key.
    if (_bagButton->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::Place(_bagButton.get(), kBagButtonSize, {0.5f, 0.5f});
        _bagButton->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey("bagbutton");
    }
    // The back button (the scene's back: the pause popup, whose home button leads to the map) in
    // the top left corner, drawn over the guide's bubbles.
    if (backButton->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::Place(backButton.get(), kBackButtonSize, {0.0f, 1.0f},
                             {kBackButtonInset, -kBackButtonInset});
        backButton->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(
            studio::MirraUIButtonID::Common_Back);
    }
    // Has to come after the loop: the guide root and the mask are created later than the back
    // button and would otherwise be drawn over it.
    backButton->transform()->SetAsLastSibling();
    if (!_speedProgress) {
        auto* fill = engine::GameObject::Create("SpeedProgress", _speedBar->transform());
        _speedProgress = engine::Ref<engine::Image>(fill->AddComponent<engine::Image>());
        _speedProgress->set_fillAmount(0.0f);
    }
    if (!packUIControl) {
        BuildBagPanel();
    }
    _maskRect->SetActive(false);
    // The closed places of button and panel. They have to match the targets OnBagClick slides to
    // when it closes the bag, or the first opening would start from somewhere else.
    _bagButton->transform()->set_localPosition({-82.0f, 0.0f, 0.0f});
    _bagPlane->transform()->set_localPosition({500.0f, 0.0f, 0.0f});
}

// Called from Awake when no panel control is set. The parts are wired to the panel by hand, and
// the slot is filled last, once the panel is complete.
void FreeRideUIControl::BuildBagPanel() {
    // A rectangle (it takes no touch itself) for the upgrade button's; the plain transform it replaces
    // is read after.
    PopupTemplates::EnsureRect(_bagPlane.get());
    engine::Transform* plane = _bagPlane->transform();
    auto* panel = _bagPlane->AddComponent<PackUIControl>();
    auto* title = engine::GameObject::Create("Title", plane);
    panel->_titleText = engine::Ref<engine::Text>(title->AddComponent<engine::Text>());
    panel->_bgLayer =
        engine::Ref<engine::Transform>(engine::GameObject::Create("BgLayer", plane)->transform());
    panel->_itemLayer =
        engine::Ref<engine::Transform>(engine::GameObject::Create("ItemLayer", plane)->transform());
    // The upgrade button below the slots takes a finger once the panel is in: a rectangle left of the
    // display's edge (where the open panel stands) with a picture.
    auto* unlock = engine::GameObject::Create("UnlockButton", plane);
    SceneUiCanvas::Place(unlock, kUnlockButtonSize, {0.5f, 0.5f}, {kUnlockButtonX, 0.0f});
    auto* button = unlock->AddComponent<PackUnlockButton>();
    button->_costText = engine::Ref<engine::Text>(
        engine::GameObject::Create("Cost", unlock->transform())->AddComponent<engine::Text>());
    button->_currencyType = engine::Ref<engine::Image>(
        engine::GameObject::Create("Currency", unlock->transform())->AddComponent<engine::Image>());
    panel->_unlockButton = engine::Ref<PackUnlockButton>(button);
    panel->_animTool = engine::Ref<ComAnimTool>(unlock->AddComponent<ComAnimTool>());
    packUIControl = engine::Ref<PackUIControl>(panel);
}

float FreeRideUIControl::ScreenWidth() {
    // A negative value means not measured yet. The first call settles the width for good, and a
    // root with no rectangle or a width of zero gives 1080.
    if (_screenWidth < 0.0f) {
        auto* rect = _uiRoot ? _uiRoot->GetComponent<engine::RectTransform>() : nullptr;
        _screenWidth = rect != nullptr && rect->rect().width > 0.0f ? rect->rect().width : 1080.0f;
    }
    return _screenWidth;
}

float FreeRideUIControl::SpeedProgress() const {
    return _speedProgress ? _speedProgress->fillAmount() : 0.0f;
}

// Finds a guide widget by the name ShowWidget made it under. An unknown name gives null, and so
// does a widget that has not been shown yet.
engine::GameObject* FreeRideUIControl::Widget(const std::string& name) const {
    if (name == "Dialog") {
        return _dialogUnit.get();
    }
    if (name == "LeftSwipeGuide") {
        return _leftSwipeGuideUnit.get();
    }
    if (name == "UpSwipeGuide") {
        return _upSwipeGuideUnit.get();
    }
    if (name == "HandTipPrefab") {
        return _handTip.get();
    }
    return nullptr;
}

engine::Transform* FreeRideUIControl::GuideRoot() const {
    // Falls back to the display's own transform, so widgets have a parent even without a guide
    // root.
    return _guideRoot ? _guideRoot->transform() : transform();
}

// Makes the widget at its first showing and switches on the same one later. A name without a
// template gives a bare object instead of null, so the callers use the result without a test. They
// see from an empty slot that the widget is new, and have to look before this call fills it.
engine::GameObject* FreeRideUIControl::ShowWidget(const char* name, engine::Ref<engine::GameObject>& slot) {
    if (!slot) {
        engine::GameObject* object = nullptr;
        if (engine::GameObject* original = engine::Templates::Load(name)) {
            object = engine::Object::Instantiate(original, GuideRoot());
        } else {
            object = engine::GameObject::Create(name, GuideRoot());
        }
        slot = engine::Ref<engine::GameObject>(object);
    }
    slot->SetActive(true);
    return slot.get();
}

void FreeRideUIControl::HideAllUI() {
    // The back button stays: the first ride's guide waits for the player's swipes, and a player who
    // does not follow it still has the way back to the map.
    SetShown(_bagButton, false);
    SetShown(_speedBar, false);
}

void FreeRideUIControl::OnBagClick() {
    // Flipped before the slides start, so the new state holds while the panel is still moving, and
    // a click during a slide turns it round.
    _bagShowing = !_bagShowing;
    // The panel slides in beside the button; the mask blocks the ride behind the open panel once
    // the panel is in.
    if (!_bagShowing) {
        // Closing lifts the mask at once, so the ride takes touches again while the panel slides
        // out.
        SetShown(_maskRect, false);
        FreeRideUIMoveX(_bagButton.get(), -82.0f, tween::Ease::InBack);
        FreeRideUIMoveX(_bagPlane.get(), 500.0f, tween::Ease::InBack);
        return;
    }
    // Moves the button 384 units to the left, from -82 to -466, as the panel comes in from 500 to
    // 0.
    FreeRideUIMoveX(_bagButton.get(), -466.0f, tween::Ease::OutBack);
    engine::Ref<FreeRideUIControl> self(this);
    FreeRideUIMoveX(_bagPlane.get(), 0.0f, tween::Ease::OutBack, [self] {
        // The bag may have been closed again before the slide ended; a mask shown then would block
        // the ride with no panel open.
        if (self && self->_bagShowing) {
            SetShown(self->_maskRect, true);
        }
    });
}

void FreeRideUIControl::ShowBag() {
    // OnBagClick toggles, so calling it with the bag open would close it.
    if (!_bagShowing) {
        OnBagClick();
    }
}

void FreeRideUIControl::SetSpeedProgress(float fraction) {
    engine::Image* fill = _speedProgress.get();
    if (fill == nullptr) {
        return;
    }
    // A fill still running would write over the new value on its next step.
    tween::Tween::Kill(fill);
    const float to = std::clamp(fraction, 0.0f, 1.0f);
    // Measured from what the bar shows now, not from the last value asked for. Going from 0.1 to
    // 0.25 is a change of 0.15 and is set at once; from 0.1 to 0.9 the bar takes 0.8 s.
    const float change = std::fabs(to - fill->fillAmount());
    if (change <= 0.2f) {
        fill->set_fillAmount(to);
        return;
    }
    // A large change fills over as many seconds as its size.
    engine::Ref<engine::Image> ref(fill);
    tween::Tween::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                     [ref](float v) {
                         if (ref) {
                             ref->set_fillAmount(v);
                         }
                     },
                     to, change)
        .SetEase(tween::Ease::OutCubic)
        .SetTarget(fill);
}

void FreeRideUIControl::ShowSpeedBar() {
    ShowUIUnit(_speedBar.get(), 0.4f);
}

void FreeRideUIControl::ShowBagButton() {
    ShowUIUnit(_bagButton.get(), 0.4f);
}

void FreeRideUIControl::ShowUIUnit(engine::GameObject* unit, float time) {
    if (unit == nullptr) {
        return;
    }
    // Fades in from zero on each call, so a unit that is already visible blinks out and comes
    // back.
    unit->SetActive(true);
    FreeRideUIFade(FreeRideUIGroupOf(unit), 0.0f, time);
}

void FreeRideUIControl::ShowDialog(const std::string& text, engine::Vector3 localPosition) {
    engine::GameObject* dialog = ShowWidget("Dialog", _dialogUnit);
    // A canvas group added for the fade turns the plain transform into a rect transform, which
    // frees the plain one: take the transform only after the group is there.
    engine::CanvasGroup* group = FreeRideUIGroupOf(dialog);
    engine::Transform* t = dialog->transform();
    t->set_localPosition(localPosition);
    // Inactive children are searched too. A bubble without the unit is still shown, and its text
    // is kept below all the same.
    if (auto* bubble = dialog->GetComponentInChildren<DialogUnit>(true)) {
        bubble->SetLine("", text);
    }
    _dialogText = text;
    // A hide still running would switch the new bubble off.
    tween::Tween::Kill(t);
    // Starts from nothing even when a bubble is already open, so a new text pops up afresh.
    t->set_localScale(engine::Vector3::zero());
    FreeRideUIFade(group, 0.0f, kFreeRideUIDialogFadeTime);
    FreeRideUIScale(t, {1.0f, 1.0f, 0.0f}, kFreeRideUIDialogScaleTime, tween::Ease::OutBack);
}

void FreeRideUIControl::HideDialog() {
    // Cleared at once, while the bubble itself still takes 0.3 s to shrink.
    _dialogText.clear();
    engine::GameObject* dialog = _dialogUnit.get();
    // A bubble that was not made yet or is already off needs no tween.
    if (dialog == nullptr || !dialog->activeSelf()) {
        return;
    }
    engine::Transform* t = dialog->transform();
    // Stops a growth that is not finished, which would work against the shrinking.
    tween::Tween::Kill(t);
    engine::Ref<engine::GameObject> ref(dialog);
    FreeRideUIScale(t, engine::Vector3::zero(), kFreeRideUIDialogScaleTime, tween::Ease::InBack)
        .OnComplete([ref] {
            // Switched off at the end of the shrinking, not before, or the movement would not be
            // seen.
            if (ref) {
                ref->SetActive(false);
            }
        });
}

void FreeRideUIControl::ShowLeftSwipeUnit() {
    // Read before ShowWidget fills the slot; afterwards the widget would no longer look new.
    const bool first = !_leftSwipeGuideUnit;
    engine::GameObject* hint = ShowWidget("LeftSwipeGuide", _leftSwipeGuideUnit);
    if (first) {
        // Half the width to the left of the root's origin, so -540 for a width of 1080. Set once,
        // as the hint is reused in place.
        hint->transform()->set_localPosition({-ScreenWidth() / 2.0f, -110.0f, 0.0f});
        if (auto* unit = hint->GetComponent<LeftSwipeGuideUnit>()) {
            // ShowWidget has already switched the hint on without a width, which is why it goes
            // off and on again after this.
            unit->ScreenWidth = ScreenWidth();
            // The swipe starts from the width it was given.
            hint->SetActive(false);
            hint->SetActive(true);
        }
    }
}

void FreeRideUIControl::HideLeftSwipe() {
    SetShown(_leftSwipeGuideUnit, false);
}

void FreeRideUIControl::ShowUpSwipeUnit() {
    ShowWidget("UpSwipeGuide", _upSwipeGuideUnit);
}

void FreeRideUIControl::HideUpSwipe() {
    SetShown(_upSwipeGuideUnit, false);
}

void FreeRideUIControl::ShowHandTip(engine::Vector3 position) {
    const bool first = !_handTip;
    engine::GameObject* tip = ShowWidget("HandTipPrefab", _handTip);
    // Placed at the first showing alone; a later call shows the tip where it was and ignores the
    // new position. With no interface camera the point is used as a world position as it is.
    if (first) {
        // The screen point as the interface camera sees it.
        engine::Camera* camera = studio::MirraMainController::UICamera();
        tip->transform()->set_position(camera != nullptr ? camera->ScreenToWorldPoint(position) : position);
    }
}

void FreeRideUIControl::HideHandTip() {
    SetShown(_handTip, false);
}

void FreeRideUIControl::ShowTip(const std::string& text) {
    // Keeps the text and counts the calls, so the same tip given twice can still be told apart by
    // its count.
    _lastTip = text;
    ++_tipCount;
    engine::Debug::Log("FreeRideUIControl: tip \"" + text + "\"");
}

} // namespace game

// The name is the key ShowWidget loads by, here and in the templates below. If the two differ, the
// widget comes up as an empty object.
HF_TEMPLATE("Dialog", [] {
    auto* root = engine::GameObject::Create("Dialog");
    game::DialogUnit::Build(root->transform());
    return root;
})
HF_TEMPLATE("LeftSwipeGuide", [] {
    auto* root = engine::GameObject::Create("LeftSwipeGuide");
    // Sits on the root itself, because ShowLeftSwipeUnit looks for it on the hint and not among
    // its children.
    auto* unit = root->AddComponent<game::LeftSwipeGuideUnit>();
    unit->hand =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Hand", root->transform())->transform());
    return root;
})
HF_TEMPLATE("HandTipPrefab", [] {
    auto* root = engine::GameObject::Create("HandTipPrefab");
    engine::GameObject::Create("Hand", root->transform());
    return root;
})
