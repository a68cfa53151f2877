#include "game/store/popup/CommonBuyGoodsPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameResourceGLD.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

CommonBuyGoodsPopup* CommonBuyGoodsPopup::Create(const base::OrderedMap<std::string, int>& goods) {
    auto* popup = ComPopupManager::ShowPopupOf<CommonBuyGoodsPopup>(
        "UI/CommonBuyGoodsPopup", PrePopHideType::HideGrayBg, "CommonBuyGoodsPopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->needGoods = goods;
    popup->Price();
    return popup;
}

void CommonBuyGoodsPopup::Price() {
    missingGoods.clear();
    std::int64_t price = 0;
    GameGoodsControl* control = GameGoodsControl::Instance();
    GameResourceGLD* resource = GameAssetsControl::gameResourceGLD();
    for (const auto& [name, need] : needGoods) {
        const GameGoodsEntry* entry = control ? control->GetGoodsByName(name) : nullptr;
        const int have = entry ? entry->count : 0;
        if (need <= have) {
            continue;
        }
        missingGoods.emplace_back(name, need - have);
        const int unit = resource ? resource->GetGoodsBuyPrice(name) : 0;
        price += static_cast<std::int64_t>(need - have) * unit;
    }
    gemPrice = static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

bool CommonBuyGoodsPopup::BuyClick() {
    GameGoodsControl* control = GameGoodsControl::Instance();
    if (_used || control == nullptr || !control->recordStateModel) {
        return false;
    }
    for (const auto& goods : missingGoods) {
        if (control->GetGoodsByName(goods.name) == nullptr) {
            engine::Debug::LogError("CommonBuyGoodsPopup->BuyClick: [" + goods.name +
                                    "] is no goods item of the inventory; nothing is sold");
            return false;
        }
    }
    GameRecordStateModel& record = *control->recordStateModel;
    if (record.diamond() < gemPrice) {
        return false;
    }
    _used = true;
    // The gems go with the goods in the record save of the goods change.
    record.set_diamond(record.diamond() - gemPrice);
    control->IncreaceGoodsWithOutCapacity(missingGoods);
    HadBuyGoods.Invoke(true);
    HadBuyGoods.Clear();
    Close();
    return true;
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonBuyGoodsPopup)

HF_TEMPLATE("UI/CommonBuyGoodsPopup", [] {
    auto* root = engine::GameObject::Create("CommonBuyGoodsPopup");
    root->AddComponent<game::CommonBuyGoodsPopup>();
    return root;
})
