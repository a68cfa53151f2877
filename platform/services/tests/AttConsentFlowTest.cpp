// The tracking-consent flow: its steps as "attTrackingStatus" events, the pre-prompt on stepped
// frames, and the A/B group's race against the 6.25 s time-out on stepped real time.
#include "analytics/MirraFlurry.h"
#include "platform/LMKCore.h"
#include "platform/services/AttCampaign.h"
#include "platform/services/AttInitializer.h"
#include "online/liveops/AttManager.h"
#include "platform/services/AttTidewovenPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace atttest {

using online::AttManager;

struct Event {
    std::string name;
    analytics::MirraFlurry::Parameters p;
    long long Int(const char* key) const { return p.count(key) ? std::any_cast<long long>(p.at(key)) : -1; }
    std::string Text(const char* key) const {
        return p.count(key) ? std::any_cast<std::string>(p.at(key)) : std::string("<none>");
    }
};

// Runs the flow on the test engine and keeps its reports in order. Events with other names are
// dropped, so the expected sequences hold just the tracking steps and the popup result.
class AttConsentFlowTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Listen();
    }
    // The listener belongs to the engine's world: set again after a restart.
    void Listen() {
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "attTrackingStatus" || name == "popUp") {
                    events.push_back({name, p});
                }
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture is destroyed.
        analytics::MirraFlurry::set_EventListener(nullptr);
        EngineFixture::TearDown();
    }
    static AttManager& Manager() { return *AttManager::Instance(); }
    // Turns the events into numbers: a popUp event counts as 0, an attTrackingStatus event as its
    // step. {1, 2, 5, 0, 6} therefore means that the popup result was reported between steps 5 and
    // 6.
    std::vector<long long> Steps() const {
        std::vector<long long> steps;
        for (const Event& e : events) {
            steps.push_back(e.name == "popUp" ? 0 : e.Int("attTrackingStep"));
        }
        return steps;
    }
    std::vector<Event> events;
};

TEST_F(AttConsentFlowTest, WithoutTheSdksAskOnlyTheStatusAndTheNoticeAreReported) {
    // Replaced before the flow starts, because step 1 reports the status this function gives.
    Manager().AuthorizationStatus = [] { return std::string("Denied"); };
    Manager().RegisterListen();
    platform::LMKCore::OnShouldAskForIDFA().Invoke(false);
    StepFrames(3);
    EXPECT_EQ(Steps(), (std::vector<long long>{1, 2}));
    EXPECT_EQ(events[0].Text("attAuthorizationStatus"), "Denied");
    EXPECT_EQ(events[1].Int("attShouldAskIDFA"), 0);
    EXPECT_EQ(events[1].Text("attTrackingStepName"), "LMKNotify");
    ExpectLogContains("[MW ATT] AttManager->LaunchFlow: should not ask, end");
}

TEST_F(AttConsentFlowTest, AskingShowsThePrePromptThenTheSystemPromptWithTheDesignsFixedResult) {
    Manager().RegisterListen();
    platform::LMKCore::OnShouldAskForIDFA().Invoke(true);
    StepFrames(2);
    auto* screen = engine::GameObject::Find("AttTidewovenPopup");
    ASSERT_NE(screen, nullptr);
    auto* popup = screen->GetComponent<platform::AttTidewovenPopup>();
    popup->ClickButton(0); // still growing: ignored
    // Half a second lets the opening animation finish; a click counts only once the popup is
    // showing.
    StepSeconds(0.5f);
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_EQ(Steps(), (std::vector<long long>{1, 2, 5}));
    EXPECT_EQ(events[2].Text("popUpType"), "Tidewoven");
    EXPECT_EQ(events[2].Text("popUpName"), "Get more personalized experience");

    popup->ClickButton(1); // the close button: the result is still the design's
    // This wait covers the closing, after which the popup object has to be gone.
    StepSeconds(0.5f);
    EXPECT_EQ(engine::GameObject::Find("AttTidewovenPopup"), nullptr);
    EXPECT_EQ(Steps(), (std::vector<long long>{1, 2, 5, 0, 6}));
    EXPECT_EQ(events[3].Text("popUpName"), "Get more personalized experience");
    EXPECT_EQ(events[3].Text("popupResult"), "Next");
    ExpectLogContains("[MW ATT] AttManager->AskForAtt: end");
}

TEST_F(AttConsentFlowTest, TheABAnswerRacesTheTimeOutAndTheReportedGroupIsTheOneKept) {
    // One run of the race: answerAfter is the answer's arrival in seconds, reported the group the
    // flow must end with, and approxMs the expected request time.
    struct Case {
        const char* name;
        std::optional<float> answerAfter; // none: never answers
        const char* answer;
        const char* reported;
        long long approxMs;
        long long timedOut;
    };
    const Case cases[] = {
        {"answer in time", 1.2f, "pellitonApproach", "pellitonApproach", 1200, 0},
        {"no answer", std::nullopt, "", "control", 6250, 1},
        {"late answer", 8.0f, "tidewovenApproach", "control", 6250, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart and cleared preferences give each case a flow without a recorded group. With
        // one left from the case before, LaunchDdnaFlow would answer at once and report no steps.
        RestartEngine();
        engine::PlayerPrefs::DeleteAll();
        Listen();
        events.clear();
        AttManager::GroupAction answer;
        // The requester only keeps the action, so the loop below decides when the answer arrives,
        // if it does at all.
        Manager().ABTestRequester = [&](AttManager::GroupAction a) { answer = std::move(a); };
        std::vector<std::string> ended;
        Manager().LaunchDdnaFlow([&](const std::string& group) { ended.push_back(group); });
        const float dt = 0.1f;
        // Ten seconds run past both the time-out and the latest answer, which comes at 8 s.
        for (float t = 0; t < 10.0f; t += dt) {
            StepFrames(1, dt);
            // t + dt is the time played once this step is done. The small margin absorbs float
            // rounding, so the answer due at 1.2 s comes on the twelfth step and cannot slip to
            // the thirteenth.
            if (c.answerAfter && t + dt >= *c.answerAfter - 1e-4f && answer) {
                // The campaign side stores what it got; the flow keeps the group it reported.
                if (AttManager::RecordedTestGroup().empty()) {
                    AttManager::set_RecordedTestGroup(c.answer);
                }
                // Moved out and cleared before the call, so the answer is given once although the
                // loop goes on.
                auto a = std::move(answer);
                answer = nullptr;
                a(c.answer);
            }
        }
        ASSERT_EQ(ended, std::vector<std::string>{c.reported}) << "the flow ends once";
        ASSERT_EQ(Steps(), (std::vector<long long>{3, 4}));
        EXPECT_EQ(events[1].Text("testGroup"), c.reported);
        // Time advances in steps of 100 ms, so a moment can be noticed up to one step late: the
        // 6.25 s time-out may be seen at 6.3 s. The extra 10 ms leave room for rounding.
        EXPECT_LE(std::llabs(events[1].Int("abRequestTime") - c.approxMs), 110);
        EXPECT_EQ(events[1].Int("abRequestTimeout"), c.timedOut);
        EXPECT_EQ(AttManager::RecordedTestGroup(), c.reported) << "the stored group is the reported one";
    }
    // Still in the last case's engine, where "control" is recorded, so the flow has to answer
    // inside the call.
    events.clear();
    std::string again;
    Manager().LaunchDdnaFlow([&](const std::string& group) { again = group; });
    EXPECT_EQ(again, "control") << "a recorded group is not asked again";
    EXPECT_TRUE(events.empty());
}

TEST_F(AttConsentFlowTest, TheCampaignReadsItsGroupOnlyFromATextGldVersion) {
    // A number in gldVersion, a missing field and a missing parameters object all leave the
    // campaign without a group. HasResponse is true even then, because an answer did arrive.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parameters":{"gldVersion":"pellitonApproach"}})", "pellitonApproach"},
        {R"({"parameters":{"gldVersion":7}})", ""},
        {R"({"parameters":{}})", ""},
        {R"({"engagementName":"x"})", ""},
    };
    for (const auto& [answer, group] : cases) {
        platform::AttCampaign campaign;
        campaign.SetResponse(json::Tree::parse(answer));
        EXPECT_EQ(campaign.ResponseTestGroup, group) << answer;
        EXPECT_TRUE(campaign.HasResponse());
    }
    platform::AttCampaign campaign;
    EXPECT_EQ(campaign.DecisionPoint(), "firstLaunch");
    // Compared as text, so the order of the keys and the exact spelling of the names are part of
    // the check.
    EXPECT_EQ(campaign.Parameters()->dump(), R"({"testName":"aTTpopUPOptInIOS","lmExclude":false})");
}

} // namespace atttest

namespace atttest {

TEST_F(AttConsentFlowTest, TheInitializerReportsDoneOneFrameLater) {
    auto* initializer = engine::GameObject::Create("Att")->AddComponent<platform::AttInitializer>();
    std::vector<bool> done;
    // Declared after done, so the subscription ends before the vector its listener writes to.
    auto listening = initializer->Done.SubscribeScoped([&](bool ok) { done.push_back(ok); });
    initializer->Init();
    EXPECT_TRUE(done.empty());
    StepFrames(1);
    EXPECT_EQ(done, std::vector<bool>{true});
}

} // namespace atttest
