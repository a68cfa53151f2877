// The contest list's last-contest panel: the winner's name (markup of theirs shown as text), the
// results button once finished contests are known, and the prefetched vote pair, requested again
// until one comes and dropped once its contest ended.
#include "game/dress/FCRoleView.h"
#include "game/dress/MFCLastContestView.h"
#include "game/dress/tests/FCContestSupport.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/game/MPProfileBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fctest {
namespace {

// Plays the server's part for the last contest: the request is answered at once with whatever
// `last` holds at that moment. A test that wants a finished contest has to fill `last` before the
// first frames are stepped.
class LastContestScriptedBridge : public online::MPContestBridge {
public:
    // Stays null unless a test fills it, and null is then handed over as the answer: the case of
    // no finished contest.
    std::shared_ptr<online::MPContestCompleteData> last;

protected:
    async::Task<std::shared_ptr<online::MPContestCompleteData>> RequestLastContestFromServer() override {
        return async::Task<std::shared_ptr<online::MPContestCompleteData>>::FromResult(last);
    }
};

class LastContestScriptedProfiles : public online::MPProfileBridge {
public:
    // Each id gets the same name with markup in it, so a test that shows a winner also tests the
    // escaping. Only the level depends on the id: 12 for "winner-1", 0 for others.
    async::Task<std::shared_ptr<online::GameProfileMainData>> RequestProfileMainData(std::string userId) override {
        auto profile = std::make_shared<online::GameProfileMainData>();
        profile->roleName = "<color=red>Eve</color>";
        profile->roleLevel = userId == "winner-1" ? 12 : 0;
        return async::Task<std::shared_ptr<online::GameProfileMainData>>::FromResult(profile);
    }
};

class FCLastContestViewTest : public FCContestWorldTest {
protected:
    // The bridges and the pair source are in place before a test makes its view, so the view's
    // first requests already meet the scripted answers.
    void SetUp() override {
        FCContestWorldTest::SetUp();
        contests_ = std::make_shared<LastContestScriptedBridge>();
        online::BaaSMPBridge::Instance()->set_ContestBridge(contests_);
        online::BaaSMPBridge::Instance()->set_ProfileBridge(std::make_shared<LastContestScriptedProfiles>());
        // The first call answers with a failure and no pair; from the second call on, a pair with
        // a running contest comes back. Each call builds a new response, which lets a test tell a
        // replaced pair from the old one by its pointer.
        online::BaaSMPBridge::Instance()->set_WorkPairSource([this] {
            ++pairRequests_;
            auto answer = std::make_shared<online::VotingWorkPairResponse>();
            answer->Result = online::VotingWorkPairRequestResult::RequestDataFailed;
            if (pairRequests_ >= 2) {
                auto pair = std::make_shared<online::VotingWorkPair>();
                pair->contest = Contest("voting", true);
                answer->Result = online::VotingWorkPairRequestResult::Success;
                answer->WorkPair = pair;
            }
            return async::Task<std::shared_ptr<online::VotingWorkPairResponse>>::FromResult(answer);
        });
    }
    void TearDown() override {
        // The source captures this fixture, while the bridge is reached through a shared instance,
        // so the source is emptied before the fixture goes.
        online::BaaSMPBridge::Instance()->set_WorkPairSource({});
        FCContestWorldTest::TearDown();
    }
    // The end date alone decides whether the contest runs: one far ahead or one long past, so the
    // result doesn't hang on the day the test runs. The name carries a tag for the markup check.
    static online::FashionContestItemData Contest(std::string id, bool active) {
        online::FashionContestItemData item;
        item.id = std::move(id);
        item.name = "Spring <b>gala</b>";
        item.end_date = active ? "2099-01-01T00:00:00Z" : "2001-01-01T00:00:00Z";
        return item;
    }
    // Builds the panel by hand in place of a prefab. The fields are filled right after the
    // component is added and before frames are stepped, so the view finds its parts when it starts
    // to update.
    game::MFCLastContestView& MakeView() {
        auto* root = engine::GameObject::Create("LastContest");
        auto* view = root->AddComponent<game::MFCLastContestView>();
        auto child = [root](const char* name) {
            return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, root->transform()));
        };
        view->m_WinRoleRoot = child("WinRole");
        view->m_ButtonResult = child("Result");
        view->m_ButtonResult_Gray = child("ResultGray");
        view->m_ResultTip = child("ResultTip");
        view->m_ButtonVote = child("Vote");
        view->m_ButtonVoteGray = child("VoteGray");
        view->m_TextRoleName = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
        view->m_TextContestName = engine::GameObject::Create("Contest", root->transform())->AddComponent<engine::Text>();
        // Five seconds between pair requests; the vote test's steps of 5.5 and 1.5 seconds are
        // chosen around this value.
        view->m_VoteButtonRefreshInterval = 5.0f;
        view_ = view;
        return *view;
    }

    std::shared_ptr<LastContestScriptedBridge> contests_;
    engine::Ref<game::MFCLastContestView> view_;
    int pairRequests_ = 0;
};

TEST_F(FCLastContestViewTest, NoFinishedContestLeavesTheDisabledLooks) {
    game::MFCLastContestView& view = MakeView();
    StepFrames(10);
    EXPECT_FALSE(view.m_WinRoleRoot->activeSelf());
    EXPECT_FALSE(view.m_ButtonResult->activeSelf());
    EXPECT_TRUE(view.m_ButtonResult_Gray->activeSelf());
    EXPECT_FALSE(view.m_ResultTip->activeSelf());
    EXPECT_FALSE(view.ContestData().has_value());
}

TEST_F(FCLastContestViewTest, TheWinnersNameIsShownAsTextNeverAsMarkup) {
    contests_->last = std::make_shared<online::MPContestCompleteData>();
    contests_->last->last_contest = Contest("last", false);
    contests_->last->winner.emplace();
    contests_->last->winner->user_id = "winner-1";
    game::MFCLastContestView& view = MakeView();
    StepFrames(10);
    EXPECT_TRUE(view.m_WinRoleRoot->activeSelf());
    const std::string name = view.m_TextRoleName->text();
    // Three checks together: the raw text is changed, no opening color tag is left, and the
    // readable part of the name is still there. An emptied label would pass the first two.
    EXPECT_NE(name, "<color=red>Eve</color>");
    EXPECT_EQ(name.find("<color"), std::string::npos) << "no tag survives";
    EXPECT_NE(name.find("Eve"), std::string::npos);
    EXPECT_EQ(view.m_TextContestName->text().find("<b>"), std::string::npos);
    ASSERT_TRUE(online::BaaSMPBridge::Instance()->ContestCache().completeData.has_value())
        << "the last contest is kept for the next visit";
}

TEST_F(FCLastContestViewTest, AContestWithoutAWinnerShowsItsNameAndClearsTheWinnersPicture) {
    contests_->last = std::make_shared<online::MPContestCompleteData>();
    contests_->last->last_contest = Contest("last", false);
    game::MFCLastContestView& view = MakeView();
    auto* roleObject = engine::GameObject::Create("Role", view.transform());
    auto* role = roleObject->AddComponent<game::FCRoleView>();
    role->m_RawImage = engine::GameObject::Create("Photo", roleObject->transform())->AddComponent<engine::RawImage>();
    // A picture is set beforehand, so the null texture at the end shows that the view cleared it
    // and not that there was none from the start.
    engine::Texture2D* earlier = engine::Texture2D::Create(4, 4);
    role->m_RawImage->set_texture(earlier);
    view.m_RoleView = engine::Ref<game::FCRoleView>(role);
    StepFrames(10);
    EXPECT_TRUE(view.m_TextContestName->gameObject()->activeSelf());
    EXPECT_NE(view.m_TextContestName->text().find("gala"), std::string::npos);
    EXPECT_FALSE(view.m_WinRoleRoot->activeSelf());
    EXPECT_EQ(role->m_RawImage->texture(), nullptr) << "no winner: no picture";
    engine::Object::Destroy(earlier);
}

TEST_F(FCLastContestViewTest, TheRewardTipShowsWhileRewardsWaitAndGoesOnReturnOnceTheyAreCollected) {
    online::MPLeaderboardCacheData& cache = online::BaaSMPBridge::Instance()->LeaderboardCache();
    cache.finishedContestList = {Contest("last", false)};
    online::MPRankRewardData reward;
    // Carries the id of the finished contest in the list above, so the waiting reward belongs to a
    // contest the view knows.
    reward.contest_id = "last";
    cache.rewardDataList = {reward};
    game::MFCLastContestView& view = MakeView();
    StepFrames(10);
    EXPECT_TRUE(view.m_ResultTip->activeSelf());
    EXPECT_TRUE(view.m_ButtonResult->activeSelf());
    cache.rewardDataList.clear();  // collected in the result popup
    // No frame is stepped after this call, so the tip has to go within OnReshow itself. The
    // finished contest stays in the cache, which is why the results button remains.
    view.OnReshow();
    EXPECT_FALSE(view.m_ResultTip->activeSelf());
    EXPECT_TRUE(view.m_ButtonResult->activeSelf()) << "the results button stays";
    EXPECT_FALSE(view.m_ButtonResult_Gray->activeSelf());
}

TEST_F(FCLastContestViewTest, AVotePairIsRequestedAgainUntilOneComesAndDroppedOnceItsContestEnded) {
    game::MFCLastContestView& view = MakeView();
    StepFrames(3);
    EXPECT_EQ(pairRequests_, 1);
    EXPECT_FALSE(view.m_ButtonVote->activeSelf()) << "a failed answer leaves the disabled look";
    // Passes the 5 second interval once, so exactly one more request is due, and it is the second
    // one that brings a pair.
    StepSeconds(5.5f);
    EXPECT_EQ(pairRequests_, 2);
    EXPECT_TRUE(view.m_ButtonVote->activeSelf());
    auto cached = online::BaaSMPBridge::Instance()->ContestCache().votePrepareData;
    ASSERT_TRUE(cached);
    std::shared_ptr<online::VotingWorkPairResponse> voted;
    view.OnVoteAction = [&voted](std::shared_ptr<online::VotingWorkPairResponse> pair) { voted = pair; };
    view.ClickVote();
    // Compares pointers: the click hands on the prefetched response itself, without asking for
    // another.
    EXPECT_EQ(voted, cached);

    // The response is shared with the cache, so changing the date here ends the contest of the
    // cached pair in place. The cast is needed to reach the contest through the response's
    // WorkPair.
    std::static_pointer_cast<online::VotingWorkPair>(cached->WorkPair)->contest->end_date = "2001-01-01T00:00:00Z";
    // The second request came about 5 seconds in, and this step ends at about 7, well before
    // another 5 second interval is over. The third request therefore comes from the ended contest
    // and not from the regular wait.
    StepSeconds(1.5f);
    EXPECT_EQ(pairRequests_, 3) << "an ended pair is replaced by a new request";
    EXPECT_NE(online::BaaSMPBridge::Instance()->ContestCache().votePrepareData, cached);
}

} // namespace
} // namespace fctest
