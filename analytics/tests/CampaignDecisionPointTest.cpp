// Decision points through the campaign bridge and the remote configuration: each request is
// answered once, with the answer, the failure, or the time-out of 4 seconds of game time; an answer
// after the time-out changes nothing.
#include "analytics/FirebaseLMKCampaignBridge.h"
#include "analytics/ICampaignPlatform.h"
#include "analytics/tests/CampaignSupport.h"
#include "runtime/base/Provided.h"
#include "runtime/base/ProvidedStandIn.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace analyticstest {

namespace {

// Notes when its hook ran, so the order against the requester's callback shows.
class NotingCampaign : public analytics::BaseCampaign {
public:
    // Holds the journal by reference, so the test's vector must outlive the campaign.
    NotingCampaign(std::vector<std::string>& journal) : BaseCampaign("dp"), journal_(journal) {}
    void OnResponseReceived(const json::Tree& parameters) override {
        journal_.push_back("hook");
        // The base still has to handle the response; the note above it just records when that
        // happens.
        BaseCampaign::OnResponseReceived(parameters);
    }

private:
    std::vector<std::string>& journal_;
};

} // namespace

// One row of the table: what the remote side does before the request, how long to wait, what it
// does afterwards, and how the request must have ended.
struct DecisionCase {
    const char* name;
    std::function<void()> script;
    float secondsFirst;
    std::function<void()> later; // after the first check
    bool answered;               // the callback ran (always exactly once when true)
    bool hasResponse;
    const char* error;
};

// Lets gtest print a failing row by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const DecisionCase& c) {
    return os << c.name;
}

class CampaignDecisionPointTest : public hftest::EngineFixture,
                                  public ::testing::WithParamInterface<DecisionCase> {};

// Initialises the bridge, lets the row prepare the remote value, sends one request and steps the
// game time. The rows differ in their data alone; the checks at the end are shared.
TEST_P(CampaignDecisionPointTest, EachRequestIsAnsweredOnce) {
    const DecisionCase& c = GetParam();
    // The fetch is complete before Initialize, so the callback is expected to run within that
    // call.
    Sdk().CompleteFetch(true);
    auto& manager = StartCampaign(true, nullptr);
    bool initialized = false;
    manager.Initialize([&initialized](bool ok) { initialized = ok; });
    ASSERT_TRUE(initialized);
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(manager.SupportsConcurrentRequests());
    // Rows without a script hold an empty std::function, and calling one would throw.
    if (c.script) {
        c.script();
    }
    std::vector<std::string> journal;
    auto campaign = std::make_shared<NotingCampaign>(journal);
    std::vector<std::shared_ptr<analytics::BaseCampaign>> heard;
    EXPECT_TRUE(manager.RequestDecisionPoint(
        campaign,
        [&](std::shared_ptr<analytics::BaseCampaign> answered) {
            journal.push_back("callback");
            heard.push_back(answered);
        },
        false));
    StepSeconds(c.secondsFirst);
    if (c.later) {
        c.later();
        // Gives a wrong second answer time to show up. For the answer held for 2 seconds it is
        // also the time in which the right one arrives, 3 seconds in all and so under the limit of
        // 4.
        StepSeconds(1.0f);
    }
    // Compares the exact count, so a request answered twice fails as well as one not answered.
    ASSERT_EQ(heard.size(), c.answered ? 1u : 0u);
    if (!c.answered) {
        return;
    }
    EXPECT_EQ(heard[0], campaign);
    EXPECT_EQ(campaign->HasResponse(), c.hasResponse);
    EXPECT_EQ(campaign->ErrorText(), c.error);
    // With a response the campaign's hook must run before the requester's callback. After a
    // failure or a time-out the hook must not run at all.
    EXPECT_EQ(journal, c.hasResponse ? (std::vector<std::string>{"hook", "callback"})
                                     : std::vector<std::string>{"callback"});
}

// The waits of 3.8 and 4.1 seconds lie on either side of the limit of 4, and 4.5 puts the late
// answer clearly behind it. A key without a value counts as an answer, unlike text that cannot be
// read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignDecisionPointTest,
    ::testing::Values(
        DecisionCase{"Answer",
                     [] {
                         Sdk().SetRemoteValue(
                             "dp", R"({"parameters":{"a":1},"engagementName":"E","variantName":"V"})");
                     },
                     0.1f, nullptr, true, true, ""},
        DecisionCase{"NoValueIsAnAnswerWithoutParameters", nullptr, 0.1f, nullptr, true, true, ""},
        DecisionCase{"Failure", [] { Sdk().FailRemoteValue("dp", "boom"); }, 0.1f, nullptr, true, false, "boom"},
        DecisionCase{"UnreadableAnswer", [] { Sdk().SetRemoteValue("dp", "{broken"); }, 0.1f, nullptr, true, false,
                     "unreadable answer"},
        DecisionCase{"StillWaitingBeforeTheTimeOut", [] { Sdk().HoldRemoteValue("dp"); }, 3.8f, nullptr, false,
                     false, ""},
        DecisionCase{"TimeOut", [] { Sdk().HoldRemoteValue("dp"); }, 4.1f, nullptr, true, false, "time out of 4"},
        DecisionCase{"ALateAnswerIsIgnored", [] { Sdk().HoldRemoteValue("dp"); }, 4.5f,
                     [] {
                         // The value is set before the hold is released, so the release has
                         // something to deliver.
                         Sdk().SetRemoteValue("dp", R"({"parameters":{"a":1}})");
                         Sdk().ReleaseRemoteValue("dp");
                     },
                     true, false, "time out of 4"},
        DecisionCase{"AHeldAnswerInTimeCounts", [] { Sdk().HoldRemoteValue("dp"); }, 2.0f,
                     [] {
                         Sdk().SetRemoteValue("dp", R"({"parameters":{"a":1}})");
                         Sdk().ReleaseRemoteValue("dp");
                     },
                     true, true, ""}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

using CampaignAnswerTest = hftest::EngineFixture;

TEST_F(CampaignAnswerTest, TheAnswerGivesParametersEngagementAndVariant) {
    Sdk().CompleteFetch(true);
    // The variant is a number on purpose: it must be read as empty and must not spoil the other
    // fields.
    Sdk().SetRemoteValue("dp", R"({"parameters":{"a":1,"b":"x"},"engagementName":"E","variantName":7})");
    auto& manager = StartCampaign(true, nullptr);
    manager.Initialize(nullptr);
    auto campaign = std::make_shared<analytics::BaseCampaign>("dp");
    // The callback may be null; the answer is then read from the campaign itself.
    manager.RequestDecisionPoint(campaign, nullptr, false);
    StepFrames(2);
    ASSERT_TRUE(campaign->HasResponse());
    EXPECT_EQ(json::Dump(campaign->ResponseParameters()), R"({"a":1,"b":"x"})");
    EXPECT_EQ(campaign->EngagementName(), "E");
    EXPECT_EQ(campaign->VariantName(), ""); // not a text
}

TEST_F(CampaignAnswerTest, BeforeInitialisationAndWithoutACampaignTheCallbackRunsAtOnceWithoutAnAnswer) {
    auto& manager = StartCampaign(true, nullptr); // the fetch never completes
    manager.Initialize(nullptr);
    EXPECT_FALSE(manager.IsInitialized());
    auto campaign = std::make_shared<analytics::BaseCampaign>("dp");
    std::vector<std::shared_ptr<analytics::BaseCampaign>> heard;
    auto callback = [&heard](std::shared_ptr<analytics::BaseCampaign> c) { heard.push_back(c); };
    // False means the request was not taken, yet the callback still runs, so a requester never
    // waits in vain.
    EXPECT_FALSE(manager.RequestDecisionPoint(campaign, callback, false));
    EXPECT_FALSE(manager.RequestDecisionPoint(nullptr, callback, true));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], campaign);
    EXPECT_FALSE(campaign->HasResponse());
    EXPECT_EQ(heard[1], nullptr);
    // A fetch that ends later initialises the engine; a request then goes out.
    Sdk().CompleteFetch(true);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.RequestDecisionPoint(campaign, callback, false));
}

TEST_F(CampaignAnswerTest, WithoutARequesterTheRemoteConfigurationAnswersFailedAtOnce) {
    auto* remote = platform::RemoteConfigManager::Instance();
    // The optional tells a callback that was not run from one that reported false.
    std::optional<bool> ready;
    remote->Initialize([&ready](bool r) { ready = r; });
    EXPECT_EQ(ready, false);
    platform::ConfigSingleResponsePtr response;
    remote->RequestConfig("dp", [&response](const platform::ConfigSingleResponsePtr& r) { response = r; }, 4.0f);
    // The response must be there without a single frame being stepped, and is checked before it is
    // dereferenced.
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Status(), platform::ResultStatus::Failed);
    EXPECT_EQ(response->Message(), "requester NOT set");
}

TEST_F(CampaignAnswerTest, AReadyRequesterAnswersAtOnceButATimeOutOfZeroCancelsFirst) {
    Sdk().CompleteFetch(true);
    Sdk().SetRemoteValue("k", "v");
    auto* remote = platform::RemoteConfigManager::Instance();
    remote->set_Requester(platform::LMKConfigRequester::Instance());
    EXPECT_TRUE(remote->IsInitialized());
    std::vector<std::string> heard;
    auto note = [&heard](const platform::ConfigSingleResponsePtr& r) {
        // Written as status, message and data: a good answer has no message, so it reads
        // "Completed::v".
        heard.push_back(std::string(platform::ResultStatusName(r->Status())) + ":" + r->Message() + ":" + r->Data());
    };
    remote->RequestConfig("k", note, 4.0f);
    // The value is ready, but a limit of zero is checked first and cancels the request.
    remote->RequestConfig("k", note, 0.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Completed::v", "Cancelled:time out of 0:"}));
}

TEST_F(CampaignAnswerTest, TheCampaignUserIdIsStoredAndACustomOneWinsAfterARestart) {
    const std::string made = analytics::CampaignManager::Instance()->CurrUserId();
    EXPECT_EQ(made.size(), 36u);
    EXPECT_EQ(analytics::CampaignManager::Instance()->CurrUserId(), made);
    // The id has to come back from the stored data, as nothing in the test hands it over the
    // restart.
    RestartEngine();
    EXPECT_EQ(analytics::CampaignManager::Instance()->CurrUserId(), made);
    // Takes the place of the generated id and must itself be stored, which the second restart
    // shows.
    analytics::CampaignManager::Instance()->set_CustomUserId("cloud-user-1");
    RestartEngine();
    EXPECT_EQ(analytics::CampaignManager::Instance()->CurrUserId(), "cloud-user-1");
}

} // namespace analyticstest

namespace analyticstest {

namespace {

// Empties the platform's slot for the test's span, as in a build of the campaign engine alone.
struct WithoutCampaignPlatform {
    base::ProvidedStandIn<analytics::ICampaignPlatform> none{nullptr};
};

} // namespace

TEST_F(CampaignAnswerTest, WithoutThePlatformTheBridgeFailsAtOnceAndRecordsNothing) {
    Sdk().CompleteFetch(true);
    // A good value is waiting, so the failure below comes from the empty slot and not from a
    // missing answer.
    Sdk().SetRemoteValue("dp", R"({"parameters":{"a":1}})");
    // It needs a name and must stand before the bridge: an unnamed object would end at the
    // semicolon and the slot would no longer be empty.
    const WithoutCampaignPlatform without;
    analytics::FirebaseLMKCampaignBridge bridge;
    std::optional<bool> initialised;
    bridge.Initialize([&initialised](bool success) { initialised = success; });
    EXPECT_EQ(initialised, false);

    auto campaign = std::make_shared<analytics::BaseCampaign>("dp");
    std::vector<std::shared_ptr<analytics::BaseCampaign>> heard;
    bridge.RequestDecisionPoint(campaign,
                                [&heard](std::shared_ptr<analytics::BaseCampaign> c) { heard.push_back(c); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], campaign);
    EXPECT_FALSE(campaign->HasResponse());
    EXPECT_EQ(campaign->ErrorText(), "no remote configuration");

    // Drops what was logged earlier, so the list checked below belongs to this RecordEvent.
    Sdk().ClearLoggedEvents();
    bool answered = false;
    // The callback has to run even though nothing is logged, or the caller would wait for an event
    // that goes nowhere.
    bridge.RecordEvent(analytics::CampaignEvent{"missionStarted", {}},
                       [&answered](const char*) { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Sdk().LoggedEvents().empty());
    // Steps on to show that no second answer follows the immediate one.
    StepFrames(2);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace analyticstest
