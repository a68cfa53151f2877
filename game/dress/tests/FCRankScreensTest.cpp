// The contest's ranking screens against a scripted leaderboard bridge: the result popup claiming
// rewards one after another until the leaderboards open (the points written are the points shown),
// a claim whose write fails or faults, and the leaderboards' rank pages paged both ways with the own
// record beyond the top 100.

#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/PlayerProfileInfoView.h"
#include "game/dress/FCOutfitListPopups.h"
#include "analytics/MirraFlurry.h"
#include "game/dress/FCAchievementPointView.h"
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FCRankEventLayer.h"
#include "game/dress/FCRankEventPage.h"
#include "game/dress/FCRankGeneralLayer.h"
#include "game/dress/FCRankResultItemView.h"
#include "game/dress/FCRankResultPopup.h"
#include "game/dress/FCRankRewardRulePopup.h"
#include "online/contest/game/MPContestBridge.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/RichTextEscape.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/MPLeaderboardBridge.h"
#include "online/contest/game/MPProfileBridge.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/PlayerProfilePopup.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fcrankscreenstest {

// SetUp signs this user in for each test, so a record with this id is the player's own. It must
// stay distinct from the "user-1" to "user-100" ids that RankLayer makes, or a line within the top
// 100 would turn into the own one as well.
constexpr const char* kOwnId = "user-own-0001";

// Replaces only the two calls that would reach a server and inherits the rest, so the claim path
// around WriteRewardToServer is the real one. The using declaration for RequestRankDataAsync is
// needed because overriding one overload hides the base's others.
class ScriptedLeaderboardBridge : public online::MPLeaderboardBridge {
public:
    using MPLeaderboardBridge::MPLeaderboardBridge;
    using MPLeaderboardBridge::RequestRankDataAsync;

    // Each request is counted, also one for a contest that has no layer, which is answered with
    // null. The answer is a completed task holding a copy, so nothing a page does to its layer can
    // change the script for a later request.
    async::Task<std::shared_ptr<online::FCRankLayerData>> RequestRankDataAsync(
        online::FashionContestItemData contest) override {
        ++rankRequests[contest.id];
        auto it = layers.find(contest.id);
        return async::Task<std::shared_ptr<online::FCRankLayerData>>::FromResult(
            it == layers.end() ? nullptr : std::make_shared<online::FCRankLayerData>(it->second));
    }

    // Keyed by the contest's id such as "c1", not by its leaderboard id "lb-c1".
    std::map<std::string, online::FCRankLayerData> layers;
    std::map<std::string, int> rankRequests;
    // Each write: (contest, points) recorded; answered by the next scripted answer, else success.
    std::vector<std::pair<std::string, std::int64_t>> writes;
    // Used up from the front, one per write. A task whose source has not been completed may be put
    // here to keep a write running for as long as the test wants.
    std::vector<async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>>> answers;

protected:
    // The write is recorded before its answer is chosen, so failed writes are listed too: two
    // failures and one success leave three entries in writes.
    async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>> WriteRewardToServer(
        const online::MPRankRewardData& reward, std::int64_t points) override {
        writes.emplace_back(reward.contest_id, points);
        if (!answers.empty()) {
            // Copied out before the erase, because a reference from front() would dangle once the
            // element is gone.
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        // Status 0 stands for success here; the failed claim further down is scripted with Status
        // 2.
        auto ok = std::make_shared<online::MPLeaderboardWriteResult>();
        ok->Status = 0;
        ok->score = points;
        return async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>>::FromResult(ok);
    }
};

// Serves the outfits entered for a contest. An entry is found under user id and work id joined by
// a slash, for example "user-1/w1", and one that is not there is answered with null at once.
class ScriptedContestBridge : public online::MPContestBridge {
public:
    async::Task<std::shared_ptr<online::FashionContestWorkData>> RequestContestWorkAsync(std::string userId,
                                                                                         std::string workId) override {
        auto it = entries.find(userId + "/" + workId);
        return async::Task<std::shared_ptr<online::FashionContestWorkData>>::FromResult(
            it == entries.end() ? nullptr : std::make_shared<online::FashionContestWorkData>(it->second));
    }
    std::map<std::string, online::FashionContestWorkData> entries;
};

// The performance takes likes before rank, the reverse of this function's parameters: Reward("c1",
// 10, 4, 40) gives {"work-c1", 40, 4}, which the popup must show as "Rank:#4" and "40 Likes".
online::MPRankRewardData Reward(const std::string& contest, std::int64_t points, int rank, int likes) {
    online::MPRankRewardData reward;
    reward.contest_id = contest;
    reward.performance = online::MPRankPerformance{"work-" + contest, likes, rank};
    // A coin item ahead of the points: the points shown and written are the points item's.
    reward.rewards = {{"coin", 999}, {"fashionContestPoint", points}};
    return reward;
}

// The name and the leaderboard id are both derived from the id, so a test can tell from a title
// "Contest c1" or a page's "lb-c1" which contest is on screen.
online::FashionContestItemData Contest(const std::string& id) {
    online::FashionContestItemData contest;
    contest.id = id;
    contest.name = "Contest " + id;
    contest.leaderboard_id = "lb-" + id;
    return contest;
}

// Puts the scripted bridges behind the process-wide BaaSMPBridge before each test, then lets the
// real popups run against them. Tests fill the cache and the scripts first, create the popup next
// and then step time, because slides, flights and closings only progress while the world is
// stepped.
class FCRankScreensTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        main_->startModuleType = "fctest::NoStartModule";
        online::FCNakamaKey::set_UserID(kOwnId);
        game::RoleData rider;
        rider.name = "Riley";
        // The own line's name is taken from this local role and not from the leaderboard: the rank
        // page test expects "Riley" although the own record carries no profile.
        binder().GetInstance<game::GameRecordStateModel>()->set_girl0(rider);
        // New bridges for each test, so that counters, recorded writes and scripted answers begin
        // empty. A test that needs another bridge sets it over this one before it creates its
        // popup.
        bridge_ = std::make_shared<ScriptedLeaderboardBridge>();
        online::BaaSMPBridge::Instance()->set_LeaderboardBridge(bridge_);
        contests_ = std::make_shared<ScriptedContestBridge>();
        online::BaaSMPBridge::Instance()->set_ContestBridge(contests_);
    }
    // Popups are closed first and time is stepped so that their closing is carried out while the
    // user id and the world are still there. Only then is the user cleared and the base fixture
    // taken down.
    void TearDown() override {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        StepSeconds(0.1f);
        online::FCNakamaKey::set_UserID("");
        FCContestWorldTest::TearDown();
    }

    // Returns a reference into the shared bridge, so assigning through it changes what the popups
    // read. The lists are to be filled before the popup is created.
    online::MPLeaderboardCacheData& cache() { return online::BaaSMPBridge::Instance()->LeaderboardCache(); }
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }
    // Steps until the popup accepts the back event, which is taken as the sign that its opening is
    // over, or until the limit of 5 is reached. The Ref notices a popup that was destroyed
    // meanwhile, and null is then returned instead of a dangling pointer; hence the ASSERT_NE
    // after each call.
    template <class T> T* Opened(T* popup) {
        engine::Ref<T> held(popup);
        StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        return held.get();
    }
    // Closes each open popup of that name and steps on so that the closing has taken effect.
    // Without the step a following IsOpen could still see the old popup.
    void CloseNamed(const std::string& name) {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (popup->popupName() == name) {
                popup->CloseWithoutAnimation();
            }
        }
        StepSeconds(0.1f);
    }
    bool IsOpen(const std::string& name) {
        for (const auto& open : OpenPopups()) {
            if (open == name) {
                return true;
            }
        }
        return false;
    }

    studio::MirraMainController* main_ = nullptr;
    std::shared_ptr<ScriptedLeaderboardBridge> bridge_;
    std::shared_ptr<ScriptedContestBridge> contests_;
};

TEST_F(FCRankScreensTest, RewardsAreClaimedOneAfterAnotherUntilTheLeaderboardsOpen) {
    // Reward() sets no contest name, so the title "Contest c1" expected below has to come from
    // this list, matched by the contest's id.
    cache().finishedContestList = {Contest("c1"), Contest("c2"), Contest("c3")};
    cache().rewardDataList = {Reward("c1", 10, 4, 40), Reward("c2", 20, 2, 60), Reward("c3", 30, 1, 90)};
    game::FCRankResultPopup* popup = Opened(game::FCRankResultPopup::Create());
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.1f);
    game::FCRankResultItemView* first = popup->m_CurrentPage.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_TextResult->text(), "X 10") << "the points item, not the first item";
    EXPECT_EQ(first->m_TextRank->text(), "Rank:#4");
    EXPECT_EQ(first->m_TextLike->text(), "40 Likes");
    EXPECT_EQ(first->m_TextTitle->text(), "Contest c1");
    // The first of three pages has nothing to its left, so only the right arrow is on.
    EXPECT_FALSE(popup->m_ButtonLeft->activeSelf());
    EXPECT_TRUE(popup->m_ButtonRight->activeSelf());

    popup->OnClickRight();
    popup->OnClickRight();  // during the slide: ignored
    StepSeconds(0.5f);
    // Two clicks moved one page: had the second one counted, the index would be 2. Starting at the
    // middle reward also makes the claims below go both to the right and back to the start.
    ASSERT_EQ(popup->PopupData()->currentIndex, 1);

    // The middle one claimed: on to the third; the third claimed: back to the first; then the end.
    const char* order[] = {"c2", "c3", "c1"};
    for (const char* contest : order) {
        SCOPED_TRACE(contest);
        // Read anew in each round, since a claim moves the popup on to another page; the view of
        // the round before belongs to a reward already claimed.
        game::FCRankResultItemView* view = popup->m_CurrentPage.get();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->RewardData().has_value());
        EXPECT_EQ(view->RewardData()->contest_id, contest);
        view->OnClickClaim();
        // Long enough for the write, the flight of the points and the slide to the next reward. A
        // shorter step would find the claimed page still current in the next round.
        StepSeconds(1.5f);
    }
    // The order is that of the claims, not of the cache, and the amounts are 20, 30 and 10 rather
    // than the coin item's 999.
    const std::vector<std::pair<std::string, std::int64_t>> written = {{"c2", 20}, {"c3", 30}, {"c1", 10}};
    EXPECT_EQ(bridge_->writes, written);
    EXPECT_TRUE(cache().rewardDataList.empty()) << "claimed rewards leave the cache";
    // The last claim leaves nothing to show, and this extra second lets the result popup close and
    // the leaderboards open in its place.
    StepSeconds(1.0f);
    EXPECT_FALSE(IsOpen(game::FCRankResultPopup::kTemplatePath));
    EXPECT_TRUE(IsOpen(game::FCLeaderboardsPopup::kTemplatePath));
    EXPECT_TRUE(main_->TouchEnable());
}

TEST_F(FCRankScreensTest, PagingOnWhileTheClaimedPointsFlyMarksTheClaimedRewardNotTheShownOne) {
    cache().finishedContestList = {Contest("c1"), Contest("c2"), Contest("c3")};
    cache().rewardDataList = {Reward("c1", 10, 4, 40), Reward("c2", 20, 2, 60), Reward("c3", 30, 1, 90)};
    game::FCRankResultPopup* popup = Opened(game::FCRankResultPopup::Create());
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.1f);
    game::FCRankResultItemView* first = popup->m_CurrentPage.get();
    ASSERT_NE(first, nullptr);
    first->OnClickClaim();
    // Two frames let the claim be answered, which the bridge does at once, but do not finish the
    // flight of the points. The click to the right therefore falls between the successful write
    // and the marking of the reward.
    StepFrames(2);
    popup->OnClickRight();
    StepSeconds(1.5f);
    const game::FCRankResultPopupData* data = popup->PopupData();
    ASSERT_NE(data, nullptr);
    // Looks the reward up by contest id instead of by position, because the shown index has moved
    // from c1 to c2 by now. A contest that is not in the list counts as not collected.
    auto collected = [data](const char* contest) {
        for (const auto& item : data->m_ResutlDataList) {
            if (item.RewardData.contest_id == contest) {
                return item.collected;
            }
        }
        return false;
    };
    EXPECT_TRUE(collected("c1"));
    EXPECT_FALSE(collected("c2")) << "the reward shown while the points flew is still to claim";
    EXPECT_FALSE(collected("c3"));
    EXPECT_EQ(bridge_->writes, (std::vector<std::pair<std::string, std::int64_t>>{{"c1", 10}}));
    // Only the 10 points of c1 were added. The 20 of c2, the reward on screen when the flight
    // ended, must not be in the counter.
    EXPECT_EQ(popup->mAchievementPointPointView->m_TextCount->text(), "10") << "the points flew into the counter";
}

TEST_F(FCRankScreensTest, AFailedOrFaultedClaimGivesTouchBackAndLeavesTheRewardClaimable) {
    cache().finishedContestList = {Contest("c1")};
    cache().rewardDataList = {Reward("c1", 10, 4, 40)};
    // Holds the first write open until the test faults it, which gives time to look at the state
    // in between.
    async::TaskCompletionSource<std::shared_ptr<online::MPLeaderboardWriteResult>> pending;
    auto failed = std::make_shared<online::MPLeaderboardWriteResult>();
    failed->Status = 2;
    // Three claims meet three outcomes: the first waits and then faults, the second gets Status 2,
    // and the third finds the list empty and so falls back to the bridge's success answer.
    bridge_->answers = {
        pending.Task(),
        async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>>::FromResult(failed),
    };
    game::FCRankResultPopup* popup = Opened(game::FCRankResultPopup::Create());
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.1f);
    game::FCRankResultItemView* view = popup->m_CurrentPage.get();
    ASSERT_NE(view, nullptr);

    view->OnClickClaim();
    view->OnClickClaim();  // while the write runs: nothing
    StepSeconds(0.2f);
    // The second click came while the first write was open and must not have reached the bridge,
    // or the reward would be written twice.
    EXPECT_EQ(bridge_->writes.size(), 1u);
    EXPECT_FALSE(main_->TouchEnable()) << "touch is off while the write runs";

    pending.TrySetException(std::make_exception_ptr(std::runtime_error("socket closed")));
    StepSeconds(0.5f);
    EXPECT_TRUE(main_->TouchEnable()) << "a faulted write does not freeze the game";
    // Both flags have to be down again for a retry: a view still collecting would ignore the next
    // click, and a claimed one would have nothing left to claim.
    EXPECT_FALSE(view->InCollect());
    EXPECT_FALSE(view->Claimed());
    EXPECT_TRUE(IsOpen("Popup_InternetFailed"));
    EXPECT_EQ(cache().rewardDataList.size(), 1u);
    // Closed before the next attempt, so that the next check for this popup can only be met by a
    // new one.
    CloseNamed("Popup_InternetFailed");

    view->OnClickClaim();  // answered with a failure code
    StepSeconds(0.5f);
    EXPECT_TRUE(main_->TouchEnable());
    EXPECT_FALSE(view->Claimed());
    EXPECT_EQ(cache().rewardDataList.size(), 1u);
    EXPECT_TRUE(IsOpen("Popup_InternetFailed"));
    CloseNamed("Popup_InternetFailed");

    view->OnClickClaim();  // succeeds
    StepSeconds(1.5f);
    EXPECT_EQ(bridge_->writes.size(), 3u);
    EXPECT_TRUE(cache().rewardDataList.empty());
    // c1 was the only reward, so claiming it at last leads straight on to the leaderboards, as
    // after the last claim of a longer list.
    EXPECT_TRUE(IsOpen(game::FCLeaderboardsPopup::kTemplatePath));
}

// Builds a board of 100 records in rank order, so rank n stands at index n - 1. With ownBeyondTop
// the own record at rank 250 is appended, which makes 101 lines with the own one last.
online::FCRankLayerData RankLayer(const std::string& contest, bool ownBeyondTop) {
    online::FCRankLayerData layer;
    layer.id = "lb-" + contest;
    layer.name = "Contest " + contest;
    layer.contestData = Contest(contest);
    for (int rank = 1; rank <= 100; ++rank) {
        online::FCRankLayerItemData item;
        item.rankData = online::FCLeaderboardRecord{"user-" + std::to_string(rank), rank, 1000 - rank, ""};
        item.rankMetadata = online::FCRankMetadata{"w" + std::to_string(rank), "https://img/" + std::to_string(rank),
                                                   "", "", 3};
        // Only rank 2 has a short profile, and its name carries colour markup that must come out
        // as plain text. The other ranks have none, so rank 3 shows the stand-by name "Thunder
        // Buddy".
        if (rank == 2) {
            online::MPPlayerProfileData shortProfile;
            shortProfile.mainData = online::GameProfileMainData{};
            shortProfile.mainData->roleName = "<color=#FF0000>Rosa</color>";
            item.profileRankData = shortProfile;
        }
        layer.rankDataList.push_back(item);
    }
    if (ownBeyondTop) {
        online::FCRankLayerItemData own;
        own.rankData = online::FCLeaderboardRecord{kOwnId, 250, 7, ""};
        layer.rankDataList.push_back(own);
    }
    return layer;
}

TEST_F(FCRankScreensTest, RankPagesSlideBothWaysAndShowTheOwnRecordBeyondTheTop100) {
    cache().finishedContestList = {Contest("c1"), Contest("c2"), Contest("c3")};
    // Two rules, one for rank 1 and one from rank 2 on, so the rules popup has to show two rows.
    cache().finishedContestList[0].reward_rules =
        R"({"rules":[{"from":1,"to":1,"rewards":[{"type":"fashionContestPoint","amount":100}]},)"
        R"({"from":2,"to":-1,"rewards":[{"type":"fashionContestPoint","amount":5}]}]})";
    // Entered for rank 1 alone. The page selects rank 1 when it has loaded and asks for "user-1"
    // with the work id "w1" from that line's metadata, so this one entry is enough to make the
    // outfit ready.
    online::FashionContestWorkData entry;
    entry.work_id = "w1";
    entry.roleData = R"({"girl":{"dress":["top_x"]}})";
    contests_->entries["user-1/w1"] = entry;
    bridge_->layers = {{"c1", RankLayer("c1", false)}, {"c2", RankLayer("c2", true)}, {"c3", RankLayer("c3", false)}};
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    game::FCRankEventLayer* layer = popup->m_EventLayer.get();
    ASSERT_NE(layer, nullptr);
    StepSeconds(0.1f);
    ASSERT_NE(layer->m_CurrentPage.get(), nullptr);
    EXPECT_EQ(layer->m_CurrentPage->leaderboard_id(), "lb-c1");
    EXPECT_TRUE(layer->m_CurrentPage->Loaded());
    EXPECT_EQ(layer->m_CurrentPage->RoleUrl(), "https://img/1") << "rank 1 is shown first";
    EXPECT_FALSE(layer->m_ButtonLeft->activeSelf());
    EXPECT_TRUE(layer->m_ButtonRight->activeSelf());
    EXPECT_TRUE(layer->m_CurrentPage->OutfitReady()) << "the selected entry was fetched";
    EXPECT_FALSE(layer->m_CurrentPage->ProfileReady()) << "no short profile, no profile request";

    layer->m_CurrentPage->OnClickRewards();
    game::FCRankRewardRulePopup* rules = nullptr;
    // The popup is looked up among the open ones by its template path, then fetched as a component
    // to reach its item root.
    for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
        if (open->popupName() == game::FCRankRewardRulePopup::kTemplatePath) {
            rules = open->GetComponent<game::FCRankRewardRulePopup>();
        }
    }
    ASSERT_NE(rules, nullptr);
    int shown = 0;
    // Only active children count as rows; the root may also hold children that are switched off.
    for (int i = 0; i < rules->m_ItemRoot->transform()->childCount(); ++i) {
        shown += rules->m_ItemRoot->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
    StepSeconds(0.5f);
    for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
        if (open->popupName() == game::FCRankRewardRulePopup::kTemplatePath) {
            open->CloseWithoutAnimation();
        }
    }
    StepSeconds(0.1f);

    layer->OnClickRight();
    layer->OnClickRight();  // during the slide: ignored
    // Checked without stepping: the index moves as soon as the slide starts, and the ignored
    // second click has not taken it on to 2.
    EXPECT_EQ(layer->ShowIndex(), 1);
    StepSeconds(0.5f);
    game::FCRankEventPage* second = layer->m_CurrentPage.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->leaderboard_id(), "lb-c2");
    ASSERT_TRUE(second->Loaded());
    const auto lines = second->Lines();
    // 100 ranked lines and the own record behind them.
    ASSERT_EQ(lines.size(), 101u);
    game::FCRankEventItemView* own = lines.back();
    EXPECT_EQ(own->RankIndex(), 250);
    EXPECT_EQ(own->m_TextRank->text(), "# 250");
    EXPECT_TRUE(own->m_TextRank->gameObject()->activeSelf());
    EXPECT_EQ(own->m_TextRoleName->text(), "Riley<color=#BAA73C> | You!</color>");
    EXPECT_EQ(lines[1]->m_TextRoleName->text(), game::RichTextEscape::Escape("<color=#FF0000>Rosa</color>"))
        << "another player's name cannot bring its own markup";
    EXPECT_EQ(lines[2]->m_TextRoleName->text(), "Thunder Buddy");
    EXPECT_FALSE(lines[0]->m_TextRank->gameObject()->activeSelf()) << "rank 1 shows its badge";

    second->OnItemClick(own);
    // The selection is kept as a rank, not as a position in the list: the own line is at index 100
    // but is selected as 250.
    EXPECT_EQ(second->SelectIndex(), 250);

    layer->OnClickRight();
    StepSeconds(0.5f);
    EXPECT_EQ(layer->m_CurrentPage->leaderboard_id(), "lb-c3");
    EXPECT_TRUE(layer->m_ButtonLeft->activeSelf());
    EXPECT_FALSE(layer->m_ButtonRight->activeSelf());

    layer->OnClickLeft();
    StepSeconds(0.5f);
    ASSERT_NE(layer->m_CurrentPage.get(), nullptr);
    EXPECT_EQ(layer->m_CurrentPage->leaderboard_id(), "lb-c2");
    EXPECT_TRUE(layer->m_CurrentPage->Loaded());
    layer->OnClickLeft();
    StepSeconds(0.5f);
    EXPECT_EQ(layer->m_CurrentPage->leaderboard_id(), "lb-c1");
    EXPECT_FALSE(layer->m_ButtonLeft->activeSelf());
    // c2 was shown on the way right and again on the way left, and c1 at the start and at the end.
    // Both were loaded again from what was already held, so the count stays at one.
    EXPECT_EQ(bridge_->rankRequests["c2"], 1) << "a rank layer is fetched once per contest";
    EXPECT_EQ(bridge_->rankRequests["c1"], 1);
}

} // namespace fcrankscreenstest

namespace fcrankscreenstest {

// Adds the general boards, which are requested by config instead of by contest. Each board is
// built when it is asked for but held back until the test calls Answer or Fail, so the test
// decides the order of arrival.
class GeneralBoardsBridge : public ScriptedLeaderboardBridge {
public:
    using ScriptedLeaderboardBridge::RequestRankDataAsync;
    async::Task<std::shared_ptr<online::FCRankLayerData>> RequestRankDataAsync(
        online::FCGeneralRankConfigData config) override {
        ++generalRequests;
        online::FCRankLayerData layer;
        layer.id = config.id;
        layer.name = config.name;
        layer.index = config.index;
        for (int rank = 1; rank <= 5; ++rank) {
            online::FCRankLayerItemData item;
            // A player's id is the board's id and the rank, for example "top_closet2". Ids
            // therefore differ between boards, and a photo or a profile request shows which line
            // it came from.
            item.rankData = online::FCLeaderboardRecord{config.id + std::to_string(rank), rank, 50 - rank, ""};
            // The achievements players get no short profile and so no work photo, which leaves
            // their group without places.
            if (config.id != "top_achievements") {
                online::MPPlayerProfileData shortProfile;
                shortProfile.workData = online::GameProfileWorkData{};
                shortProfile.workData->workUrl = "https://img/" + config.id + std::to_string(rank);
                item.profileRankData = shortProfile;
            }
            layer.rankDataList.push_back(item);
        }
        // Answers arrive closet first, likes last.
        auto source = std::make_shared<async::TaskCompletionSource<std::shared_ptr<online::FCRankLayerData>>>();
        // A later request for the same board replaces the entry, so Answer and Fail complete the
        // latest request.
        pending[config.id] = {source, std::make_shared<online::FCRankLayerData>(layer)};
        return source->Task();
    }
    // The board must have been requested before. For an unknown id the map would make an entry
    // with a null source, and completing it would crash; the same holds for Fail.
    void Answer(const std::string& id) {
        auto& [source, layer] = pending[id];
        source->TrySetResult(layer);
    }
    // The board could not be fetched.
    void Fail(const std::string& id) { pending[id].first->TrySetResult(nullptr); }
    int generalRequests = 0;
    std::map<std::string, std::pair<std::shared_ptr<async::TaskCompletionSource<std::shared_ptr<online::FCRankLayerData>>>,
                                    std::shared_ptr<online::FCRankLayerData>>>
        pending;
};

TEST_F(FCRankScreensTest, GeneralBoardsAreShownInTheirOrderAndFetchedOnce) {
    auto boards = std::make_shared<GeneralBoardsBridge>();
    online::BaaSMPBridge::Instance()->set_LeaderboardBridge(boards);
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    popup->SetGeneralLayer();
    game::FCRankGeneralLayer* general = popup->m_GeneralLayer.get();
    ASSERT_NE(general, nullptr);
    StepSeconds(0.1f);
    // Answered in the reverse of the order shown and with a step after each, so that a list built
    // by arrival would put the closet first and fail the title checks.
    for (const char* id : {"top_closet", "top_achievements", "top_likes_month"}) {
        boards->Answer(id);
        StepSeconds(0.1f);
    }
    StepSeconds(0.2f);
    const auto& groups = general->Groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].title, "Top Liked of the Month");
    EXPECT_EQ(groups[1].title, "Top Achievements");
    EXPECT_TRUE(groups[1].players.empty()) << "players without a known look get no place";
    EXPECT_EQ(groups[2].title, "Top Closet");
    EXPECT_EQ(groups[0].players.size(), 5u);
    EXPECT_EQ(general->RoleUrl(), "https://img/top_likes_month1") << "the first player is selected";
    // Group and player are counted from zero: (2, 1) is the second player of the third group,
    // "top_closet2".
    general->OnGeneralItemClick(2, 1);
    EXPECT_EQ(general->RoleUrl(), "https://img/top_closet2");
    EXPECT_EQ(general->m_RoleTitle->text(), "Top Closet");

    popup->SetEventLayer();
    popup->SetGeneralLayer();
    StepSeconds(0.2f);
    // One request for each of the three boards. The achievements board counts as held although
    // none of its players got a place, so an empty group is not asked for again.
    EXPECT_EQ(boards->generalRequests, 3) << "all held: nothing requested again";
    EXPECT_EQ(general->Layouts(), 1) << "and nothing laid out again";
}

TEST_F(FCRankScreensTest, AGeneralBoardThatFailedIsAskedAgainAloneAndTheListTakesTheHeightOfItsGroups) {
    auto boards = std::make_shared<GeneralBoardsBridge>();
    online::BaaSMPBridge::Instance()->set_LeaderboardBridge(boards);
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    game::FCRankGeneralLayer* general = popup->m_GeneralLayer.get();
    ASSERT_NE(general, nullptr);
    auto* list = dynamic_cast<engine::RectTransform*>(general->m_VerticalRoot.get());
    ASSERT_NE(list, nullptr);
    // Spacing lies only between groups: two groups take two heights and one spacing, three groups
    // take three heights and two spacings.
    auto height = [](int groups) {
        return groups * game::FCLeaderboardsPopup::kGeneralGroupHeight +
               (groups - 1) * game::FCLeaderboardsPopup::kGeneralGroupSpacing;
    };

    // The tab left while its boards are on their way: back on it, they load.
    popup->SetGeneralLayer();
    StepFrames(2);
    EXPECT_TRUE(general->m_Loading->activeSelf());
    popup->SetEventLayer();
    popup->SetGeneralLayer();
    StepFrames(2);
    boards->Answer("top_closet");
    // A failed board is a null result. Unlike the achievements board without known looks, which
    // still gets a group with no players, it gets no group at all.
    boards->Fail("top_achievements");
    boards->Answer("top_likes_month");
    StepSeconds(0.2f);
    EXPECT_FALSE(general->m_Loading->activeSelf());
    // With the middle board gone the closet moves up from index 2 to index 1, and the list must
    // not keep room for the missing one.
    ASSERT_EQ(general->Groups().size(), 2u);
    EXPECT_EQ(general->Groups()[1].title, "Top Closet");
    EXPECT_FLOAT_EQ(list->sizeDelta().y, height(2));

    // Shown again: only the missing board is asked for, and the list grows to three groups.
    const int asked = boards->generalRequests;
    popup->SetEventLayer();
    popup->SetGeneralLayer();
    StepFrames(2);
    // Compared with the count taken just before, so the check holds however many requests the
    // earlier switching of tabs has made.
    EXPECT_EQ(boards->generalRequests, asked + 1);
    boards->Answer("top_achievements");
    StepSeconds(0.2f);
    ASSERT_EQ(general->Groups().size(), 3u);
    // The board that came late takes its fixed place in the middle and is not added at the end.
    EXPECT_EQ(general->Groups()[1].title, "Top Achievements");
    EXPECT_FLOAT_EQ(list->sizeDelta().y, height(3));
}

// Full profiles answered when the test says so; a null answer is a failed request.
class PendingProfiles : public online::MPProfileBridge {
public:
    // Each call is noted in asked, repeated ones too, while pending keeps only the latest source
    // for a user. The user must have been asked for before Answer is called, since it uses that
    // source without looking whether there is one.
    async::Task<std::shared_ptr<online::MPPlayerProfileData>> RequestProfileData(std::string userId) override {
        asked.push_back(userId);
        auto source = std::make_shared<async::TaskCompletionSource<std::shared_ptr<online::MPPlayerProfileData>>>();
        pending[userId] = source;
        return source->Task();
    }
    void Answer(const std::string& userId, bool found) {
        std::shared_ptr<online::MPPlayerProfileData> profile;
        if (found) {
            profile = std::make_shared<online::MPPlayerProfileData>();
            profile->userID = userId;
            profile->workData = online::GameProfileWorkData{};
            // The "full" in the address sets this photo apart from the one in the board's short
            // profile, so RoleUrl shows which of the two is in use.
            profile->workData->workUrl = "https://img/full/" + userId;
        }
        pending[userId]->TrySetResult(profile);
    }
    std::vector<std::string> asked;
    std::map<std::string, std::shared_ptr<async::TaskCompletionSource<std::shared_ptr<online::MPPlayerProfileData>>>>
        pending;
};

TEST_F(FCRankScreensTest, AGeneralPlayersProfileIsAskedOncePerPlayerAndOnlyTheSelectedOneReadiesTheButtons) {
    auto boards = std::make_shared<GeneralBoardsBridge>();
    online::BaaSMPBridge::Instance()->set_LeaderboardBridge(boards);
    auto profiles = std::make_shared<PendingProfiles>();
    online::BaaSMPBridge::Instance()->set_ProfileBridge(profiles);
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    popup->SetGeneralLayer();
    game::FCRankGeneralLayer* general = popup->m_GeneralLayer.get();
    ASSERT_NE(general, nullptr);
    StepSeconds(0.1f);
    for (const char* id : {"top_closet", "top_achievements", "top_likes_month"}) {
        boards->Answer(id);
    }
    StepSeconds(0.3f);
    ASSERT_NE(general->Selected(), nullptr);
    // Both buttons have to have left their loading state; one alone is not enough.
    auto buttonsReady = [general] {
        return !general->m_ButtonProfile->InLoading() && !general->m_ButtonOutfit->InLoading();
    };
    EXPECT_FALSE(buttonsReady()) << "the buttons wait for the first player's profile";

    // Away and back before the answer: the player's profile is asked for once.
    general->OnGeneralItemClick(0, 1);
    general->OnGeneralItemClick(0, 0);
    StepFrames(2);
    // The first entry comes from the selection made when the boards were laid out, the second from
    // the click on (0, 1). The click back to (0, 0) adds none, because that player's request is
    // still open.
    EXPECT_EQ(profiles->asked, (std::vector<std::string>{"top_likes_month1", "top_likes_month2"}));
    profiles->Answer("top_likes_month2", true);
    StepFrames(2);
    EXPECT_FALSE(buttonsReady()) << "another player's answer readies nothing";
    profiles->Answer("top_likes_month1", true);
    StepFrames(2);
    EXPECT_TRUE(buttonsReady());
    EXPECT_EQ(general->RoleUrl(), "https://img/full/top_likes_month1") << "the full profile's photo";

    // A failed request frees the player: the next selection asks again.
    general->OnGeneralItemClick(2, 0);
    StepFrames(2);
    profiles->Answer("top_closet1", false);
    StepFrames(2);
    EXPECT_FALSE(buttonsReady());
    general->OnGeneralItemClick(0, 0);
    // Checked without stepping a frame, unlike the profiles that have to be requested first.
    EXPECT_TRUE(buttonsReady()) << "a profile already held readies the buttons at once";
    general->OnGeneralItemClick(2, 0);
    StepFrames(2);
    EXPECT_EQ(profiles->asked.back(), "top_closet1");
    // One request that failed and one made when the player was selected again.
    EXPECT_EQ(std::count(profiles->asked.begin(), profiles->asked.end(), "top_closet1"), 2);
    profiles->Answer("top_closet1", true);
    StepFrames(2);
    ASSERT_TRUE(buttonsReady());

    // Leaving the tab forgets the request on its way: back on the tab the player is asked for again.
    general->OnGeneralItemClick(0, 2);
    StepFrames(2);
    popup->SetEventLayer();
    popup->SetGeneralLayer();
    StepFrames(2);
    general->OnGeneralItemClick(0, 3);
    general->OnGeneralItemClick(0, 2);
    StepFrames(2);
    // (0, 2) is the third player, "top_likes_month3", asked for once before the tab was left and
    // once after. Without the forgetting, the request never answered would block the second one
    // and the count would stay at 1.
    EXPECT_EQ(std::count(profiles->asked.begin(), profiles->asked.end(), "top_likes_month3"), 2);
    general->OnGeneralItemClick(2, 0);
    StepFrames(2);
    // The first closet player's profile is already held, so the selection goes back there to have
    // working buttons for the clicks below.
    ASSERT_TRUE(buttonsReady());

    general->m_ButtonProfile->OnClick();
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen(game::PlayerProfilePopup::kTemplatePath));
    CloseNamed(game::PlayerProfilePopup::kTemplatePath);
    general->m_ButtonOutfit->OnClick();
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen(game::FCOutfitPreviewPopup::kTemplatePath));
}

TEST_F(FCRankScreensTest, AnotherPlayersProfileShowsTheNamesAsTextAndOpensThatPlayersOutfitLists) {
    online::FCRankLayerItemData row;
    row.rankData = online::FCLeaderboardRecord{"user-other-77", 3, 12, ""};
    online::MPPlayerProfileData profile;
    profile.userID = "user-other-77";
    profile.mainData = online::GameProfileMainData{};
    profile.mainData->roleName = "<size=90>Mara</size>";
    profile.mainData->horseName = "Comet";
    profile.mainData->roleLevel = 14;
    // The full profile is given with the row, in profileData, whereas the boards above fill the
    // short one in profileRankData.
    row.profileData = profile;
    std::vector<std::string> users;
    // Keeps the user id of each popUp event sent for the player profile. Both parameters are
    // looked up before they are read, and std::any_cast throws if a value is not held as a
    // std::string, so the type sent is checked along with the text.
    analytics::MirraFlurry::set_EventListener(
        [&users](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            auto it = p.find("multiplayerUserID");
            auto popupName = p.find("popUpName");
            if (name == "popUp" && it != p.end() && popupName != p.end() &&
                std::any_cast<std::string>(popupName->second) == "fashioncontest_player_profile") {
                users.push_back(std::any_cast<std::string>(it->second));
            }
        });
    game::PlayerProfilePopup* popup = game::PlayerProfilePopup::Create();
    ASSERT_NE(popup, nullptr);
    // Set before time is stepped, so that the shown popup and its event already carry this
    // player's id.
    popup->SetUserData(row);
    popup = Opened(popup);
    ASSERT_NE(popup, nullptr);
    analytics::MirraFlurry::set_EventListener(nullptr);
    // Exactly one event, with the id of the player shown and not the signed-in one.
    EXPECT_EQ(users, std::vector<std::string>{"user-other-77"});
    ASSERT_NE(popup->m_InfoView.get(), nullptr);
    EXPECT_EQ(popup->m_InfoView->m_TextGirlName->text(), game::RichTextEscape::Escape("<size=90>Mara</size>"));
    EXPECT_EQ(popup->m_InfoView->m_TextHorseName->text(), "Comet");
    EXPECT_EQ(popup->m_InfoView->m_TextLevel->text(), "14");

    popup->m_ButtonWardrobe->onClick().Invoke();
    StepSeconds(0.2f);
    game::FCWardrobePopup* wardrobe = nullptr;
    for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
        if (auto* found = dynamic_cast<game::FCWardrobePopup*>(open)) {
            wardrobe = found;
        }
    }
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(wardrobe->UserID(), "user-other-77") << "the wardrobe of the player shown";
}

TEST_F(FCRankScreensTest, TheOwnProfileShowsTheLargerOfTheServersAndTheLocalPoints) {
    struct Case {
        const char* owner;
        std::optional<std::int64_t> server;
        std::optional<std::int64_t> shown;
    };
    // The local record holds 55 points. For the own user 40 gives way to 55, 60 stays, and a
    // profile without points gets 55; another player's 40 is left as it is although 55 is larger.
    const Case cases[] = {{kOwnId, 40, 55}, {kOwnId, 60, 60}, {kOwnId, std::nullopt, 55}, {"someone-else-9", 40, 40}};
    online::FashioncontestNakamaData local;
    local.result_point = 55;
    class LocalRecord : public online::GameMPSupportAdapter {
    public:
        explicit LocalRecord(online::FashioncontestNakamaData* record) : _record(record) {}
        online::FashioncontestNakamaData* NakamaData() override { return _record; }

    private:
        online::FashioncontestNakamaData* _record;
    };
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    ASSERT_NE(bridge, nullptr);
    bridge->set_SupportAdapter(std::make_shared<LocalRecord>(&local));
    for (const Case& c : cases) {
        // The -1 only labels the case without server points in a failure message and never reaches
        // the profile.
        SCOPED_TRACE(std::string(c.owner) + " " + std::to_string(c.server.value_or(-1)));
        online::MPPlayerProfileData profile;
        profile.userID = c.owner;
        if (c.server) {
            profile.leaderBoardData = online::GameProfileLeaderBoardData{*c.server};
        }
        online::MPProfileBridge::CoverOwnProfileData(profile);
        // Asserted first, since reading the points of an empty optional below would be undefined.
        ASSERT_EQ(profile.leaderBoardData.has_value(), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(profile.leaderBoardData->result_point, *c.shown);
        }
    }
}

TEST_F(FCRankScreensTest, TheGeneralTabWaitsUntilTheRankPagesStoppedSliding) {
    cache().finishedContestList = {Contest("c1"), Contest("c2")};
    bridge_->layers = {{"c1", RankLayer("c1", false)}, {"c2", RankLayer("c2", false)}};
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    game::FCRankEventLayer* layer = popup->m_EventLayer.get();
    game::FCRankGeneralLayer* general = popup->m_GeneralLayer.get();
    ASSERT_TRUE(layer != nullptr && general != nullptr);
    StepSeconds(0.1f);
    // Pairs the tab button's state with the layer's visibility, because a refused switch must
    // leave both alone and not just one of them.
    auto shown = [&] {
        return std::make_pair(popup->m_ButtonGeneral->IsSelected(), general->gameObject()->activeSelf());
    };
    layer->OnClickRight();
    // Makes sure the slide is really under way; otherwise the refused tap below would prove
    // nothing.
    ASSERT_TRUE(layer->InSwitch());
    popup->SetGeneralLayer();
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "a tap during the slide changes nothing";
    EXPECT_TRUE(popup->m_ButtonEvent->IsSelected());
    // The slide's own length and a small margin, so the test still fits if that constant is
    // changed.
    StepSeconds(game::FCRankEventLayer::kSlideSeconds + 0.2f);
    popup->SetGeneralLayer();
    EXPECT_EQ(shown(), std::make_pair(true, true));
    EXPECT_FALSE(popup->m_ButtonEvent->IsSelected());
}

TEST_F(FCRankScreensTest, RankPagesScrollOnceThePopupShowedAndNotWhileItIsHidden) {
    cache().finishedContestList = {Contest("c1"), Contest("c2")};
    bridge_->layers = {{"c1", RankLayer("c1", false)}, {"c2", RankLayer("c2", false)}};
    game::FCLeaderboardsPopup* popup = Opened(game::FCLeaderboardsPopup::Create());
    ASSERT_NE(popup, nullptr);
    game::FCRankEventLayer* layer = popup->m_EventLayer.get();
    game::FCRankGeneralLayer* general = popup->m_GeneralLayer.get();
    ASSERT_TRUE(layer != nullptr && general != nullptr && general->m_ScrollRect);
    StepSeconds(0.1f);
    ASSERT_NE(layer->m_CurrentPage.get(), nullptr);
    ASSERT_NE(layer->m_CurrentPage->scrollRect(), nullptr);
    // Looks up the current page on each call, so it reads the page on screen at that moment and
    // not the one from the start of the test.
    auto scrolls = [&] {
        return std::make_pair(layer->m_CurrentPage->scrollRect()->enabled(), general->m_ScrollRect->enabled());
    };
    EXPECT_TRUE(scrolls().first) << "the page scrolls once the popup has shown";

    popup->HideUis();
    // Hiding the popup turns scrolling off in both layers, including the general one whose tab is
    // not open, and showing it again turns both back on.
    EXPECT_EQ(scrolls(), std::make_pair(false, false));
    popup->OnReShow();
    EXPECT_EQ(scrolls(), std::make_pair(true, true));

    // Scrolling is switched off before the slide, so the page that arrives can only scroll because
    // the end of the slide turned it on.
    layer->SetScrollEnable(false);
    layer->OnClickRight();
    StepSeconds(game::FCRankEventLayer::kSlideSeconds + 0.2f);
    EXPECT_EQ(layer->m_CurrentPage->leaderboard_id(), "lb-c2");
    EXPECT_TRUE(layer->m_CurrentPage->scrollRect()->enabled()) << "the page slid in scrolls";
}

} // namespace fcrankscreenstest
