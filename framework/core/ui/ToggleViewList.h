#pragma once
// ToggleViewList: a generic view list with a single selection over the engine UI toggles of its
// item objects, kept in the toggle group on the list's own object. Switching an item's toggle on
// raises ToggleSelectedEvent with its view; switching the selected one off (in a group that allows
// all off) raises ToggleUnSelectedEvent. Item objects without a toggle stay in the list without
// selection behaviour (logged). Indexes given to SelectItemByIndex must lie inside the list (others
// only change the selected index).

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/ui/GenericViewList.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/engine/ui/ToggleGroup.h"

#include <map>

namespace fw {

template <class TItem = engine::Component, class TData = std::any, class TDataId = std::string>
class ToggleViewList : public GenericViewList<TItem, TData, TDataId> {
    using Base = GenericViewList<TItem, TData, TDataId>;

public:
    ToggleViewList() = default;
    ToggleViewList(const ToggleViewList& other) : Base(other) {}

    int SelectedIndex() const { return _selectedIndex; }
    TItem* SelectedItem() const {
        return _selectedIndex >= 0 && _selectedIndex < this->Count()
                   ? this->_itemList[static_cast<std::size_t>(_selectedIndex)].get()
                   : nullptr;
    }
    // Switches the item's toggle on (nothing more when it is on already). Without dispatch the item
    // itself raises no selection event; the group still switches the previous one off.
    void SelectItemByIndex(int index, bool allowEventDispatch) {
        engine::Toggle* toggle = ToggleAt(index);
        if (toggle == nullptr || toggle->isOn()) {
            _selectedIndex = index;
            return;
        }
        // The previous selection stays current while the group switches it off, so that its
        // unselect notice names it.
        if (allowEventDispatch) {
            toggle->set_isOn(true);
        } else {
            Detach(toggle);
            toggle->set_isOn(true);
            Attach(toggle);
        }
        _selectedIndex = index;
    }
    void SelectItemById(const TDataId& id, bool allowEventDispatch) {
        const int index = this->GetItemIndexById(id);
        if (index != -1) {
            SelectItemByIndex(index, allowEventDispatch);
        }
    }
    // No selection; the group switches every toggle off, sending their notices.
    void ResetSelected() {
        _selectedIndex = -1;
        if (engine::ToggleGroup* group = _toggleGroup.get()) {
            group->SetAllTogglesOff();
        }
    }
    // The receiver attached to every item toggle.
    void OnToggleValueChanged(bool isSelected) {
        engine::ToggleGroup* group = _toggleGroup.get();
        if (isSelected) {
            engine::Toggle* on = group ? group->GetFirstActiveToggle() : nullptr;
            if (on == nullptr) {
                return;
            }
            for (int i = 0; i < this->Count(); ++i) {
                if (this->gameObjectList[static_cast<std::size_t>(i)].get() == on->gameObject()) {
                    _selectedIndex = i;
                    _toggleSelectedEvent.Raise(this->_itemList[static_cast<std::size_t>(i)].get());
                    return;
                }
            }
            return;
        }
        if (group != nullptr && group->allowSwitchOff() && _selectedIndex != -1) {
            TItem* view = _selectedIndex < this->Count()
                              ? this->_itemList[static_cast<std::size_t>(_selectedIndex)].get()
                              : nullptr;
            _toggleUnSelectedEvent.Raise(view);
            _selectedIndex = -1;
        }
    }
    HandlerToken SubscribeToggleSelectedEvent(std::function<void(TItem*)> handler) {
        return _toggleSelectedEvent.Subscribe(std::move(handler));
    }
    void UnsubscribeToggleSelectedEvent(HandlerToken token) { _toggleSelectedEvent.Unsubscribe(token); }
    HandlerToken SubscribeToggleUnSelectedEvent(std::function<void(TItem*)> handler) {
        return _toggleUnSelectedEvent.Subscribe(std::move(handler));
    }
    void UnsubscribeToggleUnSelectedEvent(HandlerToken token) { _toggleUnSelectedEvent.Unsubscribe(token); }

protected:
    void Awake() override {
        _toggleGroup = this->gameObject()->template GetComponent<engine::ToggleGroup>();
        Base::Awake();
    }
    void OnItemAdded(TItem* view, engine::GameObject* go) override {
        Base::OnItemAdded(view, go);
        engine::Toggle* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
        if (toggle == nullptr) {
            CoreLogger::LogError("ToggleViewList", "ImplementToggle missing Toggle component");
            return;
        }
        toggle->set_group(_toggleGroup.get());
        toggle->set_isOn(false);
        Attach(toggle);
    }
    void OnItemRemoved(TItem* view, engine::GameObject* go) override {
        Base::OnItemRemoved(view, go);
        if (engine::Toggle* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr) {
            Detach(toggle);
        }
    }

private:
    engine::Toggle* ToggleAt(int index) const {
        if (index < 0 || index >= this->Count()) {
            return nullptr;
        }
        engine::GameObject* go = this->gameObjectList[static_cast<std::size_t>(index)].get();
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    void Attach(engine::Toggle* toggle) {
        _listeners[toggle->GetInstanceID()] = toggle->onValueChanged().AddListener(
            [this](bool isSelected) { OnToggleValueChanged(isSelected); });
    }
    void Detach(engine::Toggle* toggle) {
        auto it = _listeners.find(toggle->GetInstanceID());
        if (it != _listeners.end()) {
            toggle->onValueChanged().RemoveListener(it->second);
            _listeners.erase(it);
        }
    }

    AtomicEvent<TItem*> _toggleSelectedEvent;
    AtomicEvent<TItem*> _toggleUnSelectedEvent;
    int _selectedIndex = -1;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    std::map<int, engine::ListenerId> _listeners; // item toggle id -> its value-changed listener
};

} // namespace fw
