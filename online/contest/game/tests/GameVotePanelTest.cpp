// The vote panel on stepped frames: the pair handed in is shown without a request and the next one
// is fetched ahead while it is on show; a tap before the show has ended does nothing; a like shows
// both counts with the chosen one bumped, feeds the energy bar and clears the cached pair; the pair
// fetched ahead follows once the shown one is hidden (its photos destroyed). A pair request that
// fails as a task ends the loading and the fetch-ahead mark like any failed request. And the like
// bar itself.
#include "game/dress/FCOutfitPreviewPopup.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/ui/GameUINormalButton.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FashionContestWorkData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "game/dress/GameVotePanel.h"
#include "online/contest/game/ProgressBar.h"
#include "online/contest/game/tests/ContestGameSupport.h"
#include "online/save/game/SelectionPopup.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using game::VotingPairPtr;

using GameVotePanelSupport = contestgametest::ContestGameSupport;

// Drives the vote panel by hand: pair requests go into a queue instead of to a server, and time
// moves only when a test steps frames or seconds. A test opens the panel with a prepared pair,
// lets the show end, votes, and answers or fails the waiting request when it suits the case. The
// results are read from the cards, from the bridge's contest cache and from the save held by the
// support object. The bridge is a singleton, so the fixture installs its request source before
// each test and removes it afterwards.
class GameVotePanelTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Kept by the fixture as well as given to the bridge, so a test can preset the energy
        // counts and read them again after a vote.
        support_ = std::make_shared<GameVotePanelSupport>();
        Bridge().set_SupportAdapter(support_);
        Bridge().InitDataCache();
        Bridge().set_WorkPairSource([this] {
            // Copies of a completion source share one task, so completing the queued copy later
            // finishes the task returned here.
            async::TaskCompletionSource<VotingPairPtr> request;
            requests_.push_back(request);
            return request.Task();
        });
    }
    void TearDown() override {
        // The source captures this fixture while the bridge outlives it, so it is removed first. A
        // popup that closes below can then no longer queue a request here.
        Bridge().set_WorkPairSource({});
        for (auto* popup : manager().OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        PopupTest::TearDown();
    }

    online::BaaSMPBridge& Bridge() { return *online::BaaSMPBridge::Instance(); }

    // A pair of a running (or ended) contest with two photos.
    VotingPairPtr Pair(const std::string& name, std::int64_t likes0, std::int64_t likes1, bool running = true) {
        auto pair = std::make_shared<online::VotingWorkPair>();
        pair->contest = online::FashionContestItemData();
        pair->contest->id = "spring";
        pair->contest->name = "Spring";
        // Both dates lie far from the present, so whether the contest runs does not depend on the
        // day of the test.
        pair->contest->end_date = running ? "2099-01-01T00:00:00Z" : "2001-01-01T00:00:00Z";
        auto response = std::make_shared<online::VotingWorkPairResponse>();
        // Pair("p1", 10, 12) gives the works p1_a with 10 likes and p1_b with 12, owned by owner_a
        // and owner_b. The tests tell pairs and cards apart by these ids.
        for (auto [suffix, likes] : {std::pair{"_a", likes0}, std::pair{"_b", likes1}}) {
            online::VotingWork work;
            work.work_id = name + suffix;
            work.user_id = "owner" + std::string(suffix);
            work.likes = likes;
            pair->workPairs.push_back(work);
            // The photos are keyed by work id. The tests take an empty map as the sign that the
            // panel has destroyed them.
            response->WorkImages[work.work_id] = engine::Ref<engine::Texture2D>(engine::Texture2D::Create(2, 2));
        }
        response->WorkPair = pair;
        return response;
    }

    // Launching returns no panel, so it is looked up among the open popups a frame later. The
    // result is null if none is found, which is why the tests assert on it before going on.
    game::GameVotePanel* Open(VotingPairPtr prepared) {
        Bridge().LaunchVotePanel(std::move(prepared));
        StepFrames(1);
        for (auto* popup : manager().OpenPopups()) {
            if (auto* panel = popup->gameObject()->GetComponent<game::GameVotePanel>()) {
                return panel;
            }
        }
        ADD_FAILURE() << "no vote panel";
        return nullptr;
    }

    static game::PopupVotingWorkInfo* Card(game::GameVotePanel* panel, int index) {
        return panel->WorkView()->workInfos[index].get();
    }
    // Presses the card's button directly, with no pointer input involved, so a vote that has no
    // effect was turned down by the panel's own state.
    static void Vote(game::GameVotePanel* panel, int index) { Card(panel, index)->m_VoteButton->OnButtonClick(); }
    static bool Loading(game::GameVotePanel* panel) { return panel->m_Loading->activeSelf(); }
    static std::string Shown(game::GameVotePanel* panel) {
        const auto& shown = panel->WorkView()->ResponseData();
        return shown && shown->WorkPair ? shown->WorkPair->Works()[0]->WorkId() : "none";
    }
    // Answers the oldest request and removes it, so the queue's size is the number of requests
    // still open. The frames let the panel react to the result.
    void Answer(VotingPairPtr pair) {
        ASSERT_FALSE(requests_.empty());
        requests_.front().TrySetResult(std::move(pair));
        requests_.pop_front();
        StepFrames(2);
    }
    // Ends the task itself with an exception, which is a different path from a response that
    // arrives and reports a failure.
    void Fail() {
        ASSERT_FALSE(requests_.empty());
        requests_.front().TrySetException(std::make_exception_ptr(std::runtime_error("connection lost")));
        requests_.pop_front();
        StepFrames(2);
    }

    std::shared_ptr<GameVotePanelSupport> support_;
    // Open requests, oldest first. Adding to the end of a deque leaves references to its elements
    // valid, so a new request may arrive while the first one is being completed.
    std::deque<async::TaskCompletionSource<VotingPairPtr>> requests_;
};

TEST_F(GameVotePanelTest, ThePreparedPairShowsAtOnceAndTheNextIsFetchedAheadWhileItIsOnShow) {
    VotingPairPtr first = Pair("p1", 10, 12);
    // The cache starts with the same pair that is handed to the panel, as it would be when a pair
    // was prepared before opening.
    Bridge().ContestCache().votePrepareData = first;
    game::GameVotePanel* panel = Open(first);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel), "p1_a");
    EXPECT_FALSE(Loading(panel));
    EXPECT_EQ(requests_.size(), 1u) << "only the fetch ahead asks the server";
    EXPECT_TRUE(panel->InRequestData());

    Vote(panel, 0);
    StepFrames(1);
    EXPECT_EQ(support_->save.votingData->EnergyLikeCount, 0) << "a tap before the show has ended does nothing";
    StepSeconds(game::PopupVotingWorkPairView::SHOW_TIME + 0.1f);
    ASSERT_TRUE(panel->WorkView()->SelectEnable());

    // Answered while the first pair is still on show, so it is kept in the panel and in the cache
    // and does not replace what is on screen.
    VotingPairPtr second = Pair("p2", 5, 5);
    Answer(second);
    EXPECT_FALSE(panel->InRequestData());
    EXPECT_EQ(panel->PreWorkResponse(), second);
    EXPECT_EQ(Bridge().ContestCache().votePrepareData, second);

    Vote(panel, 0);
    // The waits here count about 0.4 seconds from the vote to the new counts, 0.5 seconds with the
    // counts on show and then HIDE_TIME. This step stops just after the counts appear.
    StepSeconds(0.45f);
    EXPECT_EQ(Card(panel, 0)->likesText->text(), "11 Likes") << "10 chosen against 12: not a hit";
    EXPECT_EQ(Card(panel, 1)->likesText->text(), "12 Likes");
    EXPECT_EQ(support_->save.votingData->EnergyLikeCount, 1);
    EXPECT_EQ(panel->progressBar->progressText->text(), "1/10");
    // By now the cache held the second pair, and the vote clears it all the same. The panel's own
    // reference remains, which is how p2 can follow below with no further answer.
    EXPECT_EQ(Bridge().ContestCache().votePrepareData, nullptr) << "the pair on show was voted on";
    Vote(panel, 1);
    StepFrames(1);
    EXPECT_EQ(support_->save.votingData->EnergyLikeCount, 1) << "one like per pair";

    StepSeconds(0.5f + game::PopupVotingWorkPairView::HIDE_TIME + 0.2f);
    EXPECT_TRUE(first->WorkImages.empty()) << "the hidden pair's photos are destroyed";
    EXPECT_EQ(Shown(panel), "p2_a") << "the pair fetched ahead follows without waiting";
    // The first request left the queue when it was answered, so this one is new.
    EXPECT_EQ(requests_.size(), 1u) << "and the next one is fetched ahead";

    StepSeconds(game::PopupVotingWorkPairView::SHOW_TIME + 0.1f);
    Vote(panel, 1);
    StepSeconds(0.45f);
    EXPECT_EQ(Card(panel, 1)->likesText->text(), "6 Likes") << "5 against 5: a hit";
    // A tie counts as a hit, and a hit is worth two likes where a miss is worth one: 1 from the
    // first vote plus 2 makes 3.
    EXPECT_EQ(support_->save.votingData->EnergyLikeCount, 3);
}

TEST_F(GameVotePanelTest, APairThatEndedIsDroppedAndTheLikeThatEarnsAPointEmptiesTheBar) {
    // One like short of a full bar, so that a hit worth two goes past the ten.
    support_->save.votingData->EnergyLikeCount = 9;
    support_->save.votingData->EnergyCount = 2;
    VotingPairPtr ended = Pair("old", 1, 1, false);
    game::GameVotePanel* panel = Open(ended);
    ASSERT_TRUE(panel);
    // The pair's contest is over, so it is never shown: its photos go at once and the panel waits
    // for the request it makes in its place.
    EXPECT_TRUE(ended->WorkImages.empty());
    EXPECT_TRUE(Loading(panel)) << "a new pair is requested";
    EXPECT_EQ(panel->progressBar->progressText->text(), "9/10");

    Answer(Pair("p1", 12, 10));
    EXPECT_FALSE(Loading(panel));
    EXPECT_EQ(Shown(panel), "p1_a");
    StepSeconds(game::PopupVotingWorkPairView::SHOW_TIME + 0.1f);
    Vote(panel, 0);
    StepSeconds(0.45f);
    EXPECT_EQ(Card(panel, 0)->likesText->text(), "13 Likes");
    EXPECT_EQ(support_->save.votingData->EnergyCount, 3);
    // 9 plus 2 would be 11. The energy rises from 2 to 3 and the bar starts again at 0, not at the
    // 1 left over.
    EXPECT_EQ(support_->save.votingData->EnergyLikeCount, 0) << "a hit at 9 earns one point, nothing carried";
    EXPECT_EQ(panel->progressBar->progressText->text(), "0/10");
}

TEST_F(GameVotePanelTest, APairRequestThatFailsAsATaskEndsTheLoadingAndTheFetchAhead) {
    // The fetch ahead fails: its mark goes off, and the next pair is requested when it is needed.
    game::GameVotePanel* panel = Open(Pair("p1", 1, 2));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->InRequestData());
    Fail();
    EXPECT_FALSE(panel->InRequestData());
    StepSeconds(game::PopupVotingWorkPairView::SHOW_TIME + 0.1f);
    Vote(panel, 1);
    // Covers the whole course after a vote: the counts appear, stay and the pair hides. With no
    // pair fetched ahead, the panel then has to load.
    StepSeconds(0.4f + 0.5f + game::PopupVotingWorkPairView::HIDE_TIME + 0.2f);
    EXPECT_TRUE(Loading(panel));
    ASSERT_EQ(requests_.size(), 1u) << "asked anew, not waiting on the failed fetch";

    // The pair the panel waits for fails: the loading ends, the warning shows, the panel closes.
    Fail();
    EXPECT_FALSE(Loading(panel));
    game::ComPopupBase* message = nullptr;
    for (auto* popup : manager().OpenPopups()) {
        if (popup->popupName() == "baas_bridge/MPMessagePopup") {
            message = popup;
        }
    }
    ASSERT_TRUE(message) << "the failure message";
    // The panel stays open behind the message until its button is clicked.
    EXPECT_FALSE(panel->IsClosed());
    // The closed panel goes away with its popup; the reference says when.
    engine::Ref<game::GameVotePanel> held(panel);
    StepSeconds(1.0f);
    Click(message, "Body/Button0");
    StepSeconds(1.0f);
    EXPECT_TRUE(!held || held->IsClosed());
    // The panel may be gone already or closed and still present. In the second case Play is called
    // to show that it no longer asks for a pair.
    if (game::GameVotePanel* closed = held.get()) {
        closed->Play();
    }
    StepFrames(2);
    EXPECT_TRUE(requests_.empty()) << "a closed panel starts no pair";
}

TEST_F(GameVotePanelTest, APanelThatGoesAwayDestroysThePhotosOnlyItHolds) {
    VotingPairPtr shown = Pair("p1", 1, 2);
    game::GameVotePanel* panel = Open(shown);
    ASSERT_TRUE(panel);
    VotingPairPtr ahead = Pair("p2", 1, 2);
    Answer(ahead);
    ASSERT_EQ(Bridge().ContestCache().votePrepareData, ahead);
    // Destroys the object directly, without the popup's closing steps, so the photos have to be
    // released as part of the destruction.
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_TRUE(shown->WorkImages.empty());
    // The cache still refers to this pair, so both of its photos must survive the panel.
    EXPECT_EQ(ahead->WorkImages.size(), 2u) << "kept for the next opening";
}

TEST_F(GameVotePanelTest, TheOutfitPreviewHidesThePanelUntilItClosesAndKeepsTheChoice) {
    VotingPairPtr pair = Pair("p1", 1, 2);
    auto work = std::make_shared<online::FashionContestWorkData>();
    work->work_id = "p1_b";
    work->userId = "owner_b";
    work->roleData = R"({"girl":{"dress":[]},"horse":{"dress":[]}})";
    // Outfit data is given for p1_b alone, the work on card 1, which is the card whose outfit
    // button is pressed below.
    pair->WorkDatas = {work};
    game::GameVotePanel* panel = Open(pair);
    ASSERT_TRUE(panel);
    StepSeconds(game::PopupVotingWorkPairView::SHOW_TIME + 0.1f);

    Card(panel, 1)->m_ButtonOutfit->OnButtonClick();
    StepFrames(2);
    // The panel is hidden by its scale and stays open, so the pair and the state of its show are
    // kept for the return.
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::zero());
    game::ComPopupBase* preview = nullptr;
    for (auto* popup : manager().OpenPopups()) {
        if (popup->popupName() == "fashioncontest_preview_popup") {
            preview = popup;
        }
    }
    ASSERT_TRUE(preview);
    EXPECT_EQ(static_cast<game::FCOutfitPreviewPopup*>(preview)->UserID(), "owner_b");
    StepSeconds(1.0f);
    preview->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(Shown(panel), "p1_a") << "the same pair";
    // The cards can be voted on straight away; the show does not have to run a second time.
    EXPECT_TRUE(panel->WorkView()->SelectEnable());
}

TEST_F(GameVotePanelTest, WithoutTheGamesPanelTheBridgeOpensNothingAndSaysSo) {
    online::BaaSMPBridge::set_GameVotePanelLauncher({});
    Bridge().LaunchVotePanel(Pair("p1", 1, 2));
    StepFrames(1);
    // The launcher is static, so it is put back before the checks; left empty, it would keep the
    // panel from opening in later tests too.
    online::BaaSMPBridge::set_GameVotePanelLauncher(&game::GameVotePanel::Launch);
    EXPECT_TRUE(LogContains("the vote panel cannot be shown"));
    for (auto* popup : manager().OpenPopups()) {
        EXPECT_EQ(popup->gameObject()->GetComponent<game::GameVotePanel>(), nullptr);
    }
    EXPECT_TRUE(requests_.empty()) << "no pair is fetched for a panel that is not there";

    game::GameVotePanel* panel = Open(Pair("p2", 1, 2));
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel), "p2_a") << "the game's panel opens again once it is registered";
}

TEST_F(GameVotePanelTest, TheBarShowsTheLikesTowardsTheNextPoint) {
    auto* go = engine::GameObject::Create("Bar");
    auto* bar = go->AddComponent<online::ProgressBar>();
    bar->progressImage = engine::Ref<engine::Image>(engine::GameObject::Create("Fill", go->transform())->AddComponent<engine::Image>());
    bar->progressText = engine::Ref<engine::Text>(engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>());
    struct Case {
        int current, maximum;
        bool immediately;
        const char* text;
        float x;
    };
    // The fill slides left by 194 times the missing share: 5 of 10 gives -97, 2 of 10 gives
    // -155.2, and a full bar sits at 0. A count of 12 is capped at the maximum of 10.
    const Case cases[] = {{12, 10, true, "10/10", 0.0f}, {5, 10, true, "5/10", -97.0f}, {2, 10, false, "2/10", -155.2f}};
    for (const Case& c : cases) {
        bar->SetProgress(c.current, c.maximum, c.immediately);
        if (!c.immediately) {
            // Until the move ends the text still shows the previous row's "5/10", so the animated
            // row has to follow one with a different text.
            EXPECT_NE(bar->progressText->text(), c.text) << "set when the move completes";
            StepSeconds(bar->progressStepTime + 0.05f);
        }
        EXPECT_EQ(bar->progressText->text(), c.text);
        EXPECT_NEAR(bar->progressImage->transform()->localPosition().x, c.x, 0.01f) << c.text;
    }
    // The bar is no popup, so the fixture's closing loop would not reach it; destroying the parent
    // takes its children along.
    engine::Object::DestroyImmediate(go);
}

} // namespace
