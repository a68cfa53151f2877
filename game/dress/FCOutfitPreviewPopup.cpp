#include "game/dress/FCOutfitPreviewPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/FCCheckPayCommand.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/GameDressStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/world/GameRoleControl.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/FCNakamaKey.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

FCOutfitPreviewPopup* FCOutfitPreviewPopup::Create() {
    return ComPopupManager::ShowPopupOf<FCOutfitPreviewPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                              "FCOutfitPreviewPopup->Create");
}

bool FCOutfitPreviewPopup::IsOffered(ClothesType type) {
    return type == ClothesType::HeadGear || type == ClothesType::Hair || type == ClothesType::Tops ||
           type == ClothesType::Pants || type == ClothesType::Shoes;
}

void FCOutfitPreviewPopup::SetDressupData(const std::vector<ClothesDataPtr>& clothes) {
    m_ClothesData.clear();
    for (const ClothesDataPtr& item : clothes) {
        if (item) {
            m_ClothesData.push_back(item);
        }
    }
}

void FCOutfitPreviewPopup::SetDressupData(const std::optional<std::vector<std::string>>& ids) {
    std::vector<ClothesDataPtr> rows;
    if (ids) {
        for (const std::string& id : *ids) {
            if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
                rows.push_back(item);
            }
        }
    }
    SetDressupData(rows);
}

FCOutfitPreviewPopup* FCOutfitPreviewPopup::SetUserID(const std::string& userId) {
    m_UserID = userId.empty() ? online::FCNakamaKey::UserID() : userId;
    return this;
}

void FCOutfitPreviewPopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
    if (!m_UserID.empty()) {
        AddDDNAParamters("multiplayerUserID", m_UserID);
    }
    if (!m_WorkID.empty()) {
        AddDDNAParamters("multiplayerWorkID", m_WorkID);
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record && record->girl0()) {
        if (GameRoleControl* girl = GameRoleControl::CreateRole(*record->girl0(), true)) {
            girl->transform()->SetParent(transform(), false);
            m_RoleControl = engine::Ref<GameRoleControl>(girl);
        }
    }
    m_OfferedItems.clear();
    for (const ClothesDataPtr& item : m_ClothesData) {
        if (IsOffered(item->type)) {
            m_OfferedItems.push_back(item);
        }
    }
}

GameRoleControl* FCOutfitPreviewPopup::curRoleControl() const { return m_RoleControl.get(); }

bool FCOutfitPreviewPopup::Wears(const ClothesData& item) const {
    GameRoleControl* girl = m_RoleControl.get();
    if (girl == nullptr) {
        return false;
    }
    ClothesDataPtr worn = girl->GetDressedCloth(item.type);
    return worn && worn->id == item.id;
}

void FCOutfitPreviewPopup::SelectItem(const ClothesDataPtr& item) {
    GameRoleControl* girl = m_RoleControl.get();
    if (!item || girl == nullptr) {
        return;
    }
    ClothesDataPtr companion;
    if (girl->selfRoleData.roleType == RoleType::Horse_0 && item->type == ClothesType::Hair) {
        std::string tail = item->id;
        if (auto at = tail.find("hair"); at != std::string::npos) {
            tail.replace(at, 4, "tail");
            companion = GameAssetsControl::getClothData(tail);
        }
    }
    if (!Wears(*item)) {
        girl->TakeOnCloth(item, true);
        if (companion) {
            girl->TakeOnCloth(companion, true);
        }
    } else {
        FashionContestModule* module = FashionContestModule::Instance();
        auto dress = module != nullptr ? module->DressStateModel() : nullptr;
        auto record = module != nullptr ? module->recordStateModel() : nullptr;
        const bool unpaid = FCCheckPayCommand::IsUnpaid(*item, dress && dress->IsItemPurchased(item->id),
                                                        record ? record->level() : 0);
        // A worn item still to be paid stays on: taking it off is the pay check's choice.
        if (!unpaid) {
            for (const ClothesDataPtr& off : {item, companion}) {
                if (!off) {
                    continue;
                }
                if (useBasicClothes) {
                    girl->TakeOffClothesWithDefault(off);
                } else {
                    girl->TakeOffClothesWithRecord(off);
                }
            }
        }
    }
    PlayPose();
}

void FCOutfitPreviewPopup::PlayPose() {
    int pose = engine::Random::Range(0, 4);
    while (pose == m_PoseIndex) {
        pose = engine::Random::Range(0, 4);
    }
    m_PoseIndex = pose;
    if (GameRoleControl* girl = m_RoleControl.get()) {
        girl->SetAnimFloat("Blend", static_cast<float>(pose));
        girl->PlayAnimState("poseTree", 0, 0.0f);
    }
}

void FCOutfitPreviewPopup::CloseAtOnce() {
    maxAnimTime = 0.0f;
    if (handleBackEvent) {
        ComPopupBase::CloseBtnClick();
    } else {
        // Still coming back from under the pay popup: the look is saved, nothing is left to ask.
        ClosePopup();
    }
}

void FCOutfitPreviewPopup::CloseBtnClick() {
    if (studio::MirraMainController::sceneSwitchControl() != nullptr) {
        ComPopupBase::CloseBtnClick();
        return;
    }
    if (m_Paying || !handleBackEvent || engine::Object::FindObjectOfType<DressNeedPayPopup>() != nullptr) {
        return;
    }
    GameRoleControl* girl = m_RoleControl.get();
    if (girl == nullptr) {
        CloseAtOnce();
        return;
    }
    m_Paying = true;
    engine::Ref<FCOutfitPreviewPopup> self(this);
    FCCheckPayCommand check;
    check.SetButtonID(popupKeyName);
    check.Execute(girl, [self](std::optional<std::vector<std::string>> bought) {
        FCOutfitPreviewPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (bought && !bought->empty()) {
            // The pay check saved the look; touch waits while the buy effect plays.
            studio::MirraMainController* main = studio::MirraMainController::Instance();
            if (main != nullptr) {
                main->set_TouchEnable(false);
            }
            popup->m_BoughtWait = true;
            // The preview is still hidden under the closing pay popup, so the wait runs on the
            // persistent waiter rather than on the popup.
            if (online::BaaSWaiter* waiter = online::BaaSWaiter::Instance()) {
                waiter->StartCoroutine(CloseAfterBuy(self), "FCOutfitPreviewPopup.CloseAfterBuy");
            } else {
                popup->m_BoughtWait = false;
                popup->m_Paying = false;
                popup->CloseAtOnce();
            }
            return;
        }
        popup->m_Paying = false;
        if (GameRoleControl* role = popup->m_RoleControl.get()) {
            role->SaveRoleCloth();
        }
        popup->CloseAtOnce();
    });
    // Still open: either the pay popup is showing or nothing was paid and the popup closed. When the
    // pay popup is closed without a choice the preview stays open, and a new tap asks again.
    if (!m_BoughtWait) {
        m_Paying = false;
    }
}

engine::Routine FCOutfitPreviewPopup::CloseAfterBuy(engine::Ref<FCOutfitPreviewPopup> held) {
    engine::WaitForSeconds wait{kBoughtCloseDelay};
    co_yield std::move(wait);
    if (studio::MirraMainController* controller = studio::MirraMainController::Instance()) {
        controller->set_TouchEnable(true);
    }
    if (FCOutfitPreviewPopup* popup = held.get()) {
        popup->m_Paying = false;
        popup->m_BoughtWait = false;
        popup->CloseAtOnce();
    }
}

void FCOutfitPreviewPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    std::vector<ClothesData> worn;
    if (GameRoleControl* girl = m_RoleControl.get()) {
        for (const ClothesDataPtr& item : girl->dressedClothList) {
            worn.push_back(*item);
        }
    }
    ComPopupBase::ClosePopup();
    if (auto signal = studio::MirraRoot::TryGetInstance<FCUpdateRoleSingal>()) {
        signal->Dispatch(worn);
    }
    // Bought items may raise the closet score.
    if (FashionContestModule* module = FashionContestModule::Instance()) {
        if (online::FCLeaderBoardData* leaderboard = module->LeaderBoardData()) {
            leaderboard->SyncWardrobeLeaderboard();
        }
    }
}

void FCOutfitPreviewPopup::OnDestroy() {
    if (GameRoleControl* girl = m_RoleControl.get()) {
        engine::Object::Destroy(girl->gameObject());
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCOutfitPreviewPopup)

HF_TEMPLATE(game::FCOutfitPreviewPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("fashioncontest_preview_popup");
    auto* popup = root->AddComponent<game::FCOutfitPreviewPopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
