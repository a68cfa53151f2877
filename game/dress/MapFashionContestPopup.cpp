/*
 * Runs the contest list popup, the popup that confirms an entry, and the message shown when gems
 * or energy run short. InitOpenContest fetches the menu, InitUIContestList turns it into rows on
 * an open and a played tab, and TimeCheck ticks those rows once a second. When nothing is left to
 * play, PlayNextTime counts down to the next contest and then starts the fetch again. A tapped row
 * goes through PlayContest and the confirming popup to EnterContest, which checks the price,
 * closes the list and changes the scene. The coroutines share m_MenuData and two flags,
 * m_InRequestMenuData and m_InNextTimeCountdown, which keep fetches from overlapping.
 */
#include "game/dress/MapFashionContestPopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/dress/FCRankResultPopup.h"
#include "game/dress/MFCLastContestView.h"
#include "game/dress/MapFashionContestItemView.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/ui/GameSelectButton.h"
#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Scrollbar.h"
#include "studio/ui/MirraUINormalButton.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/contest/game/GameMPPopupUtil.h"
#include "online/contest/game/MPContestNotificationData.h"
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
HF_REGISTER_COMPONENT(game::MapFashioncontestEnterPopup)
HF_REGISTER_COMPONENT(game::MapFashionContestEnterCheck)

namespace game {


// Null means the list did not open, which includes the offline case where the no-internet popup is
// shown instead. endAction runs when whichever popup did open is closed; if there is no manager or
// no popup opens, it is not called.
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

// Shorter form of the row's countdown, for the wait until the next contest. 90000 seconds gives
// "1d 1h" and 3725 gives "1h 2m 5s". The hours need no wrap in the second form because the total
// is below a day there, and a negative span reads "0h 0m 0s".
std::string MapFashionContestPopup::NextTimeLabel(const base::TimeSpan& left) {
    const long long total = std::max<long long>(0, static_cast<long long>(left.TotalSeconds()));
    if (total >= 86400) {
        return base::Format("{0}d {1}h", total / 86400, (total / 3600) % 24);
    }
    return base::Format("{0}h {1}m {2}s", total / 3600, (total / 60) % 60, total % 60);
}

// Asks whether anything is left to enter. Ended contests are ignored, so a menu with one ended
// unplayed contest and one active played contest counts as all played. A missing or empty menu
// also counts, which leads InitOpenContest on to ask for the next contest's time.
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

// InitOpenContest polls this before its first request, so the contest menu is not asked for while
// the save start-up is still running.
bool MapFashionContestPopup::IsStartUpCompleted() {
    online::BaaSSaveManager* save = online::BaaSSaveManager::Instance();
    // Without a cloud save installed the start-up never runs; it counts as done.
    return save == nullptr || save->Adapter() == nullptr ||
           save->StartUpStatus() == online::StartUpStatus::Completed;
}

void MapFashionContestPopup::Awake() {
    ComPopupBase::Awake();
    // The map buildings' floating info closes under the list.
    MainSceneBuildingTag::forceHideUiEvent().Invoke();
    m_DDNAPopupName = POPUPKEY;
    // The open list cannot be dragged while the popup animates in. Scrolling comes back through
    // the completion action below, through the forced branch of ShowUis, or through OnReShow.
    SetContestScrollEnabled(false);
    if (engine::ScrollRect* scroll = m_ContestScrollRect.get()) {
        if (engine::Scrollbar* bar = scroll->verticalScrollbar()) {
            bar->gameObject()->SetActive(false);
        }
    }
    // The callbacks below capture this reference instead of a raw pointer and test it when they
    // run, so one that fires after the popup is destroyed does nothing.
    engine::Ref<MapFashionContestPopup> self(this);
    ShowUisCompleteAction.push_back([self] {
        if (MapFashionContestPopup* popup = self.get()) {
            popup->SetContestScrollEnabled(true);
        }
    });
    if (MFCLastContestView* last = m_LastContestView.get()) {
        last->OnResultAciton = [self] {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->PlayResult();
            }
        };
        last->OnVoteAction = [self](std::shared_ptr<online::VotingWorkPairResponse> pair) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->LaunchVoteFlow(std::move(pair));
            }
        };
    }
    if (GameSelectButton* open = m_ButtonOpen.get()) {
        open->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->ShowOpenContest();
            }
        });
    }
    if (GameSelectButton* played = m_ButtonPlayed.get()) {
        played->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->ShowPlayedContest();
            }
        });
    }
    ShowOpenContest();
}

// Affects the open tab's list alone; the played tab's scroll keeps its own state.
void MapFashionContestPopup::SetContestScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = m_ContestScrollRect.get()) {
        scroll->set_enabled(enabled);
    }
}

// Tabs are switched by position, not by activation: the shown list moves to the origin and the
// other to kHiddenTabY. Both stay active, so their contents remain laid out and FitRoots can size
// them whichever tab is in front.
void MapFashionContestPopup::ShowOpenContest() {
    m_OpenTabShown = true;
    if (engine::ScrollRect* open = m_ContestScrollRect.get()) {
        open->transform()->set_localPosition(engine::Vector3::zero());
    }
    if (engine::ScrollRect* played = m_PlayedScrollRect.get()) {
        engine::Vector3 position = played->transform()->localPosition();
        position.y = kHiddenTabY;
        played->transform()->set_localPosition(position);
    }
    if (m_ButtonOpen) {
        m_ButtonOpen->SetSelect(true);
    }
    if (m_ButtonPlayed) {
        m_ButtonPlayed->SetSelect(false);
    }
}

// Mirror of ShowOpenContest. The two must stay symmetric, since each one both places its own list
// and moves the other away.
void MapFashionContestPopup::ShowPlayedContest() {
    m_OpenTabShown = false;
    if (engine::ScrollRect* played = m_PlayedScrollRect.get()) {
        played->transform()->set_localPosition(engine::Vector3::zero());
    }
    if (engine::ScrollRect* open = m_ContestScrollRect.get()) {
        engine::Vector3 position = open->transform()->localPosition();
        position.y = kHiddenTabY;
        open->transform()->set_localPosition(position);
    }
    if (m_ButtonOpen) {
        m_ButtonOpen->SetSelect(false);
    }
    if (m_ButtonPlayed) {
        m_ButtonPlayed->SetSelect(true);
    }
}

// An unclaimed reward in the cached leaderboard takes precedence and opens the rank result;
// without one, or without a bridge, the leaderboards open.
void MapFashionContestPopup::PlayResult() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge != nullptr && bridge->LeaderboardCache().hasReward()) {
        FCRankResultPopup::Create();
    } else {
        FCLeaderboardsPopup::Create();
    }
}

// Without a pair or a bridge there is nothing to vote on, so neither the panel nor the analytics
// event is started. The pair is moved into the panel call and must not be read afterwards.
void MapFashionContestPopup::LaunchVoteFlow(std::shared_ptr<online::VotingWorkPairResponse> pair) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (!pair || bridge == nullptr) {
        return;
    }
    bridge->LaunchVotePanel(std::move(pair));
    game::GameDDNAPopUpData::LunchDDNA("fashioncontest_vote", analytics::DDNAPopupResult::Open, nullptr, false);
}

// Scrolling goes off before the base starts hiding; OnReShow turns it on again when the popup
// returns.
void MapFashionContestPopup::HideUis() {
    SetContestScrollEnabled(false);
    ComPopupBase::HideUis();
}

// Grows each grid's content to the height its rows need and leaves the width alone. Resetting the
// anchored position also returns both tabs to their unscrolled place, so calling this while the
// player is scrolling makes the list jump back.
void MapFashionContestPopup::FitRoots() {
    for (engine::Transform* root : {m_ContestRoot.get(), m_PlayedRoot.get()}) {
        auto* rect = root != nullptr ? dynamic_cast<engine::RectTransform*>(root) : nullptr;
        if (rect == nullptr) {
            continue;
        }
        if (auto* grid = rect->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            engine::Vector2 size = rect->sizeDelta();
            size.y = engine::LayoutUtility::GetPreferredHeight(rect);
            rect->set_sizeDelta(size);
            (void)grid;
        }
        rect->set_anchoredPosition(engine::Vector2::zero());
    }
}

engine::Routine MapFashionContestPopup::FitRootsNextFrame() {
    // Yielding null resumes in the next frame, so the lists are measured again after the row
    // changes of this frame.
    co_yield nullptr;
    FitRoots();
}

void MapFashionContestPopup::Start() {
    m_DDNAPopupName = POPUPKEY;
    ComPopupBase::Start();
    StartCoroutine(InitOpenContest(true), "MapFashionContestPopup.InitOpenContest");
}

void MapFashionContestPopup::ShowUis() {
    // The forced path never reaches the base, so what the popup needs to be usable is set by hand
    // below: full scale and alpha, scrolling, the close button and back handling. A new step that
    // normally depends on the opening animation has to be repeated here.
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
    SetContestScrollEnabled(true);
    if (engine::CanvasGroup* close = closeBtnParentCanvas.get()) {
        close->transform()->set_localScale(engine::Vector3::one());
        close->set_alpha(1.0f);
    }
    handleBackEvent = true;
}

// Coming back from another popup keeps the existing rows and sends no menu request from here. The
// last-contest view and the energy text are refreshed because a vote or a result may have changed
// them in the meantime.
void MapFashionContestPopup::OnReShow() {
    ComPopupBase::OnReShow();
    SetContestScrollEnabled(true);
    if (MFCLastContestView* last = m_LastContestView.get()) {
        last->OnReshow();
    }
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

// The tip follows m_PlayedList alone, so this has to be called after each change to that list.
void MapFashionContestPopup::UpdatePlayedTip() {
    if (m_EmptyTipPlayed) {
        m_EmptyTipPlayed->SetActive(m_PlayedList.empty());
    }
}

engine::Routine MapFashionContestPopup::InitOpenContest(bool needUpdate) {
    // One fetch at a time, and none while the countdown to the next contest runs. Overlapping runs
    // would both replace m_MenuData and rebuild the rows. Once the flag is set below, each exit
    // has to clear it, or later calls would stop here for good.
    if (m_InRequestMenuData || m_InNextTimeCountdown) {
        co_return;
    }
    m_InRequestMenuData = true;
    if (m_LoadingTarget) {
        m_LoadingTarget->SetActive(true);
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    // With needUpdate false or no bridge the request is skipped and the menu already held is used.
    if (needUpdate && bridge != nullptr) {
        engine::WaitUntil started{[] { return IsStartUpCompleted(); }};
        co_yield std::move(started);
        using MenuPtr = std::shared_ptr<online::ContestMenuData>;
        async::Task<MenuPtr> task = bridge->ContestBridge().RequestOpenContestDataAsync();
        // The answer sits in shared memory because the completion callback and this coroutine both
        // use it. If the wait ends without an answer it is still null, m_MenuData becomes null
        // too, and the branch below shows the empty tip.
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
    // Saved before the split below, so the reminders get the list whether or not something is left
    // to play.
    online::MPContestNotificationData::SaveContestList(m_MenuData.get());
    if (!IsAllPlayed(m_MenuData.get())) {
        // Contests remain, so the rows can be built without asking for the next start time.
        // InitUIContestList hides the loading mark on this path.
        m_InRequestMenuData = false;
        InitUIContestList(m_MenuData);
        co_return;
    }
    // Starts at 0 and stays there if there is no bridge or no answer, which the check below treats
    // as no next contest known.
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
        // Started before InitUIContestList, which reads m_InNextTimeCountdown to decide whether
        // the empty tip may show. With the order reversed, the tip could appear together with the
        // countdown.
        StartCoroutine(PlayNextTime(*seconds), "MapFashionContestPopup.PlayNextTime");
    }
    m_InRequestMenuData = false;
    InitUIContestList(m_MenuData);
}

// Rebuilds both tabs from nothing instead of updating rows in place. m_ContestItemList holds the
// rows of both tabs and m_PlayedList the played ones among them, so the two must be cleared and
// filled together.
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
            // Destroying the row's object also frees its picture, through the row's OnDestroy.
            engine::Object::Destroy(view->gameObject());
        }
    }
    m_ContestItemList.clear();
    m_PlayedList.clear();
    engine::Ref<MapFashionContestPopup> self(this);
    for (const online::FashionContestItemData& contest : menu->GetSortList()) {
        if (!contest.IsActive()) {
            continue;
        }
        game::GameDDNAMulitiplayer::SendMissionEvent("missionAvailable", contest.id, contest.name);
        const bool played = menu->GetPlayed(contest.id);
        engine::Transform* parent = played ? m_PlayedRoot.get() : m_ContestRoot.get();
        // A missing tab root does not lose the row: it goes directly under the popup.
        MapFashionContestItemView* row = MapFashionContestItemView::Create(parent ? parent : transform());
        if (row == nullptr) {
            continue;
        }
        // Init hands the row its contest before the row's Start reads it. The two actions may
        // follow, because the row looks them up when a tap or a timeout happens.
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
    FitRoots();
    StartCoroutine(FitRootsNextFrame(), "MapFashionContestPopup.FitRoots");
    // One loop serves the popup for its whole life. It reads m_ContestItemList afresh at each
    // tick, so a rebuild needs no new loop, and a second one would update the rows twice a second.
    if (!m_TimeCheckRunning) {
        m_TimeCheckRunning = true;
        StartCoroutine(TimeCheck(), "MapFashionContestPopup.TimeCheck");
    }
    // True when no unplayed row was built, including an empty list where both sizes are 0. With 3
    // rows of which 2 are played the tip stays hidden; with 3 of 3 it shows, unless the
    // next-contest countdown takes its place.
    const bool allPlayedRows = m_PlayedList.size() == m_ContestItemList.size();
    SetEmptyTip(!m_InNextTimeCountdown && allPlayedRows);
    UpdatePlayedTip();
}

engine::Routine MapFashionContestPopup::TimeCheck() {
    while (true) {
        co_yield engine::WaitForSeconds{1.0f};
        // The loop walks a copy because UpdateTime can call back into OnContestTimeout, which may
        // start a refresh that rebuilds m_ContestItemList. A row destroyed meanwhile reads as null
        // and is skipped.
        const auto rows = m_ContestItemList;
        bool timedOut = false;
        for (const auto& row : rows) {
            MapFashionContestItemView* view = row.get();
            if (view != nullptr && !view->IsTimeOut) {
                // UpdateTime stands on the left so that it runs for each remaining row. With the
                // operands swapped, the first timeout would short-circuit the rest, and their
                // countdowns would miss this tick.
                timedOut = view->UpdateTime() || timedOut;
            }
        }
        // Hidden rows make the content shorter. Movement is stopped first, so leftover scroll
        // speed does not carry the list away from the position FitRoots resets.
        if (timedOut) {
            if (engine::ScrollRect* scroll = m_ContestScrollRect.get()) {
                scroll->StopMovement();
            }
            FitRoots();
        }
    }
}

// Turns the number of seconds into a fixed end time once and compares the clock with it at each
// tick, so the inexact one-second waits do not add up. For 90 seconds the label starts near "0h 1m
// 30s".
engine::Routine MapFashionContestPopup::PlayNextTime(std::int64_t seconds) {
    m_InNextTimeCountdown = true;
    if (m_NextTimeRoot) {
        m_NextTimeRoot->SetActive(true);
    }
    // The server's count of seconds: a far one is held at the calendar's end, never thrown here.
    const base::DateTime end =
        base::AddSaturated(online::FashionContestItemData::ContestNow(), base::SaturatedSpanFromSeconds(seconds));
    while (true) {
        const base::DateTime now = online::FashionContestItemData::ContestNow();
        // Strictly past the end: at the exact moment the label is still drawn with zeros, and the
        // refresh follows on a later tick.
        if (end < now) {
            if (m_NextTimeRoot) {
                m_NextTimeRoot->SetActive(false);
            }
            // Must be cleared before InitOpenContest starts, because its first check returns while
            // this flag is set.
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

// Runs inside the row's own UpdateTime, so the row is hidden here but not destroyed. It also stays
// in m_ContestItemList, where TimeCheck skips it by IsTimeOut until the next rebuild removes it.
void MapFashionContestPopup::OnContestTimeout(MapFashionContestItemView* row) {
    StartCoroutine(FitRootsNextFrame(), "MapFashionContestPopup.FitRoots");
    StartCoroutine(RefreshLastContestLater(), "MapFashionContestPopup.RefreshLastContest");
    // The contest that just ended no longer counts as open, so if it was the last unplayed one a
    // new menu is fetched. During a next-contest countdown the call returns at once.
    if (IsAllPlayed(m_MenuData.get())) {
        StartCoroutine(InitOpenContest(true), "MapFashionContestPopup.InitOpenContest");
    }
    // Drops the ended row and also references whose row is already gone; either would keep the
    // list from being empty and the played tip from showing.
    m_PlayedList.erase(std::remove_if(m_PlayedList.begin(), m_PlayedList.end(),
                                      [row](const auto& ref) { return ref.get() == row || !ref; }),
                       m_PlayedList.end());
    UpdatePlayedTip();
}

engine::Routine MapFashionContestPopup::RefreshLastContestLater() {
    // The last-contest view is updated after a configured delay instead of at the moment of the
    // timeout.
    co_yield engine::WaitForSeconds{static_cast<float>(online::FashionContestBuildDebugData::LastContestUpdateSeconds())};
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        async::Task<std::shared_ptr<online::MPContestCompleteData>> task = bridge->ContestBridge().GetLastContestData();
        // The wait has no completion callback: the answer is not read here, and the view is told
        // to refresh once the request is over. Without a bridge it is told right after the delay.
        engine::Routine wait = online::BaaSWaiter::WaitForTask<std::shared_ptr<online::MPContestCompleteData>>(task);
        co_yield std::move(wait);
    }
    if (MFCLastContestView* last = m_LastContestView.get()) {
        last->OnContestTimeout();
    }
}

// A contest already played gives a message and goes no further. Otherwise the confirming popup is
// opened; if it cannot be created, the entry proceeds without confirmation.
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
    engine::Ref<MapFashionContestPopup> self(this);
    if (MapFashioncontestEnterPopup* enter = MapFashioncontestEnterPopup::Create()) {
        // The callback passes contest data rather than the row, so the entry still works if a
        // refresh destroys the row while the confirming popup is open.
        enter->Init(row->itemData, [self](const online::FashionContestItemData& contest) {
            if (MapFashionContestPopup* popup = self.get()) {
                popup->EnterContest(contest);
            }
        });
    } else {
        EnterContest(row->itemData);
    }
}

// The price depends on the type: premium contests look at gems, the others at energy. Too little
// of either opens a message and leaves the list as it was. A gem balance exactly equal to
// kPremiumCost is enough.
void MapFashionContestPopup::EnterContest(const online::FashionContestItemData& contest) {
    const bool premium = contest.ContestType() == online::FashionContestType::Premium;
    if (premium && FashionContestModule::CurrentGems() < kPremiumCost) {
        MapFashionContestEnterCheck::CreatePremium([] { GameStorePopup::Create(StoreOpenType::Diamonds); });
        return;
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    // The energy view decides when there is one; otherwise the bridge's count must be above 0, and
    // no bridge means no energy. The result is ignored for premium contests.
    const bool energyLeft = m_EnergyView ? m_EnergyView->ConsumeEnable() : (bridge && bridge->CurrEnergyCount() > 0);
    if (!premium && !energyLeft) {
        MapFashionContestEnterCheck::CreateNormal();
        return;
    }
    if (bridge != nullptr) {
        // Stored before the scene change, so the choice is already in the cache when the
        // preparation scene loads.
        bridge->ContestCache().selectContestData = contest;
    }
    onWillClose.Invoke(this);
    handleBackEvent = false;
    CloseWithoutAnimation();
    studio::MirraMainController::EnterScene(studio::MirraSceneID::ContestPreparation);
    game::GameDDNAUIInteraction::CreateClick("fashioncontet_menu_item", "contest_start")
        .Add("UILocation", POPUPKEY)
        .Add("multiplayerName", contest.name)
        .Add("multiplayerContestID", contest.id)
        .Send();
    game::GameDDNAMulitiplayer::SendMissionEvent("missionStarted", contest.id, contest.name);
}

MapFashioncontestEnterPopup* MapFashioncontestEnterPopup::Create() {
    return ComPopupManager::ShowPopupOf<MapFashioncontestEnterPopup>(kTemplate, PrePopHideType::NotHide,
                                                                     "MapFashioncontestEnterPopup.Create");
}

// Takes its own copy of the contest, independent of the row it came from. Exactly one of the two
// roots ends up active. Until this has run the popup holds no contest, and the start button merely
// closes it.
void MapFashioncontestEnterPopup::Init(const online::FashionContestItemData& contest,
                                       std::function<void(const online::FashionContestItemData&)> enterAction) {
    m_ItemData = contest;
    EnterAction = std::move(enterAction);
    const bool premium = contest.ContestType() == online::FashionContestType::Premium;
    m_DDNAPopupName = premium ? "fashioncontest_enter_premium" : "fashioncontest_enter_normal";
    if (m_TextContent) {
        m_TextContent->set_text(premium ? kPremiumText : kNormalText);
    }
    if (m_NormalRoot) {
        m_NormalRoot->SetActive(!premium);
    }
    if (m_PremiumRoot) {
        m_PremiumRoot->SetActive(premium);
    }
}

void MapFashioncontestEnterPopup::Start() {
    ComPopupBase::Start();
    if (engine::Button* start = m_ButtonStart.get()) {
        engine::Ref<MapFashioncontestEnterPopup> self(this);
        start->onClick().AddListener([self] {
            if (MapFashioncontestEnterPopup* popup = self.get()) {
                popup->OnClickStart();
            }
        });
    }
}

void MapFashioncontestEnterPopup::OnClickStart() {
    // A second tap on a closed popup is dropped, so one confirmation cannot enter the contest
    // twice.
    if (isClosed()) {
        return;
    }
    // Taken out first: the close may destroy the popup.
    auto action = EnterAction;
    auto contest = m_ItemData;
    // Closing comes before the action because the action may open another popup, such as the
    // not-enough message, or leave the scene.
    ClosePopup();
    if (action && contest) {
        action(*contest);
    }
}

// EnterContest passes no action here, so the button simply closes the message.
ComPopupBase* MapFashionContestEnterCheck::CreateNormal(std::function<void()> action) {
    return Show("MPMessagePopup_FashionContestEnergy", "Not Enough Blue Energy",
                "You don't have enough blue energy to participate in this fashion contest. Please vote fashion "
                "contest submissions to get more!",
                "fashioncontest_blueenergy_notenough", std::move(action));
}

// EnterContest passes an action that opens the store at its diamond section once the message is
// closed.
ComPopupBase* MapFashionContestEnterCheck::CreatePremium(std::function<void()> action) {
    return Show("MPMessagePopup_FashionContestDiamond", "Not Enough Diamond",
                "You don't have enough diamond to participate in this fashion contest. Please get more!",
                "fashioncontest_diamond_notenough", std::move(action));
}

// Opens a standard message popup and attaches this component to it, reusing one the template
// already carries so that the button is not wired twice. The action is stored on the component and
// runs from OnClick. Returns null if the message could not be opened, and the action is then
// dropped.
ComPopupBase* MapFashionContestEnterCheck::Show(const char* templateName, const char* title, const char* message,
                                                const char* analyticsName, std::function<void()> action) {
    ComPopupBase* popup = online::GameMPPopupUtil::ShowMessagePopup({title, message, "Ok"}, {}, templateName);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->m_DDNAPopupName = analyticsName;
    auto* check = popup->GetComponent<MapFashionContestEnterCheck>();
    if (check == nullptr) {
        check = popup->gameObject()->AddComponent<MapFashionContestEnterCheck>();
    }
    check->OnClickAction = std::move(action);
    return popup;
}

void MapFashionContestEnterCheck::Start() {
    m_Popup = engine::Ref<ComPopupBase>(GetComponent<ComPopupBase>());
    ComPopupBase* popup = m_Popup.get();
    // The button is looked up by name under the scaled body, or under this object when the popup
    // has none. If no child called "Button" carries the expected component, nothing is wired and
    // OnClickAction does not run.
    engine::Transform* body = popup != nullptr && popup->scaleCanvas ? popup->scaleCanvas->transform() : transform();
    engine::Transform* found = body != nullptr ? body->Find("Button") : nullptr;
    auto* button = found != nullptr ? found->gameObject()->GetComponent<studio::MirraUINormalButton>() : nullptr;
    if (button != nullptr) {
        m_Button = engine::Ref<studio::MirraUINormalButton>(button);
        engine::Ref<MapFashionContestEnterCheck> self(this);
        button->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (MapFashionContestEnterCheck* check = self.get()) {
                check->OnClick();
            }
        });
    }
}

void MapFashionContestEnterCheck::OnClick() {
    // The action is moved to a local and the member cleared before closing: the close may destroy
    // this component, and a second click then finds nothing to run.
    auto action = OnClickAction;
    OnClickAction = {};
    // Falls back to a lookup on this object when m_Popup is not set.
    if (ComPopupBase* popup = m_Popup ? m_Popup.get() : GetComponent<ComPopupBase>()) {
        if (!popup->isClosed()) {
            popup->CloseWithoutAnimation();
        }
    }
    if (action) {
        action();
    }
}

} // namespace game

HF_TEMPLATE(game::MapFashionContestPopup::kTemplate, [] {
    auto* root = engine::GameObject::Create("MapFashionContestPopup");
    auto* popup = root->AddComponent<game::MapFashionContestPopup>();
    // AddFrame has to come first, because the body that the parts below hang from is the
    // scaleCanvas read right after it.
    game::PopupTemplates::AddFrame(*popup, "txt_fashioncontest_title");
    engine::Transform* body = popup->scaleCanvas->transform();
    // Builds one tab and hands back two things: the scroll view through the reference parameter
    // and the content transform as the result. Rows are parented to that content, and its grid is
    // what FitRoots looks for when it sets the height.
    auto tab = [body](const char* name, engine::Ref<engine::ScrollRect>& scroll) {
        auto* view = engine::GameObject::Create(name, body);
        view->AddComponent<engine::RectTransform>();
        scroll = engine::Ref<engine::ScrollRect>(view->AddComponent<engine::ScrollRect>());
        auto* content = engine::GameObject::Create("Content", view->transform());
        auto* rect = content->AddComponent<engine::RectTransform>();
        content->AddComponent<engine::GridLayoutGroup>();
        scroll->set_content(rect);
        return engine::Ref<engine::Transform>(rect);
    };
    popup->m_ContestRoot = tab("ContestScroll", popup->m_ContestScrollRect);
    popup->m_PlayedRoot = tab("PlayedScroll", popup->m_PlayedScrollRect);
    // The two tabs side by side below the title, where a tap presses them.
    auto tabButton = [body](const char* name, float x) {
        auto* button = engine::GameObject::Create(name, body)->AddComponent<game::GameSelectButton>();
        button->set_requiresContext(false);
        game::SceneUiCanvas::Place(button->gameObject(), {300.0f, 100.0f}, {0.5f, 0.5f}, {x, 400.0f});
        // The selected look hides the tab's own picture: it is a picture over the whole tab, so a
        // selected tab still takes the touch instead of the background behind it.
        auto* selected = engine::GameObject::Create("Select", button->transform());
        game::SceneUiCanvas::Place(selected, {300.0f, 100.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
        button->m_SelectGo = engine::Ref<engine::GameObject>(selected);
        return engine::Ref<game::GameSelectButton>(button);
    };
    popup->m_ButtonOpen = tabButton("ButtonOpen", -200.0f);
    popup->m_ButtonPlayed = tabButton("ButtonPlayed", 200.0f);
    // State objects start inactive and are turned on by the fetch and countdown code, so a new
    // popup shows no tip before its first answer.
    auto hidden = [body](const char* name) {
        auto* object = engine::GameObject::Create(name, body);
        object->SetActive(false);
        return engine::Ref<engine::GameObject>(object);
    };
    popup->m_LoadingTarget = hidden("Loading");
    popup->m_EmptyTip = hidden("EmptyTip");
    popup->m_EmptyTipPlayed = hidden("EmptyTipPlayed");
    popup->m_NextTimeRoot = hidden("NextTime");
    // The label is a child of the countdown root, so switching that root shows and hides it too.
    popup->m_TextNextTime =
        engine::GameObject::Create("Text", popup->m_NextTimeRoot->transform())->AddComponent<engine::Text>();
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE(game::MapFashioncontestEnterPopup::kTemplate, [] {
    auto* root = engine::GameObject::Create(game::MapFashioncontestEnterPopup::kTemplate);
    auto* popup = root->AddComponent<game::MapFashioncontestEnterPopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->m_TextTitle = engine::GameObject::Create("Title", body)->AddComponent<engine::Text>();
    popup->m_TextContent = engine::GameObject::Create("Content", body)->AddComponent<engine::Text>();
    // Both price roots start active; Init then leaves on the one that matches the contest type.
    popup->m_NormalRoot = engine::GameObject::Create("NormalRoot", body);
    popup->m_PremiumRoot = engine::GameObject::Create("PremiumRoot", body);
    // The start button below the entry's price, a picture a tap presses.
    auto* start = engine::GameObject::Create("ButtonStart", body);
    game::SceneUiCanvas::Place(start, {400.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, -400.0f});
    popup->m_ButtonStart = start->AddComponent<engine::Button>();
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
