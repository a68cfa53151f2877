/*
 * Runs a god-mode panel that changes the competition's debug values and the saved level. Start
 * removes the panel outside god mode; otherwise Init finds the data, hides the main plane and
 * connects the controls. The toggles write straight into the competition data, while the slider
 * only sets _level, which reaches the save when UpdateLevelState runs. BuildPanel makes the panel
 * in code, and the hook at the end offers it to callers that do not know this class.
 */
#include "debug/tools/SkillDebugControl.h"

#include "game/competition/CompetitionData.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/LevelSelectPopup.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(debugtools::SkillDebugControl)

namespace debugtools {

SkillDebugControl::SkillDebugControl(const SkillDebugControl&) = default;

void SkillDebugControl::Start() {
    if (!studio::CommonDebugData::IsGodMode()) {
        // The whole game object goes, not just this component, so the child controls disappear
        // with it.
        engine::Object::Destroy(gameObject());
        return;
    }
    Init();
}

// Must run once: a second run would add every listener again, and one click would then call
// ControlMain twice and leave the plane as it was.
void SkillDebugControl::Init() {
    _dataHold = studio::MirraRoot::TryGetInstance<game::CompetitionData>();
    // A plain pointer taken from _dataHold, so the two have to be set together. It is null when
    // there is no competition data, and the handlers that write to it then do nothing.
    _data = _dataHold.get();
    // A popup that is already set wins over the search among the parents. Finding none is allowed:
    // UpdateLevelState then saves without rebuilding a list.
    if (!_levelSelectPopup) {
        _levelSelectPopup = GetComponentInParent<game::LevelSelectPopup>();
    }
    if (_mainPlane) {
        _mainPlane->SetActive(false);
    }
    if (_debugToggle) {
        _debugToggle->onValueChanged().AddListener([this](bool on) { ToggleCallBack(on); });
    }
    if (_showSkillToggle) {
        _showSkillToggle->onValueChanged().AddListener([this](bool on) { ShowSkillToggleCallBack(on); });
    }
    if (_showSafeArea) {
        _showSafeArea->onValueChanged().AddListener([this](bool on) { ShowSafeAreaToggleCallBack(on); });
    }
    if (_debugButton) {
        _debugButton->onClick().AddListener([this] { ControlMain(); });
    }
    if (_updateLevelButton) {
        _updateLevelButton->onClick().AddListener([this] { UpdateLevelState(); });
    }
    if (_openDebugPopupButton) {
        _openDebugPopupButton->onClick().AddListener([this] { OpenDebugPopup(); });
    }
    if (_slider) {
        _slider->onValueChanged().AddListener([this](float value) { OnSliderValueChange(value); });
        // The slider ends one above MaxLevel, the same upper limit that UpdateLevelState clamps
        // to.
        _slider->set_maxValue(static_cast<float>(game::CompetitionData::MaxLevel + 1));
        // Called by hand because the listener reacts to changes; otherwise _level and the label
        // would not match the slider until it is first moved.
        OnSliderValueChange(_slider->value());
    }
}

void SkillDebugControl::OnSliderValueChange(float value) {
    // The fraction is cut off, so 7.9 still means level 7 and the highest level needs the slider
    // at its very end.
    _level = static_cast<int>(std::trunc(value));
    if (_levelNum) {
        _levelNum->set_text("Level:" + base::ToInvariant(_level));
    }
}

void SkillDebugControl::UpdateLevelState() {
    if (!studio::CommonDebugData::IsGodMode()) {
        return;
    }
    auto save = studio::MirraRoot::TryGetInstance<game::GameSaveModule>();
    if (!save) {
        engine::Debug::LogError("SkillDebugControl->UpdateLevelState: no game save");
        return;
    }
    // Level 0 is no level: the first level is the lowest newest one.
    const int level = std::clamp(_level, 1, game::CompetitionData::MaxLevel + 1);
    // The stored level data is read first and one value changed, so the rest goes back as it was.
    // Write has to come before SaveState for the new level to be part of that save, and the popup
    // is rebuilt last, when the level is in place.
    game::LevelSaveData levels = game::LevelSaveData::Read(save->LevelSaveData());
    levels.CurSceneLevel = level;
    levels.Write(save->LevelSaveData());
    save->SaveState();
    if (game::LevelSelectPopup* popup = _levelSelectPopup.get()) {
        popup->ReGenerNode();
    }
}

void SkillDebugControl::UpdateData(game::RoleSkillType type, int value) {
    if (_data != nullptr && studio::CommonDebugData::IsGodMode()) {
        // Makes the entry if the type has none and otherwise replaces its value. This does not
        // depend on DebugSkill, which ToggleCallBack sets separately.
        _data->DebugSkillDataMap[type] = value;
    }
}

void SkillDebugControl::ControlMain() {
    if (_mainPlane && studio::CommonDebugData::IsGodMode()) {
        // Init leaves the plane hidden, so the first click shows it and the second hides it.
        _mainPlane->SetActive(!_mainPlane->activeSelf());
    }
}

void SkillDebugControl::ToggleCallBack(bool on) {
    if (_data != nullptr && studio::CommonDebugData::IsGodMode()) {
        _data->DebugSkill = on;
    }
}

void SkillDebugControl::ShowSkillToggleCallBack(bool on) {
    if (_data != nullptr && studio::CommonDebugData::IsGodMode()) {
        _data->ShowSkillInfo = on;
    }
}

void SkillDebugControl::ShowSafeAreaToggleCallBack(bool on) {
    if (_data != nullptr && studio::CommonDebugData::IsGodMode()) {
        _data->ShowSafeArea = on;
    }
}

void SkillDebugControl::OpenDebugPopup() {
    // This asks for the debug panel's switch instead of god mode, so it can be refused while the
    // other controls still work.
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return;
    }
    if (game::ComPopupManager* popups = game::ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kDebugPopupName, game::PrePopHideType::HideAll);
    }
}

// Creates the bare hierarchy without listeners, which follow when Start calls Init. Init skips a
// control whose reference is empty, so the references have to be filled before Start runs.
SkillDebugControl* SkillDebugControl::BuildPanel(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("SkillDebugControl", parent);
    auto* control = root->AddComponent<SkillDebugControl>();
    const auto child = [](engine::Transform* under, const char* name) {
        return engine::GameObject::Create(name, under);
    };
    // The button hangs under the root and not under the plane; inside it, hiding the plane would
    // also hide the one control that brings it back.
    control->_debugButton = child(root->transform(), "DebugButton")->AddComponent<engine::Button>();
    auto* plane = child(root->transform(), "MainPlane");
    control->_mainPlane = plane;
    control->_debugToggle = child(plane->transform(), "DebugToggle")->AddComponent<engine::Toggle>();
    control->_showSkillToggle = child(plane->transform(), "ShowSkillToggle")->AddComponent<engine::Toggle>();
    control->_showSafeArea = child(plane->transform(), "ShowSafeArea")->AddComponent<engine::Toggle>();
    control->_slider = child(plane->transform(), "Slider")->AddComponent<engine::Slider>();
    control->_levelNum = child(plane->transform(), "LevelNum")->AddComponent<engine::Text>();
    control->_updateLevelButton = child(plane->transform(), "UpdateLevel")->AddComponent<engine::Button>();
    control->_openDebugPopupButton =
        child(plane->transform(), "OpenDebugPopup")->AddComponent<engine::Button>();
    control->_layout = child(plane->transform(), "Layout")->transform();
    return control;
}

} // namespace debugtools

namespace {
// Constructing this static object registers the builder, so nothing has to call into this file
// first. The lambda drops the returned control because the hook's callers pass just a parent.
const decltype(studio::DebugToolHooks::BuildSkillPanel)::Registrar kSkillDebugControlHook{studio::DebugToolHooks::BuildSkillPanel, 
    [](engine::Transform* parent) { debugtools::SkillDebugControl::BuildPanel(parent); }};
} // namespace
