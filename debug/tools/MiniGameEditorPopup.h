#pragma once
// MiniGameEditorPopup: what the developers' editors of the mini games' settings share. Each editor
// shows one game's process-wide settings in input fields, a level field (the record's level of that
// game) and a test-mode toggle; "SaveData" either writes the typed values (test mode on) or makes
// the typed level the record's level and record-maximum level of the game and loads that level's
// table row (test mode off), then closes. While test mode is on no row is loaded, so a level change
// keeps the typed values. Nothing is written to the design tables; the record is not saved here.
// Each editor acts only while the global debug switch is on.
//
// Fields are read in their order: a whole number strictly, a decimal in the invariant culture; the
// first field that does not read aborts the save (logged), the popup stays open, the fields before
// it written. Also the field and template helpers the taming editor uses. The popup manager owns instances.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class InputField;
class Toggle;
} // namespace engine

namespace game {
class GameRecordStateModel;
}

namespace debugtools {

// What a MiniGameEditorPopup holds once it runs; a clone of its template starts without it.
class MiniGameEditorPopup : public game::ComPopupBase {
    HF_COMPONENT(MiniGameEditorPopup, "debugtools::MiniGameEditorPopup")

public:
    static constexpr int kMaxLevel = 26;
    static constexpr const char* kSaveButton = "SaveData";

    MiniGameEditorPopup() = default;
    MiniGameEditorPopup(const MiniGameEditorPopup& other);

    // Injected (found in the context when not given).
    std::shared_ptr<game::GameRecordStateModel> gameRecordStateModel;
    // Template parts.
    engine::Ref<engine::InputField> levelTxt;
    engine::Ref<engine::Toggle> testModeToggle;

    void Start() override;
    // Loads the level's row (unless in test mode), then shows the settings, the level and the mode.
    void InitData();
    // The record level's row into the settings; nothing in test mode or without a row.
    void SetData();
    // "SaveData" saves; other names go to the base.
    virtual void OnButtonClickWithButtonName(const std::string& name);
    void ClickChildBtn(const std::string& buttonName) override { OnButtonClickWithButtonName(buttonName); }
    // A typed level: above 26 it becomes 26, below 1 it becomes 1; the record's level of the game
    // takes it and the editor shows that level again. Text that is not a whole number is refused
    // (logged) and the field shows the record's level again.
    void OnValueChangeLevel(const std::string& text);
    void OnValueChangeTestMode(bool on);

    // Field helpers: false (logged) when the field is missing or its text does not read.
    static bool ReadInt(const engine::Ref<engine::InputField>& field, const char* name, int& out);
    static bool ReadFloat(const engine::Ref<engine::InputField>& field, const char* name, float& out);
    static void Show(const engine::Ref<engine::InputField>& field, int value);
    static void Show(const engine::Ref<engine::InputField>& field, float value);
    static std::string Text(const engine::Ref<engine::InputField>& field);

    // The parts of an editor's template every editor has: a named input field under the root, the
    // level field with the test-mode toggle, and the "SaveData" and close buttons.
    static engine::InputField* AddField(engine::GameObject* root, const std::string& name);
    static void AddLevelAndTestMode(MiniGameEditorPopup& editor, engine::GameObject* root);
    static void AddSaveAndClose(engine::GameObject* root);

protected:
    // Where an editor's game keeps its test mode, and the record the game's level and record-maximum
    // level; with the editor's name in the log.
    struct GameBinding {
        const char* editorName;
        bool& (*testMode)();
        int (game::GameRecordStateModel::*level)();
        void (game::GameRecordStateModel::*setLevel)(int);
        void (game::GameRecordStateModel::*setMaxLevel)(int);
    };
    // What each editor supplies; without a binding there is no test mode and the level is 1.
    virtual const GameBinding* Game() const { return nullptr; }
    bool IsTestMode() const;
    void SetTestMode(bool on);
    int RecordLevel(game::GameRecordStateModel& record) const;
    void SetRecordLevel(game::GameRecordStateModel& record, int level, bool alsoMax) const;
    // Loads the level's table row into the settings (test mode is off).
    virtual void LoadLevel(int level) { (void)level; }
    virtual void ShowValues() {}
    // Writes the fields into the settings in their order; false at the first that does not read.
    virtual bool SaveTyped() { return true; }
    // After a save of either kind, before the popup closes.
    virtual void AfterSave() {}
    // The log's name of the editor.
    const char* EditorName() const;

    game::GameRecordStateModel* Record();
    // The save; true when the popup may close.
    bool Save();
};

} // namespace debugtools
