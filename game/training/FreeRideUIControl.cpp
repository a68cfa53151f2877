#include "game/training/FreeRideUIControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FreeRideUIControl)

namespace game {

void FreeRideUIControl::Awake() {
    for (auto [slot, name] : {std::pair{&_bagButton, "bagbutton"}, std::pair{&backButton, "backbutton"},
                              std::pair{&_speedBar, "speedbar"}}) {
        if (!*slot) {
            *slot = engine::Ref<engine::GameObject>(engine::GameObject::Create(name, transform()));
        }
    }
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

engine::GameObject* FreeRideUIControl::ShowWidget(const char* name, engine::Ref<engine::GameObject>& slot) {
    if (!slot) {
        engine::GameObject* object = nullptr;
        if (engine::GameObject* original = engine::Templates::Load(name)) {
            object = engine::Object::Instantiate(original, transform());
        } else {
            object = engine::GameObject::Create(name, transform());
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
}

void FreeRideUIControl::ShowBag() {
    if (!_bagShowing) {
        OnBagClick();
    }
}

void FreeRideUIControl::SetSpeedProgress(float fraction) {
    _speedProgress = std::clamp(fraction, 0.0f, 1.0f);
}

void FreeRideUIControl::ShowSpeedBar() {
    SetActive(_speedBar, true);
}

void FreeRideUIControl::ShowBagButton() {
    SetActive(_bagButton, true);
}

void FreeRideUIControl::ShowDialog(const std::string& text, engine::Vector3 localPosition) {
    engine::GameObject* dialog = ShowWidget("Dialog", _dialogUnit);
    dialog->transform()->set_localPosition(localPosition);
    _dialogText = text;
}

void FreeRideUIControl::HideDialog() {
    SetActive(_dialogUnit, false);
    _dialogText.clear();
}

void FreeRideUIControl::ShowLeftSwipeUnit() {
    ShowWidget("LeftSwipeGuide", _leftSwipeGuideUnit);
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

HF_TEMPLATE("Dialog", [] { return engine::GameObject::Create("Dialog"); })
HF_TEMPLATE("LeftSwipeGuide", [] { return engine::GameObject::Create("LeftSwipeGuide"); })
HF_TEMPLATE("UpSwipeGuide", [] { return engine::GameObject::Create("UpSwipeGuide"); })
HF_TEMPLATE("HandTipPrefab", [] { return engine::GameObject::Create("HandTipPrefab"); })
