// The app-open ad: the game's loading screen handed to the bridge, and in the editor a simulated ad
// played through the bridge's receiver, pausing the music while it shows; on a device nothing.
#include "platform/GameOpenAds.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKOpenAds.h"
#include "runtime/engine/app/Application.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

class AdsOpenAdsTest : public hftest::EngineFixture {};

TEST_F(AdsOpenAdsTest, TheEditorPlaysASimulatedAdThroughTheReceiver) {
    struct Case {
        engine::RuntimePlatform platform;
        int finished;
        std::vector<bool> music;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::LinuxEditor, 1, {true, false}},
                          Case{engine::RuntimePlatform::Android, 0, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::set_platform(c.platform);
        platform::LMKCore::Setup();
        int finished = 0;
        std::vector<bool> music;
        auto onFinished = platform::LMKOpenAds::OnShowingOpenAdsHasFinished().SubscribeScoped(
            [&](const platform::OpenAdsCloseResult&) { ++finished; });
        auto onMusic =
            platform::LMKCore::PauseGameMusicEvent().SubscribeScoped([&](bool p) { music.push_back(p); });
        platform::GameOpenAds openAds;
        openAds.PreInit();
        EXPECT_EQ(platform::LMKOpenAds::CustomLoadingScreen(), platform::GameOpenAds::CUSTOM_LOADING_SCREEN);
        openAds.Init();
        StepSeconds(6);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(music, c.music);
        if (c.finished > 0) {
            ExpectLogContains("loading time: ");
        }
    }
}

} // namespace
} // namespace adspubtest
