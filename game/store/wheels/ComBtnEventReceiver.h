#pragma once
// ComBtnEventReceiver: takes named button events that open another feature rather than act in
// their own popup: the store's gold-wheel button "StoreGoldSpinZGroup" leaves the store for the
// premium wheel. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace game {

class ComBtnEventReceiver : public engine::MonoBehaviour {
    HF_COMPONENT(ComBtnEventReceiver, "game::ComBtnEventReceiver")
public:
    static constexpr const char* kStoreGoldSpinZGroup = "StoreGoldSpinZGroup";
    static constexpr const char* kStorePopupName = "GameStorePopup";

    ComBtnEventReceiver() = default;
    ComBtnEventReceiver(const ComBtnEventReceiver& other) = default;

    // Other names do nothing.
    void ClickBtnEvent(const std::string& name);
};

} // namespace game
