#pragma once
// GreenHouseSceneManager: the greenhouse scene ("GreenHouse"). It shows the field: one LandItem per
// plot of the land model, keyed by the plot's LandKey and placed at LandDataManager::GetLandRealPos
// of its cells under the scene's "Field" object. Merging and splitting plots go through it, so the
// items follow (the merged plot's item replaces its cells' items, a split plot's item gives way to
// one per cell), and every land state change, a greenhouse upgrade's new plots and a reload of the
// plots from the save bring the items in line with the model again. Its
// back leads to the map. Planting, harvesting, watering and rushing from the scene are not built
// (the model's own operations serve the map and the missions). Owned by the engine.

#include "game/core/GameGenericSceneBase.h"
#include "game/map/LandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class BuildingStateManager;
class LandDataManager;
class LandItem;

// What the GreenHouseSceneManager finds, makes and listens to once it runs; a clone of its template
// starts without it.
struct GreenHouseSceneManagerHeld {
    engine::Ref<engine::Transform> _field;
    std::map<std::string, engine::Ref<LandItem>> _items;
    engine::Ref<LandDataManager> _land;
    engine::Ref<BuildingStateManager> _buildings;
    inject::ListenerId _listener = 0;
    inject::ListenerId _reloadListener = 0;
    inject::ListenerId _upgradeListener = 0;
};

class GreenHouseSceneManager : public GameGenericSceneBase,
                               private base::FreshOnCopyFields<GreenHouseSceneManagerHeld> {
    HF_COMPONENT(GreenHouseSceneManager, "game::GreenHouseSceneManager")
    HF_INJECTABLE(GreenHouseSceneManager, GameGenericSceneBase);

public:
    GreenHouseSceneManager();
    GreenHouseSceneManager(const GreenHouseSceneManager& other);

    // The item of the plot under that key, or null.
    LandItem* Item(const std::string& landKey) const;
    std::size_t ItemCount() const { return _items.size(); }
    engine::Transform* Field() const;

    // The land model's MergeLand and SplitLand, with the items brought in line after them.
    LandStruct MergeLand(const std::vector<int>& cells);
    std::vector<LandStruct> SplitLand(const LandStruct& plot);
    // One item per plot of the model: items of plots that are gone are destroyed, plots without an
    // item get one.
    void SyncItems();

    void Start() override;
    void OnDestroy() override;

private:
    LandDataManager* Land() const;
    void ClearItems();
};

} // namespace game
