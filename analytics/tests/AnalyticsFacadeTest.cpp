// The analytics entry points: progress breadcrumbs with the player's level, and events sent
// through the publisher service or kept for the campaign engine.
#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraFlurry.h"
#include "framework/services/platform/NullProviders.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace analyticstest {

// Replaces the crash tools and the publisher service with recorders and checks what the analytics
// entry points pass to them. Progress goes through GameDDNAManager, which adds the player's level
// to a breadcrumb. Events go through MirraFlurry, which keeps them for the campaign engine until a
// service is set and tells the listener in both cases, so the second test sends one event before
// and one after setting the service.
class RecordingCrashTools : public fw::ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override { crumbs.push_back(crumb); }
    void ClearAllBreadCrumbs() override { crumbs.clear(); }
    std::vector<std::string> crumbs;
};

class RecordingAnalytics : public fw::NullAnalyticsProvider {
public:
    using fw::NullAnalyticsProvider::LogEvent;
    // Notes the name and the targets, as in "after@2", and leaves the parameters out.
    void LogEvent(std::int64_t targets, const std::string& name, const fw::AnalyticsParameters&,
                  bool) override {
        events.push_back(name + "@" + std::to_string(targets));
    }
    std::vector<std::string> events;
};

using AnalyticsFacadeTest = hftest::EngineFixture;

TEST_F(AnalyticsFacadeTest, ProgressBreadcrumbsCarryThePlayersLevel) {
    auto* manager = game::GameDDNAManager::Instance();
    auto tools = std::make_shared<RecordingCrashTools>();
    manager->set_CrashTools(tools);
    // No level source is set yet, so the level falls back to 1.
    manager->SendGameProgressDDNA("EnterScene_Start_Map_To_Dress");
    int level = 7;
    // The source is asked when a crumb is made, and from here on gives 7.
    manager->set_LevelSource([&level] { return level; });
    manager->SendGameProgressDDNA("StartModule_PrepareAssetPacks");
    EXPECT_EQ(tools->crumbs, (std::vector<std::string>{"EnterScene_Start_Map_To_Dress_lv[1]",
                                                       "StartModule_PrepareAssetPacks_lv[7]"}));
    EXPECT_EQ(manager->Breadcrumbs(), tools->crumbs);
}

TEST_F(AnalyticsFacadeTest, EventsGoToThePublisherServiceElseToTheCampaignEngineAndThenToTheListener) {
    std::vector<std::string> heard;
    analytics::MirraFlurry::set_EventListener(
        [&heard](const std::string& name, const analytics::MirraFlurry::Parameters&) {
            heard.push_back(name);
        });
    analytics::MirraFlurry::LogEventDeltaDNA("before", {{"level", 3}});
    ASSERT_EQ(analytics::MirraFlurry::CampaignEvents().size(), 1u);
    EXPECT_EQ(std::any_cast<int>(analytics::MirraFlurry::CampaignEvents()[0].parameters.at("level")), 3);

    auto service = std::make_shared<RecordingAnalytics>();
    analytics::MirraFlurry::set_AnalyticsService(service);
    analytics::MirraFlurry::set_DebugLog(true);
    analytics::MirraFlurry::LogEventDeltaDNA("after", {});
    EXPECT_EQ(service->events, (std::vector<std::string>{"after@2"}));
    // Still one: an event that went to the service is not kept for the campaign engine as well.
    EXPECT_EQ(analytics::MirraFlurry::CampaignEvents().size(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "after"}));
    ExpectLogContains("MirraFlurry->LogEventDeltaDNA: after");
}

} // namespace analyticstest
