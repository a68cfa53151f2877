#pragma once
// LandDataManager: the greenhouse's field of 4 x 4 cells and its plots (one cell for most crops,
// two for berries and grapes, a 2 x 2 square for apples): planting, the timers that ripen crops,
// harvest, drying and watering, merging and splitting plots, and a signal for every state change.
// One component on the start module's object, bound as a value in the game context, so plots grow
// in every scene. The engine owns it; the plots live in its LandSaveData, written into the game
// save (GameSaveModule) on every change.
//
// Calling order the greenhouse relies on: planting asks CanPlant(first cell, crop) and, after the
// seed is paid, merges the cells it answers (more than one) before DoPlant; harvesting adds the
// crop to the inventory first, then DoHarvest, then SplitLand for a multi-cell plot.

#include "game/core/BuildingStateStruct.h"
#include "game/core/BuildingType.h"
#include "game/map/LandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class BuildingStateManager;
class GameRecordStateModel;
class GameSaveModule;

// What a LandDataManager holds once it runs; a clone of its template starts without it.
struct LandDataManagerRun {
    inject::Signal<LandStruct, LandState> LandStructStateChangeSignal;
    inject::Signal<> LandReloadedSignal;
};

struct LandDataManagerHeld {
    std::map<std::string, std::size_t> _landStructMap; // key -> index in the plot list
    int _groundLayout[4][4] = {};
    int _checkInterval = 0;
    int _greenHouseLevel = -1;
    bool _haveInit = false;
    std::string _curReadyPlant; // key, empty for none
    std::vector<LandStruct> _curGrowingLand;
    inject::ListenerId _selfListener = 0;
    inject::ListenerId _upgradeListener = 0;
    engine::Ref<BuildingStateManager> _upgradeSource;
};

class LandDataManager : public engine::MonoBehaviour,
                        public base::FreshOnCopyFields<LandDataManagerRun>,
                        private base::FreshOnCopyFields<LandDataManagerHeld> {
    HF_COMPONENT(LandDataManager, "game::LandDataManager")
public:
    static constexpr int Interal = 10; // frames between two timer checks
    static constexpr float kLandWidth = 0.89f;
    static constexpr float kLandHeight = 0.89f;

    LandDataManager() = default;
    LandDataManager(const LandDataManager&) = default;

    // (plot, state before the change), after every state change; the manager's own listener runs
    // first, so listeners see a saved model, a current grid and a current CurReadyPlant.
    // After every (re)load of the plots from the game save (ForceInitData), which raises no state
    // change for the plots it replaced or added.

    // The plots, in creation order (the live list).
    std::vector<LandStruct>& LandDatas() { return _save.LandStructList; }
    const std::vector<int>& PerLandPlantTimes() const { return _save.PerLandPlantTimes; }
    const std::vector<LandStruct>& CurGrowingLand() const { return _curGrowingLand; }
    // The first ripe plot in list order, or null.
    const LandStruct* CurReadyPlant() const;
    bool haveInit() const { return _haveInit; }

    // The next empty plot the check meets dries out at once (set when the field-dry mission is offered).
    static bool& foceLandWater();

    // Some plot is planted or growing (the greenhouse is not upgraded then).
    bool HasGrowingLand() const;

    // (Re)loads the plots from the game save and checks them. A record that is absent, outdated
    // or not a sound field (see LandSaveData::Read) is logged and replaced by a new one (saved).
    void ForceInitData();
    // Repairs for the greenhouse level again and reloads: after an outdated record was reset and
    // after the progress reset.
    void ForceReset();

    // Crops unlocked at the current greenhouse level.
    std::vector<std::string> UnLockPlant();
    // Whether the crop fits with its first cell at index; relatedLand gets the cells it would take.
    bool CanPlant(int index, const std::string& type, std::vector<int>& relatedLand);
    // Each is a no-op unless the plot is in the state it starts from; data names a plot of LandDatas().
    void DoPlant(const LandStruct& data, const std::string& type);
    void DoHarvest(const LandStruct& data);
    void DoGrowFinish(const LandStruct& data);
    // True when the plot is not dry or was watered now; false when water is missing (a tip or the
    // purchase popup is shown; buying there waters it) or the watering could not be stored (the
    // water and the plot stay as they were).
    bool DoWaterLand(const LandStruct& data);
    void WaterAllLand();
    void WaterLand(const LandStruct& data);
    // Replaces the single-cell plots of the cells by one empty plot of exactly these cells.
    LandStruct MergeLand(const std::vector<int>& occupy);
    // Replaces the plot by one empty single-cell plot per cell, in the plot's cell order.
    std::vector<LandStruct> SplitLand(const LandStruct& data);

    std::vector<LandStruct> GrowingLand() const;
    std::vector<LandStruct> ReadyLand() const;
    bool GetLandsAllEmpty() const;
    // The plot under that key, or null.
    LandStruct* GetLand(const std::string& key);

    engine::Vector3 GetLandRealPos(const std::vector<int>& indexArray) const;
    // Positions of the first-time drag guide from the cell; none when the cell is taken.
    std::optional<std::vector<engine::Vector3>> GetGuidePath(int startIndex) const;
    // Direction key (1 row + 1, 2 row - 1, 3 column - 1, 4 column + 1) -> free neighbour cell.
    std::map<int, int> GetBorderElements(int index) const;
    static std::pair<int, int> GetArrayPos(int index) { return {index / 4, index % 4}; }
    static int GetArrayIndex(int row, int col) { return row * 4 + col; }
    static bool InRange(int target, int min, int max) { return min < target && target < max; }
    // 0 = cell of an empty plot, 1 otherwise.
    int GroundLayout(int row, int col) const { return _groundLayout[row][col]; }

    void DoCheckLandState();
    void OnLandUpgrade(BuildingType type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Runs a player's change of a plot as one player action; false, with the field and the record
    // as they were, when `change` answered false or the commit failed.
    bool InOneAction(const char* name, const std::function<bool()>& change);
    void OnLandStateChange(const LandStruct& data, LandState state);
    void Raise(LandStruct& data, LandState last);
    LandStruct* Find(const LandStruct& data);
    // The harvest counter of the cell, or null for a cell outside the field.
    int* Counter(int cell);
    void UpdateLand();
    void RepairData();
    void UpdateGroundLayout();
    void RebuildKeyMap();
    void SaveLand();
    int GreenHouseLevel();
    bool GetEnableRange(int start, int rowDir, int colDir, std::vector<int>& cells) const;
    // True when the water was taken and the watering ran now. `water` answers whether it watered
    // a plot.
    bool PayWater(int cost, const std::string& buttonId, std::function<bool()> water);
    // Takes the water and runs the watering in one player action; false, with nothing taken, when
    // the inventory no longer holds the water, nothing was left to water or the commit failed.
    bool TakeWaterAndRun(int cost, const std::string& buttonId, const std::function<bool()>& water);
    void SendWaterTransaction(int cost, const std::string& buttonId);

    LandSaveData _save = LandSaveData::Initialised();
};

} // namespace game
