#include "game/map/GreenHouseSceneManager.h"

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

GreenHouseSceneManager::GreenHouseSceneManager(const GreenHouseSceneManager& other)
    : GameGenericSceneBase(other) {
    m_SceneID = studio::MirraSceneID::GreenHouse;
    BackSceneID = other.BackSceneID;
}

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
    _field = engine::Ref<engine::Transform>(engine::GameObject::Create("Field", transform())->transform());
    GameGenericSceneBase::Start();
    if (LandDataManager* land = Land()) {
        _listener = land->LandStructStateChangeSignal.AddListener(
            [this](const LandStruct&, const LandState&) { SyncItems(); });
    }
    SyncItems();
}

void GreenHouseSceneManager::OnDestroy() {
    if (LandDataManager* land = Land(); land != nullptr && _listener != 0) {
        land->LandStructStateChangeSignal.RemoveListener(_listener);
    }
    _listener = 0;
    GameGenericSceneBase::OnDestroy();
}

LandItem* GreenHouseSceneManager::Item(const std::string& landKey) const {
    auto it = _items.find(landKey);
    return it != _items.end() ? it->second.get() : nullptr;
}

LandStruct GreenHouseSceneManager::MergeLand(const std::vector<int>& cells) {
    LandDataManager* land = Land();
    if (land == nullptr) {
        return {};
    }
    LandStruct merged = land->MergeLand(cells);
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
        if (item == nullptr) {
            continue;
        }
        item->transform()->set_localPosition(land->GetLandRealPos(plot.OccupyIndex));
        _items[plot.LandKey()] = engine::Ref<LandItem>(item);
    }
}

} // namespace game
