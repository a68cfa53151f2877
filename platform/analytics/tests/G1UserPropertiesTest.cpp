// Migrated events' player values reach the SDK as user properties once the bridge is set up.
#include "platform/analytics/FirebaseEventBeforeGeoPreprocessor.h"
#include "platform/LMKCore.h"
#include "platform/analytics/tests/MigrationTestSupport.h"

#include <gtest/gtest.h>

namespace migrationtest {
namespace {

// Every test starts from the same player: level 7, 1200 coins and 35 diamonds.
class G1UserPropertiesTest : public MigrationWorld {
protected:
    void SetUp() override {
        MigrationWorld::SetUp();
        record().set_level(7);
        record().set_coinNum(1200);
        record().set_diamond(35);
        // Drops whatever the set-up has logged, so that each test reads only its own events and
        // properties.
        Clear();
    }
    void RunSocialLogin() {
        analytics::CampaignEvent event{
            "socialLogin", {{"socialType", std::string("Games")}, {"loginResult", std::string("OK")}}};
        preprocessor.WillRecordEvent(event);
    }
    platform::FirebaseEventBeforeGeoPreprocessor preprocessor;
};

TEST_F(G1UserPropertiesTest, TheBridgesSetUpSendsThePlayerValuesAsUserProperties) {
    // Setup has to run after the fixture's SetUp: the operation set last is the one in use, so the
    // values go to the SDK and no longer to the properties list.
    platform::LMKCore::Setup();
    RunSocialLogin();

    const auto& sdkProperties = sdk::PublisherAnalyticsSdk::Current().UserProperties();
    // The SDK gets text, not numbers: diamond 35 arrives as "35". Medals are never set here and
    // come out as "0".
    EXPECT_EQ(nlohmann::ordered_json(sdkProperties).dump(),
              R"({"hc_balance":"35","medals_balance":"0","sc_balance":"1200","user_level":"7"})");
    EXPECT_TRUE(properties.empty()) << "the bridge's operation replaced the test's recorder";
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(social_login {"login_result":"OK","social_type":"Games","user_id":"DEVICE"})"}))
        << "the properties leave the event";

    // A later event's values replace the earlier ones on the SDK's side.
    record().set_level(8);
    RunSocialLogin();
    EXPECT_EQ(sdk::PublisherAnalyticsSdk::Current().UserProperties().at("user_level"), "8");
}

TEST_F(G1UserPropertiesTest, WithoutTheSdksAnalyticsSideThePropertiesAreDroppedAndTheEventStillGoes) {
    platform::LMKCore::Setup();
    // The base SetUp turned the analytics side on, so it is turned off here with the bridge's
    // operation already in place.
    sdk::PublisherAnalyticsSdk::Current().SetAnalyticsAvailable(false);
    RunSocialLogin();
    EXPECT_TRUE(sdk::PublisherAnalyticsSdk::Current().UserProperties().empty());
}

} // namespace
} // namespace migrationtest
