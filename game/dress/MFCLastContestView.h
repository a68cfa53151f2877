#pragma once
// MFCLastContestView: the contest list's panel of the last finished contest: its name, its winner
// (name, level, outfit photo), the results button and the vote button. To answer the vote button at
// once it keeps a prefetched pair of works in the contest cache, asks again every 5 s until one
// comes and drops it once its contest ended. A component of the list popup; the pair outlives it.

#include "online/contest/game/MPContestCompleteData.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace online {
class ProgressBar;
}

namespace game {

class FCRoleView;

class MFCLastContestView : public engine::MonoBehaviour {
    HF_COMPONENT(MFCLastContestView, "game::MFCLastContestView")
public:
    MFCLastContestView() = default;
    MFCLastContestView(const MFCLastContestView&) = default;

    engine::Ref<engine::GameObject> m_WinRoleRoot;
    engine::Ref<FCRoleView> m_RoleView;
    engine::Ref<engine::Text> m_TextRoleLevel;
    engine::Ref<engine::Text> m_TextRoleName;
    engine::Ref<engine::Text> m_TextContestName;
    engine::Ref<engine::GameObject> m_ButtonResult;
    engine::Ref<engine::GameObject> m_ButtonResult_Gray;
    engine::Ref<engine::GameObject> m_ResultTip;
    engine::Ref<engine::GameObject> m_ButtonVote;
    engine::Ref<engine::GameObject> m_ButtonVoteGray;
    engine::Ref<online::ProgressBar> m_VoteProgressBar;
    float m_VoteButtonRefreshInterval = 5.0f;
    std::function<void()> OnResultAciton;
    std::function<void(std::shared_ptr<online::VotingWorkPairResponse>)> OnVoteAction;

    const std::optional<online::FashionContestItemData>& ContestData() const;
    void OnContestTimeout();
    void OnReshow();
    void CleanVoting() { _isCleaned = true; }
    // The vote button: OnVoteAction with the prefetched pair when both are there.
    void ClickVote();
    void ClickResult();

    void Start() override;
    void OnDestroy() override;

private:
    void InitUI();
    void UpdateResultTipActive();
    void RequestLastData();
    void RefreshVoting();
    engine::Routine IERequestLastData();
    engine::Routine IERefreshVoting();
    engine::Routine VoteCheck();
    void ShowVoteButton(bool shown);
    void SetWinner();

    std::optional<online::MPContestCompleteData> m_Data;
    std::shared_ptr<online::VotingWorkPairResponse> _preWorkPairResponse;
    bool _isCleaned = false;
    bool m_InRequestVoteData = false;
    int m_LastRequest = 0;
};

} // namespace game
