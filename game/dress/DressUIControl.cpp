#include "game/dress/DressUIControl.h"

#include "analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/GameDressStateModel.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

int PlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

} // namespace

DressUIControl::DressUIControl(const DressUIControl& other)
    : engine::MonoBehaviour(other), m_DDNAButtonID(other.m_DDNAButtonID), categoryGrid(other.categoryGrid),
      categoryBtnArr(other.categoryBtnArr), itemGrid(other.itemGrid), itemScrollRect(other.itemScrollRect),
      centerTrans(other.centerTrans), girlClothTypes(other.girlClothTypes), horseClothTypes(other.horseClothTypes),
      useBasicClothes(other.useBasicClothes) {}

void DressUIControl::SetGuide(bool needGuide) {
    m_needGuide = needGuide;
    if (needGuide) {
        m_tipStep = 0;
    }
}

void DressUIControl::CreateCategoryUis() {}
void DressUIControl::SelectCategory(DressCategoryBtn*) {}
void DressUIControl::UpdateCategory() {}
void DressUIControl::UpdateItemUis() {}
void DressUIControl::SelectItem(DressItemBtn*) {}
void DressUIControl::OnTakeOnClothEvent(GameRoleControl*, ClothesDataPtr) {}
void DressUIControl::OnSaveClothesEvent() {}
void DressUIControl::UpdateItemSelect() {}
void DressUIControl::Update() {}
void DressUIControl::RunGuide() {}
void DressUIControl::DestroyHand() {}
void DressUIControl::CenterStep() {}
DressItemBtn* DressUIControl::CreateItemButton(const ClothesDataPtr&) { return nullptr; }

bool DressUIControl::IsUnpaid(const ClothesData& item, bool owned, int playerLevel) {
    if (owned) {
        return false;
    }
    return (playerLevel >= item.level && item.coin > 0) || (item.showStatus > 0 && item.diamond > 0);
}

DressUIControl::UnpaidClothes DressUIControl::CollectUnpaid(const GameRoleControl& role, int playerLevel,
                                                            GameDressStateModel* dress) {
    UnpaidClothes unpaid;
    for (const ClothesDataPtr& item : role.dressedClothList) {
        if (!item || !IsUnpaid(*item, dress != nullptr && dress->IsItemPurchased(item->id), playerLevel)) {
            continue;
        }
        unpaid.items.push_back(item);
        unpaid.ids.push_back(item->id);
        unpaid.coins += item->coin;
        unpaid.gems += item->diamond;
    }
    return unpaid;
}

int DressUIControl::UnpaidCount(const std::vector<GameRoleControl*>& roles) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    int count = 0;
    for (GameRoleControl* role : roles) {
        if (role != nullptr) {
            count += static_cast<int>(CollectUnpaid(*role, level, dress.get()).items.size());
        }
    }
    return count;
}

void DressUIControl::CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                                         std::function<void()> onSuccess) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    UnpaidClothes all;
    for (GameRoleControl* role : roles) {
        if (role == nullptr) {
            continue;
        }
        UnpaidClothes own = CollectUnpaid(*role, level, dress.get());
        all.items.insert(all.items.end(), own.items.begin(), own.items.end());
        all.ids.insert(all.ids.end(), own.ids.begin(), own.ids.end());
        all.coins += own.coins;
        all.gems += own.gems;
    }
    if (all.coins <= 0 && all.gems <= 0) {
        ApplyPayResult(DressNeedPayPopup::NothingToPay, roles, forceCallback, onSuccess);
        return;
    }
    DressNeedPayPopup* popup = DressNeedPayPopup::Create(all.items, all.coins, all.gems);
    if (popup == nullptr) {
        // Nothing is charged and nothing is left unpaid: the player stays with the trial items.
        engine::Debug::LogError("DressUIControl->CheckNeedPayClothes: " + std::to_string(all.items.size()) +
                                " worn items are not paid and the unpaid-clothes popup cannot open");
        return;
    }
    std::vector<engine::Ref<GameRoleControl>> held;
    for (GameRoleControl* role : roles) {
        held.emplace_back(role);
    }
    engine::Ref<DressUIControl> self(this);
    popup->closeAc.push_back([self, held, forceCallback, onSuccess](int code) {
        DressUIControl* panel = self.get();
        if (panel == nullptr) {
            return;
        }
        std::vector<GameRoleControl*> alive;
        for (const auto& role : held) {
            if (role) {
                alive.push_back(role.get());
            }
        }
        panel->ApplyPayResult(code, alive, forceCallback, onSuccess);
    });
}

void DressUIControl::ApplyPayResult(int code, const std::vector<GameRoleControl*>& roles, bool forceCallback,
                                    const std::function<void()>& onSuccess) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const int level = PlayerLevel();
    switch (code) {
    case DressNeedPayPopup::NothingToPay:
        if (onSuccess) {
            onSuccess();
        }
        return;
    case DressNeedPayPopup::Buy: {
        analytics::Products received;
        analytics::Products spent;
        int coins = 0;
        int gems = 0;
        bool any = false;
        UiMissionControl* missions = UiMissionControl::instance();
        for (GameRoleControl* role : roles) {
            const UnpaidClothes own = CollectUnpaid(*role, level, dress.get());
            if (own.items.empty()) {
                continue;
            }
            const bool girl = role->selfRoleData.roleType == RoleType::Girl_0;
            for (const ClothesDataPtr& item : own.items) {
                if (dress) {
                    dress->PurchaseItem(item->id);
                }
                if (missions != nullptr) {
                    missions->CompleteDressMission(girl ? MissionType::BuyGirlClothes : MissionType::BuyHorseClothes,
                                                   *item);
                }
                const bool packContent = !item->specialOfferTag.empty() && SuitPackTool::PackEnable(item->specialOfferTag);
                received.AddClothData(*item, packContent);
                coins += item->coin >= 1 ? item->coin : 0;
                gems += item->coin >= 1 ? 0 : item->diamond;
                any = true;
            }
            role->SaveRoleCloth();
        }
        if (any) {
            if (coins > 0) {
                spent.AddVirtualCurrency("Coin", coins);
            }
            if (gems > 0) {
                spent.AddVirtualCurrency("Gem", gems);
            }
            analytics::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent,
                                                                         m_DDNAButtonID.empty() ? "None" : m_DDNAButtonID);
        }
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    case DressNeedPayPopup::Remove:
        haveTakeOffCloth = true;
        for (GameRoleControl* role : roles) {
            const UnpaidClothes own = CollectUnpaid(*role, level, dress.get());
            for (const ClothesDataPtr& item : own.items) {
                role->TakeOffClothesWithDefault(item);
            }
            role->SaveRoleCloth();
        }
        OnClothChange.Invoke();
        if (forceCallback && onSuccess) {
            onSuccess();
        }
        return;
    default:
        return;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressUIControl)
