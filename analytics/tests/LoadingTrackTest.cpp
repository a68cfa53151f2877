// Start-up tracking: each step of each kind is reported once per process, with its kind, name and
// result; a new process reports afresh.
#include "analytics/LoadingTrackHelper.h"
#include "analytics/MirraFlurry.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace analyticstest {

class LoadingTrackTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        Listen();
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        hftest::EngineFixture::TearDown();
    }
    void Listen() {
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "gameLoadingTrack") {
                    tracked.push_back(std::any_cast<std::string>(p.at("loadingActionType")) + "/" +
                                      std::any_cast<std::string>(p.at("loadingStepName")) + "=" +
                                      std::any_cast<std::string>(p.at("loadingResultInfo")));
                    byStep[std::any_cast<std::string>(p.at("loadingStepName"))] = p;
                }
            });
    }
    std::vector<std::string> tracked;
    std::map<std::string, analytics::MirraFlurry::Parameters> byStep;
};

TEST_F(LoadingTrackTest, EachStepIsReportedOncePerProcess) {
    using H = analytics::LoadingTrackHelper;
    H::OnSwitchTrackStep("", "Startup", "");
    StepSeconds(0.5f);
    H::OnSwitchTrackStep("Startup", "Init", "");
    H::OnSwitchTrackStep("Startup", "Init", "again");
    H::OnRemoteConfigTrackStart();
    H::OnRemoteConfigTrackEnd(true);
    H::OnRemoteConfigTrackEnd(false);
    H::OnMultiplayerABTestTrackStart("fcDP", "outfitTest");
    H::OnMultiplayerABTestTrackEnd("fcDP", "outfitTest", json::Tree{{"group", "B"}});
    H::OnMultiplayerABTestTrackEnd("fcDP", "other", std::nullopt);
    H::OnSwitchTrackStep("Init", "", "done");
    EXPECT_EQ(tracked, (std::vector<std::string>{"StartupStep/Startup=", "RemoteConfig/RemoteConfig=True",
                                                 R"(ABTest/fcDP_outfitTest={"responseParameters":{"group":"B"}})",
                                                 "ABTest/fcDP_other=", "StartupStep/Init=done"}));
    EXPECT_TRUE(H::IsStepEnded("Init"));

    // A step ended without a start counts from the process start; a started one from its start.
    EXPECT_EQ(std::any_cast<double>(byStep["fcDP_other"].at("loadingStartGameTime")), 0.0);
    EXPECT_FALSE(std::any_cast<bool>(byStep["fcDP_other"].at("loadingBlockGame")));
    const auto& init = byStep["Init"];
    EXPECT_NEAR(std::any_cast<double>(init.at("loadingStartGameTime")), 0.5, 0.02);
    EXPECT_TRUE(std::any_cast<bool>(init.at("loadingBlockGame")));
    EXPECT_EQ(std::any_cast<std::string>(init.at("loadingStartTime")).size(), 23u);

    RestartEngine();
    Listen();
    tracked.clear();
    H::OnSwitchTrackStep("Startup", "", "");
    EXPECT_EQ(tracked, std::vector<std::string>{"StartupStep/Startup="});
}

// On a clock at the calendar's first moment the process start is held there: the step is reported
// as on any other day.
TEST_F(LoadingTrackTest, AStepEndedWithoutAStartAtTheCalendarsStartIsReported) {
    using H = analytics::LoadingTrackHelper;
    wallClock().SetUtcNowTicks(0);
    StepSeconds(0.5f);
    ASSERT_NO_THROW(H::OnSwitchTrackStep("First", "Second", ""));
    EXPECT_EQ(tracked, std::vector<std::string>{"StartupStep/First="});
    EXPECT_EQ(std::any_cast<double>(byStep["First"].at("loadingStartGameTime")), 0.0);
}

} // namespace analyticstest
