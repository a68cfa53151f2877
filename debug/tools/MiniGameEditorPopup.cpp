/*
 * Carries the flow shared by the mini game editors: load a level's settings, show them, and save
 * either the level or the typed values. Game() supplies a binding with the test mode flag and the
 * record's level accessors, while LoadLevel, ShowValues, SaveTyped and AfterSave are the hooks for
 * one game. Test mode decides the direction: when it is on, the typed values go into the settings
 * and levels are not loaded over them; when it is off, the settings follow the record's level.
 * Boxes and toggle are filled without notification, so a refresh doesn't call the listeners again.
 */
#include "debug/tools/MiniGameEditorPopup.h"

#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"

#include <algorithm>
#include <exception>

HF_REGISTER_COMPONENT(debugtools::MiniGameEditorPopup)

namespace debugtools {

MiniGameEditorPopup::MiniGameEditorPopup(const MiniGameEditorPopup&) = default;

// Looks the record up until one is found, then keeps it. The member shares ownership, so the raw
// pointer stays valid while the popup holds it; callers must expect null.
game::GameRecordStateModel* MiniGameEditorPopup::Record() {
    if (!gameRecordStateModel) {
        gameRecordStateModel = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }
    return gameRecordStateModel.get();
}

// Without a binding the editor counts as not in test mode.
bool MiniGameEditorPopup::IsTestMode() const {
    const GameBinding* binding = Game();
    return binding != nullptr && binding->testMode();
}

void MiniGameEditorPopup::SetTestMode(bool on) {
    if (const GameBinding* binding = Game()) {
        // testMode() gives access to the flag itself, so this assignment changes what IsTestMode
        // reads next.
        binding->testMode() = on;
    }
}

int MiniGameEditorPopup::RecordLevel(game::GameRecordStateModel& record) const {
    const GameBinding* binding = Game();
    return binding != nullptr ? (record.*binding->level)() : 1;
}

// Save passes alsoMax as true, so the maximum level gets the same value as the level; a level
// typed into the box changes the current level only.
void MiniGameEditorPopup::SetRecordLevel(game::GameRecordStateModel& record, int level, bool alsoMax) const {
    const GameBinding* binding = Game();
    if (binding == nullptr) {
        return;
    }
    (record.*binding->setLevel)(level);
    if (alsoMax) {
        (record.*binding->setMaxLevel)(level);
    }
}

const char* MiniGameEditorPopup::EditorName() const {
    const GameBinding* binding = Game();
    return binding != nullptr ? binding->editorName : "MiniGameEditorPopup";
}

// The listeners capture this popup. The level listener waits for the end of the edit, so
// half-typed numbers are not taken.
void MiniGameEditorPopup::Start() {
    game::ComPopupBase::Start();
    if (levelTxt) {
        levelTxt->onEndEdit().AddListener([this](const std::string& text) { OnValueChangeLevel(text); });
    }
    if (testModeToggle) {
        testModeToggle->onValueChanged().AddListener([this](bool on) { OnValueChangeTestMode(on); });
    }
    InitData();
}

void MiniGameEditorPopup::SetData() {
    // Loading a level here would overwrite the values typed in test mode.
    if (IsTestMode()) {
        return;
    }
    game::GameRecordStateModel* record = Record();
    const int level = record != nullptr ? RecordLevel(*record) : 1;
    LoadLevel(level);
    if (levelTxt) {
        levelTxt->SetTextWithoutNotify(base::ToInvariant(level));
    }
}

// Loading comes before showing, since ShowValues would otherwise put the previous level's settings
// in the boxes.
void MiniGameEditorPopup::InitData() {
    SetData();
    ShowValues();
    // SetData skips the level box in test mode, so it is filled here for both modes.
    if (game::GameRecordStateModel* record = Record(); record != nullptr && levelTxt) {
        levelTxt->SetTextWithoutNotify(base::ToInvariant(RecordLevel(*record)));
    }
    if (testModeToggle) {
        testModeToggle->SetIsOnWithoutNotify(IsTestMode());
    }
}

// Only the save key is handled here; others go to the popup base. A refused or failed save leaves
// the popup open, so the typed text can be corrected.
void MiniGameEditorPopup::OnButtonClickWithButtonName(const std::string& name) {
    if (name != kSaveButton) {
        game::ComPopupBase::ClickChildBtn(name);
        return;
    }
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogWarning(std::string(EditorName()) + "->SaveData: the debug switch is off");
        return;
    }
    if (Save()) {
        CloseBtnClick();
    }
}

// In test mode the level box is not read; outside it, only the level box is, and the other typed
// values are dropped when the level loads. AfterSave runs on success in both modes.
bool MiniGameEditorPopup::Save() {
    if (IsTestMode()) {
        if (!SaveTyped()) {
            return false;
        }
    } else {
        int level = 0;
        if (!ReadInt(levelTxt, "level", level)) {
            return false;
        }
        // Out-of-range levels are pulled in, not refused: 0 is saved as 1.
        level = std::clamp(level, 1, kMaxLevel);
        if (game::GameRecordStateModel* record = Record()) {
            SetRecordLevel(*record, level, true);
        }
        // Reads the level back from the record, so it has to follow SetRecordLevel.
        SetData();
    }
    AfterSave();
    return true;
}

// Applies a typed level at once, without waiting for the save button. Text that is no whole number
// is logged, and the box returns to the record's level.
void MiniGameEditorPopup::OnValueChangeLevel(const std::string& text) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    int level = 0;
    if (!base::TryParseInt(text, level)) {
        engine::Debug::LogError(std::string(EditorName()) + "->OnValueChangeLevel: not a whole number [" +
                                text + "]");
        if (game::GameRecordStateModel* record = Record(); record != nullptr && levelTxt) {
            levelTxt->SetTextWithoutNotify(base::ToInvariant(RecordLevel(*record)));
        }
        return;
    }
    level = std::clamp(level, 1, kMaxLevel);
    if (levelTxt) {
        levelTxt->SetTextWithoutNotify(base::ToInvariant(level));
    }
    if (game::GameRecordStateModel* record = Record()) {
        SetRecordLevel(*record, level, false);
    }
    // Outside test mode this loads and shows the new level's settings; in test mode the settings
    // stay and only the boxes are refreshed.
    InitData();
}

// Switches the flag without reloading; the new mode takes effect at the next save or level change.
void MiniGameEditorPopup::OnValueChangeTestMode(bool on) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    engine::Debug::LogError(std::string("OnValueChangeTestMode:") + (on ? "True" : "False"));
    SetTestMode(on);
}

// Writes out only on success, so the caller's value survives bad input. A missing field fails like
// an empty one.
bool MiniGameEditorPopup::ReadInt(const engine::Ref<engine::InputField>& field, const char* name, int& out) {
    const std::string text = Text(field);
    int value = 0;
    if (!field || !base::TryParseInt(text, value)) {
        engine::Debug::LogError(std::string("MiniGameEditorPopup: ") + name + " is not a whole number [" +
                                text + "]");
        return false;
    }
    out = value;
    return true;
}

bool MiniGameEditorPopup::ReadFloat(const engine::Ref<engine::InputField>& field, const char* name,
                                    float& out) {
    const std::string text = Text(field);
    try {
        if (field) {
            out = game::ComParse::FloatParse(text);
            return true;
        }
    } catch (const std::exception&) {
    }
    engine::Debug::LogError(std::string("MiniGameEditorPopup: ") + name + " is not a number [" + text + "]");
    return false;
}

// A missing field is skipped, so a template may leave boxes out.
void MiniGameEditorPopup::Show(const engine::Ref<engine::InputField>& field, int value) {
    if (field) {
        field->SetTextWithoutNotify(base::ToInvariant(value));
    }
}

void MiniGameEditorPopup::Show(const engine::Ref<engine::InputField>& field, float value) {
    if (field) {
        field->SetTextWithoutNotify(base::ToInvariant(value));
    }
}

std::string MiniGameEditorPopup::Text(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

engine::InputField* MiniGameEditorPopup::AddField(engine::GameObject* root, const std::string& name) {
    return engine::GameObject::Create(name, root->transform())->AddComponent<engine::InputField>();
}

// Links the created level box and toggle to the editor, where Start looks for them to add its
// listeners.
void MiniGameEditorPopup::AddLevelAndTestMode(MiniGameEditorPopup& editor, engine::GameObject* root) {
    editor.levelTxt = AddField(root, "levelTxt");
    editor.testModeToggle =
        engine::GameObject::Create("testModeToggle", root->transform())->AddComponent<engine::Toggle>();
}

// The save button carries the key that OnButtonClickWithButtonName compares; the close button has
// only its ID.
void MiniGameEditorPopup::AddSaveAndClose(engine::GameObject* root) {
    engine::GameObject::Create("SaveData", root->transform())
        ->AddComponent<studio::MirraUINormalButton>()
        ->set_ButtonKey(kSaveButton);
    auto* close = engine::GameObject::Create("CloseBtn", root->transform())
                      ->AddComponent<studio::MirraUINormalButton>();
    close->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
}

} // namespace debugtools
