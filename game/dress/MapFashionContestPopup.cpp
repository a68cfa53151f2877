#include "game/dress/MapFashionContestPopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/MapFashionContestItemView.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/BaaSMPBridge.h"
#include "online/contest/FashionContestBuildDebugData.h"
#include "online/contest/GameMPPopupUtil.h"
#include "online/contest/MPContestNotificationData.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::MapFashionContestPopup)

namespace game {


MapFashionContestPopup* MapFashionContestPopup::Create(std::function<void()> endAction) {
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        ComPopupBase* noInternet = manager->ShowPopupWithBase("Popup_NoInternet", PrePopHideType::NotHide);
        if (noInternet != nullptr && endAction) {
            noInternet->onClose.Subscribe([endAction](ComPopupBase*) { endAction(); });
        }
        return nullptr;
    }
    auto* popup = ComPopupManager::ShowPopupOf<MapFashionContestPopup>(kTemplate, PrePopHideType::HideAll,
                                                                       "MapFashionContestPopup.Create");
    if (popup != nullptr && endAction) {
        popup->onClose.Subscribe([endAction](ComPopupBase*) { endAction(); });
    }
    return popup;
}

std::string MapFashionContestPopup::NextTimeLabel(const base::TimeSpan& left) {
    const long long total = std::max<long long>(0, static_cast<long long>(left.TotalSeconds()));
    if (total >= 86400) {
        return base::Format("{0}d {1}h", total / 86400, (total / 3600) % 24);
    }
    return base::Format("{0}h {1}m {2}s", total / 3600, (total / 60) % 60, total % 60);
}

bool MapFashionContestPopup::IsAllPlayed(const online::ContestMenuData* menu) {
    if (menu == nullptr || menu->contestList.empty()) {
        return true;
    }
    for (const online::FashionContestItemData& item : menu->contestList) {
        if (item.IsActive() && !menu->GetPlayed(item.id)) {
            return false;
        }
    }
    return true;
}

bool MapFashionContestPopup::IsStartUpCompleted() {
    online::BaaSSaveManager* save = online::BaaSSaveManager::Instance();
    // Without a cloud save installed the start-up never runs; it counts as done.
    return save == nullptr || save->Adapter() == nullptr ||
           save->StartUpStatus() == online::StartUpStatus::Completed;
}

void MapFashionContestPopup::Start() {
    m_DDNAPopupName = POPUPKEY;
    ComPopupBase::Start();
    StartCoroutine(InitOpenContest(true), "MapFashionContestPopup.InitOpenContest");
}

void MapFashionContestPopup::ShowUis() {
    if (!m_ForceShow) {
        ComPopupBase::ShowUis();
        return;
    }
    // Re-opened after a contest: shown at once, without the opening animation.
    if (engine::CanvasGroup* canvas = scaleCanvas.get()) {
        canvas->gameObject()->SetActive(true);
        canvas->transform()->set_localScale(engine::Vector3::one());
        canvas->set_alpha(1.0f);
    }
    if (engine::CanvasGroup* close = closeBtnParentCanvas.get()) {
        close->transform()->set_localScale(engine::Vector3::one());
        close->set_alpha(1.0f);
    }
    handleBackEvent = true;
}

void MapFashionContestPopup::OnReShow() {
    ComPopupBase::OnReShow();
    if (ContestEnergyView* energy = m_EnergyView.get()) {
        energy->UpdateText();
    }
}

void MapFashionContestPopup::SetEmptyTip(bool shown) {
    if (m_EmptyTip) {
        m_EmptyTip->SetActive(shown);
    }
}

bool MapFashionContestPopup::EmptyTipShown() const { return m_EmptyTip && m_EmptyTip->activeSelf(); }

void MapFashionContestPopup::UpdatePlayedTip() {
    if (m_EmptyTipPlayed) {
        m_EmptyTipPlayed->SetActive(m_PlayedList.empty());
    }
}

engine::Routine MapFashionContestPopup::InitOpenContest(bool needUpdate) {
    if (m_InRequestMenuData || m_InNextTimeCountdown) {
        co_return;
    }
    m_InRequestMenuData = true;
    if (m_LoadingTarget) {
        m_LoadingTarget->SetActive(true);
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (needUpdate && bridge != nullptr) {
        engine::WaitUntil started{[] { return IsStartUpCompleted(); }};
        co_yield std::move(started);
        using MenuPtr = std::shared_ptr<online::ContestMenuData>;
        async::Task<MenuPtr> task = bridge->ContestBridge().RequestOpenContestDataAsync();
        auto answer = std::make_shared<MenuPtr>();
        std::function<void(MenuPtr)> end = [answer](MenuPtr menu) { *answer = std::move(menu); };
        engine::Routine wait = online::BaaSWaiter::WaitForTask<MenuPtr>(task, end);
        co_yield std::move(wait);
        m_MenuData = *answer;
    }
    if (!m_MenuData) {
        if (m_LoadingTarget) {
            m_LoadingTarget->SetActive(false);
        }
        SetEmptyTip(true);
        engine::Debug::Log("MapFashionContestPopup: no contest data; the empty tip shows");
        m_InRequestMenuData = false;
        co_return;
    }
    online::MPContestNotificationData::SaveContestList(m_MenuData.get());
    if (!IsAllPlayed(m_MenuData.get())) {
        m_InRequestMenuData = false;
        InitUIContestList(m_MenuData);
        co_return;
    }
    auto seconds = std::make_shared<std::int64_t>(0);
    if (bridge != nullptr) {
        async::Task<std::int64_t> task = bridge->ContestBridge().RequestNextContestTimeAsync();
        std::function<void(std::int64_t)> end = [seconds](std::int64_t value) { *seconds = value; };
        engine::Routine wait = online::BaaSWaiter::WaitForTask<std::int64_t>(task, end);
        co_yield std::move(wait);
    }
    if (m_LoadingTarget) {
        m_LoadingTarget->SetActive(false);
    }
    if (*seconds < 1) {
        SetEmptyTip(true);
    } else {
        StartCoroutine(PlayNextTime(*seconds), "MapFashionContestPopup.PlayNextTime");
    }
    m_InRequestMenuData = false;
    InitUIContestList(m_MenuData);
}

void MapFashionContestPopup::InitUIContestList(std::shared_ptr<online::ContestMenuData> menu) {
    if (m_LoadingTarget) {
        m_LoadingTarget->SetActive(false);
    }
    if (!menu) {
        return;
    }
    m_MenuData = menu;
    for (auto& row : m_ContestItemList) {
        if (MapFashionContestItemView* view = row.get()) {
            engine::Object::Destroy(view->gameObject());
        }
    }
    m_ContestItemList.clear();
    m_PlayedList.clear();
    engine::Ref<MapFashionContestPopup> self(this);
    for (const online::FashionContestItemData& contest : menu->GetSortList()) {
        const bool played = menu->GetPlayed(contest.id);
        engine::Transform* parent = played ? m_PlayedRoot.get() : m_ContestRoot.get();
        auto* object = engine::GameObject::Create("MapFashionContestItemView", parent ? parent : transform());
        auto* row = object->AddComponent<MapFashionContestItemView>();
        row->Init(contest);
        if (played) {
            row->SetComplete();
            m_PlayedList.emplace_back(row);
        }
        row->OnClickAction = [self](MapFashionContestItemView* view) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->PlayContest(view);
            }
        };
        row->OnTimeoutAction = [self](MapFashionContestItemView* view) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->OnContestTimeout(view);
            }
        };
        m_ContestItemList.emplace_back(row);
    }
    if (!m_TimeCheckRunning) {
        m_TimeCheckRunning = true;
        StartCoroutine(TimeCheck(), "MapFashionContestPopup.TimeCheck");
    }
    const bool allPlayedRows = m_PlayedList.size() == m_ContestItemList.size();
    SetEmptyTip(!m_InNextTimeCountdown && allPlayedRows);
    UpdatePlayedTip();
}

engine::Routine MapFashionContestPopup::TimeCheck() {
    while (true) {
        co_yield engine::WaitForSeconds{1.0f};
        const auto rows = m_ContestItemList;
        for (const auto& row : rows) {
            MapFashionContestItemView* view = row.get();
            if (view != nullptr && !view->IsTimeOut) {
                view->UpdateTime();
            }
        }
    }
}

engine::Routine MapFashionContestPopup::PlayNextTime(std::int64_t seconds) {
    m_InNextTimeCountdown = true;
    if (m_NextTimeRoot) {
        m_NextTimeRoot->SetActive(true);
    }
    const base::DateTime end = online::FashionContestItemData::ContestNow().AddSeconds(static_cast<double>(seconds));
    while (true) {
        const base::DateTime now = online::FashionContestItemData::ContestNow();
        if (end < now) {
            if (m_NextTimeRoot) {
                m_NextTimeRoot->SetActive(false);
            }
            m_InNextTimeCountdown = false;
            StartCoroutine(InitOpenContest(true), "MapFashionContestPopup.InitOpenContest");
            co_return;
        }
        if (m_TextNextTime) {
            m_TextNextTime->set_text(NextTimeLabel(end - now));
        }
        co_yield engine::WaitForSeconds{1.0f};
    }
}

void MapFashionContestPopup::OnContestTimeout(MapFashionContestItemView* row) {
    StartCoroutine(RefreshLastContestLater(), "MapFashionContestPopup.RefreshLastContest");
    if (IsAllPlayed(m_MenuData.get())) {
        StartCoroutine(InitOpenContest(true), "MapFashionContestPopup.InitOpenContest");
    }
    m_PlayedList.erase(std::remove_if(m_PlayedList.begin(), m_PlayedList.end(),
                                      [row](const auto& ref) { return ref.get() == row || !ref; }),
                       m_PlayedList.end());
    UpdatePlayedTip();
}

engine::Routine MapFashionContestPopup::RefreshLastContestLater() {
    co_yield engine::WaitForSeconds{static_cast<float>(online::FashionContestBuildDebugData::LastContestUpdateSeconds())};
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        async::Task<std::shared_ptr<online::MPContestCompleteData>> task = bridge->ContestBridge().GetLastContestData();
        engine::Routine wait = online::BaaSWaiter::WaitForTask<std::shared_ptr<online::MPContestCompleteData>>(task);
        co_yield std::move(wait);
    }
}

void MapFashionContestPopup::PlayContest(MapFashionContestItemView* row) {
    if (row == nullptr) {
        return;
    }
    if (row->isComplete()) {
        ComPopupBase* info = online::GameMPPopupUtil::ShowMessagePopup(
            {"Info", "You are already participating in this contest, wait to cool down to know the results.", "Ok"});
        if (info != nullptr) {
            info->m_DDNAPopupName = "fashioncontest_completed";
        }
        return;
    }
    EnterContest(row->itemData);
}

void MapFashionContestPopup::EnterContest(const online::FashionContestItemData& contest) {
    const bool premium = contest.ContestType() == online::FashionContestType::Premium;
    if (premium && FashionContestModule::CurrentGems() < kPremiumCost) {
        ComPopupBase* check = online::GameMPPopupUtil::ShowMessagePopup(
            {"Not Enough Diamond",
             "You don't have enough diamond to participate in this fashion contest. Please get more!", "Ok"},
            [] { GameStorePopup::Create(StoreOpenType::Diamonds); }, "MPMessagePopup_FashionContestDiamond");
        if (check != nullptr) {
            check->m_DDNAPopupName = "fashioncontest_diamond_notenough";
        }
        return;
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    const bool energyLeft = m_EnergyView ? m_EnergyView->ConsumeEnable() : (bridge && bridge->CurrEnergyCount() > 0);
    if (!premium && !energyLeft) {
        ComPopupBase* check = online::GameMPPopupUtil::ShowMessagePopup(
            {"Not Enough Blue Energy",
             "You don't have enough blue energy to participate in this fashion contest. Please vote fashion "
             "contest submissions to get more!",
             "Ok"},
            {}, "MPMessagePopup_FashionContestEnergy");
        if (check != nullptr) {
            check->m_DDNAPopupName = "fashioncontest_blueenergy_notenough";
        }
        return;
    }
    if (bridge != nullptr) {
        bridge->ContestCache().selectContestData = contest;
    }
    handleBackEvent = false;
    CloseWithoutAnimation();
    studio::MirraMainController::EnterScene(studio::MirraSceneID::ContestPreparation);
}

} // namespace game

HF_TEMPLATE(game::MapFashionContestPopup::kTemplate, [] {
    auto* root = engine::GameObject::Create("MapFashionContestPopup");
    auto* popup = root->AddComponent<game::MapFashionContestPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_fashioncontest_title");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->m_ContestRoot = engine::GameObject::Create("ContestRoot", body)->transform();
    popup->m_PlayedRoot = engine::GameObject::Create("PlayedRoot", body)->transform();
    auto hidden = [body](const char* name) {
        auto* object = engine::GameObject::Create(name, body);
        object->SetActive(false);
        return engine::Ref<engine::GameObject>(object);
    };
    popup->m_LoadingTarget = hidden("Loading");
    popup->m_EmptyTip = hidden("EmptyTip");
    popup->m_EmptyTipPlayed = hidden("EmptyTipPlayed");
    popup->m_NextTimeRoot = hidden("NextTime");
    popup->m_TextNextTime =
        engine::GameObject::Create("Text", popup->m_NextTimeRoot->transform())->AddComponent<engine::Text>();
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
