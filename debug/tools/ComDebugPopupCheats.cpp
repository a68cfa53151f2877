// ComDebugPopup's operations on the record: levels, skills, missions, the story day, the clock,
// buildings, goods, dressage medals, the resets and the headless entry.
#include "game/core/analytics/GameDDNAManager.h"
#include "debug/tools/ComDebugPopup.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/core/CsvParser2.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/MissionTableReader.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/StoryStepData.h"
#include "online/client/BaaSManager.h"
#include "online/liveops/FestivalControl.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/module/BaaSSaveManager.h"
#include "platform/native/MirraNative.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/debug/CommonDebugData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

namespace debugtools {

namespace {

namespace fs = std::filesystem;

// The null check matters because a popup made by ApplyCheat has just the few controls its cheat
// needs. The other label and field members stay empty there, and writing to them must do nothing.
void ComDebugPopupCheatsSet(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

// Writes without notifying, so filling a field from code does not look like typing to whatever
// listens for edits.
void ComDebugPopupCheatsSetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) {
        field->SetTextWithoutNotify(text);
    }
}

// The lenient reader: a missing field or text that does not parse gives the fallback, and the
// caller is not told. The fallback is returned explicitly on failure, so the result does not
// depend on what TryParseInt leaves in value. SetData and TriggerNC parse directly instead,
// because they have to refuse bad text.
int ComDebugPopupCheatsTolerant(const engine::Ref<engine::InputField>& field, int fallback) {
    int value = fallback;
    return field && base::TryParseInt(field->text(), value) ? value : fallback;
}

// The selected value of a list, or none when the list or its selection is missing.
template <class T>
std::optional<T> ComDebugPopupCheatsSelected(const engine::Ref<engine::Dropdown>& list,
                                             const std::vector<T>& values) {
    // The selection is an index, so it is checked against the value list, which is kept apart from
    // the drop-down's own options. With 5 values, indices 0 to 4 are accepted, while -1 and 5 both
    // give none.
    if (!list || list->value() < 0 || static_cast<std::size_t>(list->value()) >= values.size()) {
        return std::nullopt;
    }
    // Returns a copy, so the caller's value stays valid even if the list is refilled while the
    // caller is working.
    return values[static_cast<std::size_t>(list->value())];
}

// Replaces all options and then sets the selection. The texts must be in the same order as the
// matching value list, since ComDebugPopupCheatsSelected later uses the selected index to read
// that list.
void ComDebugPopupCheatsFill(const engine::Ref<engine::Dropdown>& list, const std::vector<std::string>& texts,
                             int selected) {
    if (!list) {
        return;
    }
    std::vector<engine::Dropdown::OptionData> options;
    for (const std::string& text : texts) {
        engine::Dropdown::OptionData option;
        option.text = text;
        options.push_back(option);
    }
    list->set_options(std::move(options));
    // Setting the selection silently is essential: the change listeners apply cheats, so a
    // notification here could write to the record merely because the panel was being filled. A
    // negative index is raised to 0; for example, a record at level 0 passes -1 and gets the first
    // row.
    list->SetValueWithoutNotify(std::max(0, selected));
}

// The keys come out in ascending order because std::map iterates in key order, so the drop-down
// rows run from the lowest level to the highest.
std::vector<int> ComDebugPopupCheatsKeys(const std::map<int, game::SkillLevelData>& table) {
    std::vector<int> keys;
    for (const auto& [level, row] : table) {
        keys.push_back(level);
    }
    return keys;
}

std::vector<std::string> ComDebugPopupCheatsTexts(const std::vector<int>& values) {
    std::vector<std::string> texts;
    for (int value : values) {
        texts.push_back(base::ToInvariant(value));
    }
    return texts;
}

// A value that is not in the list gives 0, the same answer as for the first entry. That suits
// preselecting a drop-down row, but it cannot be used to test whether the value is present.
int ComDebugPopupCheatsIndexOf(const std::vector<int>& values, int value) {
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? 0 : static_cast<int>(it - values.begin());
}

// True when the path lies inside the root, by its normalised text (no link is resolved).
bool ComDebugPopupCheatsInside(const fs::path& path, const fs::path& root) {
    // Normalising first resolves "." and ".." in the text, so a path such as root/../other is
    // compared as the place it names. The comparison then goes component by component, not by
    // characters: /data/app/DB is inside /data/app, but /data/application is not. The root counts
    // as inside itself.
    const fs::path p = path.lexically_normal();
    const fs::path r = root.lexically_normal();
    auto pi = p.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) {
            continue;
        }
        if (pi == p.end() || *pi != *ri) {
            return false;
        }
    }
    return true;
}

// Removes the entry; a folder with its contents, a link as a link (its target is never touched).
void ComDebugPopupCheatsRemoveTree(const fs::path& path) {
    std::error_code ec;
    // symlink_status describes the entry itself, not what a link points to. A link to a folder is
    // therefore not seen as a directory, the branch that descends is skipped, and the remove
    // further down deletes just the link. Using status here would send the recursion into the
    // link's target.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) {
        return;
    }
    if (fs::is_directory(status)) {
        // The children are gathered before any is deleted, because the standard leaves open
        // whether a directory iterator notices entries that are removed while it is running.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
            children.push_back(it->path());
        }
        for (const fs::path& child : children) {
            ComDebugPopupCheatsRemoveTree(child);
        }
    }
    // Runs after the children are gone, since fs::remove deletes a directory only when it is
    // empty. If a child could not be deleted, its parent fails here as well, so one stuck file can
    // log an error for each folder above it up to the starting path.
    fs::remove(path, ec);
    if (ec) {
        engine::Debug::LogError("ComDebugPopup: could not delete " + path.string() + ": " + ec.message());
    }
}

// Removes, in the folder and every folder below it (links to folders are not entered), the files
// whose names match the pattern; a matching link is removed as a link.
void ComDebugPopupCheatsRemoveMatching(const fs::path& folder, const std::string& pattern) {
    std::error_code ec;
    // Collects the names first, for the same reason as in ComDebugPopupCheatsRemoveTree: files are
    // deleted during the second loop, when no iterator is open on this folder.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    for (const fs::path& entry : entries) {
        const fs::file_status status = fs::symlink_status(entry, ec);
        // An entry whose kind cannot be read is skipped, and the remaining entries are still
        // handled.
        if (ec) {
            continue;
        }
        // Folders are judged by kind before name, so a folder called "old.json" is searched but is
        // not itself deleted. Folders emptied by this function stay in place.
        if (fs::is_directory(status)) {
            ComDebugPopupCheatsRemoveMatching(entry, pattern);
        } else if (engine::Directory::MatchesPattern(entry.filename().string(), pattern)) {
            fs::remove(entry, ec);
        }
    }
}

} // namespace

// --- Lists ---

void ComDebugPopup::InitDebugUis() {
    // Fills the lists and selections first and attaches the listeners last. Together with the
    // silent setters, this keeps opening the panel from changing the record. The record may be
    // null, in which case the first rows are selected and the skill drop-downs are left unfilled.
    game::GameRecordStateModel* record = Record();
    setLvList.clear();
    for (const auto& [level, xp] : game::UiXpControl::lvDic()) {
        setLvList.push_back(level);
    }
    // The selection is a row index taken from the level, so level 5 selects row 4. This shows the
    // right row as long as the level table starts at 1 and has no gaps; the skill lists below
    // search for the value instead.
    ComDebugPopupCheatsFill(setLvDropDown, ComDebugPopupCheatsTexts(setLvList),
                            record ? record->level() - 1 : 0);
    // setFtueList is not built here, so it must be filled before this call. The step itself is
    // used as the row index: step 3 selects the fourth entry, which relies on the list holding the
    // steps in order from 0.
    ComDebugPopupCheatsFill(setFtueDropDown, ComDebugPopupCheatsTexts(setFtueList),
                            record ? record->FlowStep() : 0);
    if (game::GameActivitiesGLD* activities = game::GameAssetsControl::gameActicitiesGLD()) {
        jumpLvList = ComDebugPopupCheatsKeys(activities->jumpLvDic);
        staminaLvList = ComDebugPopupCheatsKeys(activities->staminaLvDic);
        speedLvList = ComDebugPopupCheatsKeys(activities->speedLvDic);
    }
    if (record != nullptr) {
        ComDebugPopupCheatsFill(jumpLvDropDown, ComDebugPopupCheatsTexts(jumpLvList),
                                ComDebugPopupCheatsIndexOf(
                                    jumpLvList, game::UiSkillBarBase::ReadSkill(record->jumpSkill()).level));
        ComDebugPopupCheatsFill(
            staminaLvDropDown, ComDebugPopupCheatsTexts(staminaLvList),
            ComDebugPopupCheatsIndexOf(staminaLvList,
                                       game::UiSkillBarBase::ReadSkill(record->staminaSkill()).level));
        ComDebugPopupCheatsFill(
            speedLvDropDown, ComDebugPopupCheatsTexts(speedLvList),
            ComDebugPopupCheatsIndexOf(speedLvList,
                                       game::UiSkillBarBase::ReadSkill(record->speedSkill()).level));
    }
    // The types and the names are built in the same order, so the row picked in buildingDropDown
    // is also the index into _BuildTypes that ChangeBuildLevel uses.
    _BuildTypes = game::BuildingStateManager::initTypes();
    std::vector<std::string> buildingNames;
    for (game::BuildingType type : _BuildTypes) {
        buildingNames.push_back(game::BuildingTypeName(static_cast<int>(type)));
    }
    ComDebugPopupCheatsFill(buildingDropDown, buildingNames, 0);
    goodsList.clear();
    if (game::GameResourceGLD* resources = game::GameAssetsControl::gameResourceGLD()) {
        goodsList = resources->getAllGoodsName();
    }
    ComDebugPopupCheatsFill(goodsDropDown, goodsList, 0);
    // Must run before globalData is read below, because the member may still be empty when nobody
    // supplied it.
    FindInjected();
    if (autoWorkToggle) {
        autoWorkToggle->SetIsOnWithoutNotify(globalData && globalData->enableAutoWork);
        autoWorkToggle->onValueChanged().AddListener([this](bool on) { EnableAutoWork(on); });
    }
    if (dressNameToggle) {
        dressNameToggle->SetIsOnWithoutNotify(showDressName());
        dressNameToggle->onValueChanged().AddListener([this](bool on) { EnableDressName(on); });
    }
    if (buildLevelUpButton) {
        buildLevelUpButton->onClick().AddListener([this] { OnBuildLevelIncreaceClick(); });
    }
    if (buildLevelDownButton) {
        buildLevelDownButton->onClick().AddListener([this] { OnBuildLevelReduceClick(); });
    }
    // Buttons and steps are paired by position, and the loop ends at the shorter of the two lists.
    // With the default steps, button 0 takes away 10 and button 3 adds 10. An empty button slot is
    // skipped without shifting the pairing of the others.
    for (std::size_t i = 0; i < goodsButtons.size() && i < goodsSteps.size(); ++i) {
        if (goodsButtons[i]) {
            // Copied into a local so that each listener keeps its own step and does not depend on
            // the loop index or on later changes to goodsSteps.
            const int step = goodsSteps[i];
            goodsButtons[i]->onClick().AddListener([this, step] { ChangeGoodsNum(step); });
        }
    }
    if (setLvDropDown) {
        setLvDropDown->onValueChanged().AddListener([this](int) { SetUserLevel(); });
    }
    if (setFtueDropDown) {
        setFtueDropDown->onValueChanged().AddListener([this](int) { SetUserFtue(); });
    }
}

void ComDebugPopup::InitBaaSUis() {
    // Stays empty when there is no client, so the label is still written, with whatever the mask
    // makes of an empty id.
    std::string deviceId;
    if (online::BaaSManager* client = online::BaaSManager::Instance()) {
        deviceId = client->AnonymousDeviceId();
    }
    // Shown to the tester, masked: the panel's texts may reach logs and screenshots.
    ComDebugPopupCheatsSet(deviceIdText, engine::SystemInfo::MaskSecret(deviceId));
    InitUiSettings();
    if (resetICloudButton) {
        if (auto* button = resetICloudButton->GetComponent<engine::Button>()) {
            button->onClick().AddListener([this] { ResetICloud(); });
        }
    }
    if (resetBaasButton) {
        if (auto* button = resetBaasButton->GetComponent<engine::Button>()) {
            button->onClick().AddListener([this] { ResetBaaS(); });
        }
    }
}

void ComDebugPopup::InitUiSettings() {
    // There may be no current event system; the drag line then shows -1 instead of a threshold.
    engine::EventSystem* input = engine::EventSystem::current();
    const std::string text =
        base::Format("drag: {0}", input != nullptr ? input->pixelDragThreshold() : -1) + "\n" +
        base::Format("dpi: {0}", base::ToInvariant(engine::Screen::dpi())) + "\n" +
        base::Format("screen: ({0}, {1})", engine::Screen::width(), engine::Screen::height()) + "\n" +
        base::Format("resolution: ({0}, {1}), {2}", engine::Screen::width(), engine::Screen::height(), 60);
    ComDebugPopupCheatsSet(uiSettings, text);
}

// --- Level, first-time step, skills ---

void ComDebugPopup::SetUserLevel() {
    game::GameRecordStateModel* record = Record();
    // Reads the level through the value list instead of using the row number, so the result is
    // right even if the levels do not start at 0 or 1. ApplyCheat relies on this by supplying a
    // list with a single entry.
    const std::optional<int> level = ComDebugPopupCheatsSelected(setLvDropDown, setLvList);
    if (!studio::CommonDebugData::IsDebugPanelEnabled() || record == nullptr || !level) {
        return;
    }
    // Sets the level alone; the experience already in the record is kept and passed to the bar as
    // it is. The record is changed and saved before anything else is told, so the bar, the asset
    // control and the signal's listeners all find the new level there.
    record->set_level(*level);
    Saved(record->SaveState());
    if (game::UiXpControl* bar = game::UiXpControl::instance()) {
        bar->UpdateUis(record->xp(), record->level());
    }
    if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendGameProgressDDNA(base::Format("CoverPage_ResetUserLevel_{0}", *level));
    }
    if (game::GameAssetsControl* assets = game::GameAssetsControl::Instance()) {
        assets->ForcePreparePacksToLv(*level);
        assets->ProcessOdrAssets(*level);
    }
    // Dispatched last, after the asset control has been asked for the packs of the new level, so
    // listeners that react to the level run when that request has already been made.
    game::UiXpControl::LevelUpSignal().Dispatch(*level);
}

// Changes just the stored step and saves it. Unlike SetUserLevel, it refreshes no control and
// sends no signal.
void ComDebugPopup::SetUserFtue() {
    game::GameRecordStateModel* record = Record();
    const std::optional<int> step = ComDebugPopupCheatsSelected(setFtueDropDown, setFtueList);
    if (!studio::CommonDebugData::IsDebugPanelEnabled() || record == nullptr || !step) {
        return;
    }
    record->set_FlowStep(*step);
    Saved(record->SaveState());
}

void ComDebugPopup::SetSkillLevel(const std::string& skill) {
    game::GameRecordStateModel* record = Record();
    if (record == nullptr) {
        return;
    }
    // Only "jump" and "speed" are compared; any other name is handled as stamina. The same two
    // flags pick the drop-down, the value list, the record's tree and the bar, so a new skill has
    // to be added at each of these choices.
    const bool jump = skill == "jump";
    const bool speed = skill == "speed";
    const std::optional<int> level = ComDebugPopupCheatsSelected(jump    ? jumpLvDropDown
                                                                 : speed ? speedLvDropDown
                                                                         : staminaLvDropDown,
                                                                 jump    ? jumpLvList
                                                                 : speed ? speedLvList
                                                                         : staminaLvList);
    if (!level) {
        return;
    }
    // A reference into the record, not a copy, so WriteSkill below changes the record directly.
    json::Tree& tree = jump ? record->jumpSkill() : speed ? record->speedSkill() : record->staminaSkill();
    // The present state is read before the level is replaced, so the skill's current experience
    // survives. For example, a skill at level 2 with 30 experience that is set to 4 becomes level
    // 4 with 30.
    game::SkillState state = game::UiSkillBarBase::ReadSkill(tree);
    state.level = *level;
    game::UiSkillBarBase::WriteSkill(tree, state);
    // The casts give the three branches one common pointer type, which the conditional operator
    // needs. A bar that is not on screen stays null through the cast and is skipped below.
    game::UiSkillBarBase* bar = jump ? static_cast<game::UiSkillBarBase*>(game::UiJumpControl::instance())
                                : speed
                                    ? static_cast<game::UiSkillBarBase*>(game::UiSpeedControl::instance())
                                    : static_cast<game::UiSkillBarBase*>(game::UiStaminaControl::instance());
    // The save comes before the bar refresh for jump and after it for the other two skills.
    // Anything UpdateUis changes in the record is therefore part of this method's save for speed
    // and stamina, but not for jump.
    if (jump) {
        Saved(record->SaveState());
    }
    if (bar != nullptr) {
        bar->UpdateUis(state.curXp, state.level, true);
    }
    if (!jump) {
        Saved(record->SaveState());
    }
}

// --- Clock ---

void ComDebugPopup::UpdateDate() {
    game::GameRecordStateModel* record = Record();
    if (record == nullptr) {
        return;
    }
    const long long offset = record->timeOffset();
    // Hours are not wrapped at 24: an offset of 93784 seconds is 26 hours (93600), leaving 184
    // seconds, that is 3 minutes and 4 seconds, shown as 26:03:04. For a negative offset, C++
    // division truncates toward zero, so no part is positive.
    const long long hours = offset / 3600;
    const long long minutes = (offset % 3600) / 60;
    const long long seconds = offset % 60;
    ComDebugPopupCheatsSet(timeText, base::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds));
    const base::DateTime now = record->nowTime();
    ComDebugPopupCheatsSetField(dateYearText, base::ToInvariant(now.Year()));
    ComDebugPopupCheatsSetField(dateMonText, base::ToInvariant(now.Month()));
    ComDebugPopupCheatsSetField(dateDayText, base::ToInvariant(now.Day()));
    ComDebugPopupCheatsSetField(dateHourText, base::ToInvariant(now.Hour()));
    ComDebugPopupCheatsSetField(dateMinuteText, base::ToInvariant(now.Minute()));
    ComDebugPopupCheatsSetField(dateSecondText, base::ToInvariant(now.Second()));
    FindInjected();
    // The festivals are checked again at once, because the time they depend on may just have
    // moved.
    if (festivalControl) {
        festivalControl->ForceCheck();
    }
}

bool ComDebugPopup::SetData() {
    // The order of the pointers must match the placeholders of the text built below, since values
    // are matched to them by position alone. All six must parse before anything is built, so one
    // bad field leaves the clock as it was.
    const engine::Ref<engine::InputField>* fields[] = {&dateYearText, &dateMonText,    &dateDayText,
                                                       &dateHourText, &dateMinuteText, &dateSecondText};
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (!*fields[i] || !base::TryParseInt((*fields[i])->text(), values[i])) {
            return false;
        }
    }
    // Pads each part after the year to two digits: 2024, 3, 5, 7, 8, 9 becomes
    // 2024-03-05T07:08:09. The ranges are not checked here; TryParse decides whether the text is a
    // real date, so this step may produce a text such as 2024-13-01T00:00:00.
    const std::string text = base::Format("{0}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}", values[0], values[1],
                                          values[2], values[3], values[4], values[5]);
    base::DateTime target;
    game::GameRecordStateModel* record = Record();
    if (!base::DateTime::TryParse(text, target) || record == nullptr) {
        engine::Debug::LogError("ComDebugPopup: [" + text + "] is no date; the clock is unchanged");
        return false;
    }
    // A moment further away than the offset can hold is refused rather than wrapped.
    const double seconds = std::trunc((target - base::DateTime::Now()).TotalSeconds());
    // The test is done in double, before the cast, because converting a double that does not fit
    // into an int is undefined in C++. The limit of 2147483647 seconds allows a shift of about 68
    // years either way.
    if (seconds < static_cast<double>(std::numeric_limits<int>::min()) ||
        seconds > static_cast<double>(std::numeric_limits<int>::max())) {
        engine::Debug::LogError("ComDebugPopup: [" + text + "] is too far from now; the clock is unchanged");
        return false;
    }
    record->set_timeOffset(static_cast<int>(seconds));
    Saved(record->SaveState());
    // Runs after the new offset is set, so the fields show the date that results from it and the
    // festival check uses the moved clock.
    UpdateDate();
    // True means that the date was accepted. Whether the record was written is reported
    // separately, through Saved.
    return true;
}

// --- Missions and the story day ---

std::optional<game::MissionData> ComDebugPopup::CheckHaveMission(const std::string& tablePath,
                                                                 const std::string& id) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(tablePath);
    if (asset == nullptr) {
        return std::nullopt;
    }
    // The table is read and parsed on every call; nothing is kept between calls.
    const game::GLDRows rows = game::CsvParser2::Parse(asset->text());
    game::GLDRows matching;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The size test comes first so that short or blank rows are passed over instead of being
        // read out of range. The id must match exactly, including case, and matches keep their
        // table order, which decides which row describes the mission and how its tasks are
        // ordered.
        if (rows[r].size() > 2 && rows[r][2] == id) {
            matching.push_back(rows[r]);
        }
    }
    if (matching.empty()) {
        return std::nullopt;
    }
    return game::MissionTableReader::MissionFromRows(matching);
}

void ComDebugPopup::ProcessAddMission() {
    game::GameRecordStateModel* record = Record();
    // A missing field counts as empty text, which contains none of the letters below, so the
    // method returns without a change.
    const std::string id = missionText ? missionText->text() : std::string();
    std::string table;
    int typeIndex = 0;
    // The table is chosen by a capital letter found anywhere in the id, tested in the order N, D,
    // G, so an id with both N and D is looked up in the first table. The type index set here
    // matters later: TriggerNC clears the missions whose index is 0.
    if (id.find('N') != std::string::npos) {
        table = game::GameGLDDefine::GLD_NAME_NaMission;
        typeIndex = 0;
    } else if (id.find('D') != std::string::npos) {
        table = game::GameGLDDefine::GLD_NAME_DaMission;
        typeIndex = 1;
    } else if (id.find('G') != std::string::npos) {
        table = game::GameGLDDefine::GLD_NAME_GeMission;
        typeIndex = 2;
    } else {
        return;
    }
    std::optional<game::MissionData> mission =
        CheckHaveMission(game::GameGLDDefine::GetGLDResourcePath(table), id);
    if (!mission || record == nullptr) {
        return;
    }
    mission->typeIndex = typeIndex;
    const bool sells =
        std::any_of(mission->taskList.begin(), mission->taskList.end(),
                    [](const game::TaskData& t) { return t.missionType == game::MissionType::SellProps; });
    // The index is only ever raised from below 1, so a record that is already further along is not
    // set back.
    if (sells && record->SellTipIndex() < 1) {
        record->set_SellTipIndex(1);
    }
    // This mission needs its field state switched on as well. The record's flag is set before the
    // save at the end, so it is written together with the new mission.
    if (id == "N17") {
        record->SetData("EnableFieldDry", true);
        game::LandDataManager::foceLandWater() = true;
    }
    game::UiMissionControl* missions = game::UiMissionControl::instance();
    if (missions != nullptr) {
        missions->CheckMissionCanBeComplete(*mission, true);
    }
    if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendMissionAvailableDDNA(*mission);
    }
    // The record receives a copy, so the type index and any other change to the local mission must
    // be made before this line. There is no check for an id that is already present: adding the
    // same mission twice leaves two entries.
    record->missionDatas().push_back(*mission);
    if (missions != nullptr) {
        missions->SetHaveNewMission();
    }
    // The record is written through its flag store; the appended mission is saved with it.
    Saved(record->SaveState());
}

void ComDebugPopup::CompleteMission(const std::string& id) {
    game::GameRecordStateModel* record = Record();
    if (record == nullptr) {
        return;
    }
    // Goes on after a match, because the same id can occur more than once when ProcessAddMission
    // was used repeatedly. An id that matches nothing changes no task, but the record is still
    // saved.
    for (game::MissionData& mission : record->missionDatas()) {
        if (mission.id == id) {
            for (game::TaskData& task : mission.taskList) {
                task.status = game::MissionStatus::Complete;
            }
        }
    }
    Saved(record->SaveState());
    // The claim check comes after the tasks are marked, so it finds them complete.
    if (game::UiMissionControl* missions = game::UiMissionControl::instance()) {
        missions->ForceCheckHasClaim();
    }
}

bool ComDebugPopup::TriggerNC(const std::string& text) {
    int day = 0;
    game::GameRecordStateModel* record = Record();
    // The text is judged before the record is looked at, so false means just one thing: the text
    // is not a whole number. A missing record gives true, although nothing is changed.
    if (!base::TryParseInt(text, day)) {
        return false;
    }
    if (record == nullptr) {
        return true;
    }
    game::UiMissionControl* missions = game::UiMissionControl::instance();
    if (missions != nullptr) {
        // The missions of type 0 are dropped before the story moves. With a mission control on
        // screen, the control does the removal; without one, as may happen in the headless entry,
        // they are erased from the record directly.
        missions->CleanMissionByTypeIndex(0);
    } else {
        std::erase_if(record->missionDatas(), [](const game::MissionData& m) { return m.typeIndex == 0; });
    }
    game::StoryStepData step;
    step.SetDay(day);
    step.curStatus = 2;
    // A fresh map replaces the old one, so the record ends up with this single entry and the
    // progress of all other clusters is dropped.
    game::RecordMap<game::StoryStepData> story;
    story[step.cluster] = step;
    record->curStory() = std::move(story);
    Saved(record->SaveState());
    if (missions != nullptr) {
        // Raised after the record is saved, so the listeners find the new story day in it. With no
        // mission control there is no event to raise, and the day is simply stored.
        missions->onAllNaFinishedEvent.Invoke();
    }
    if (handleBackEvent) {
        CloseBtnClick();
    }
    return true;
}

// --- Buildings, goods, medals ---

void ComDebugPopup::ChangeBuildLevel(int step) {
    FindInjected();
    const std::optional<game::BuildingType> type = ComDebugPopupCheatsSelected(buildingDropDown, _BuildTypes);
    game::GameUpgradesGLD* upgrades = game::GameAssetsControl::gameUpgradesGLD();
    if (!studio::CommonDebugData::IsDebugPanelEnabled() || !type || !buildingManager || upgrades == nullptr) {
        return;
    }
    game::BuildingStateStruct* state = buildingManager->GetBuildingStateStruct(*type);
    if (state == nullptr) {
        return;
    }
    const int maxLevel = upgrades->GetBulidingUpgradeMaxLevel(static_cast<int>(*type));
    // The new level is worked out first and stored only if it lies between 0 and the building's
    // maximum. With a maximum of 5, a step of +1 from 5 gives 6 and is dropped, and -1 from 0 is
    // dropped likewise; the level is then left as it was, not clamped.
    const int level = state->Level + step;
    if (level >= 0 && level <= maxLevel) {
        state->Level = level;
    }
    // Called even when the level was refused at a limit, so pressing the button there still runs
    // the recovery for this building.
    buildingManager->DoUpgradeRecover(*type);
    Saved(true);
}

void ComDebugPopup::ChangeGoodsNum(int step) {
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    const std::optional<std::string> name = ComDebugPopupCheatsSelected(goodsDropDown, goodsList);
    // The goods name is looked up before any change, so a name in the drop-down that the goods
    // control does not know is ignored.
    if (!studio::CommonDebugData::IsDebugPanelEnabled() || step == 0 || goods == nullptr || !name ||
        goods->GetGoodsByName(*name) == nullptr) {
        return;
    }
    // The sign of the step picks the operation, and the amount handed over is positive in both
    // cases: +10 increases by 10, while -10 calls ReduceGoods with 10.
    Saved(step > 0 ? goods->IncreaceGoods(*name, step, false) : goods->ReduceGoods(*name, -step));
}

void ComDebugPopup::WriteDressageRecord() {
    FindInjected();
    if (!saveModule) {
        return;
    }
    // Every one of the four values is written each time. A field left blank or unreadable does not
    // keep the stored value: it writes 0, or 1 for the season.
    const int current = ComDebugPopupCheatsTolerant(curDuMedalText, 0);
    const int last = ComDebugPopupCheatsTolerant(lastDuMedalText, 0);
    const int rankMedal = ComDebugPopupCheatsTolerant(lastRankMedalText, 0);
    const int season = ComDebugPopupCheatsTolerant(CurSeasonText, 1);
    game::DressageCompetiitonSaveData dressage(saveModule->DressageSaveData());
    dressage.set_DressageRewardCount(current);
    dressage.set_lastMedalCount(last);
    dressage.set_lastRankMedal(rankMedal);
    dressage.set_CurSeason(season);
    Saved(saveModule->SaveState());
    // The values are read back from the dressage data instead of being repeated from the fields,
    // so the log shows what the setters made of them.
    engine::Debug::LogError(base::Format(
        "ComDebugPopup: dressage medals {0}, last {1}, rank medal {2}, season {3}", dressage.curMedalCount(),
        dressage.lastMedalCount(), dressage.lastRankMedal(), dressage.m_Season()));
}

// --- Resets ---

void ComDebugPopup::ResetICloud() {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return;
    }
    if (online::GameGLDtoCDP* snapshot = online::GameGLDtoCDP::Instance()) {
        snapshot->ResetICloudData(true);
    }
}

namespace {

// The popup is taken by value as a reference-counted handle, which the coroutine frame keeps
// across its waits. The popup can be closed in the meantime, so the handle is tested again after
// each wait before it is used.
async::Task<void> ComDebugPopupCheatsResetBaaS(engine::Ref<ComDebugPopup> popup) {
    online::BaaSSaveManager* manager = online::BaaSSaveManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("ComDebugPopup->ResetBaaS: no cloud-save manager; nothing was reset");
        co_return;
    }
    async::Task<bool> unlink = manager->UnlinkDeviceAsync(true);
    const bool unlinked = co_await unlink;
    // Unlinking comes first and has to succeed. A failure ends the sequence here, before
    // ResetGameAsync is called, and the alert is shown only if the popup still exists.
    if (!unlinked) {
        if (popup) {
            popup->StartCoroutine(platform::MirraNative::ShowAlertView(
                "Error", "Failed to unlink device from this account", "OK", {}, "", {}));
        }
        co_return;
    }
    async::Task<void> reset = manager->ResetGameAsync(true);
    co_await reset;
    // Looks the manager up again instead of capturing the pointer, because it may run much later,
    // when the tester presses the alert's button.
    std::function<void()> exit = [] {
        if (online::BaaSSaveManager* m = online::BaaSSaveManager::Instance()) {
            m->ExitGame();
        }
    };
    if (popup) {
        popup->StartCoroutine(platform::MirraNative::ShowAlertView("Info", "Reset successfully!", "Exit game",
                                                                   std::move(exit), "", {}));
    } else {
        // Without a popup there is nothing to run the alert on, so the game exits at once instead
        // of carrying on after the reset.
        exit();
    }
}

} // namespace

void ComDebugPopup::ResetBaaS() {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return;
    }
    ComDebugPopupCheatsResetBaaS(engine::Ref<ComDebugPopup>(this));
}

bool ComDebugPopup::WipeLocalData() {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        engine::Debug::LogError("ComDebugPopup: the debug panel is off; the local data were not wiped");
        return false;
    }
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Caching::ClearCache();
    const std::string persistentText = engine::Application::persistentDataPath();
    // An empty path must not go further: joined with "DB" it would become a relative path, and the
    // deletion would work on the current directory instead.
    if (!persistentText.empty()) {
        const fs::path persistent(persistentText);
        std::error_code ec;
        // The persistent folder itself must be a real folder; a link would lead the wipe elsewhere.
        if (fs::is_symlink(fs::symlink_status(persistent, ec)) || !fs::is_directory(persistent, ec)) {
            engine::Debug::LogError(
                "ComDebugPopup: the persistent folder is no plain folder; no file was deleted");
        } else {
            // This folder is removed whole, whatever its files are called. The patterns below then
            // cover the rest of the persistent folder, where files with other names are kept.
            const fs::path db = persistent / "DB";
            if (ComDebugPopupCheatsInside(db, persistent)) {
                ComDebugPopupCheatsRemoveTree(db);
            }
            for (const char* pattern : {"*.ope", "*.png", "*.cfg", "*.json", "*.txt"}) {
                ComDebugPopupCheatsRemoveMatching(persistent, pattern);
            }
        }
    }
    // The running game still holds the old state in memory: nothing of it may be written back.
    engine::LocalSaveBlock::Block(kRestartMessage);
    engine::Debug::LogError(kRestartMessage);
    return true;
}

// --- The headless entry ---

bool ComDebugPopup::ApplyCheat(const std::string& buttonName, const std::string& value) {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        engine::Debug::LogError("ComDebugPopup: the debug panel is off; cheat [" + buttonName + "] ignored");
        return false;
    }
    auto* go = engine::GameObject::Create("ComDebugPopupCheat");
    // Switched off before the component is added, so the popup is never part of an active object.
    go->SetActive(false);
    auto* pop = go->AddComponent<ComDebugPopup>();
    // Creates the input field under the temporary object, so destroying that object at the end
    // takes the field with it. The text must be in place before the click, because the button's
    // handler reads it from there.
    const auto field = [go](engine::Ref<engine::InputField>& slot, const std::string& text) {
        slot = engine::Ref<engine::InputField>(
            engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>());
        slot->SetTextWithoutNotify(text);
    };
    // Maps each button name to the member that its handler reads, so "coin+" fills coinText. A new
    // cheat that needs a single field takes just one more row here, provided ClickChildBtn knows
    // the name.
    const std::map<std::string, engine::Ref<engine::InputField> ComDebugPopup::*> amountFields = {
        {"coin+", &ComDebugPopup::coinText},
        {"gem+", &ComDebugPopup::gemText},
        {"energy+", &ComDebugPopup::energyText},
        {"xp+", &ComDebugPopup::xpText},
        {"jumpXp+", &ComDebugPopup::jumpXpText},
        {"speedXp+", &ComDebugPopup::speedXpText},
        {"staminaXp+", &ComDebugPopup::staminaXpText},
        {"horsePower+", &ComDebugPopup::horsePowerText},
        {"riderPower+", &ComDebugPopup::riderPowerText},
        {"satisfaction+", &ComDebugPopup::satisfactionText},
        {"completeMission", &ComDebugPopup::completeMissionText},
        {"triggerNC", &ComDebugPopup::triggerNcText},
        {"addMission", &ComDebugPopup::missionText},
    };
    bool known = true;
    if (auto it = amountFields.find(buttonName); it != amountFields.end()) {
        field(pop->*(it->second), value);
        pop->ClickChildBtn(buttonName);
    } else if (buttonName == "time+") {
        field(pop->timeHourText, value);
        // Minutes and seconds are set to "0" so that the value given counts as hours alone.
        field(pop->timeMinuteText, "0");
        field(pop->timeSecondText, "0");
        pop->ClickChildBtn(buttonName);
    } else if (buttonName == "setLevel" || buttonName == "setFtue") {
        int number = 0;
        known = base::TryParseInt(value, number);
        if (known) {
            const bool level = buttonName == "setLevel";
            engine::Ref<engine::Dropdown>& list = level ? pop->setLvDropDown : pop->setFtueDropDown;
            list = engine::Ref<engine::Dropdown>(
                engine::GameObject::Create("List", go->transform())->AddComponent<engine::Dropdown>());
            (level ? pop->setLvList : pop->setFtueList) = {number};
            ComDebugPopupCheatsFill(list, {value}, 0);
            if (level) {
                // Called directly, because the listeners that normally link the drop-down to this
                // method are attached in InitDebugUis, which is not called here.
                pop->SetUserLevel();
            } else {
                pop->SetUserFtue();
            }
        }
    } else {
        known = false;
    }
    // Read before the object is destroyed, since the flag lives in the popup. It starts as false,
    // so a cheat that returned early without saving is reported as not saved.
    const bool saved = known && pop->_lastSaved;
    engine::Object::Destroy(go);
    engine::Debug::Log(base::Format("ComDebugPopup: cheat [{0}] {1}", buttonName,
                                    saved ? "applied and saved" : "not saved"));
    return saved;
}

} // namespace debugtools
