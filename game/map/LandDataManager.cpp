/*
 * Holds the greenhouse plots and moves them through planting, growth, ripening, harvest and
 * drying. The saved plot list is the source; the key map, ground layout, current ready plant and
 * growing list are derived from it. Planting, harvesting, watering and ripening go through Raise,
 * whose first listener is the manager's own and saves the field and refreshes the derived data.
 * Player actions run inside InOneAction, which puts the field back if the commit fails, while
 * Update ripens and dries plots on a countdown.
 */
#include "game/map/LandDataManager.h"

#include "framework/data/LooseCommit.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/PlantGLDData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace game {

namespace {

// One flag kept outside the manager. While field drying is enabled, a set flag makes the next
// check dry the first empty plot it meets, whatever that plot's counter.
struct LandWorld {
    bool foceLandWater = false;
};

const char* kWaterGoods = "Water";
// Growing time for a crop the plant table does not know.
constexpr int kDefaultGrowMinutes = 3;

// The number of cells a crop needs; an unknown crop takes one. CanPlant turns 2 into a pair of
// neighbours and 4 into a square.
int CropSize(const std::string& type) {
    if (type == "Apple") {
        return 4;
    }
    return type == "Berry" || type == "Grape" ? 2 : 1;
}

// This relies on Normal and Water being the lowest and highest values of LandState; a state added
// outside them would make a saved field unreadable.
bool KnownPlotState(int state) {
    return state >= static_cast<int>(LandState::Normal) && state <= static_cast<int>(LandState::Water);
}

// Ready times are set and compared on the record's clock; without a record the local system clock
// takes its place.
base::DateTime Clock() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->nowTime() : base::DateTime::Now();
}

// The game's clock that many minutes of real time from now, in local time, held at the calendar's
// ends.
base::DateTime ClockAfterMinutes(int minutes) {
    const base::TimeSpan span = base::SaturatedSpan(minutes, base::SecondsPerMinute);
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->nowTimeAfter(span)
                  : base::AddSaturated(base::DateTime::UtcNow(), span).ToLocalTime();
}

void ReportPlant(MissionType type, const std::string& crop) {
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->CompletePlantMission(type, crop, 1);
    }
}

} // namespace

// Checks the raw tree, converts it, then checks the converted plots; the first failure ends the
// read with nullopt and puts the reason in why if that is set. ForceInitData tells ordinary cases
// from broken records by how the reason begins, so "no land record" and "outdated" must keep their
// wording in both places.
std::optional<LandSaveData> LandSaveData::Read(const json::Tree& tree, std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<LandSaveData> {
        if (why != nullptr) {
            *why = reason;
        }
        return std::nullopt;
    };
    if (!tree.is_object() || !tree.contains("LandStructList") || !tree.contains("PerLandPlantTimes")) {
        return fail("no land record");
    }
    const json::Tree& counters = tree.at("PerLandPlantTimes");
    if (!counters.is_array() || counters.size() < static_cast<std::size_t>(kCellCount)) {
        return fail("outdated land record (15 cell counters or fewer)");
    }
    const json::Tree& plots = tree.at("LandStructList");
    if (!plots.is_array()) {
        return fail("the plots are not a list");
    }
    for (std::size_t i = 0; i < plots.size(); ++i) {
        const json::Tree& plot = plots[i];
        const std::string where = "plot " + std::to_string(i) + ": ";
        if (!plot.is_object() || !plot.contains("OccupyIndex") || !plot.contains("State") ||
            !plot.contains("ReadyTime")) {
            return fail(where + "not a plot");
        }
        // The state is checked as a raw number, before the conversion, so an unknown value is
        // refused and named in the reason.
        if (!plot.at("State").is_number_integer() || !KnownPlotState(plot.at("State").get<int>())) {
            return fail(where + "unknown state " + plot.at("State").dump());
        }
    }
    auto read = json::FromTree<LandSaveData>(tree);
    if (!read.ok()) {
        return fail(read.error().ToString());
    }
    LandSaveData data = std::move(read.value());
    // Shared by all plots, because no two may hold the same cell: with plots {0, 1} and {1}, the
    // second is refused at cell 1.
    std::set<int> used;
    for (std::size_t i = 0; i < data.LandStructList.size(); ++i) {
        const LandStruct& plot = data.LandStructList[i];
        const std::string where = "plot " + std::to_string(i) + ": ";
        const std::size_t n = plot.OccupyIndex.size();
        // The allowed sizes are those CropSize can return.
        if (n != 1 && n != 2 && n != 4) {
            return fail(where + std::to_string(n) + " cells");
        }
        for (int cell : plot.OccupyIndex) {
            if (cell < 0 || cell >= kCellCount) {
                return fail(where + "cell " + std::to_string(cell) + " outside the field");
            }
            if (!used.insert(cell).second) {
                return fail(where + "cell " + std::to_string(cell) + " used twice");
            }
        }
        if (plot.TotalGrowTime < 0) {
            return fail(where + "negative grow time");
        }
    }
    for (int& counter : data.PerLandPlantTimes) {
        // A negative counter is raised to 0 instead of refusing the record, unlike the faults
        // above.
        counter = std::max(counter, 0);
    }
    return data;
}

// Gives null for a cell outside the counter list, so callers must check before they use it.
int* LandDataManager::Counter(int cell) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= _save.PerLandPlantTimes.size()) {
        return nullptr;
    }
    return &_save.PerLandPlantTimes[static_cast<std::size_t>(cell)];
}

bool& LandDataManager::foceLandWater() {
    return studio::detail::World<LandWorld>().foceLandWater;
}

const LandStruct* LandDataManager::CurReadyPlant() const {
    if (_curReadyPlant.empty()) {
        return nullptr;
    }
    // The ready plant is remembered by key and looked up each time, since a pointer or an index
    // would go stale when plots are added or erased.
    auto it = _landStructMap.find(_curReadyPlant);
    return it == _landStructMap.end() ? nullptr : &_save.LandStructList[it->second];
}

bool LandDataManager::HasGrowingLand() const {
    return std::any_of(_save.LandStructList.begin(), _save.LandStructList.end(),
                       [](const LandStruct& land) { return land.IsGrowing(); });
}

void LandDataManager::Awake() {
    // The hook is filled only if it is empty; it supplies the land record, with a fresh field, for
    // a new save.
    if (!GameSaveData::Hooks().newLandSaveData) {
        GameSaveData::Hooks().newLandSaveData = [] { return json::ToTree(LandSaveData::Initialised()); };
    }
    // The manager's own listener must run before any other: they read CurReadyPlant and the grid.
    if (_selfListener == 0) {
        _selfListener = LandStructStateChangeSignal.AddListener(
            [this](const LandStruct& data, const LandState& state) { OnLandStateChange(data, state); });
    }
}

void LandDataManager::Start() {
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        _upgradeSource = engine::Ref<BuildingStateManager>(buildings.get());
        _upgradeListener = buildings->UpgradeCompleteSignal.AddListener(
            [this](const BuildingType& type) { OnLandUpgrade(type); });
    }
    const fw::LooseCommit start(
        "the field is loaded, made or repaired for the greenhouse's level at the start");
    ForceInitData();
}

void LandDataManager::OnDestroy() {
    LandStructStateChangeSignal.RemoveListener(_selfListener);
    _selfListener = 0;
    if (BuildingStateManager* buildings = _upgradeSource.get()) {
        buildings->UpgradeCompleteSignal.RemoveListener(_upgradeListener);
    }
    _upgradeListener = 0;
}

void LandDataManager::Update() {
    // The countdown is in calls of Update, not seconds: with an interval of 3 the check runs on
    // the third call. At 0 or below nothing is counted until ForceInitData sets it again.
    if (_checkInterval > 0 && --_checkInterval == 0) {
        const fw::LooseCommit tick("the field's periodic check ripens and dries plots; it pays nothing");
        DoCheckLandState();
        _checkInterval = Interal;
    }
}

// Loads or remakes the field, then rebuilds what depends on it in order. The plots are first
// brought up to the greenhouse's level, then the key map, ready plant and layout follow, and only
// then does the check run, as its listeners read them. The reload signal comes last, when
// everything fits the new plots.
void LandDataManager::ForceInitData() {
    _curReadyPlant.clear();
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    if (save) {
        std::string why;
        if (auto read = LandSaveData::Read(save->LandSaveData(), &why)) {
            _save = std::move(*read);
        } else {
            // A first start and a record from an older version are ordinary; anything else is a broken record.
            const bool ordinary = why.rfind("no land record", 0) == 0 || why.rfind("outdated", 0) == 0;
            const std::string line = "LandDataManager->ForceInitData: " + why + "; the field starts anew";
            if (ordinary) {
                engine::Debug::LogWarning(line);
            } else {
                engine::Debug::LogError(line);
            }
            _save = LandSaveData::Initialised();
            // A level of -1 means none has been applied yet, so UpdateLand below sees a change and
            // lets RepairData add the plots the level allows.
            _greenHouseLevel = -1;
            SaveLand();
        }
    } else {
        engine::Debug::LogWarning("LandDataManager->ForceInitData: no game save; the plots stay in memory");
    }
    UpdateLand();
    RebuildKeyMap();
    // The first ripe plot in list order becomes the current one; the old key was dropped at the
    // top because the loaded list may not contain it.
    for (const LandStruct& plot : _save.LandStructList) {
        if (plot.State == LandState::Ready) {
            _curReadyPlant = plot.LandKey();
            break;
        }
    }
    UpdateGroundLayout();
    // Crops whose time ran out since the last save turn ripe here instead of waiting for the first
    // countdown.
    DoCheckLandState();
    _checkInterval = Interal;
    // Copied after the check, so the list holds the states the check left behind.
    _curGrowingLand = GrowingLand();
    _haveInit = true;
    LandReloadedSignal.Dispatch();
}

void LandDataManager::ForceReset() {
    // With the flag down, state changes raised during the reload leave _curGrowingLand alone until
    // it is built anew.
    _haveInit = false;
    _greenHouseLevel = -1;
    ForceInitData();
}

int LandDataManager::GreenHouseLevel() {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(BuildingType::GreenHouse) : nullptr;
    // Without a building manager or a greenhouse state the level counts as 0.
    return state != nullptr ? state->Level : 0;
}

void LandDataManager::UpdateLand() {
    const int level = GreenHouseLevel();
    // The repair runs only when the level differs from the last one applied, in either direction.
    if (level != _greenHouseLevel) {
        _greenHouseLevel = level;
        RepairData();
    }
}

// Adds one-cell plots until the field covers as many cells as the level allows. It removes
// nothing, so a lower level leaves the existing plots in place.
void LandDataManager::RepairData() {
    int covered = 0;
    for (const LandStruct& plot : _save.LandStructList) {
        covered += static_cast<int>(plot.OccupyIndex.size());
    }
    // The table's number is capped at the field's size, so no plot can be given a cell outside it.
    const int usable = std::min(PlantGLDData::GetInstance()->GetLandNum(_greenHouseLevel), LandSaveData::kCellCount);
    if (covered < usable) {
        // New plots take the next free cells; plots of a merged record may leave gaps below `covered`.
        std::set<int> used;
        for (const LandStruct& plot : _save.LandStructList) {
            used.insert(plot.OccupyIndex.begin(), plot.OccupyIndex.end());
        }
        int added = 0;
        // With 6 usable cells and plots on {0, 4} and {1}, 3 cells are covered, so 3 are added: 2,
        // 3 and 5, the free cells in order.
        for (int cell = 0; cell < LandSaveData::kCellCount && added < usable - covered; ++cell) {
            if (used.count(cell) != 0) {
                continue;
            }
            LandStruct plot;
            plot.OccupyIndex = {cell};
            plot.State = LandState::Normal;
            _save.LandStructList.push_back(std::move(plot));
            ++added;
        }
        // No state change is raised for the new plots; the scene picks them up from the upgrade or
        // the reload signal.
        RebuildKeyMap();
        SaveLand();
    }
    UpdateGroundLayout();
}

// The map holds list positions, and an erase shifts those behind it, so it is made anew from the
// whole list; a stale entry would lead to the wrong plot.
void LandDataManager::RebuildKeyMap() {
    _landStructMap.clear();
    for (std::size_t i = 0; i < _save.LandStructList.size(); ++i) {
        _landStructMap[_save.LandStructList[i].LandKey()] = i;
    }
}

// In the layout 1 means blocked and 0 means free for planting. The cells start blocked, so one
// without a plot stays that way, and only Normal plots open theirs. Cell 6 lies in row 1, column
// 2.
void LandDataManager::UpdateGroundLayout() {
    for (auto& row : _groundLayout) {
        std::fill(std::begin(row), std::end(row), 1);
    }
    for (const LandStruct& plot : _save.LandStructList) {
        if (plot.State != LandState::Normal) {
            continue;
        }
        for (int cell : plot.OccupyIndex) {
            if (cell >= 0 && cell < LandSaveData::kCellCount) {
                _groundLayout[cell / 4][cell % 4] = 0;
            }
        }
    }
}

// Writes the whole field into the save record and stores it; without a save module the plots live
// in memory only.
void LandDataManager::SaveLand() {
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    if (!save) {
        return;
    }
    save->LandSaveData() = json::ToTree(_save);
    save->SaveState();
}

// The result points into the plot list and is dead once a plot is added or erased, so it must not
// be kept across a merge, a split, a repair or a signal.
LandStruct* LandDataManager::GetLand(const std::string& key) {
    auto it = _landStructMap.find(key);
    return it == _landStructMap.end() ? nullptr : &_save.LandStructList[it->second];
}

// Callers may hand in an old copy, so only its key is used here; the state has to be read from the
// plot returned.
LandStruct* LandDataManager::Find(const LandStruct& data) {
    LandStruct* plot = GetLand(data.LandKey());
    if (plot == nullptr) {
        engine::Debug::LogWarning("LandDataManager: no plot " + data.LandKey());
    }
    return plot;
}

// The plot must already carry its new state, because the manager's own listener saves the list
// during the dispatch; last is the state it left.
void LandDataManager::Raise(LandStruct& data, LandState last) {
    // The listeners get a copy: one of them may merge or split plots and move the list.
    const LandStruct copy = data;
    LandStructStateChangeSignal.Dispatch(copy, last);
}

// Saves first, then brings the layout, the ready plant and the growing list in line with the one
// plot that changed.
void LandDataManager::OnLandStateChange(const LandStruct& data, LandState) {
    SaveLand();
    UpdateGroundLayout();
    const LandStruct* ready = CurReadyPlant();
    // A newly ripe plot becomes the current one even if another is ripe. A replacement is looked
    // for only when the current one is gone or no longer ripe. If the first plot ripens and then
    // the second, the second is current; harvesting it makes the first current again.
    if (data.State == LandState::Ready) {
        _curReadyPlant = data.LandKey();
    } else if (!_curReadyPlant.empty() && (ready == nullptr || ready->State != LandState::Ready)) {
        _curReadyPlant.clear();
        for (const LandStruct& plot : _save.LandStructList) {
            if (plot.State == LandState::Ready) {
                _curReadyPlant = plot.LandKey();
                break;
            }
        }
    }
    if (_haveInit) {
        // Entries are copies matched by key, so a growing plot replaces its older copy instead of
        // appearing twice.
        auto it = std::find_if(_curGrowingLand.begin(), _curGrowingLand.end(),
                               [&](const LandStruct& p) { return p.LandKey() == data.LandKey(); });
        if (data.IsGrowing()) {
            if (it == _curGrowingLand.end()) {
                _curGrowingLand.push_back(data);
            } else {
                *it = data;
            }
        } else if (it != _curGrowingLand.end()) {
            _curGrowingLand.erase(it);
        }
    }
}

void LandDataManager::OnLandUpgrade(BuildingType type) {
    if (type == BuildingType::GreenHouse) {
        UpdateLand();
    }
}

// Visits each plot once and moves it by the clock or, for drying, by its counter. In every case
// Raise is the last use of the plot reference, since a listener may move the list and leave it
// dangling.
void LandDataManager::DoCheckLandState() {
    const base::DateTime now = Clock();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const bool fieldDry = record && record->HasKey("EnableFieldDry");
    const int dryAfter = fieldDry ? PlantGLDData::GetInstance()->FieldDryTime() : 0;
    // By index: a listener may append plots (a repair); the pass covers the plots it started with.
    const std::size_t count = _save.LandStructList.size();
    // The list's size is tested again on each turn, as a listener may also have made the list
    // shorter.
    for (std::size_t i = 0; i < count && i < _save.LandStructList.size(); ++i) {
        LandStruct& plot = _save.LandStructList[i];
        switch (plot.State) {
        case LandState::Growing:
            if (now >= plot.ReadyTime) {
                plot.State = LandState::Ready;
                Raise(plot, LandState::Growing);
            }
            break;
        case LandState::Planted:
            // A plot past its time goes straight from Planted to Ready. Otherwise it turns Growing
            // once less than half the total is left: with 600 seconds in total, that is when fewer
            // than 300 remain.
            if (now >= plot.ReadyTime) {
                plot.State = LandState::Ready;
                Raise(plot, LandState::Planted);
            } else if ((plot.ReadyTime - now).TotalSeconds() < plot.TotalGrowTime / 2) {
                plot.State = LandState::Growing;
                Raise(plot, LandState::Planted);
            }
            break;
        case LandState::Normal: {
            if (!fieldDry || plot.OccupyIndex.empty()) {
                break;
            }
            // The first cell's counter speaks for the whole plot: with a limit of 3, the plot
            // dries once that counter has reached 3.
            int* counter = Counter(plot.OccupyIndex.front());
            if (counter != nullptr && (*counter >= dryAfter || foceLandWater())) {
                // Cleared with each drying, so one set flag cannot dry a second plot in the same
                // pass.
                foceLandWater() = false;
                *counter = 0;
                plot.State = LandState::Water;
                Raise(plot, LandState::Normal);
            }
            break;
        }
        default:
            break;
        }
    }
}

std::vector<std::string> LandDataManager::UnLockPlant() {
    return PlantGLDData::GetInstance()->GetUnlockPlant(GreenHouseLevel());
}

// Collects the rectangle between the start cell and the corner at the given offset, both included.
// From cell 5 with offset -1, 1 it gathers 5, 6, 1 and 2. The first blocked cell ends it with
// false and may leave a partial list in cells.
bool LandDataManager::GetEnableRange(int start, int rowDir, int colDir, std::vector<int>& cells) const {
    const auto [row, col] = GetArrayPos(start);
    // The far corner is checked before any lookup, because the loop indexes the layout without
    // further checks.
    if (!InRange(row + rowDir, -1, 4) || !InRange(col + colDir, -1, 4)) {
        return false;
    }
    cells.clear();
    // A direction of 0 gets the sign 1, which has no effect, as its loop runs once with a step of
    // 0.
    const int rowSign = rowDir < 0 ? -1 : 1;
    const int colSign = colDir < 0 ? -1 : 1;
    for (int i = 0; i <= std::abs(rowDir); ++i) {
        for (int j = 0; j <= std::abs(colDir); ++j) {
            const int r = row + rowSign * i;
            const int c = col + colSign * j;
            if (_groundLayout[r][c] != 0) {
                return false;
            }
            const int cell = GetArrayIndex(r, c);
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
                cells.push_back(cell);
            }
        }
    }
    return true;
}

bool LandDataManager::CanPlant(int index, const std::string& type, std::vector<int>& relatedLand) {
    relatedLand.clear();
    if (index < 0 || index >= LandSaveData::kCellCount) {
        return false;
    }
    const int size = CropSize(type);
    // A one-cell crop is accepted without a look at the layout; DoPlant still refuses a plot that
    // is not Normal.
    if (size == 1) {
        relatedLand = {index};
        return true;
    }
    static const std::pair<int, int> kPairs[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static const std::pair<int, int> kSquares[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const auto& dirs = size == 2 ? kPairs : kSquares;
    // The first direction that fits wins, so the order of the tables decides. For cell 5 and a
    // crop of two cells, the partners are tried in the order 1, 9, 4, 6.
    for (const auto& [rowDir, colDir] : dirs) {
        if (GetEnableRange(index, rowDir, colDir, relatedLand)) {
            return true;
        }
    }
    // A failed try may have left some cells behind, and a caller told false gets an empty list.
    relatedLand.clear();
    return false;
}

void LandDataManager::DoPlant(const LandStruct& data, const std::string& type) {
    LandStruct* plot = Find(data);
    // The live plot's state decides, not the one in data, so a second call for a plot already
    // planted changes nothing.
    if (plot == nullptr || plot->State != LandState::Normal) {
        return;
    }
    int grow = kDefaultGrowMinutes;
    if (auto crop = PlantGLDData::GetInstance()->GetPlantStruct(type)) {
        grow = crop->GrowTime;
    }
    // A grow below 0 is ready at the next check; the seconds are held at the int's top, as a
    // negative total would make the next load refuse the whole land record.
    grow = std::max(grow, 0);
    InOneAction("plant a plot", [&] {
        plot->State = LandState::Planted;
        plot->PlantType = type;
        plot->ReadyTime = ClockAfterMinutes(grow);
        // A crop of 30 minutes stores 1800 seconds here; the periodic check uses half of that to
        // decide when Planted becomes Growing.
        plot->TotalGrowTime = static_cast<int>(std::min<std::int64_t>(
            base::SaturatedSeconds(grow, base::SecondsPerMinute), std::numeric_limits<int>::max()));
        Raise(*plot, LandState::Normal);
        ReportPlant(MissionType::GrowPlant, type);
        return true;
    });
}

void LandDataManager::DoHarvest(const LandStruct& data) {
    LandStruct* plot = Find(data);
    if (plot == nullptr || plot->State != LandState::Ready) {
        return;
    }
    InOneAction("harvest a plot", [&] {
        plot->State = LandState::Normal;
        // The harvest counts for each cell of the plot; these counters later decide when the
        // ground dries.
        for (int cell : plot->OccupyIndex) {
            if (int* counter = Counter(cell)) {
                ++*counter;
            }
        }
        // Copied before Raise, because a listener may move the plot list and leave the pointer
        // dangling.
        const std::string crop = plot->PlantType;
        Raise(*plot, LandState::Ready);
        ReportPlant(MissionType::HarvestPlant, crop);
        return true;
    });
}

// Runs a change as one player action and takes the field back in memory if the change returns
// false or the commit fails. Callers may therefore alter plots first and refuse afterwards.
bool LandDataManager::InOneAction(const char* name, const std::function<bool()>& change) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a record there is no action to commit, so the change runs directly and a false
    // result is not rolled back.
    if (!record) {
        return change();
    }
    // The plot's change, what it costs and what its listeners store with it (the missions'
    // progress) are one commit.
    const LandSaveData field = _save;
    const std::string ready = _curReadyPlant;
    PlayerAction action(name, record);
    // The save module takes part because the field is written through it, by SaveLand.
    action.TakePart(studio::MirraRoot::TryGetInstance<GameSaveModule>());
    bool changed = false;
    if (action.Commit([&] {
            changed = change();
            return changed;
        })) {
        return true;
    }
    // The file holds the field as it was before the action; so does memory now.
    _save = field;
    _curReadyPlant = ready;
    // The restored list can differ in size and order from the one the map and the layout were
    // built on, so both are made again.
    RebuildKeyMap();
    UpdateGroundLayout();
    // A change that refused itself is ordinary and stays silent; only one that was made and then
    // not stored is logged.
    if (changed) {
        engine::Debug::LogError(std::string("LandDataManager: \"") + name +
                                "\" was not stored; the field is as it was");
    }
    return false;
}

void LandDataManager::DoGrowFinish(const LandStruct& data) {
    LandStruct* plot = Find(data);
    if (plot == nullptr || plot->State == LandState::Ready) {
        return;
    }
    // Kept before the state is overwritten, as the listeners are told which state the plot left.
    const LandState last = plot->State;
    plot->State = LandState::Ready;
    // Long past, held at the calendar's start.
    plot->ReadyTime = base::AddSaturated(Clock(), -base::TimeSpan::FromDays(365));
    Raise(*plot, last);
}

// Makes the plot Normal whatever its state was and reports Water as the former one, so a caller
// must first check that the plot is dry, as DoWaterLand and WaterAllLand do.
void LandDataManager::WaterLand(const LandStruct& data) {
    LandStruct* plot = Find(data);
    if (plot == nullptr) {
        return;
    }
    plot->State = LandState::Normal;
    const std::string crop = plot->PlantType;
    Raise(*plot, LandState::Water);
    ReportPlant(MissionType::WaterPlant, crop);
}

void LandDataManager::SendWaterTransaction(int cost, const std::string& buttonId) {
    analytics::Products spent;
    spent.AddItem(kWaterGoods, "resources", cost);
    game::GameDDNATransactionData::DDNANoMissionTransaction(nullptr, &spent, buttonId);
}

bool LandDataManager::TakeWaterAndRun(int cost, const std::string& buttonId,
                                      const std::function<bool()>& water) {
    const bool watered = InOneAction("water the field", [&] {
        // The stock is checked again, since a purchase may lie between the first check and this
        // call. The water callback stands last in the condition because it changes the field; the
        // goods are taken only after it succeeded.
        GameGoodsControl* goods = GameGoodsControl::Instance();
        // Nothing left dry (the popup's purchase can come late): nothing is taken.
        if (goods == nullptr || !goods->HasEnoughCount(kWaterGoods, cost) || !water()) {
            return false;
        }
        GameGoodsData taken;
        taken.name = kWaterGoods;
        taken.count = cost;
        goods->ChangeGoodsCount(false, {taken});
        return true;
    });
    // Reported after the commit, so a watering that was rolled back sends no transaction.
    if (watered) {
        SendWaterTransaction(cost, buttonId);
    }
    return watered;
}

// With enough water it pays and waters at once. With a pump known to be below level 1 it shows a
// tip that names the building. Otherwise it offers the water for sale and waters when the purchase
// is reported. False therefore means not watered yet, as the popup may still bring it about.
bool LandDataManager::PayWater(int cost, const std::string& buttonId, std::function<bool()> water) {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    if (goods != nullptr && goods->HasEnoughCount(kWaterGoods, cost)) {
        return TakeWaterAndRun(cost, buttonId, water);
    }
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* pump = buildings ? buildings->GetBuildingStateStruct(BuildingType::WaterPump) : nullptr;
    if (pump != nullptr && pump->Level < 1) {
        GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD();
        std::string name = texts != nullptr ? texts->GetBuildingNameText(static_cast<int>(BuildingType::WaterPump)) : "";
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        const std::string tip = texts != nullptr ? texts->GetText("txt_tip_need_building_water_pump")
                                                 : std::string("txt_tip_need_building_water_pump");
        CommonPopView::Create(base::Format(tip, name));
        return false;
    }
    base::OrderedMap<std::string, int> need;
    need[kWaterGoods] = cost;
    if (CommonBuyGoodsPopup* popup = CommonBuyGoodsPopup::Create(need)) {
        // The subscription may be called after the manager is gone, so it holds a Ref and tests
        // it; cost, button and callback are captured by value, as this call has ended by then.
        engine::Ref<LandDataManager> self(this);
        popup->HadBuyGoods.Subscribe([self, cost, buttonId, water](bool bought) {
            if (LandDataManager* manager = self.get(); bought && manager != nullptr) {
                manager->TakeWaterAndRun(cost, buttonId, water);
            }
        });
    }
    return false;
}

bool LandDataManager::DoWaterLand(const LandStruct& data) {
    LandStruct* plot = Find(data);
    // A plot that is gone or not dry needs no water, so the answer is true and nothing is paid.
    if (plot == nullptr || plot->State != LandState::Water) {
        return true;
    }
    const int cost = PlantGLDData::GetInstance()->WaterFieldCostEnergy();
    const std::string key = plot->LandKey();
    engine::Ref<LandDataManager> self(this);
    // The watering may run later, from the purchase popup: it looks the plot up again then.
    return PayWater(cost, "WaterField", [self, key] {
        LandDataManager* manager = self.get();
        LandStruct* target = manager != nullptr ? manager->GetLand(key) : nullptr;
        // The plot may have been watered, merged or split while the popup was open; false then
        // makes TakeWaterAndRun keep the water.
        if (target == nullptr || target->State != LandState::Water) {
            return false;
        }
        manager->WaterLand(*target);
        return true;
    });
}

void LandDataManager::WaterAllLand() {
    const auto dry = std::count_if(_save.LandStructList.begin(), _save.LandStructList.end(),
                                   [](const LandStruct& p) { return p.State == LandState::Water; });
    if (dry == 0) {
        return;
    }
    // The price goes by plots, not cells: five dry plots at a cost of 2 take 10 water, even if one
    // of them covers four cells.
    const int cost = static_cast<int>(dry) * PlantGLDData::GetInstance()->WaterFieldCostEnergy();
    engine::Ref<LandDataManager> self(this);
    PayWater(cost, "WaterAll", [self] {
        LandDataManager* manager = self.get();
        if (manager == nullptr) {
            return false;
        }
        // The keys are gathered first, because WaterLand raises a signal whose listeners may move
        // the list, which would break a loop over it. Each plot is then looked up again before it
        // is watered.
        std::vector<std::string> keys;
        for (const LandStruct& plot : manager->_save.LandStructList) {
            if (plot.State == LandState::Water) {
                keys.push_back(plot.LandKey());
            }
        }
        for (const std::string& key : keys) {
            if (LandStruct* plot = manager->GetLand(key)) {
                manager->WaterLand(*plot);
            }
        }
        // With nothing left dry this is false, so no water is taken.
        return !keys.empty();
    });
}

// Replaces one-cell plots with a single empty plot over all of them: {5, 6} erases the plots of 5
// and 6 and appends one for both. Only plots whose key is exactly one cell are erased, so a cell
// of an already merged plot must not be passed; it would then be held twice, and the next load
// would refuse the record.
LandStruct LandDataManager::MergeLand(const std::vector<int>& occupy) {
    auto& list = _save.LandStructList;
    for (int cell : occupy) {
        const std::string key = LandStruct::GenerKey({cell});
        list.erase(std::remove_if(list.begin(), list.end(), [&](const LandStruct& p) { return p.LandKey() == key; }),
                   list.end());
    }
    LandStruct merged;
    merged.OccupyIndex = occupy;
    merged.State = LandState::Normal;
    list.push_back(merged);
    RebuildKeyMap();
    SaveLand();
    return merged;
}

std::vector<LandStruct> LandDataManager::SplitLand(const LandStruct& data) {
    std::vector<LandStruct> made;
    auto& list = _save.LandStructList;
    const std::string key = data.LandKey();
    auto it = std::find_if(list.begin(), list.end(), [&](const LandStruct& p) { return p.LandKey() == key; });
    if (it == list.end()) {
        engine::Debug::LogWarning("LandDataManager->SplitLand: no plot " + key);
        return made;
    }
    // Copied before the erase, which ends the life of the plot the iterator points to.
    const std::vector<int> cells = it->OccupyIndex;
    list.erase(it);
    for (int cell : cells) {
        LandStruct single;
        single.OccupyIndex = {cell};
        single.State = LandState::Normal;
        single.PlantType = data.PlantType;
        list.push_back(single);
        made.push_back(std::move(single));
    }
    RebuildKeyMap();
    SaveLand();
    // The new plots are Normal, so splitting a plot that was planted or dry opens its cells, and
    // the layout has to show that.
    UpdateGroundLayout();
    return made;
}

// Returns copies, which stay valid when the list changes but do not follow later changes of the
// plots.
std::vector<LandStruct> LandDataManager::GrowingLand() const {
    std::vector<LandStruct> growing;
    std::copy_if(_save.LandStructList.begin(), _save.LandStructList.end(), std::back_inserter(growing),
                 [](const LandStruct& p) { return p.IsGrowing(); });
    return growing;
}

std::vector<LandStruct> LandDataManager::ReadyLand() const {
    std::vector<LandStruct> ready;
    std::copy_if(_save.LandStructList.begin(), _save.LandStructList.end(), std::back_inserter(ready),
                 [](const LandStruct& p) { return p.State == LandState::Ready; });
    return ready;
}

// A dry plot counts as not empty, though nothing grows on it; a field without plots gives true.
bool LandDataManager::GetLandsAllEmpty() const {
    return std::none_of(_save.LandStructList.begin(), _save.LandStructList.end(), [](const LandStruct& p) {
        return p.State == LandState::Planted || p.State == LandState::Growing || p.State == LandState::Ready ||
               p.State == LandState::Water;
    });
}

// Gives the centre of the cells by averaging their positions. Cells 0 and 1 share row 0, so x is
// half of -kLandWidth and z is 0. An empty list gives the origin, which also avoids dividing by
// zero.
engine::Vector3 LandDataManager::GetLandRealPos(const std::vector<int>& indexArray) const {
    if (indexArray.empty()) {
        return engine::Vector3(0.0f, 0.0f, 0.0f);
    }
    float x = 0.0f;
    float z = 0.0f;
    for (int cell : indexArray) {
        const auto [row, col] = GetArrayPos(cell);
        x += -kLandWidth * static_cast<float>(col);
        z += -kLandHeight * static_cast<float>(row);
    }
    const float n = static_cast<float>(indexArray.size());
    return engine::Vector3(x / n, 0.0f, z / n);
}

// Returns the free neighbours under the keys 1 for the next row, 2 for the previous row, 3 for the
// previous column and 4 for the next. On an empty field cell 5 gives 9, 1, 4 and 6. GetGuidePath
// takes its order of preference from these keys.
std::map<int, int> LandDataManager::GetBorderElements(int index) const {
    std::map<int, int> free;
    const auto [row, col] = GetArrayPos(index);
    const std::pair<int, std::pair<int, int>> kNeighbours[] = {
        {1, {row + 1, col}}, {2, {row - 1, col}}, {3, {row, col - 1}}, {4, {row, col + 1}}};
    for (const auto& [key, at] : kNeighbours) {
        const auto [r, c] = at;
        // The range tests come first, so the layout is not read for a neighbour beyond the edge.
        if (InRange(r, -1, 4) && InRange(c, -1, 4) && _groundLayout[r][c] == 0) {
            free[key] = GetArrayIndex(r, c);
        }
    }
    return free;
}

// Walks from a free cell to a free neighbour not yet visited until there is none. It never steps
// back, so the path can end with free cells left out. A start that is blocked or outside the field
// gives nullopt.
std::optional<std::vector<engine::Vector3>> LandDataManager::GetGuidePath(int startIndex) const {
    if (startIndex < 0 || startIndex >= LandSaveData::kCellCount) {
        return std::nullopt;
    }
    const auto [row, col] = GetArrayPos(startIndex);
    if (_groundLayout[row][col] == 1) {
        return std::nullopt;
    }
    std::vector<engine::Vector3> path{GetLandRealPos({startIndex})};
    std::set<int> visited{startIndex};
    int current = startIndex;
    for (;;) {
        const std::map<int, int> free = GetBorderElements(current);
        int next = -1;
        // Going through the map backwards prefers the next column, then the previous one, then the
        // previous row, then the next. On an empty field the walk from 0 runs 0, 1, 2, 3, 7, 6, 5,
        // 4, 8 and so on, row by row in turning directions.
        for (auto it = free.rbegin(); it != free.rend(); ++it) {
            if (visited.count(it->second) == 0) {
                next = it->second;
                break;
            }
        }
        if (next < 0) {
            break;
        }
        // Each step marks a new cell, and the field has a fixed number of them, so the loop must
        // end.
        visited.insert(next);
        path.push_back(GetLandRealPos({next}));
        current = next;
    }
    return path;
}

} // namespace game

HF_REGISTER_COMPONENT(game::LandDataManager)
