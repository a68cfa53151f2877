/*
 * Gathers the unpaid clothes a role wears and settles them before a look is saved. Execute totals
 * their prices and either reports at once that nothing is due or opens the pay popup. HandleResult
 * then acts on the outcome: it reports a purchase to analytics, or undresses the role and saves
 * it, and calls the end action. The popup's answer comes after Execute has returned, so its
 * callback carries its own copies of the lists, the button id and the end action.
 */
#include "game/dress/FCCheckPayCommand.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/FashionContestModule.h"
#include "game/core/GameDressStateModel.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Debug.h"

namespace game {

bool FCCheckPayCommand::IsUnpaid(const ClothesData& item, bool owned, int playerLevel) {
    if (owned) {
        return false;
    }
    // The level counts only for the coin price. An item of level 5 at 100 coins is not unpaid for
    // a player of level 4, but if it also costs 10 gems and has showStatus 1, the second half
    // makes it unpaid.
    return (playerLevel >= item.level && item.coin > 0) || (item.showStatus > 0 && item.diamond > 0);
}

void FCCheckPayCommand::Execute(GameRoleControl* role, EndAction endAction) {
    FashionContestModule* module = FashionContestModule::Instance();
    std::shared_ptr<GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    std::shared_ptr<GameDressStateModel> dress = module != nullptr ? module->DressStateModel() : nullptr;
    // Without a record the level is 0, so a coin price counts only on items of level 0 or below;
    // gem prices are unaffected.
    const int level = record ? record->level() : 0;

    std::vector<ClothesDataPtr> tryList;
    std::vector<std::string> ids;
    int coins = 0;
    int gems = 0;
    if (role != nullptr) {
        for (const auto& [type, item] : role->dressedClothesData) {
            // With no dress model nothing counts as owned, so IsUnpaid then goes by price, level
            // and show status alone.
            if (!item || !IsUnpaid(*item, dress && dress->IsItemPurchased(item->id), level)) {
                continue;
            }
            gems += item->diamond;
            coins += item->coin;
            tryList.push_back(item);
            ids.push_back(item->id);
        }
    }
    const std::string buttonId = m_ButtonID;
    if (coins <= 0 && gems <= 0) {
        HandleResult(DressNeedPayPopup::NothingToPay, role, tryList, ids, buttonId, endAction);
        return;
    }
    DressNeedPayPopup* popup =
        DressNeedPayPopup::Create(tryList, coins, gems, DressNeedPayPopup::SaveLooksOf({role}));
    if (popup == nullptr) {
        // The look stays unsaved and the caller waiting, as for a popup closed without a choice.
        engine::Debug::LogError("FCCheckPayCommand - the unpaid-clothes popup cannot open");
        return;
    }
    // The role may be destroyed while the popup is open; the Ref then yields null, and
    // HandleResult checks the role before undressing it.
    engine::Ref<GameRoleControl> held(role);
    engine::Ref<DressNeedPayPopup> pay(popup);
    popup->closeAc.push_back([held, pay, tryList, ids, buttonId, endAction](int closeType) {
        HandleResult(closeType, held.get(), tryList, ids, buttonId, endAction,
                     pay ? pay->boughtItems() : std::vector<ClothesDataPtr>{});
    });
}

void FCCheckPayCommand::HandleResult(int closeType, GameRoleControl* role,
                                     const std::vector<ClothesDataPtr>& tryList,
                                     const std::vector<std::string>& ids, const std::string& buttonId,
                                     const EndAction& endAction, const std::vector<ClothesDataPtr>& bought) {
    switch (closeType) {
    case DressNeedPayPopup::NothingToPay:
        if (endAction) {
            endAction(std::nullopt);
        }
        return;
    case DressNeedPayPopup::Buy: {
        // The popup owned the items and saved the look in its commit; an item bought elsewhere
        // meanwhile is not part of this purchase.
        const std::vector<ClothesDataPtr>& left = bought;
        if (!left.empty()) {
            analytics::Products received;
            analytics::Products spent;
            int coins = 0;
            int gems = 0;
            for (const ClothesDataPtr& item : left) {
                received.AddClothData(*item,
                                      !item->specialOfferTag.empty() && SuitPackTool::PackEnable(item->specialOfferTag));
                // What the pay popup charged: an item priced both ways costs its coins only.
                if (item->coin >= 1) {
                    coins += item->coin;
                } else if (item->diamond > 0) {
                    gems += item->diamond;
                }
            }
            if (coins > 0) {
                spent.AddVirtualCurrency("Coin", coins);
            }
            if (gems > 0) {
                spent.AddVirtualCurrency("Gem", gems);
            }
            game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent,
                                                                         buttonId.empty() ? "None" : buttonId);
        }
        if (endAction) {
            // These are the ids Execute collected, not ones rebuilt from `bought`, so an empty
            // purchase list skips the analytics but still ends the command with these ids.
            endAction(ids);
        }
        return;
    }
    case DressNeedPayPopup::Remove:
        if (role != nullptr) {
            for (const ClothesDataPtr& item : tryList) {
                role->TakeOffClothesWithDefault(item);
            }
            // One save after the loop stores the look with all the items off, before the end
            // action lets the caller go on.
            role->SaveRoleCloth();
        }
        if (endAction) {
            endAction(std::nullopt);
        }
        return;
    default:
        return;
    }
}

} // namespace game
