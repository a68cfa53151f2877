#include "game/training/FreeRideUIControl.h"

#include "game/training/PackUIControl.h"
#include "game/training/PackUnlockButton.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/DialogUnit.h"
#include "game/ui/LeftSwipeGuideUnit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FreeRideUIControl)

namespace game {

void FreeRideUIControl::Awake() {
    if (!_uiRoot) {
        _uiRoot = engine::Ref<engine::GameObject>(engine::GameObject::Create("UIRoot", transform()));
    }
    engine::Transform* root = _uiRoot->transform();
    for (auto [slot, name] : {std::pair{&_bagButton, "bagbutton"}, std::pair{&backButton, "backbutton"},
                              std::pair{&_speedBar, "speedbar"}, std::pair{&_bagPlane, "BagPlane"},
                              std::pair{&_guideRoot, "GuideRoot"}, std::pair{&_maskRect, "MaskRect"}}) {
        if (!*slot) {
            *slot = engine::Ref<engine::GameObject>(engine::GameObject::Create(name, root));
        }
    }
    if (!_speedProgress) {
        auto* fill = engine::GameObject::Create("SpeedProgress", _speedBar->transform());
        _speedProgress = engine::Ref<engine::Image>(fill->AddComponent<engine::Image>());
        _speedProgress->set_fillAmount(0.0f);
    }
    if (!packUIControl) {
        BuildBagPanel();
    }
    _maskRect->SetActive(false);
    _bagButton->transform()->set_localPosition({-82.0f, 0.0f, 0.0f});
    _bagPlane->transform()->set_localPosition({500.0f, 0.0f, 0.0f});
}

void FreeRideUIControl::BuildBagPanel() {
    engine::Transform* plane = _bagPlane->transform();
    auto* panel = _bagPlane->AddComponent<PackUIControl>();
    auto* title = engine::GameObject::Create("Title", plane);
    panel->_titleText = engine::Ref<engine::Text>(title->AddComponent<engine::Text>());
    panel->_bgLayer =
        engine::Ref<engine::Transform>(engine::GameObject::Create("BgLayer", plane)->transform());
    panel->_itemLayer =
        engine::Ref<engine::Transform>(engine::GameObject::Create("ItemLayer", plane)->transform());
    auto* unlock = engine::GameObject::Create("UnlockButton", plane);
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
    if (_screenWidth < 0.0f) {
        auto* rect = _uiRoot ? _uiRoot->GetComponent<engine::RectTransform>() : nullptr;
        _screenWidth = rect != nullptr && rect->rect().width > 0.0f ? rect->rect().width : 1080.0f;
    }
    return _screenWidth;
}

float FreeRideUIControl::SpeedProgress() const {
    return _speedProgress ? _speedProgress->fillAmount() : 0.0f;
}

void FreeRideUIControl::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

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
    return _guideRoot ? _guideRoot->transform() : transform();
}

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
    SetActive(_bagButton, false);
    SetActive(backButton, false);
    SetActive(_speedBar, false);
}

void FreeRideUIControl::OnBagClick() {
    _bagShowing = !_bagShowing;
    // The panel slides in beside the button; the mask blocks the ride behind the open panel.
    if (_bagButton) {
        _bagButton->transform()->set_localPosition({_bagShowing ? -466.0f : -82.0f, 0.0f, 0.0f});
    }
    if (_bagPlane) {
        _bagPlane->transform()->set_localPosition({_bagShowing ? 0.0f : 500.0f, 0.0f, 0.0f});
    }
    SetActive(_maskRect, _bagShowing);
}

void FreeRideUIControl::ShowBag() {
    if (!_bagShowing) {
        OnBagClick();
    }
}

void FreeRideUIControl::SetSpeedProgress(float fraction) {
    if (engine::Image* fill = _speedProgress.get()) {
        fill->set_fillAmount(std::clamp(fraction, 0.0f, 1.0f));
    }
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
    unit->SetActive(true);
    auto* group = unit->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = unit->AddComponent<engine::CanvasGroup>();
    }
    group->set_alpha(0.0f);
    StartCoroutine(FadeIn(engine::Ref<engine::CanvasGroup>(group), time), "FreeRideUIFade");
}

engine::Routine FreeRideUIControl::FadeIn(engine::Ref<engine::CanvasGroup> group, float time) {
    for (float t = 0.0f; t < time;) {
        co_yield nullptr;
        t += engine::Time::deltaTime();
        if (engine::CanvasGroup* g = group.get()) {
            g->set_alpha(time > 0.0f ? std::min(1.0f, t / time) : 1.0f);
        }
    }
    if (engine::CanvasGroup* g = group.get()) {
        g->set_alpha(1.0f);
    }
}

void FreeRideUIControl::ShowDialog(const std::string& text, engine::Vector3 localPosition) {
    engine::GameObject* dialog = ShowWidget("Dialog", _dialogUnit);
    dialog->transform()->set_localPosition(localPosition);
    if (auto* bubble = dialog->GetComponentInChildren<DialogUnit>(true)) {
        bubble->SetLine("", text);
    }
    _dialogText = text;
}

void FreeRideUIControl::HideDialog() {
    SetActive(_dialogUnit, false);
    _dialogText.clear();
}

void FreeRideUIControl::ShowLeftSwipeUnit() {
    const bool first = !_leftSwipeGuideUnit;
    engine::GameObject* hint = ShowWidget("LeftSwipeGuide", _leftSwipeGuideUnit);
    if (first) {
        hint->transform()->set_localPosition({-ScreenWidth() / 2.0f, -110.0f, 0.0f});
        if (auto* unit = hint->GetComponent<LeftSwipeGuideUnit>()) {
            unit->ScreenWidth = ScreenWidth();
            // The swipe starts from the width it was given.
            hint->SetActive(false);
            hint->SetActive(true);
        }
    }
}

void FreeRideUIControl::HideLeftSwipe() {
    SetActive(_leftSwipeGuideUnit, false);
}

void FreeRideUIControl::ShowUpSwipeUnit() {
    ShowWidget("UpSwipeGuide", _upSwipeGuideUnit);
}

void FreeRideUIControl::HideUpSwipe() {
    SetActive(_upSwipeGuideUnit, false);
}

void FreeRideUIControl::ShowHandTip(engine::Vector3 position) {
    ShowWidget("HandTipPrefab", _handTip)->transform()->set_position(position);
}

void FreeRideUIControl::HideHandTip() {
    SetActive(_handTip, false);
}

void FreeRideUIControl::ShowTip(const std::string& text) {
    _lastTip = text;
    ++_tipCount;
    engine::Debug::Log("FreeRideUIControl: tip \"" + text + "\"");
}

} // namespace game

HF_TEMPLATE("Dialog", [] {
    auto* root = engine::GameObject::Create("Dialog");
    game::DialogUnit::Build(root->transform());
    return root;
})
HF_TEMPLATE("LeftSwipeGuide", [] {
    auto* root = engine::GameObject::Create("LeftSwipeGuide");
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
