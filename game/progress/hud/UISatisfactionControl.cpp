/*
 * Draws the horse's satisfaction as a coloured fill, a mood icon and a face picture. Value changes
 * arrive through the manager's event or through DoUpdateState; both pick the mood band in
 * UpdateHeadPic first and then let AnimateTo blend fill and colour towards the new state.
 * ShotRoutine renders the three faces into textures held outside the bar, and UpdateHeadPic picks
 * from them. Awake admits one live bar per world, and Start subscribes only that one.
 */
#include "game/progress/hud/UISatisfactionControl.h"

#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/RoleData.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MirraSprite.h"

#include <cmath>
#include <memory>

namespace game {

namespace {
// Shared by the bars of one world. OnDestroy clears only the bar reference, so the rendered faces
// stay for the next bar.
struct SatisfactionBarState {
    engine::Ref<UISatisfactionControl> bar;
    engine::Ref<engine::Texture2D> red, yellow, green;
};
SatisfactionBarState& Shared() {
    return studio::detail::World<SatisfactionBarState>();
}
engine::Color Hex(const char* text) {
    engine::Color c;
    engine::ColorUtility::TryParseHtmlString(text, c);
    return c;
}
} // namespace

UISatisfactionControl::UISatisfactionControl()
    : _greenColor(Hex("#45EA34FF")), _yellowColor(Hex("#FFDC1AFF")), _redColor(Hex("#FF2F2FFF")) {}

UISatisfactionControl* UISatisfactionControl::instance() {
    UISatisfactionControl* bar = Shared().bar.get();
    // A bar waiting for destruction counts as gone, so a new bar can register in Awake before the
    // old one has disappeared.
    return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
}

engine::Ref<engine::Texture2D>& UISatisfactionControl::_redFace() { return Shared().red; }
engine::Ref<engine::Texture2D>& UISatisfactionControl::_yellowFace() { return Shared().yellow; }
engine::Ref<engine::Texture2D>& UISatisfactionControl::_greenFace() { return Shared().green; }

// The time grows with the distance in either direction: from 0.8 to 0.5 is 0.3 of a bar and takes
// 0.6 seconds. No change gives 0, which AnimateTo applies at once.
float UISatisfactionControl::ChangeSeconds(float from, float to) { return std::fabs(to - from) * kSecondsPerBar; }

// Keeps small care gains visible: 0.1 of a bar would take 0.2 seconds and is stretched to 0.4,
// while half a bar keeps its full second.
float UISatisfactionControl::CareSeconds(float from, float to) {
    return std::max(kCareMinSeconds, ChangeSeconds(from, to));
}

void UISatisfactionControl::Awake() {
    if (instance() != nullptr && instance() != this) {
        // A second bar stays out: its own object goes.
        engine::Object::Destroy(gameObject());
        return;
    }
    Shared().bar = engine::Ref<UISatisfactionControl>(this);
}

void UISatisfactionControl::Start() {
    // A bar turned away in Awake may still get here before its object is gone; it must not reset
    // the manager's record or subscribe.
    if (instance() != this) {
        return;
    }
    if (engine::Transform* icon = transform()->Find("icon")) {
        _icon = engine::Ref<engine::Image>(icon->GetComponent<engine::Image>());
    }
    SatisfactionManager* manager = SatisfactionManager::Instance();
    if (manager != nullptr) {
        manager->ResetRecord();
    }
    SetProgress(Target());
    // Has to come before the fill is tinted, because it chooses the _targetColor used just below.
    UpdateHeadPic();
    if (engine::Image* fill = _progress.get()) {
        fill->set_color(_targetColor);
    }
    UpdateContent();
    _isShowing = DefaultShow;
    MoveTo(_isShowing ? _showPos : _hidePos, 0.0f, false);
    _valueListener = SatisfactionManager::OnValueChange().AddListener([this] { OnValueChange(); });
    _listening = true;
}

void UISatisfactionControl::OnDestroy() {
    // A rejected bar never subscribed, so it has no listener id to remove.
    if (_listening) {
        SatisfactionManager::OnValueChange().RemoveListener(_valueListener);
        _listening = false;
    }
    tween::Tween::Kill(this);
    // Only the registered bar clears the reference; a rejected duplicate must leave the live bar
    // in place.
    if (Shared().bar.get() == this) {
        Shared().bar = {};
    }
}

// The fill fraction, with both sides cast to float because an integer division would drop the
// fraction: 30 of 120 gives 0.25. A missing manager or a maximum of 0 or less gives an empty bar
// and avoids dividing by zero.
float UISatisfactionControl::Target() const {
    SatisfactionManager* manager = SatisfactionManager::Instance();
    if (manager == nullptr || manager->MaxSatisfaction <= 0) {
        return 0.0f;
    }
    return static_cast<float>(manager->Value()) / static_cast<float>(manager->MaxSatisfaction);
}

void UISatisfactionControl::UpdateContent() {
    SatisfactionManager* manager = SatisfactionManager::Instance();
    m_ShowsFeature = manager != nullptr && manager->FunctionEnable();
    const float scale = m_ShowsFeature ? 1.0f : 0.0f;
    transform()->set_localScale({scale, scale, scale});
}

// Sets face and icon at once but only stores the colour in _targetColor; the callers or AnimateTo
// apply it to the fill. Without a manager the green band is used. A face not yet rendered passes a
// null texture.
void UISatisfactionControl::UpdateHeadPic() {
    SatisfactionManager* manager = SatisfactionManager::Instance();
    const BarState band = manager != nullptr ? manager->CurState : BarState::Green;
    engine::Ref<engine::Texture2D> face;
    const char* icon = icon_green;
    switch (band) {
    case BarState::Green:
        face = _greenFace();
        _targetColor = _greenColor;
        icon = icon_green;
        break;
    case BarState::Yellow:
        face = _yellowFace();
        _targetColor = _yellowColor;
        icon = icon_yellow;
        break;
    case BarState::Red:
        face = _redFace();
        _targetColor = _redColor;
        icon = icon_red;
        break;
    }
    if (engine::RawImage* picture = _horsePic.get()) {
        picture->set_texture(face.get());
    }
    if (engine::Image* image = _icon.get()) {
        studio::MirraSprite::SetSprite(image, icon, true);
    }
}

float UISatisfactionControl::fillAmount() const {
    const engine::Image* fill = _progress.get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

void UISatisfactionControl::SetProgress(float value) {
    if (engine::Image* fill = _progress.get()) {
        fill->set_fillAmount(value);
    }
}

void UISatisfactionControl::AnimateTo(float target, float seconds) {
    // Ends the fill animation still running, so two tweens never write the same image. Slides from
    // MoveTo carry no such target and are not addressed by this.
    tween::Tween::Kill(this);
    engine::Image* fill = _progress.get();
    if (fill == nullptr) {
        return;
    }
    // The colour is set here too, since the band can differ from the tint on screen even when the
    // fill does not move.
    if (seconds <= 0.0f) {
        fill->set_fillAmount(target);
        fill->set_color(_targetColor);
        return;
    }
    const float start = fill->fillAmount();
    _startColor = fill->color();
    engine::Ref<UISatisfactionControl> self(this);
    // The tween runs a plain progress from 0 to 1; the getter and the setter share it through this
    // pointer, which lives as long as their lambdas.
    auto t = std::make_shared<float>(0.0f);
    tween::Tween::To([t] { return *t; },
                     [self, t, start, target](float v) {
                         *t = v;
                         UISatisfactionControl* bar = self.get();
                         engine::Image* image = bar != nullptr ? bar->_progress.get() : nullptr;
                         if (image != nullptr) {
                             // Progress is turned into the fill: from 0.2 to 0.6, v = 0.5 shows
                             // 0.4. The target colour is read from the bar at each step, so a band
                             // change during the animation takes effect at once.
                             image->set_fillAmount(start + (target - start) * v);
                             image->set_color(engine::Color::Lerp(bar->_startColor, bar->_targetColor, v));
                         }
                     },
                     1.0f, seconds)
        .SetEase(tween::Ease::Linear)
        .SetTarget(this)
        .SetLink([self] { return self.IsAlive(); });
}

// Moves only the local y and reads the position afresh at each step, so x and z keep whatever
// other code gives them. With no duration the position is set directly, as Start needs for its
// first placement.
void UISatisfactionControl::MoveTo(float y, float seconds, bool easeInBack) {
    engine::Ref<engine::Transform> t(transform());
    if (seconds <= 0.0f) {
        engine::Vector3 p = t->localPosition();
        p.y = y;
        t->set_localPosition(p);
        return;
    }
    tween::Tween::To([t] { return t ? t->localPosition().y : 0.0f; },
                     [t](float v) {
                         if (t) {
                             engine::Vector3 p = t->localPosition();
                             p.y = v;
                             t->set_localPosition(p);
                         }
                     },
                     y, seconds)
        .SetEase(easeInBack ? tween::Ease::InBack : tween::Ease::Linear)
        .SetLink([t] { return t.IsAlive(); });
}

void UISatisfactionControl::OnValueChange() {
    UpdateHeadPic();
    const float start = fillAmount();
    const float target = Target();
    AnimateTo(target, ChangeSeconds(start, target));
    if (SatisfactionManager* manager = SatisfactionManager::Instance()) {
        manager->ResetRecord();
    }
}

void UISatisfactionControl::DoUpdateState(float waitTime) { StartCoroutine(UpdateStateRoutine(waitTime), "DoUpdateState"); }

// Start, target and duration are fixed before the waits, so the later animation shows the change
// as it stood when the routine began. An already visible bar skips the slide and its wait.
engine::Routine UISatisfactionControl::UpdateStateRoutine(float waitTime) {
    UpdateHeadPic();
    const bool wasShowing = _isShowing;
    _isShowing = true;
    const float start = fillAmount();
    const float target = Target();
    const float seconds = CareSeconds(start, target);
    if (!wasShowing) {
        MoveTo(_showPos, kSlideInSeconds, false);
        co_yield engine::WaitForSeconds{kSlideInSeconds};
    }
    co_yield engine::WaitForSeconds{waitTime};
    // The fill may have moved during the waits, for instance through OnValueChange. Putting it
    // back matters because AnimateTo takes its starting point from the image.
    SetProgress(start);
    AnimateTo(target, seconds);
}

void UISatisfactionControl::HideAtPos(float time) {
    _isShowing = false;
    MoveTo(_hidePos, time, true);
}

engine::Coroutine UISatisfactionControl::TakeShotAvatar(GameRoleControl* pRole, engine::Camera* pCam) {
    return StartCoroutine(ShotRoutine(engine::Ref<GameRoleControl>(pRole), engine::Ref<engine::Camera>(pCam)),
                          "TakeShotAvatar");
}

// The faces sit on the bar over the HUD's own colours, so they need the background cut away.
engine::Texture2D* UISatisfactionControl::CaptureFace(engine::Camera* camera) {
    const float side = static_cast<float>(texSize);
    return UiProfileControl::CaptureAlphaScreenBySize(camera, engine::Rect(0.0f, 0.0f, side, side));
}

engine::Routine UISatisfactionControl::ShotRoutine(engine::Ref<GameRoleControl> role,
                                                   engine::Ref<engine::Camera> camera) {
    // Every exit of the routine runs this. It detaches the camera from the role, so that it is not
    // left as the role's child, and redraws the bar with the faces available by then.
    auto finish = [this, camera] {
        if (camera) {
            camera->transform()->SetParent(nullptr, true);
        }
        UpdateHeadPic();
        if (engine::Image* fill = _progress.get()) {
            fill->set_color(_targetColor);
        }
    };
    if (!role || !camera) {
        finish();
        co_return;
    }
    camera->transform()->SetParent(role->transform(), true);
    if (auto* rect = _horsePic ? dynamic_cast<engine::RectTransform*>(_horsePic->transform()) : nullptr) {
        rect->set_sizeDelta({static_cast<float>(avatarSize), static_cast<float>(avatarSize)});
    }
    camera->set_fieldOfView(30.0f);
    // Other role types leave before any slot is touched, so faces rendered earlier remain in use.
    if (role->selfRoleData.roleType != RoleType::Horse_0) {
        finish();
        co_return;
    }
    // The position is relative to the role the camera was just attached to, so the face is framed
    // alike wherever the horse stands and whichever way it turns.
    camera->transform()->set_localPosition({-0.411f, 1.613f, 1.939f});
    camera->transform()->set_localRotation(engine::Quaternion::Euler(0.0f, 163.763f, 0.0f));
    // Pairs an animation state with the accessor of the slot its picture goes into.
    struct Pose {
        const char* state;
        engine::Ref<engine::Texture2D>& (*face)();
    };
    for (const Pose& pose : {Pose{"face_low", &_redFace}, Pose{"face_ calm", &_yellowFace},
                             Pose{"face_happy", &_greenFace}}) {
        if (!role || !camera) {
            break;
        }
        role->SampleAnimState(pose.state, 1.0f);
        // The sampled pose has to be drawn before it can be captured. The camera is checked again
        // afterwards, as it may be destroyed during the wait.
        co_yield engine::WaitForEndOfFrame{};
        if (!camera) {
            break;
        }
        engine::Ref<engine::Texture2D>& slot = pose.face();
        // The slot's previous texture is destroyed before being replaced; otherwise each new
        // shooting would leave three unused textures in memory.
        if (engine::Texture2D* old = slot.get()) {
            engine::Object::Destroy(old);
        }
        slot = engine::Ref<engine::Texture2D>(CaptureFace(camera.get()));
    }
    finish();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UISatisfactionControl)
