#pragma once
// GenericViewList<TItemView, TItemData, TDataId>: a component that builds item views from a template
// object under its own transform, finds them by id, removes them and feeds them data. The first item
// can come from a template of its own (prefabDataFirst) while the list is empty. Item views are the
// components (or interfaces) TItemView on the item objects; views may implement IGenericListData to
// take data and IIdentifiable to be found by id. The list and its item objects belong to the scene;
// main thread only. Templates named by path are loaded through the kernel's assets; without the
// kernel the creation step does nothing. Concrete lists derive from it and declare HF_COMPONENT.

#include "framework/core/extensions/KernelAssets.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ExceptionText.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace fw {

template <class TItemData> class IGenericListData {
public:
    virtual ~IGenericListData() = default;
    virtual void SetData(const TItemData& data) = 0;
};

template <class TDataId> class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual TDataId GetId() const = 0;
    // Whether this item stands for that id.
    virtual bool Identify(const TDataId& other) const = 0;
};

// A template object given directly or by resource path.
struct PrefabData {
    engine::Ref<engine::GameObject> itemPrefab;
    std::string itemPrefabPath;
};

template <class TItemView = engine::Component, class TItemData = std::any, class TDataId = std::string>
class GenericViewList : public engine::MonoBehaviour {
public:
    using ItemAction = std::function<void(TItemView*)>;

    GenericViewList() = default;
    GenericViewList(const GenericViewList& other)
        : engine::MonoBehaviour(other), prefabDataFirst(other.prefabDataFirst), prefabData(other.prefabData) {
    }

    // The item views in list order.
    std::vector<TItemView*> ItemList() const {
        std::vector<TItemView*> out;
        for (const auto& ref : _itemList) {
            out.push_back(ref.get());
        }
        return out;
    }
    int Count() const { return static_cast<int>(_itemList.size()); }

    // A new item from the template, or null (logged) when there is no template or it lacks the view.
    TItemView* AddItem() {
        engine::GameObject* prefab = _itemList.empty() && prefabDataFirst.itemPrefab
                                         ? prefabDataFirst.itemPrefab.get()
                                         : prefabData.itemPrefab.get();
        if (prefab == nullptr) {
            CoreLogger::LogError(kModule, "AddItemGo missing prefab");
            return nullptr;
        }
        engine::GameObject* go = engine::Object::Instantiate(prefab, transform(), false);
        TItemView* view = GameObjectExtensions::GetComponentOrInterface<TItemView>(go);
        if (view == nullptr) {
            CoreLogger::LogError(kModule, "AddItem " + go->ToString() + " missing component " +
                                              DemangledTypeName(typeid(TItemView)));
            engine::Object::Destroy(go);
            return nullptr;
        }
        _itemList.emplace_back(view);
        gameObjectList.emplace_back(go);
        OnItemAdded(view, go);
        return view;
    }
    // AddItem, then SetData when the view takes data.
    TItemView* AddItem(const TItemData& data) {
        TItemView* view = AddItem();
        if (auto* receiver = dynamic_cast<IGenericListData<TItemData>*>(view)) {
            receiver->SetData(data);
        }
        return view;
    }
    void AddItems(const std::vector<TItemData>& items) {
        for (const auto& data : items) {
            AddItem(data);
        }
    }
    void SetItems(const std::vector<TItemData>& items) {
        Reset();
        AddItems(items);
    }
    // The first view that identifies the id (views without IIdentifiable skipped); -1 when none.
    int GetItemIndexById(const TDataId& id) const {
        for (std::size_t i = 0; i < _itemList.size(); ++i) {
            if (auto* identifiable = dynamic_cast<const IIdentifiable<TDataId>*>(_itemList[i].get())) {
                if (identifiable->Identify(id)) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    }
    TItemView* GetItemById(const TDataId& id) const {
        const int index = GetItemIndexById(id);
        return index < 0 ? nullptr : _itemList[static_cast<std::size_t>(index)].get();
    }
    void RemoveItemById(const TDataId& id) {
        const int index = GetItemIndexById(id);
        if (index != -1) {
            RemoveItemAt(index);
        }
    }
    // Nothing for an index outside the list.
    void RemoveItemAt(int index) {
        if (index < 0 || index >= Count()) {
            return;
        }
        const auto i = static_cast<std::size_t>(index);
        TItemView* view = _itemList[i].get();
        engine::GameObject* go = gameObjectList[i].get();
        OnItemRemoved(view, go);
        engine::Object::Destroy(go);
        _itemList.erase(_itemList.begin() + index);
        gameObjectList.erase(gameObjectList.begin() + index);
    }
    // Removes every item, last first.
    void Reset() {
        for (int i = Count() - 1; i >= 0; --i) {
            RemoveItemAt(i);
        }
    }
    // Makes the template at the path the regular item template (loaded again unless already set).
    void LoadPrefab(const std::string& path) {
        if (path == prefabData.itemPrefabPath && prefabData.itemPrefab) {
            return;
        }
        prefabData.itemPrefabPath = path;
        prefabData.itemPrefab = KernelAssets::Load(path);
        if (!prefabData.itemPrefab) {
            CoreLogger::LogError(kModule, "LoadPrefab cannot find prefab " + path);
        }
    }

    PrefabData prefabDataFirst;
    PrefabData prefabData;
    // The item objects in list order; objects placed beforehand join the list at creation.
    std::vector<engine::Ref<engine::GameObject>> gameObjectList;
    ItemAction ItemAddedAction = [](TItemView*) {};
    ItemAction ItemRemovedAction = [](TItemView*) {};

protected:
    static constexpr const char* kModule = "GenericViewList";

    void Awake() override {
        if (!KernelAssets::Installed()) {
            return;
        }
        for (PrefabData* record : {&prefabDataFirst, &prefabData}) {
            if (!record->itemPrefab && !record->itemPrefabPath.empty()) {
                record->itemPrefab = KernelAssets::Load(record->itemPrefabPath);
                if (!record->itemPrefab) {
                    CoreLogger::LogError(kModule, "LoadPrefab cannot find prefab " + record->itemPrefabPath);
                }
            }
        }
        if (_itemList.empty()) {
            for (const auto& ref : gameObjectList) {
                engine::GameObject* go = ref.get();
                TItemView* view = go ? GameObjectExtensions::GetComponentOrInterface<TItemView>(go) : nullptr;
                _itemList.emplace_back(view);
                OnItemAdded(view, go);
            }
        }
    }
    void OnDestroy() override {
        Reset();
        ItemAddedAction = nullptr;
        ItemRemovedAction = nullptr;
    }
    virtual void OnItemAdded(TItemView* view, engine::GameObject* go) {
        (void)go;
        if (ItemAddedAction) {
            ItemAddedAction(view);
        }
    }
    virtual void OnItemRemoved(TItemView* view, engine::GameObject* go) {
        (void)go;
        if (ItemRemovedAction) {
            ItemRemovedAction(view);
        }
    }

    std::vector<engine::Ref<TItemView>> _itemList;
};

} // namespace fw
