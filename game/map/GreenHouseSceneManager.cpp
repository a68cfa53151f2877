/*
 * Mirrors the land model's plots as LandItem objects under a field transform. Start finds the
 * model, creates the field and subscribes to the signals; SyncItems compares the model's keys with
 * the item map and destroys or creates items until they match. An item whose key is unchanged is
 * left alone, except on a reload, which clears the map first so the items are rebuilt.
 */
#include "game/map/GreenHouseSceneManager.h"

#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/map/LandItem.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"

#include <set>

HF_REGISTER_COMPONENT(game::GreenHouseSceneManager)

namespace game {

GreenHouseSceneManager::GreenHouseSceneManager() {
    m_SceneID = studio::MirraSceneID::GreenHouse;
    BackSceneID = studio::MirraSceneID::Map;
}

GreenHouseSceneManager::GreenHouseSceneManager(const GreenHouseSceneManager&) = default;

LandDataManager* GreenHouseSceneManager::Land() const {
    return _land.get();
}

engine::Transform* GreenHouseSceneManager::Field() const {
    return _field.get();
}

void GreenHouseSceneManager::Start() {
    if (auto land = studio::MirraRoot::TryGetInstance<LandDataManager>()) {
        _land = engine::Ref<LandDataManager>(land.get());
    } else {
        engine::Debug::LogError("GreenHouseSceneManager: no land model; the field stays empty");
    }
    // The field is made before the base class starts and before the first SyncItems, which returns
    // early without it.
    _field = engine::Ref<engine::Transform>(engine::GameObject::Create("Field", transform())->transform());
    GameGenericSceneBase::Start();
    if (LandDataManager* land = Land()) {
        _listener = land->LandStructStateChangeSignal.AddListener(
            [this](const LandStruct&, const LandState&) { SyncItems(); });
        // A reload from the save replaces every plot without a state change: each item is made
        // again from the plot it now stands for.
        _reloadListener = land->LandReloadedSignal.AddListener([this] {
            ClearItems();
            SyncItems();
        });
    }
    // An upgrade's new plots come through the land manager's own listener, added before this one,
    // which raises no state change for them.
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        _buildings = engine::Ref<BuildingStateManager>(buildings.get());
        // Other buildings are ignored, since the land manager adds plots only for a greenhouse
        // upgrade.
        _upgradeListener = buildings->UpgradeCompleteSignal.AddListener([this](const BuildingType& type) {
            if (type == BuildingType::GreenHouse) {
                SyncItems();
            }
        });
    }
    // Plots the model already holds raise no signal here, so the first items are made by this
    // call.
    SyncItems();
}

void GreenHouseSceneManager::OnDestroy() {
    // Both listeners capture this and have to leave a model that outlives the scene; the ids go
    // back to 0 even if the model is gone.
    if (LandDataManager* land = Land()) {
        land->LandStructStateChangeSignal.RemoveListener(_listener);
        land->LandReloadedSignal.RemoveListener(_reloadListener);
    }
    _listener = 0;
    _reloadListener = 0;
    if (BuildingStateManager* buildings = _buildings.get()) {
        buildings->UpgradeCompleteSignal.RemoveListener(_upgradeListener);
    }
    _upgradeListener = 0;
    GameGenericSceneBase::OnDestroy();
}

void GreenHouseSceneManager::ClearItems() {
    for (auto& [key, item] : _items) {
        // An item's object may already be destroyed, so the Ref is checked first; the map is
        // emptied in either case.
        if (LandItem* gone = item.get()) {
            engine::Object::Destroy(gone->gameObject());
        }
    }
    _items.clear();
}

LandItem* GreenHouseSceneManager::Item(const std::string& landKey) const {
    auto it = _items.find(landKey);
    // Null stands both for an unknown key and for an item whose object is gone.
    return it != _items.end() ? it->second.get() : nullptr;
}

LandStruct GreenHouseSceneManager::MergeLand(const std::vector<int>& cells) {
    LandDataManager* land = Land();
    if (land == nullptr) {
        return {};
    }
    LandStruct merged = land->MergeLand(cells);
    // The model's merge raises no state change, so the items must be synced by hand; SplitLand
    // does the same.
    SyncItems();
    return merged;
}

std::vector<LandStruct> GreenHouseSceneManager::SplitLand(const LandStruct& plot) {
    LandDataManager* land = Land();
    if (land == nullptr) {
        return {};
    }
    std::vector<LandStruct> split = land->SplitLand(plot);
    SyncItems();
    return split;
}

void GreenHouseSceneManager::SyncItems() {
    LandDataManager* land = Land();
    engine::Transform* field = _field.get();
    if (land == nullptr || field == nullptr) {
        return;
    }
    std::set<std::string> keys;
    for (const LandStruct& plot : land->LandDatas()) {
        keys.insert(plot.LandKey());
    }
    // An entry goes when its object is dead or its key has left the model. Merging cells 0 and 1
    // drops both their items here, and the loop below adds one for the merged plot. As erase
    // returns the next position, the iterator is stepped only when nothing was removed.
    for (auto it = _items.begin(); it != _items.end();) {
        if (!it->second || keys.count(it->first) == 0) {
            if (LandItem* gone = it->second.get()) {
                engine::Object::Destroy(gone->gameObject());
            }
            it = _items.erase(it);
        } else {
            ++it;
        }
    }
    for (const LandStruct& plot : land->LandDatas()) {
        if (_items.count(plot.LandKey()) != 0) {
            continue;
        }
        LandItem* item = LandItem::Create(field, plot);
        // A plot whose item could not be made stays out of the map, so the next sync tries it
        // again.
        if (item == nullptr) {
            continue;
        }
        item->transform()->set_localPosition(land->GetLandRealPos(plot.OccupyIndex));
        _items[plot.LandKey()] = engine::Ref<LandItem>(item);
    }
}

} // namespace game
