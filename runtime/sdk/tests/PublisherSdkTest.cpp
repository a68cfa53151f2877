// The publisher SDK stand-in answers service calls from its script and posts its messages to the
// receivers on the message object on the main thread, at the next frame; a message without its
// receiver is logged and dropped.
#include "runtime/sdk/PublisherSdk.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdktest {

// Notes each message as "method:message" in arrival order, so a test can compare the whole
// exchange with one list.
class PublisherSdkRecordingReceiver : public engine::MonoBehaviour, public sdk::PublisherMessageReceiver {
    HF_COMPONENT(PublisherSdkRecordingReceiver, "sdktest::PublisherSdkRecordingReceiver")
public:
    PublisherSdkRecordingReceiver() = default;
    // Copies the component base but not the recorded messages: a copy starts with an empty list.
    PublisherSdkRecordingReceiver(const PublisherSdkRecordingReceiver& other)
        : engine::MonoBehaviour(other), sdk::PublisherMessageReceiver() {}
    // Messages are addressed by this name, so it must be the one the SDK uses for rewarded ads.
    std::string ReceiverName() const override { return "RewardedAdsDelegate"; }
    void OnPublisherMessage(const std::string& method, const std::string& message) override {
        received.push_back(method + ":" + message);
    }
    std::vector<std::string> received;
};

class PublisherSdkTest : public hftest::EngineFixture {
protected:
    // Looks the service up on each use, so no reference can outlive its engine world.
    sdk::PublisherSdk& native() { return sdk::PublisherSdk::Current(); }
};

TEST_F(PublisherSdkTest, ShowsOfReadyPlacementsPostTheirMessagesAtTheNextFrame) {
    // The object must carry this name, because the SDK looks for receivers on it.
    auto* object = engine::GameObject::Create(sdk::PublisherSdk::kMessageObjectName);
    auto* receiver = object->AddComponent<PublisherSdkRecordingReceiver>();
    native().SetPlacementReady(sdk::PublisherSdk::kRewardedAds, "shop", true);
    // Asked without a placement, the answer is true because "shop" is ready; showing "other",
    // which was never made ready, is refused.
    EXPECT_TRUE(native().CallBool(sdk::PublisherSdk::kRewardedAds, "isReady"));
    EXPECT_FALSE(native().CallBool(sdk::PublisherSdk::kRewardedAds, "show", {std::string("other")}));
    EXPECT_TRUE(native().CallBool(sdk::PublisherSdk::kRewardedAds, "show", {std::string("shop")}));
    EXPECT_FALSE(native().CallBool(sdk::PublisherSdk::kRewardedAds, "show", {std::string("shop")}))
        << "one show at a time";
    // Closing ends the show and queues its message. The reward flag becomes shouldReward, and the
    // JSON text is nested under ilrd as an object, not as a quoted string.
    EXPECT_TRUE(native().CloseShow(sdk::PublisherSdk::kRewardedAds, true, R"({"revenue":0.5})"));
    EXPECT_FALSE(native().CloseShow(sdk::PublisherSdk::kRewardedAds)) << "nothing is showing";
    EXPECT_TRUE(receiver->received.empty()) << "messages arrive on the next frame";
    StepFrames(1);
    EXPECT_EQ(
        receiver->received,
        (std::vector<std::string>{"OnRewardedAdsShown:{}",
                                  R"(OnRewardedAdsClosed:{"shouldReward":true,"ilrd":{"revenue":0.5}})"}));
    // Calls are journalled with their service's getter in front, and the readiness question was
    // the first.
    EXPECT_EQ(native().Calls().front(), "getRewardedAds.isReady()");

    // The scripted answer is an integer, so the integer call returns 7, while the string call
    // returns its fallback instead of a converted "7".
    native().SetAnswer(sdk::PublisherSdk::kCore, "getSessionNumber", 7LL);
    EXPECT_EQ(native().CallInt(sdk::PublisherSdk::kCore, "getSessionNumber"), 7);
    EXPECT_EQ(native().CallString(sdk::PublisherSdk::kCore, "getSessionNumber", {}, "fallback"), "fallback")
        << "an answer of another type gives the fallback";

    // The object exists, but its only receiver has another name, so this message is logged and
    // dropped.
    native().PostMessage("CDPDelegate", "OnCDPUpdate", "{}");
    StepFrames(1);
    ExpectLogContains(
        "PublisherSdk: no receiver CDPDelegate on LMPluginsGameObject for OnCDPUpdate; message dropped");
}

} // namespace sdktest

// Stands outside the namespaces, so the type is named in full, as in the name given inside the
// class.
HF_REGISTER_COMPONENT(sdktest::PublisherSdkRecordingReceiver)
