/*
 * Keeps one selected index and the on/off flags of the item toggles in step. The toggle of an
 * added item is subscribed to, so a click arrives in OnToggle, is turned into an index by
 * comparing objects and then takes the same selection path as a call from code. Setting the flags
 * raises no toggle event, so a selection does not trigger itself again. Subscriptions are kept by
 * object id until their item is removed.
 */
#pragma once
// GoToggleViewList: a generic view list with a single selection over the GoToggle of each item
// object. Clicking an item switches the previous one off, the clicked one on, and raises
// ToggleSelectedEvent with its view. Indexes given to SelectItemByIndex must lie inside the list
// (others are ignored).

#include "framework/core/ui/GenericViewList.h"
#include "framework/core/ui/GoToggle.h"

#include <map>

namespace fw {

template <class TItem = engine::Component, class TData = std::any, class TDataId = std::string>
class GoToggleViewList : public GenericViewList<TItem, TData, TDataId> {
    using Base = GenericViewList<TItem, TData, TDataId>;

public:
    GoToggleViewList() = default;
    // Copies the base part alone: selection, subscribers and tokens start empty, because the
    // tokens belong to handlers bound to the other list.
    GoToggleViewList(const GoToggleViewList& other) : Base(other) {}

    int SelectedIndex() const { return _selectedIndex; }
    TItem* SelectedItem() const {
        return _selectedIndex >= 0 && _selectedIndex < this->Count()
                   ? this->_itemList[static_cast<std::size_t>(_selectedIndex)].get()
                   : nullptr;
    }
    void SelectItemByIndex(int index, bool allowEventDispatch) {
        if (index < 0 || index >= this->Count()) {
            return;
        }
        if (_selectedIndex != -1) {
            if (GoToggle* previous = ToggleAt(_selectedIndex)) {
                previous->set_IsOn(false);
            }
        }
        _selectedIndex = index;
        if (GoToggle* toggle = ToggleAt(index)) {
            toggle->set_IsOn(true);
        }
        // Raised last, so a handler already sees the new index and the new flags.
        if (allowEventDispatch) {
            _toggleSelectedEvent.Raise(this->_itemList[static_cast<std::size_t>(index)].get());
        }
    }
    void SelectItemById(const TDataId& id, bool allowEventDispatch) {
        const int index = this->GetItemIndexById(id);
        if (index != -1) {
            SelectItemByIndex(index, allowEventDispatch);
        }
    }
    // No selection; every item's toggle off, without events.
    void ResetSelected() {
        _selectedIndex = -1;
        for (int i = 0; i < this->Count(); ++i) {
            if (GoToggle* toggle = ToggleAt(i)) {
                toggle->set_IsOn(false);
            }
        }
    }
    // The clicked toggle has flipped itself before this runs. A click on the selected item 2 turns
    // it off; the selection path then sets it off and on again, so it stays selected and the event
    // is raised once more.
    void OnToggle(GoToggle* toggle) {
        for (int i = 0; i < this->Count(); ++i) {
            if (this->gameObjectList[static_cast<std::size_t>(i)].get() == toggle->gameObject()) {
                SelectItemByIndex(i, true);
                return;
            }
        }
    }
    HandlerToken SubscribeToggleSelectedEvent(std::function<void(TItem*)> handler) {
        return _toggleSelectedEvent.Subscribe(std::move(handler));
    }
    void UnsubscribeToggleSelectedEvent(HandlerToken token) { _toggleSelectedEvent.Unsubscribe(token); }

protected:
    void OnItemAdded(TItem* view, engine::GameObject* go) override {
        Base::OnItemAdded(view, go);
        if (GoToggle* toggle = go ? go->GetComponent<GoToggle>() : nullptr) {
            _tokens[go->GetInstanceID()] = toggle->SubscribeToggleEvent([this](GoToggle* t) { OnToggle(t); });
        }
    }
    void OnItemRemoved(TItem* view, engine::GameObject* go) override {
        Base::OnItemRemoved(view, go);
        if (go == nullptr) {
            return;
        }
        auto it = _tokens.find(go->GetInstanceID());
        if (it != _tokens.end()) {
            if (GoToggle* toggle = go->GetComponent<GoToggle>()) {
                // The handler captures this list, so it has to leave the toggle together with the
                // item. The token is dropped below even when the toggle component is gone.
                toggle->UnsubscribeToggleEvent(it->second);
            }
            _tokens.erase(it);
        }
    }

private:
    GoToggle* ToggleAt(int index) const {
        engine::GameObject* go = this->gameObjectList[static_cast<std::size_t>(index)].get();
        return go ? go->GetComponent<GoToggle>() : nullptr;
    }

    AtomicEvent<TItem*> _toggleSelectedEvent;
    // -1 means no selection.
    int _selectedIndex = -1;
    std::map<int, HandlerToken> _tokens; // item object id -> subscription on its toggle
};

} // namespace fw
