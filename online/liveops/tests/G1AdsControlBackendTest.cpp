// The running events' ad-popup parameters from the backend document to the SDK's popup manager:
// merged in document order, typed on the way, sent again only when the running events change them.
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/PublisherSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kG1AdsDocument = R"({
  "parentEvents": [
    {"beParentEventID": 1, "name": "Spring", "startTime": 900, "endTime": 2000,
     "adsControl": {"interstitialCap": "3", "popupEnabled": "true"}},
    {"beParentEventID": 2, "name": "Weekend", "startTime": 1500, "endTime": 2500,
     "adsControl": {"interstitialCap": "5", "rules": "{\"after\":\"level\"}"}},
    {"beParentEventID": 3, "name": "Broken", "startTime": 900, "endTime": 2500, "adsControl": [1, 2]},
    {"beParentEventID": 4, "name": "Plain", "startTime": 900, "endTime": 2500}
  ]
})";

class G1AdsControlBackendTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        std::string error;
        auto data = online::BERawDataLoader::Parse(kG1AdsDocument, 1 << 20, error);
        ASSERT_TRUE(data.has_value()) << error;
        data_ = std::move(*data);
    }
    void ApplyAt(std::int64_t now) {
        auto* control = online::BEEventControl::Instance();
        control->SetNowForTests(now);
        control->ApplyRawData({online::RawDataSourceType::Remote, data_});
    }
    // The configurations the popup manager received, as parsed trees.
    static std::vector<json::Tree> Received() {
        const std::string prefix = "getPopUpMgr.onRemoteConfigReady(";
        std::vector<json::Tree> out;
        for (const std::string& call : sdk::PublisherSdk::Current().Calls()) {
            if (call.rfind(prefix, 0) == 0) {
                out.push_back(json::Tree::parse(call.substr(prefix.size(), call.size() - prefix.size() - 1),
                                                nullptr, false));
            }
        }
        return out;
    }
    online::BERawData data_;
};

TEST_F(G1AdsControlBackendTest, TheRunningEventsParametersReachThePopupManagerTyped) {
    ApplyAt(1000);
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0], json::Tree::parse(R"({"interstitialCap":3,"popupEnabled":true})"));
    ExpectLogContains("adsControl is not an object; ignored");

    // The same running events again: nothing new goes out.
    online::BEEventControl::Instance()->UpdateEventActive();
    EXPECT_EQ(Received().size(), 1u);

    // A second event starts: its value wins, its own keys join.
    ApplyAt(1600);
    ASSERT_EQ(Received().size(), 2u);
    EXPECT_EQ(Received()[1],
              json::Tree::parse(R"({"interstitialCap":5,"popupEnabled":true,"rules":{"after":"level"}})"));
}

TEST_F(G1AdsControlBackendTest, NoRunningParametersSendNothing) {
    ApplyAt(3000);
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(LogContains("empty config json"));
}

} // namespace
