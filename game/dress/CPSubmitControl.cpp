#include "game/dress/CPSubmitControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/dress/ContestDiamondView.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FCErrorPopup.h"
#include "game/dress/FashionContestModule.h"
#include "game/store/popup/GameStorePopup.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/BaaSMPBridge.h"
#include "online/contest/GameMPPopupUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"

HF_REGISTER_COMPONENT(game::CPSubmitControl)

namespace game {


void CPSubmitControl::Start() {
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        m_ContestItemData = bridge->ContestCache().selectContestData;
    }
    const bool premium = IsPremium();
    if (m_ButtonSubmitDiamond) {
        m_ButtonSubmitDiamond->SetActive(premium);
    }
    if (m_DiamondView) {
        m_DiamondView->gameObject()->SetActive(premium);
    }
    if (m_ButtonSubmit) {
        m_ButtonSubmit->SetActive(!premium);
    }
    if (m_EnergyView) {
        m_EnergyView->gameObject()->SetActive(!premium);
    }
    UpdateDiamondColor();
}

bool CPSubmitControl::IsPremium() const {
    return m_ContestItemData && m_ContestItemData->ContestType() == online::FashionContestType::Premium;
}

void CPSubmitControl::Show() {
    for (auto& object : m_ActiveArray) {
        if (object) {
            object->SetActive(true);
        }
    }
}

void CPSubmitControl::Hide() {
    for (auto& object : m_ActiveArray) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void CPSubmitControl::UpdateDiamondColor() {
    if (m_InConsume || !IsPremium() || !m_ButtonSubmitDiamondText) {
        return;
    }
    m_ButtonSubmitDiamondText->set_color(FashionContestModule::CurrentGems() < kPremiumCost ? engine::Color::red() : engine::Color::white());
}

CPSubmitControl::EntryCheck CPSubmitControl::CheckEntry(const online::FashionContestItemData& contest, int gems,
                                                        bool energyLeft) {
    switch (contest.ContestType()) {
    case online::FashionContestType::Premium:
        return gems < kPremiumCost ? EntryCheck::NotEnoughGems : EntryCheck::Submit;
    case online::FashionContestType::Normal:
        return energyLeft ? EntryCheck::Submit : EntryCheck::NotEnoughEnergy;
    }
    return EntryCheck::Unknown;
}

void CPSubmitControl::GoSubmit() {
    if (!m_ContestItemData || m_InSubmit || m_InConsume) {
        return;
    }
    const bool energyLeft = m_EnergyView ? m_EnergyView->ConsumeEnable()
                                         : (online::BaaSMPBridge::Instance() &&
                                            online::BaaSMPBridge::Instance()->CurrEnergyCount() > 0);
    switch (CheckEntry(*m_ContestItemData, FashionContestModule::CurrentGems(), energyLeft)) {
    case EntryCheck::NotEnoughGems:
        if (OnOpenGemStore) {
            OnOpenGemStore();
        } else {
            GameStorePopup::Create(StoreOpenType::Diamonds);
        }
        return;
    case EntryCheck::NotEnoughEnergy:
        online::GameMPPopupUtil::ShowMessagePopup(
            {"Not Enough Blue Energy",
             "You don't have enough blue energy to participate in this fashion contest. Please vote fashion "
             "contest submissions to get more!",
             "Ok"},
            {}, "MPMessagePopup_FashionContestEnergy");
        return;
    case EntryCheck::Unknown:
        return;
    case EntryCheck::Submit:
        TrySubmit();
        return;
    }
}

void CPSubmitControl::SetTouch(bool enable) {
    if (studio::MirraMainController* controller = studio::MirraMainController::Instance()) {
        controller->set_TouchEnable(enable);
    }
}

void CPSubmitControl::TrySubmit() {
    m_InSubmit = true;
    SetTouch(false);
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->ShowProcessIndicator(kIndicatorKey, true);
    }
    StartCoroutine(SubmitRoutine(), "CPSubmitControl.Submit");
}

engine::Routine CPSubmitControl::SubmitRoutine() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        OnWriteResult(nullptr);
        co_return;
    }
    using ResultPtr = std::shared_ptr<online::MultiplayerWriteResultData>;
    async::Task<ResultPtr> task = bridge->ContestBridge().WriteContestWorkAsync(m_SubmitData);
    engine::Ref<CPSubmitControl> self(this);
    std::function<void(ResultPtr)> end = [self](ResultPtr result) {
        if (CPSubmitControl* control = self.get()) {
            control->OnWriteResult(std::move(result));
        }
    };
    engine::Routine wait = online::BaaSWaiter::WaitForTask<ResultPtr>(task, end);
    co_yield std::move(wait);
}

void CPSubmitControl::OnWriteResult(std::shared_ptr<online::MultiplayerWriteResultData> result) {
    m_InSubmit = false;
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->HideProcessIndicator(kIndicatorKey);
    }
    if (result && result->Status == online::MultiplayerWriteResultStatus::Success) {
        PlayConsume();
        return;
    }
    SetTouch(true);
    const int code = result && result->rpcResponse ? static_cast<int>(result->rpcResponse->GrpcStatusCode()) : -1;
    const bool refused = result && result->Status == online::MultiplayerWriteResultStatus::RpcError &&
                         result->rpcResponse &&
                         result->rpcResponse->InfoStatus() == online::ResultStatus::Completed;
    m_LastErrorText = GetErrorInfo(code);
    engine::Debug::LogWarning("CPSubmitControl->OnWriteResult: the entry failed with code " + std::to_string(code));
    engine::Ref<CPSubmitControl> self(this);
    m_ErrorPopup = FCErrorPopup::Create("Failed Submission", m_LastErrorText, [self, refused] {
        CPSubmitControl* control = self.get();
        if (control == nullptr || !refused) {
            return;
        }
        control->SetTouch(true);
        control->LeaveToMap();
    });
}

void CPSubmitControl::PlayConsume() {
    m_InConsume = true;
    engine::Ref<CPSubmitControl> self(this);
    auto end = [self] {
        if (CPSubmitControl* control = self.get()) {
            control->m_InConsume = false;
            control->SetTouch(true);
            control->LeaveToMap();
        }
    };
    const std::string contestId = m_ContestItemData ? m_ContestItemData->id : std::string();
    if (IsPremium()) {
        if (m_DiamondView) {
            engine::Vector3 endPos = m_FlyDiamondEnd ? m_FlyDiamondEnd->transform()->position() : engine::Vector3();
            m_DiamondView->PlayConsume(m_ButtonSubmitDiamond.get(), endPos, end);
            return;
        }
        FashionContestModule* module = FashionContestModule::Instance();
        if (auto record = module ? module->recordStateModel() : nullptr) {
            record->set_diamond(record->diamond() - kPremiumCost);
        }
        end();
        return;
    }
    if (m_EnergyView) {
        m_EnergyView->PlayConsume(m_ButtonSubmit.get(), end, contestId);
        return;
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || !bridge->ConsumeEnergy()) {
        engine::Debug::LogError("CPSubmitControl->PlayConsume: the blue energy of the entry in contest " + contestId +
                                " could not be taken");
    }
    end();
}

void CPSubmitControl::LeaveToMap() {
    if (OnLeaveToMap) {
        OnLeaveToMap();
        return;
    }
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
}

bool CPSubmitControl::OnBackButtonPress() {
    if (m_InShowScreenShot) {
        return true;
    }
    if (!m_ShotRoot || !m_ShotRoot->activeSelf()) {
        return false;
    }
    CloseScreenShot();
    return true;
}

void CPSubmitControl::CloseScreenShot() {
    if (m_InShowScreenShot) {
        return;
    }
    if (m_ButtonShot) {
        m_ButtonShot->SetActive(true);
    }
    if (m_ShotRoot) {
        m_ShotRoot->SetActive(false);
    }
}

std::string CPSubmitControl::GetErrorInfo(int code) {
    if (code == 100) {
        return "The contest has expired. Go back and enjoy other open contests!";
    }
    return "Failed to connect server";
}

} // namespace game
