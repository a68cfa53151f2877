#pragma once
// ComDebugPopup: the testers' cheat panel, opened by name ("ComDebugPopup") while the debug
// panels are enabled. Its child buttons and input fields change the player's record directly
// (currencies, skill points, experience and level, skill levels, missions, the story day, the clock,
// building levels, goods, dressage medals, the first-time step, the time scale) and offer two
// resets (the local files, the cloud save). Every control asks the debug-panel switch when it acts:
// with the switch off, or in a build that is not a development build, nothing changes and the popup
// closes at its start.
//
// The operation drop-down switches the map camera's mode through the class-wide opeDropDownEvent
// (per engine world, kept in ComDebugPopupState), to which the map and its building tags listen.
// The popup manager owns instances; the template "ComDebugPopup" is built in code with every child
// the popup looks up.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace game {
class BuildingStateManager;
class GameGlobalData;
class GameRecordStateModel;
class GameSaveModule;
struct MissionData;
enum class BuildingType;
} // namespace game

namespace online {
class FestivalControl;
}

namespace debugtools {

class ComDebugPopup : public game::ComPopupBase {
    HF_COMPONENT(ComDebugPopup, "debugtools::ComDebugPopup")

public:
    static constexpr const char* kPopupName = "ComDebugPopup";
    // Logged (and answered by every refused save) once the local files were wiped.
    static constexpr const char* kRestartMessage =
        "ComDebugPopup: the local data were wiped; local saves are off until you restart the game";

    ComDebugPopup();
    ComDebugPopup(const ComDebugPopup& other);

    // (camera mode) 0 near, 1 far.
    static base::Event<int>& opeDropDownEvent();
    // The testers' switch that, with god mode, labels each dress item button with its id (per
    // engine world, off at start).
    static bool& showDressName();

    // --- Injected (found in the game context when not given) ---
    std::shared_ptr<game::GameRecordStateModel> recordStateModel;
    std::shared_ptr<game::GameGlobalData> globalData;
    std::shared_ptr<game::BuildingStateManager> buildingManager;
    std::shared_ptr<online::FestivalControl> festivalControl;
    std::shared_ptr<game::GameSaveModule> saveModule;

    // --- Input fields ---
    engine::Ref<engine::InputField> xpText, gemText, coinText, energyText, timeScaleText, ncText, missionText,
        completeMissionText, triggerDialogText, triggerNcText, timeHourText, timeMinuteText, timeSecondText,
        dateYearText, dateMonText, dateDayText, dateHourText, dateMinuteText, dateSecondText, jumpXpText,
        speedXpText, staminaXpText, horsePowerText, riderPowerText, satisfactionText, showDialogText,
        curDuMedalText, lastDuMedalText, lastRankMedalText, CurSeasonText;
    // --- Read-only texts ---
    engine::Ref<engine::Text> timeText, userXpText, satisfactionValueText, abtestTxt, deviceIdText,
        uiSettings;
    // --- Drop-down lists and the values behind them ---
    engine::Ref<engine::Dropdown> setLvDropDown, setFtueDropDown, jumpLvDropDown, staminaLvDropDown,
        speedLvDropDown, buildingDropDown, goodsDropDown;
    std::vector<int> setLvList, setFtueList, jumpLvList, staminaLvList, speedLvList;
    std::vector<game::BuildingType> _BuildTypes;
    std::vector<std::string> goodsList;
    // --- Toggles and the reset buttons ---
    engine::Ref<engine::Toggle> autoWorkToggle, dressNameToggle;
    engine::Ref<engine::GameObject> resetICloudButton, resetBaasButton;
    // The building level buttons, and the goods buttons with the step each passes.
    engine::Ref<engine::Button> buildLevelUpButton, buildLevelDownButton;
    std::vector<engine::Ref<engine::Button>> goodsButtons;
    std::vector<int> goodsSteps = {-10, -1, 1, 10};

    void Start() override;
    // The button table; every call, handled or not, ends with the profile upload unless a strictly
    // parsed field refused its text.
    void ClickChildBtn(const std::string& buttonName) override;

    // --- Bound to controls of the template ---
    void SetUserLevel();
    void SetUserFtue();
    void OnBuildLevelIncreaceClick() { ChangeBuildLevel(1); }
    void OnBuildLevelReduceClick() { ChangeBuildLevel(-1); }
    void ChangeGoodsNum(int step);
    void EnableAutoWork(bool on);
    void EnableDressName(bool on);
    void ResetICloud();
    void ResetBaaS();

    void UpdateMood();
    void UpdateDate();
    // Whole-number fields read strictly: false (nothing changed) when one does not parse.
    bool SetData();
    bool TriggerNC(const std::string& text);
    // Shows the popup template of that name over the others (HideAll).
    void TriggerDialogs(const std::string& popupName);
    void CompleteMission(const std::string& id);
    void ProcessAddMission();
    void ChangeBuildLevel(int step);
    void WriteDressageRecord();
    void InitDebugUis();
    void InitBaaSUis();
    void InitUiSettings();

    // The mission of that id in the mission table at the resource path (the header row skipped,
    // the id in the third column): built from its first row with one task per matching row; none
    // when no row matches or the table cannot be read.
    static std::optional<game::MissionData> CheckHaveMission(const std::string& tablePath,
                                                             const std::string& id);

    // Deletes the stored preferences (saved empty), the asset-bundle cache, "DB/" under the
    // persistent folder and, in every folder under it, the files "*.ope", "*.png", "*.cfg",
    // "*.json" and "*.txt". Stays inside the persistent and cache folders and never follows links.
    // Then blocks every local save for the rest of the process and logs kRestartMessage. False
    // (nothing deleted) while the debug panel is off.
    static bool WipeLocalData();

    // The headless entry: applies one cheat by its button name with the amount typed as text (a
    // popup is made off screen, given the text in the button's field and clicked) and answers
    // whether the record was saved. False, and nothing changed, while the debug panel is off or for
    // an unknown name. Names: "coin+", "gem+", "energy+", "xp+", "jumpXp+", "speedXp+",
    // "staminaXp+", "horsePower+", "riderPower+", "satisfaction+", "time+" (hours), "completeMission",
    // "triggerNC", "addMission", "setLevel", "setFtue".
    static bool ApplyCheat(const std::string& buttonName, const std::string& value);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Fly the reward of the key with the amount of the field; the bar saves it. Without a bar on
    // screen the record takes the amount directly and is saved.
    void Fly(const std::string& key, const engine::Ref<engine::InputField>& field, bool hideWhenFinished);
    void SetSkillLevel(const std::string& skill);
    game::GameRecordStateModel* Record();
    bool Saved(bool written);
    void FindInjected();

    inject::ListenerId _moodListener = 0;
    bool _moodListening = false;
    // The last change the popup made was written to the record's row.
    bool _lastSaved = false;
};

} // namespace debugtools
