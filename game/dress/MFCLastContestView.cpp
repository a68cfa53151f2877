/*
 * Fills the panel of the last contest, first from the bridge's cache and then from the service,
 * and keeps the vote button lit while a pair of works is ready. Start draws the cached data and
 * opens two independent paths. IERequestLastData fetches the contest, the winner's profile and the
 * leaderboard in turn and redraws along the way. RefreshVoting takes the cached pair or starts
 * IERefreshVoting to poll for one, and VoteCheck sends control back to it when the pair's contest
 * has ended. m_LastRequest retires older data requests, and _isCleaned ends the voting loops.
 */
#include "game/dress/MFCLastContestView.h"

#include "game/dress/FCRoleView.h"
#include "game/ui/ObjectShow.h"
#include "game/ui/RichTextEscape.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/ProgressBar.h"
#include "game/dress/MapFashionContestPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::MFCLastContestView)

namespace game {

namespace {
void MFCLastContestViewSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) {
        text->set_text(value);
    }
}
} // namespace

// The result is a reference, so the empty case needs an object that outlives the call, which the
// static gives. Otherwise the reference points into m_Data, and its content changes when a newer
// answer is stored.
const std::optional<online::FashionContestItemData>& MFCLastContestView::ContestData() const {
    static const std::optional<online::FashionContestItemData> none;
    return m_Data ? m_Data->last_contest : none;
}

void MFCLastContestView::Start() {
    MFCLastContestViewSetText(m_TextContestName, "");
    MFCLastContestViewSetText(m_TextRoleName, "");
    SetShown(m_WinRoleRoot, false);
    if (m_TextContestName) {
        m_TextContestName->gameObject()->SetActive(false);
    }
    SetShown(m_ResultTip, false);
    SetShown(m_ButtonResult, false);
    SetShown(m_ButtonResult_Gray, true);
    ShowVoteButton(false);
    // Loading shows until InitUI knows whether there is a photo; each of its branches without one
    // turns loading off again.
    if (FCRoleView* role = m_RoleView.get()) {
        role->SetLoadActive(true);
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (online::ProgressBar* bar = m_VoteProgressBar.get()) {
        bar->SetProgress(bridge ? bridge->CurrEnergyLikeCount() : 0, 10, true);
    }
    RefreshVoting();
    StartCoroutine(VoteCheck(), "MFCLastContestView.VoteCheck");
    // With no bridge m_Data stays empty, and InitUI then draws the state without a winner.
    if (bridge != nullptr) {
        m_Data = bridge->ContestCache().completeData;
    }
    InitUI();
    UpdateResultTipActive();
    RequestLastData();
}

// VoteCheck tests this flag at the head of its loop and IERefreshVoting inside its polling loop,
// so each ends at its next test, not at once.
void MFCLastContestView::OnDestroy() { _isCleaned = true; }

// The lit and the grey button are switched as a pair, so that one of the two shows at a time.
void MFCLastContestView::ShowVoteButton(bool shown) {
    SetShown(m_ButtonVote, shown);
    SetShown(m_ButtonVoteGray, !shown);
}

void MFCLastContestView::ClickVote() {
    if (OnVoteAction && _preWorkPairResponse) {
        OnVoteAction(_preWorkPairResponse);
    }
}

void MFCLastContestView::ClickResult() {
    if (OnResultAciton) {
        OnResultAciton();
    }
}

// Runs from InitUI and again once the profile has been asked for. Without a profile the labels
// keep what they showed.
void MFCLastContestView::SetWinner() {
    if (m_Data && m_Data->profileMain) {
        // Other players' names: no markup of theirs reaches the label.
        MFCLastContestViewSetText(m_TextRoleName, RichTextEscape::Escape(m_Data->profileMain->roleName));
        MFCLastContestViewSetText(m_TextRoleLevel, std::to_string(m_Data->profileMain->roleLevel));
    }
}

// Runs once for the cached data and again for each answer, so its exits set the winner root and
// the loading state anew and don't rely on what an earlier run left.
void MFCLastContestView::InitUI() {
    FCRoleView* role = m_RoleView.get();
    if (!m_Data) {
        SetShown(m_WinRoleRoot, false);
        if (role) {
            role->SetLoadActive(false);
        }
        return;
    }
    // Start switched the label's object off; it comes back only when there is a name to show.
    if (m_Data->last_contest && m_TextContestName) {
        m_TextContestName->gameObject()->SetActive(true);
        m_TextContestName->set_text(RichTextEscape::Escape(m_Data->last_contest->name));
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge && !bridge->LeaderboardCache().finishedContestList.empty()) {
        SetShown(m_ButtonResult, true);
        SetShown(m_ButtonResult_Gray, false);
    }
    // A redraw can follow one that had a winner, so the old photo is cleared along with the root.
    if (!m_Data->winner) {
        SetShown(m_WinRoleRoot, false);
        if (role) {
            role->SetLoadActive(false);
            role->ClearTexture();
        }
        return;
    }
    SetShown(m_WinRoleRoot, true);
    SetWinner();
    if (role) {
        if (m_Data->winner->metadata) {
            role->LoadRole2D(m_Data->winner->metadata->work_url);
        } else {
            role->SetLoadActive(false);
        }
    }
}

// The tip follows hasReward both ways, while the results button is only ever switched on here: an
// empty list leaves it as it was.
void MFCLastContestView::UpdateResultTipActive() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        return;
    }
    SetShown(m_ResultTip, bridge->LeaderboardCache().hasReward());
    if (!bridge->LeaderboardCache().finishedContestList.empty()) {
        SetShown(m_ButtonResult, true);
        SetShown(m_ButtonResult_Gray, false);
    }
}

void MFCLastContestView::RequestLastData() {
    // A newer request makes the running one stop at its next step.
    ++m_LastRequest;
    StartCoroutine(IERequestLastData(), "MFCLastContestView.RequestLastData");
}

engine::Routine MFCLastContestView::IERequestLastData() {
    // Copied before the first wait. If this run holds 1 and a newer call raises m_LastRequest to 2
    // meanwhile, the test after the wait finds 1 != 2 and stops before m_Data is touched.
    const int request = m_LastRequest;
    engine::WaitUntil started{[] { return MapFashionContestPopup::IsStartUpCompleted(); }};
    co_yield std::move(started);
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || request != m_LastRequest) {
        co_return;
    }
    using CompletePtr = std::shared_ptr<online::MPContestCompleteData>;
    // The callback and this coroutine share the holder, so the callback can still write to it if
    // the coroutine has gone. It stays null when no answer is delivered.
    auto answer = std::make_shared<CompletePtr>();
    {
        async::Task<CompletePtr> task = bridge->ContestBridge().GetLastContestData();
        std::function<void(CompletePtr)> end = [answer](CompletePtr data) { *answer = std::move(data); };
        engine::Routine wait = online::BaaSWaiter::WaitForTask<CompletePtr>(task, end);
        co_yield std::move(wait);
    }
    if (request != m_LastRequest) {
        co_return;
    }
    // A null answer keeps the cached m_Data, and the steps below go on with that. A real one is
    // drawn at once, before the profile is there.
    if (*answer) {
        m_Data = **answer;
        InitUI();
    }
    if (m_Data && m_Data->winner) {
        using ProfilePtr = std::shared_ptr<online::GameProfileMainData>;
        auto profile = std::make_shared<ProfilePtr>();
        async::Task<ProfilePtr> task = bridge->ProfileBridge().RequestProfileMainData(m_Data->winner->user_id);
        std::function<void(ProfilePtr)> end = [profile](ProfilePtr data) { *profile = std::move(data); };
        engine::Routine wait = online::BaaSWaiter::WaitForTask<ProfilePtr>(task, end);
        co_yield std::move(wait);
        // Other code ran during the wait, so both the request number and m_Data are tested again
        // before the profile is stored.
        if (request != m_LastRequest || !m_Data) {
            co_return;
        }
        // A failed profile request leaves the profile m_Data already had, if there was one.
        if (*profile) {
            m_Data->profileMain = **profile;
        }
        SetWinner();
    }
    if (!m_Data || !m_Data->last_contest) {
        co_return;
    }
    {
        async::Task<void> task = bridge->LeaderboardBridge().RequestLeaderBoardData(m_Data->last_contest->id);
        engine::Routine wait = online::BaaSWaiter::WaitForTask(task);
        co_yield std::move(wait);
    }
    // The leaderboard task returns no value; the tip and the button are redrawn from the bridge's
    // LeaderboardCache.
    UpdateResultTipActive();
}

void MFCLastContestView::RefreshVoting() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        return;
    }
    // A reference, so the reset below empties the cache slot itself and not a local copy.
    auto& cached = bridge->ContestCache().votePrepareData;
    if (cached) {
        if (!cached->ContestEnded()) {
            _preWorkPairResponse = cached;
            ShowVoteButton(true);
            return;
        }
        cached->ClearImages();
        cached.reset();
    }
    StartCoroutine(IERefreshVoting(), "MFCLastContestView.RefreshVoting");
}

engine::Routine MFCLastContestView::IERefreshVoting() {
    // Start, VoteCheck, OnReshow and OnContestTimeout can all lead here while a poll is running.
    // The flag keeps it to one poll, so each exit below has to lower it again.
    if (m_InRequestVoteData) {
        co_return;
    }
    m_InRequestVoteData = true;
    _preWorkPairResponse.reset();
    ShowVoteButton(false);
    using PairPtr = std::shared_ptr<online::VotingWorkPairResponse>;
    auto taken = std::make_shared<PairPtr>();
    // One call asks once. A missing bridge, a result other than Success or an ended contest leaves
    // taken null, which the loop below reads as "ask again".
    const auto request = [taken]() -> engine::Routine {
        online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
        if (bridge == nullptr) {
            return engine::Routine();
        }
        async::Task<PairPtr> task = bridge->RequestWorkPairDataAsync();
        std::function<void(PairPtr)> end = [taken](PairPtr answer) {
            if (!answer || answer->Result != online::VotingWorkPairRequestResult::Success) {
                return;
            }
            // An ended pair does not reach the cache, so its images are cleared here.
            if (answer->ContestEnded()) {
                answer->ClearImages();
                return;
            }
            *taken = std::move(answer);
        };
        return online::BaaSWaiter::WaitForTask<PairPtr>(task, end);
    };
    {
        engine::Routine first = request();
        co_yield std::move(first);
    }
    // The first request went out without delay; the interval lies only between tries. At the
    // default of 5 s the second request goes out 5 s after the first answer came back empty.
    while (!*taken) {
        co_yield engine::WaitForSeconds{m_VoteButtonRefreshInterval};
        if (_isCleaned) {
            m_InRequestVoteData = false;
            co_return;
        }
        engine::Routine again = request();
        co_yield std::move(again);
        if (_isCleaned) {
            m_InRequestVoteData = false;
            co_return;
        }
    }
    _preWorkPairResponse = *taken;
    // VoteCheck watches this slot, not _preWorkPairResponse, and a later RefreshVoting finds the
    // pair here without asking again.
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        bridge->ContestCache().votePrepareData = _preWorkPairResponse;
    }
    ShowVoteButton(true);
    m_InRequestVoteData = false;
}

engine::Routine MFCLastContestView::VoteCheck() {
    while (!_isCleaned) {
        co_yield engine::WaitForSeconds{1.0f};
        online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
        if (bridge == nullptr) {
            continue;
        }
        auto& cached = bridge->ContestCache().votePrepareData;
        // Both pointers are dropped in the same step, since _preWorkPairResponse may hold the very
        // pair whose images were just cleared. With the slot empty, RefreshVoting goes on to poll
        // for a new pair.
        if (cached && cached->ContestEnded()) {
            cached->ClearImages();
            cached.reset();
            _preWorkPairResponse.reset();
            RefreshVoting();
        }
    }
}

void MFCLastContestView::OnContestTimeout() {
    RequestLastData();
    RefreshVoting();
}

// Redraws from the caches and looks after the vote pair; the contest data itself is not requested
// again.
void MFCLastContestView::OnReshow() {
    UpdateResultTipActive();
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (online::ProgressBar* bar = m_VoteProgressBar.get()) {
        bar->SetProgress(bridge ? bridge->CurrEnergyLikeCount() : 0, 10, true);
    }
    RefreshVoting();
}

} // namespace game
