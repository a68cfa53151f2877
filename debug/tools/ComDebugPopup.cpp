/*
 * Runs the testers' cheat panel, turning typed amounts, times and names into changes to the
 * player's record and the running game. Start fills the labels and fields from the current state;
 * after that a pressed button arrives by name in ClickChildBtn, which acts and then uploads the
 * profile unless the input was refused. Currency, XP and power grants share one path, Fly. The
 * game objects involved are looked up on demand and may be absent, so uses are guarded. The
 * template at the end builds the object tree and binds its children to the popup's members.
 */
#include "debug/tools/ComDebugPopup.h"

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/core/ABTestControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameSkillRecord.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComDialogPopup.h"
#include "game/core/PlayerAction.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/debug/ComDebugPopupState.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MirraUINormalButton.h"

#include <algorithm>
#include <limits>

HF_REGISTER_COMPONENT(debugtools::ComDebugPopup)

namespace debugtools {

namespace {

// The buttons of the button table, each a child of that name in the template.
const char* const kComDebugPopupButtons[] = {
    "coin+",        "gem+",        "energy+",     "xp+",           "jumpXp+",        "speedXp+",
    "staminaXp+",   "horsePower+", "riderPower+", "satisfaction+", "jump+",          "speed+",
    "stamina+",     "timeScale+",  "time+",       "date+",         "addMission",     "completeMission",
    "cleanMission", "resetNC",     "triggerNC",   "triggerLevel",  "showDialogText", "lastRankMedal",
    "videoBtn",     "resetBtn",
};

// Tolerant whole-number reading: what does not parse counts as the fallback.
int ComDebugPopupInt(const engine::Ref<engine::InputField>& field, int fallback = 0) {
    int value = fallback;
    if (!field || !base::TryParseInt(field->text(), value)) {
        // Returns the fallback itself, so the result does not depend on what a failed parse left
        // in value. With the default, an empty field reads as 0.
        return fallback;
    }
    return value;
}

// Strict whole-number reading: false when the field is missing or its text is no whole number.
bool ComDebugPopupStrictInt(const engine::Ref<engine::InputField>& field, int& value) {
    return field && base::TryParseInt(field->text(), value);
}

// A missing field and an empty one look the same to the caller.
std::string ComDebugPopupText(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

void ComDebugPopupSet(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

void ComDebugPopupSetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) {
        // Setting the text without notice keeps the field's own change listeners from treating a
        // prefilled value as something the tester typed.
        field->SetTextWithoutNotify(text);
    }
}

template <class T> engine::Ref<T> ComDebugPopupChild(engine::GameObject* root, const char* name) {
    return engine::Ref<T>(engine::GameObject::Create(name, root->transform())->AddComponent<T>());
}

// A button the tester touches: a rectangle at its place in the body, with an image that takes the
// touch and its label.
engine::GameObject* ComDebugPopupTouchButton(engine::GameObject* body, const char* name, engine::Vector2 at,
                                             const char* label) {
    auto* go = engine::GameObject::Create(name, body->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({320, 90});
    rect->set_anchoredPosition(at);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* text = engine::GameObject::Create("Text", go->transform());
    auto* textRect = text->AddComponent<engine::RectTransform>();
    textRect->set_sizeDelta({320, 90});
    text->AddComponent<engine::Text>()->set_text(label);
    return go;
}

// The body matches the shared popup frame, so the shared close button sits at its corner; the
// buttons stand in a grid of cells below it, the two resets under the grid.
constexpr engine::Vector2 kComDebugPopupBodySize{900.0f, 1200.0f};
constexpr int kComDebugPopupColumns = 4;
constexpr engine::Vector2 kComDebugPopupCellSize{200.0f, 80.0f};
// The step exceeds the cell by 15 in both directions, which is the gap between buttons. Four
// columns span 3 x 215 + 200 = 845, inside the body's width of 900; a larger step or a fifth
// column has to be checked against that width.
constexpr engine::Vector2 kComDebugPopupCellStep{215.0f, 95.0f};
constexpr float kComDebugPopupFirstRowY = 420.0f;

// Gives the button the rectangle of its grid cell, a picture a touch hits and its name as label.
void ComDebugPopupPlaceInGrid(engine::GameObject* button, int cell, const char* label) {
    // Cells fill row by row from the top left, with the columns centred on x = 0. Cell 5 is column
    // 1 of row 1: x = (1 - 1.5) x 215 = -107.5 and y = 420 - 95 = 325.
    const int column = cell % kComDebugPopupColumns;
    const int row = cell / kComDebugPopupColumns;
    const float x =
        (static_cast<float>(column) - (kComDebugPopupColumns - 1) / 2.0f) * kComDebugPopupCellStep.x;
    const float y = kComDebugPopupFirstRowY - static_cast<float>(row) * kComDebugPopupCellStep.y;
    game::SceneUiCanvas::Place(button, kComDebugPopupCellSize, {0.5f, 0.5f}, {x, y});
    auto* text = engine::GameObject::Create("Text", button->transform());
    text->AddComponent<engine::RectTransform>()->set_sizeDelta(kComDebugPopupCellSize);
    auto* words = text->AddComponent<engine::Text>();
    words->set_text(label);
    // The label covers the whole cell, so it must not catch touches; they are left to the button's
    // own picture.
    words->set_raycastTarget(false);
}

} // namespace

ComDebugPopup::ComDebugPopup() {
    // Both ends are included: the values 0 to 15 make sixteen entries.
    for (int step = 0; step <= 15; ++step) {
        setFtueList.push_back(step);
    }
}

ComDebugPopup::ComDebugPopup(const ComDebugPopup& other) = default;

base::Event<int>& ComDebugPopup::opeDropDownEvent() {
    return studio::ComDebugPopupState::opeDropDownEvent();
}

// Hands out a reference to state kept outside the popup, so an assignment through it, as in
// EnableDressName, does not belong to one popup instance.
bool& ComDebugPopup::showDressName() {
    return studio::ComDebugPopupState::showDressName();
}

// Fills only the members that are still empty, so an object injected earlier is never replaced. A
// lookup that finds nothing leaves its member null and is tried again on the next call, which is
// why callers still test the pointer afterwards.
void ComDebugPopup::FindInjected() {
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }
    if (!globalData) {
        globalData = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    }
    if (!buildingManager) {
        buildingManager = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    }
    if (!festivalControl) {
        festivalControl = studio::MirraRoot::TryGetInstance<online::FestivalControl>();
    }
    if (!saveModule) {
        saveModule = studio::MirraRoot::TryGetInstance<game::GameSaveModule>();
    }
}

// The pointer is borrowed from recordStateModel, which keeps the ownership; it is null when no
// record could be found.
game::GameRecordStateModel* ComDebugPopup::Record() {
    FindInjected();
    return recordStateModel.get();
}

// Notes the outcome and passes it through, so it can wrap a save call directly. ClickChildBtn sets
// the note to false before each action, so an action that never gets here counts as not saved.
bool ComDebugPopup::Saved(bool written) {
    _lastSaved = written;
    return written;
}

void ComDebugPopup::Start() {
    game::ComPopupBase::Start();
    // Checked before anything is looked up or filled in, so with the panel switched off the popup
    // closes without showing any player data.
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        engine::Debug::LogError("ComDebugPopup: the debug panel is off; the popup closes");
        CloseWithoutAnimation();
        return;
    }
    FindInjected();
    if (game::GameRecordStateModel* record = Record()) {
        ComDebugPopupSet(userXpText, base::Format("XP: {0}", record->xp()));
    }
    if (game::ABTestControl* tests = game::ABTestControl::Instance()) {
        ComDebugPopupSet(abtestTxt, tests->GetAllABTestDebugStatus());
    }
    // Prefills the medal and season fields with the saved numbers, so the tester starts from the
    // present values. Without a save module the fields keep what they had.
    if (saveModule) {
        game::DressageCompetiitonSaveData dressage(saveModule->DressageSaveData());
        ComDebugPopupSetField(curDuMedalText, base::ToInvariant(dressage.curMedalCount()));
        ComDebugPopupSetField(lastDuMedalText, base::ToInvariant(dressage.lastMedalCount()));
        ComDebugPopupSetField(lastRankMedalText, base::ToInvariant(dressage.lastRankMedal()));
        ComDebugPopupSetField(CurSeasonText, base::ToInvariant(dressage.m_Season()));
    }
    // Called once by hand because the mood listener only reports later changes; without this the
    // label would have no value until the mood next moved.
    UpdateMood();
    InitDebugUis();
    UpdateDate();
    InitBaaSUis();
}

void ComDebugPopup::AddListeners() {
    // The flag makes a repeated call harmless: a second subscription would overwrite the stored
    // handle, and the first could then no longer be removed.
    if (!_moodListening) {
        _moodListening = true;
        _moodListener = game::SatisfactionManager::OnValueChange().AddListener([this] { UpdateMood(); });
    }
    game::ComPopupBase::AddListeners();
}

void ComDebugPopup::RemoveListeners() {
    // The listener captures this popup, so it has to be gone before the popup is. The flag lets
    // removal run more than once, or without an earlier AddListeners.
    if (_moodListening) {
        _moodListening = false;
        game::SatisfactionManager::OnValueChange().RemoveListener(_moodListener);
    }
    game::ComPopupBase::RemoveListeners();
}

void ComDebugPopup::UpdateMood() {
    game::SatisfactionManager* mood = game::SatisfactionManager::Instance();
    // Without a mood manager the label reads "Mood:0".
    ComDebugPopupSet(satisfactionValueText, base::Format("Mood:{0}", mood != nullptr ? mood->Value() : 0));
}

// Grants the amount typed in the field to the balance that key names, by one of two routes: a
// flying effect to the bar that shows it, or a direct change of the record. Whatever the commit
// returns is kept through Saved. An unreadable amount counts as 0 and a negative one takes away.
void ComDebugPopup::Fly(const std::string& key, const engine::Ref<engine::InputField>& field,
                        bool hideWhenFinished) {
    const int amount = ComDebugPopupInt(field);
    // The effect starts from the popup's body when it is bound, otherwise from the popup's own
    // position.
    const engine::Vector3 from = scaleCanvas ? scaleCanvas->transform()->position() : transform()->position();
    FindInjected();
    if (recordStateModel == nullptr) {
        Saved(false);
        return;
    }
    game::GameRecordStateModel* record = recordStateModel.get();
    // The grant is one action: the bar's save or the record's joins its commit.
    game::PlayerAction action("debug grant", recordStateModel);
    Saved(action.Commit([&] {
        if (game::ComFlyEffectTool::GetFlyToUiBar(key) != nullptr) {
            // This route hands the amount to the effect and returns before the direct changes
            // below; doing both would grant it twice.
            game::ComFlyEffectTool::AddEffect(key, from, amount, 0.0f, hideWhenFinished, true);
            return true;
        }
        // No bar shows the key (a scene without the heads-up display, a headless run): the record
        // takes the amount itself.
        if (key == "Coin") {
            // The typed amount is added, not set: 1200 coins and an entry of 500 give 1700.
            record->set_coinNum(record->coinNum() + amount);
        } else if (key == "Gem") {
            record->set_diamond(record->diamond() + amount);
        } else if (key == "Energy") {
            record->set_energy(record->energy() + amount);
        } else if (key == "XP") {
            record->set_xp(record->xp() + amount);
        } else if (key == "HorsePower") {
            record->set_horsePower(record->horsePower() + amount);
        } else if (key == "RiderPower") {
            record->set_riderPower(record->riderPower() + amount);
        } else {
            // The last case is a catch-all: any key not named above, "StaminaXp" among them, lands
            // on the stamina skill. A new key needs its own branch before this one, or its amount
            // goes to stamina XP.
            json::Tree& skill = key == "JumpXp"    ? record->jumpSkill()
                                : key == "SpeedXp" ? record->speedSkill()
                                                   : record->staminaSkill();
            game::GameSkillRecord::SetCurXp(skill, game::GameSkillRecord::CurXp(skill) + amount);
        }
        return record->SaveState();
    }));
}

// Chooses the action by comparing the button's name, so these strings must match the names in
// kComDebugPopupButtons letter for letter. Two results are tracked separately: _lastSaved tells
// whether the action reported a save, while upload decides whether the profile is sent at the end.
void ComDebugPopup::ClickChildBtn(const std::string& buttonName) {
    // Asked when the button acts: a switch turned off since the popup opened stops every cheat.
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        engine::Debug::LogError("ComDebugPopup: the debug panel is off; [" + buttonName + "] ignored");
        _lastSaved = false;
        return;
    }
    _lastSaved = false;
    // Stays true unless an action clears it: "time+" does so on unreadable input, while "date+"
    // and "triggerNC" take over the result of their own method.
    bool upload = true;
    game::GameRecordStateModel* record = Record();
    if (buttonName == "coin+") {
        Fly("Coin", coinText, false);
    } else if (buttonName == "gem+") {
        Fly("Gem", gemText, false);
    } else if (buttonName == "energy+") {
        Fly("Energy", energyText, false);
    } else if (buttonName == "xp+") {
        Fly("XP", xpText, false);
        if (record != nullptr) {
            // The label is read back from the record after the grant, not worked out from the
            // typed amount.
            ComDebugPopupSet(userXpText, base::Format("XP: {0}", record->xp()));
        }
    } else if (buttonName == "jumpXp+") {
        Fly("JumpXp", jumpXpText, true);
    } else if (buttonName == "speedXp+") {
        Fly("SpeedXp", speedXpText, true);
    } else if (buttonName == "staminaXp+") {
        Fly("StaminaXp", staminaXpText, true);
    } else if (buttonName == "horsePower+") {
        Fly("HorsePower", horsePowerText, true);
    } else if (buttonName == "riderPower+") {
        Fly("RiderPower", riderPowerText, true);
    } else if (buttonName == "satisfaction+") {
        if (game::SatisfactionManager* mood = game::SatisfactionManager::Instance()) {
            mood->DoChange(ComDebugPopupInt(satisfactionText), true);
            Saved(true);
        }
    } else if (buttonName == "jump+" || buttonName == "speed+" || buttonName == "stamina+") {
        // Drops the trailing plus to get the skill's name: "jump+" becomes "jump".
        SetSkillLevel(buttonName.substr(0, buttonName.size() - 1));
    } else if (buttonName == "timeScale+") {
        float scale = 1.0f;
        if (!timeScaleText || !base::TryParseFloat(timeScaleText->text(), scale)) {
            // A missing or unreadable field puts the game back to normal speed, so clearing the
            // field and pressing the button undoes an earlier change.
            scale = 1.0f;
        }
        engine::Time::set_timeScale(scale);
        FindInjected();
        if (globalData) {
            // The shared game data gets the same value as the engine, so the two agree on the
            // current scale.
            globalData->timeScale = scale;
        }
    } else if (buttonName == "time+") {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        // All three fields must hold whole numbers; a single empty one refuses the whole entry,
        // and neither the record nor the server is touched. This is stricter than the grants,
        // where unreadable text counts as 0.
        if (!ComDebugPopupStrictInt(timeHourText, hours) ||
            !ComDebugPopupStrictInt(timeMinuteText, minutes) ||
            !ComDebugPopupStrictInt(timeSecondText, seconds)) {
            upload = false;
        } else if (record != nullptr) {
            // Kept within the offset's range rather than wrapped round.
            const long long offset = std::clamp<long long>(
                static_cast<long long>(record->timeOffset()) + hours * 3600LL + minutes * 60LL + seconds,
                std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // The entry moves the present offset and does not replace it: with an offset of 100,
            // an entry of 1, 30 and 15 gives 100 + 3600 + 1800 + 15 = 5515, and pressing again
            // adds another 5415. Negative numbers move the clock back. The clamp above guarantees
            // that the cast to int loses nothing.
            record->set_timeOffset(static_cast<int>(offset));
            Saved(record->SaveState());
            // Refreshes the shown date once the record holds the new offset.
            UpdateDate();
        }
    } else if (buttonName == "date+") {
        upload = SetData();
    } else if (buttonName == "addMission") {
        ProcessAddMission();
    } else if (buttonName == "completeMission") {
        CompleteMission(ComDebugPopupText(completeMissionText));
    } else if (buttonName == "cleanMission") {
        if (record != nullptr) {
            // Drops the current story together with every mission, whatever its type; "resetNC"
            // below is the narrower form.
            record->curStory() = {};
            record->missionDatas().clear();
            Saved(record->SaveState());
            if (game::UiMissionControl* missions = game::UiMissionControl::instance()) {
                // Asked after the list has been emptied, so the check for claimable missions does
                // not see the removed ones.
                missions->ForceCheckHasClaim();
            }
        }
    } else if (buttonName == "resetNC") {
        if (record != nullptr) {
            // Clears the current story but removes only missions whose typeIndex is 0. A live
            // mission control does the removal itself; without one the entries are erased straight
            // from the record. Both ways end in the same save.
            record->curStory() = {};
            if (game::UiMissionControl* missions = game::UiMissionControl::instance()) {
                missions->CleanMissionByTypeIndex(0);
            } else {
                std::erase_if(record->missionDatas(),
                              [](const game::MissionData& m) { return m.typeIndex == 0; });
            }
            Saved(record->SaveState());
        }
    } else if (buttonName == "triggerNC") {
        upload = TriggerNC(ComDebugPopupText(triggerNcText));
    } else if (buttonName == "triggerLevel") {
        // Despite the button's name, the text is taken as the name of a popup to open.
        TriggerDialogs(ComDebugPopupText(triggerDialogText));
    } else if (buttonName == "showDialogText") {
        game::ComDialogPopup::ShowDialog(ComDebugPopupText(showDialogText), true);
    } else if (buttonName == "lastRankMedal") {
        WriteDressageRecord();
    } else if (buttonName == "videoBtn") {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::ForVideo);
    } else if (buttonName == "resetBtn") {
        WipeLocalData();
    } else {
        // Names not handled above belong to the base popup, so its common buttons keep working.
        game::ComPopupBase::ClickChildBtn(buttonName);
    }
    // Comes after the action, so the upload is requested once the changes made directly above are
    // in place.
    if (upload) {
        online::FCPlayerDataControl::UploadProfileRoleData();
    }
}

void ComDebugPopup::EnableAutoWork(bool on) {
    // The toggle has its own check because it does not pass through ClickChildBtn. With the panel
    // off the call has no effect.
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return;
    }
    FindInjected();
    if (globalData) {
        globalData->SetAutoWorkEnable(on);
    }
}

void ComDebugPopup::EnableDressName(bool on) {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return;
    }
    // Writes through the returned reference into the shared flag.
    showDressName() = on;
}

void ComDebugPopup::TriggerDialogs(const std::string& popupName) {
    // Without a popup manager the request is dropped. HideAll is passed as the way to treat the
    // popups already open.
    if (game::ComPopupManager* popups = game::ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(popupName, game::PrePopHideType::HideAll);
    }
}

// --- The template, built in code with every child the popup looks up ---

namespace {

// The initialiser does the work: it runs during static initialisation and registers the builder
// under the popup's name. The constant itself is simply true.
const bool kComDebugPopupTemplateRegistered = [] {
    engine::Templates::Register(ComDebugPopup::kPopupName, [] {
        auto* root = engine::GameObject::Create(ComDebugPopup::kPopupName);
        auto* rootRect = root->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a size delta of zero make the root fill its parent,
        // while the body below has a fixed size.
        rootRect->set_anchorMin({0, 0});
        rootRect->set_anchorMax({1, 1});
        rootRect->set_sizeDelta({0, 0});
        auto* pop = root->AddComponent<ComDebugPopup>();
        auto* body = engine::GameObject::Create("Body", root->transform());
        body->AddComponent<engine::RectTransform>()->set_sizeDelta(kComDebugPopupBodySize);
        // This reference also gives Fly the starting point of its effects.
        pop->scaleCanvas = engine::Ref<engine::CanvasGroup>(body->AddComponent<engine::CanvasGroup>());
        struct FieldSlot {
            engine::Ref<engine::InputField>* field;
            const char* name;
        };
        // Pairs the address of each popup member with the name of the child that fills it. A new
        // input needs a row here; without one its reference stays empty, and the reading helpers
        // treat it as missing, giving 0 or an empty text.
        const FieldSlot fields[] = {
            {&pop->xpText, "xpText"},
            {&pop->gemText, "gemText"},
            {&pop->coinText, "coinText"},
            {&pop->energyText, "energyText"},
            {&pop->timeScaleText, "timeScaleText"},
            {&pop->ncText, "ncText"},
            {&pop->missionText, "missionText"},
            {&pop->completeMissionText, "completeMissionText"},
            {&pop->triggerDialogText, "triggerDialogText"},
            {&pop->triggerNcText, "triggerNcText"},
            {&pop->timeHourText, "timeHourText"},
            {&pop->timeMinuteText, "timeMinuteText"},
            {&pop->timeSecondText, "timeSecondText"},
            {&pop->dateYearText, "dateYearText"},
            {&pop->dateMonText, "dateMonText"},
            {&pop->dateDayText, "dateDayText"},
            {&pop->dateHourText, "dateHourText"},
            {&pop->dateMinuteText, "dateMinuteText"},
            {&pop->dateSecondText, "dateSecondText"},
            {&pop->jumpXpText, "jumpXpText"},
            {&pop->speedXpText, "speedXpText"},
            {&pop->staminaXpText, "staminaXpText"},
            {&pop->horsePowerText, "horsePowerText"},
            {&pop->riderPowerText, "riderPowerText"},
            {&pop->satisfactionText, "satisfactionText"},
            {&pop->showDialogText, "showDialogText"},
            {&pop->curDuMedalText, "curDuMedalText"},
            {&pop->lastDuMedalText, "lastDuMedalText"},
            {&pop->lastRankMedalText, "lastRankMedalText"},
            {&pop->CurSeasonText, "CurSeasonText"},
        };
        // Each slot points into the popup just made, so writing through it binds the member
        // itself.
        for (const FieldSlot& slot : fields) {
            *slot.field = ComDebugPopupChild<engine::InputField>(body, slot.name);
        }
        struct TextSlot {
            engine::Ref<engine::Text>* text;
            const char* name;
        };
        const TextSlot texts[] = {
            {&pop->timeText, "timeText"},
            {&pop->userXpText, "userXpText"},
            {&pop->satisfactionValueText, "satisfactionValueText"},
            {&pop->abtestTxt, "abtestTxt"},
            {&pop->deviceIdText, "deviceIdText"},
            {&pop->uiSettings, "uiSettings"},
        };
        for (const TextSlot& slot : texts) {
            *slot.text = ComDebugPopupChild<engine::Text>(body, slot.name);
        }
        // The dropdowns are bound in the same way; they are created here without options.
        struct DropSlot {
            engine::Ref<engine::Dropdown>* list;
            const char* name;
        };
        const DropSlot lists[] = {
            {&pop->setLvDropDown, "setLvDropDown"},     {&pop->setFtueDropDown, "setFtueDropDown"},
            {&pop->jumpLvDropDown, "jumpLvDropDown"},   {&pop->staminaLvDropDown, "staminaLvDropDown"},
            {&pop->speedLvDropDown, "speedLvDropDown"}, {&pop->buildingDropDown, "buildingDropDown"},
            {&pop->goodsDropDown, "goodsDropDown"},
        };
        for (const DropSlot& slot : lists) {
            *slot.list = ComDebugPopupChild<engine::Dropdown>(body, slot.name);
        }
        pop->autoWorkToggle = ComDebugPopupChild<engine::Toggle>(body, "autoWorkToggle");
        pop->dressNameToggle = ComDebugPopupChild<engine::Toggle>(body, "dressNameToggle");
        // The two resets stand side by side: centred at -200 and 200 with a width of 320, they
        // leave 80 between them.
        pop->resetICloudButton = engine::Ref<engine::GameObject>(
            ComDebugPopupTouchButton(body, "resetICloudButton", {-200, -380}, "Reset cross-device"));
        pop->resetBaasButton = engine::Ref<engine::GameObject>(
            ComDebugPopupTouchButton(body, "resetBaasButton", {200, -380}, "Reset cloud save"));
        // Every button stands in the grid, where a tap presses it.
        int cell = 0;
        // The order of the table decides the place: "coin+" is cell 0 at (-322.5, 420), and
        // "resetBtn", the last of 26, is cell 25 at (-107.5, -150). Inserting a name moves every
        // button after it.
        for (const char* name : kComDebugPopupButtons) {
            auto* button = engine::GameObject::Create(name, body->transform())
                               ->AddComponent<studio::MirraUINormalButton>();
            // The key is the same string as the child's name and label.
            button->set_ButtonKey(name);
            ComDebugPopupPlaceInGrid(button->gameObject(), cell++, name);
        }
        // The cell counter runs on from the table, so the two building buttons take cells 26 and
        // 27 and complete the seventh row. They are plain engine buttons and get no button key.
        pop->buildLevelUpButton = ComDebugPopupChild<engine::Button>(body, "buildLevelUp");
        ComDebugPopupPlaceInGrid(pop->buildLevelUpButton->gameObject(), cell++, "buildLevelUp");
        pop->buildLevelDownButton = ComDebugPopupChild<engine::Button>(body, "buildLevelDown");
        ComDebugPopupPlaceInGrid(pop->buildLevelDownButton->gameObject(), cell++, "buildLevelDown");
        for (int step : pop->goodsSteps) {
            // The plus is added by hand because a formatted positive number has no sign: a step of
            // 10 gives "goods+10", while -10 brings its own minus and gives "goods-10".
            const std::string name = base::Format("goods{0}{1}", step > 0 ? "+" : "", step);
            // Buttons are appended in the order of goodsSteps, so the two lists run in parallel.
            pop->goodsButtons.push_back(ComDebugPopupChild<engine::Button>(body, name.c_str()));
            ComDebugPopupPlaceInGrid(pop->goodsButtons.back()->gameObject(), cell++, name.c_str());
        }
        // The close button (the base's close handler) at the body's top right.
        game::PopupTemplates::AddCloseButton(*pop);
        return root;
    });
    return true;
}();

} // namespace

} // namespace debugtools
