// The bridge's link prompts as the map runs them, stepped frame by frame: the start-up flow ends
// with the note that a recorded identity is no longer linked, shown once the map is not busy; the
// link prompt flow invites the player with or without the reward and stores the level it asked at.

#include "online/client/BaaSManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/tests/S7LinkSupport.h"
#include "online/save/tests/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using online::PopupType;
using online::SignMode;

// Runs the bridge's two link prompt flows frame by frame against a local game server, with a
// scripted authentication unit, a scripted Google signer and popups that the test answers. Each
// flow gets the predicate from Busy(), so flipping the busy flag is how a test holds a flow back
// or lets it go on. Popups are requested through the scripted adapter, which records their type
// and holds the callback until AnswerHeld. The settings made by the base fixture are replaced in
// UseSocialSign, which a test can call again to change the features.
class BridgeLinkPromptTest : public bridgetest::CloudGameFixture {
protected:
    void SetUp() override {
        bridgetest::CloudGameFixture::SetUp();
        auth = UseScriptedAuth();
        online::BaaSManager::Instance()->RegisterSigner(SignMode::Google, signer, true);
        UseSocialSign(true);
    }

    void UseSocialSign(bool on) {
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication,
                                                                      online::BaaSSaveFeature::DataSync};
        if (on) {
            configuration.features->push_back(online::BaaSSaveFeature::SocialSign);
        }
        configuration.signModes = std::vector<SignMode>{SignMode::Google};
        manager->InitSettings("gp", configuration);
    }

    std::function<bool()> Busy() {
        return [this] { return busy; };
    }

    // Borrowed pointer: UseScriptedAuth moves the unit itself into the manager, so the fixture
    // must not delete it.
    s1test::ScriptedAuthUnit* auth = nullptr;
    std::shared_ptr<s7test::ScriptedGoogleSigner> signer = std::make_shared<s7test::ScriptedGoogleSigner>();
    bool busy = false;
};

TEST_F(BridgeLinkPromptTest, TheStartUpFlowNotesAnIdentityNoLongerLinkedOnceTheMapIsNotBusy) {
    // The session comes from a real sign-in on the local server; the scripted unit then hands it
    // to the start-up as its answer.
    auth->answer = SignInHere();
    // This device recorded a Google identity that the account on the server does not hold.
    signer->signedIn = true;
    manager->LinkUnit().UpdateLinkedSignInfo(SignMode::Google, signer->Make(online::ResultStatus::Completed),
                                             nullptr, true, false);
    // With later set, the popup counts as open until AnswerHeld passes on index 0, which lets the
    // test look at the flow in between.
    adapter->answer = bridgetest::ScriptedPopupAdapter::Answer{0, true};
    busy = true;
    online::BaaSSaveBridge::LaunchBaaSStartUpFlow(Busy());
    // Sign-in finishes while busy is still true, so the busy map holds back the note and not the
    // start-up itself.
    ASSERT_TRUE(StepUntil([this] { return manager->StartUpStatus() == online::StartUpStatus::Completed; }));
    StepFrames(5);
    EXPECT_TRUE(adapter->shown.empty()) << "nothing is shown while the map is busy";
    EXPECT_TRUE(online::BaaSSaveBridge::IsFlowLaunching());

    busy = false;
    ASSERT_TRUE(StepUntil([this] { return adapter->held != nullptr; }));
    EXPECT_EQ(adapter->shown, std::vector<PopupType>{PopupType::LinkChange});
    StepFrames(3);
    EXPECT_TRUE(online::BaaSSaveBridge::IsFlowLaunching()) << "the flow waits for the note to close";
    adapter->AnswerHeld();
    ASSERT_TRUE(StepUntil([] { return !online::BaaSSaveBridge::IsFlowLaunching(); }));
    // Closing the note settles the change: the list of changes is empty and the local Google
    // record is gone.
    EXPECT_TRUE(manager->LinkUnit().LinkedSignChangeTypes().empty());
    EXPECT_FALSE(manager->GetLinkedSignRecordInfo(SignMode::Google).has_value());
    EXPECT_EQ(adapter->shown, std::vector<PopupType>{PopupType::LinkChange}) << "the note is shown once";
}

TEST_F(BridgeLinkPromptTest, TheLinkPromptFlowAsksOnceTheMapIsNotBusyAndStoresTheLevelItAskedAt) {
    struct Case {
        bool socialSign;
        PopupType expected;
    };
    const Case cases[] = {
        // Never linked, no reward granted: the invitation offers the reward.
        {true, PopupType::LinkPromptWithReward},
        // The social feature off: the plain invitation, shown all the same.
        {false, PopupType::LinkPrompt},
    };
    // Both cases share one fixture, so what the first leaves behind must not satisfy the second.
    // The levels differ for that reason: a stored prompt level of 6 from the first case fails the
    // second case's check for 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.socialSign);
        UseSocialSign(c.socialSign);
        adapter->shown.clear();
        adapter->answer = bridgetest::ScriptedPopupAdapter::Answer{-1, true};
        record().set_level(c.socialSign ? 6 : 8);
        record().SaveState();
        int ended = 0;
        busy = true;
        online::BaaSSaveBridge::ShowLinkPromptFlow([&ended] { ++ended; }, Busy());
        StepFrames(5);
        EXPECT_TRUE(adapter->shown.empty()) << "nothing is shown while the map is busy";
        EXPECT_TRUE(online::BaaSSaveBridge::IsFlowLaunching());

        busy = false;
        ASSERT_TRUE(StepUntil([this] { return adapter->held != nullptr; }));
        EXPECT_EQ(adapter->shown, std::vector<PopupType>{c.expected});
        EXPECT_EQ(ended, 0);
        // The player closes the invitation.
        adapter->AnswerHeld();
        ASSERT_TRUE(StepUntil([&ended] { return ended > 0; }));
        // The extra frames give a second end callback or a reopened popup time to appear before
        // the counts are checked.
        StepFrames(5);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching());
        EXPECT_EQ(adapter->shown, std::vector<PopupType>{c.expected}) << "a close does not bring it back";
        EXPECT_EQ(manager->DataUnit().LinkRewardInfo().lastPromptLevel, record().level());
    }
}

TEST_F(BridgeLinkPromptTest, LeavingTheMapStopsALinkPromptFlowStillWaitingForTheMap) {
    int ended = 0;
    busy = true;
    online::BaaSSaveBridge::ShowLinkPromptFlow([&ended] { ++ended; }, Busy());
    StepFrames(3);
    online::BaaSSaveBridge::StopLaunchingFlow();
    EXPECT_FALSE(online::BaaSSaveBridge::IsFlowLaunching());
    // Freeing the map after the stop gives a flow that was still alive the chance to show its
    // popup. The ended count staying 0 also shows that stopping drops the callback instead of
    // calling it.
    busy = false;
    StepFrames(10);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(adapter->shown.empty());
}

} // namespace
