// The framework analytics reports: the bodies the server stores, the reports that are not sent, and
// one attempt per report whatever the answer.
#include "framework/core/tasks/TaskFactory.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/analytics/LgxAnalyticsProvider.h"
#include "framework/services/publishing/ILgxAnalyticsProvider.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platformtest {
namespace {

// Runs the real path of a report: the service passes it to the provider, which posts it to a local
// server that stores path and body. The provider is wired by hand here, where the application
// would inject its parts.
class LgxReportTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        factory = engine::GameObject::Create("Kernel")->AddComponent<fw::TaskFactory>();
        provider = std::make_shared<fw::LgxAnalyticsProvider>();
        // NonOwning wraps the database and the factory without taking them over, so both must stay
        // alive for as long as the provider uses them. The two are set before Init() is called.
        provider->gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        provider->routineFactory = inject::NonOwning<fw::ICoroutineFactory>(factory);
        provider->Init();
        provider->connectionHandler().set_Url(server.BaseUrl());
        analytics.set_LgxAnalyticsProvider(provider);
        // These three stored values come back at the head of each level, revive and cinema body,
        // as the text named common in the first test. Changing one here means changing it there.
        fw::LMPlayerPrefs::SetValue("playerId", std::string("4242"));
        db->SaveSyncInfo("createdDate", "2024-05-01");
        db->SaveSyncInfo("configVersion", "v7");
    }
    void TearDown() override {
        // The development flag is static and would otherwise carry over into whatever test runs
        // next.
        fw::BuildSettings::Reset();
        GameDbTest::TearDown();
    }
    // Steps until the server has stored that many reports.
    std::vector<hftest::FrameworkServer::AnalyticsReport> Reports(std::size_t count) {
        // A plain EXPECT is used because the fatal ASSERT macros need a function that returns
        // void. On a timeout the list comes back short, so callers assert its size before they
        // index into it.
        EXPECT_TRUE(StepUntil([&] { return server.AnalyticsReports().size() >= count; }));
        return server.AnalyticsReports();
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the provider
    // and the service that send to it.
    hftest::FrameworkServer server;
    fw::TaskFactory* factory = nullptr;
    std::shared_ptr<fw::LgxAnalyticsProvider> provider;
    fw::AnalyticsService analytics;
};

TEST_F(LgxReportTest, TheServiceHandsEveryReportToTheFrameworkServer) {
    const std::string common = R"("playerId":"4242","createdDate":"2024-05-01","configVersion":"v7","platform":"Android")";
    analytics.LevelReport("12", true, false, true, 300);
    // Five flags go in and six come out, so the provider works some of them out. Here true, false,
    // true, true, true becomes videoAvailable true, lifeAvailable false, videoUsed true, lifeUsed
    // false, nothingUsed false and iapBuy true.
    analytics.ReviveReport("12", true, false, true, true, true, 2, 1);
    analytics.CinemaReport("s1", "e2", "skip", 30, "partial");
    analytics.CustomReport("analytics/custom", R"({"a":1})");
    const auto reports = Reports(4);
    ASSERT_EQ(reports.size(), 4u);
    // Looking bodies up by path keeps the test independent of the order in which the four reports
    // arrive. It works because each path occurs once; a second report on the same path would
    // overwrite the first.
    std::map<std::string, std::string> byPath;
    for (const auto& report : reports) {
        byPath[report.path] = report.body;
    }
    // Bodies are compared as whole texts, so field order counts: the common head first, then the
    // report's own fields. The level id goes in as the text "12" and must come out as the number
    // 12.
    EXPECT_EQ(byPath["analytics/levelReport"],
              "{" + common + R"(,"level":12,"win":true,"firstTime":false,"firstWin":true,"score":300})");
    EXPECT_EQ(byPath["analytics/reviveReport"],
              "{" + common +
                  R"(,"level":12,"videoAvailable":true,"lifeAvailable":false,"videoUsed":true,"lifeUsed":false,)"
                  R"("nothingUsed":false,"iapBuy":true,"ReviveCounter":2,"popupType":1})");
    EXPECT_EQ(byPath["analytics/cinemaReport"], "{" + common +
                                                    R"(,"seriesId":"s1","episodeId":"e2","actionType":"skip",)"
                                                    R"("duration":30,"completedStatus":"partial"})");
    // A custom report is posted exactly as given, without the common head.
    EXPECT_EQ(byPath["analytics/custom"], R"({"a":1})");
    ExpectLogContains("SERVER REQUEST: AnalyticsCustomReport(endPoint:analytics/custom) (POST) ");
}

TEST_F(LgxReportTest, ReportsOfNoLevelOrNoEndPointAreNotSentAndAFailedOneIsNotRepeated) {
    // Neither "level-3" nor the empty text is a level number, and the third report names no end
    // point. All three must be held back before a request is made.
    analytics.LevelReport("level-3", true, true, true, 1);
    analytics.ReviveReport("", false, false, false, false, false, 0, 0);
    analytics.CustomReport("", R"({"a":1})");
    // These frames give a wrongly sent report time to leave. It would also show up below, where
    // the request count has to be exactly 1 after one further report.
    StepFrames(5);
    ExpectLogContains("Custom end point missing for a custom analytics report");

    // More failures are set up than the single request expected, so a repeated attempt would fail
    // as well and raise the count rather than store a report.
    server.FailRawNext(500, 5);
    analytics.LevelReport("3", false, true, false, 0);
    ASSERT_TRUE(StepUntil([&] { return server.http().RequestCount() >= 1; }));
    // The wait leaves room for a retry to appear before the requests are counted.
    StepSeconds(2.0f);
    EXPECT_EQ(server.http().RequestCount(), 1u) << "one attempt, whatever the answer";
    EXPECT_TRUE(server.AnalyticsReports().empty());
    ASSERT_TRUE(StepUntil([&] {
        return provider->connectionHandler().requestResult() == fw::RequestResult::InternalServerError;
    }));

    // With 0 the server stops failing, so the next report can be stored.
    server.FailRawNext(500, 0);
    // A leading minus sign is part of a valid number: "-4" is sent as -4, while "level-3" above
    // was refused.
    analytics.LevelReport("-4", false, false, false, 0);
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].body.find(R"("level":-4)"), std::string::npos);
}

// The service knows its report sink only as the interface the main context binds.
class RecordingLgxProvider : public fw::ILgxAnalyticsProvider {
public:
    void ReviveReport(const std::string& levelConfigId, bool, bool, bool, bool, bool, int reviveCounter,
                      int popupType) override {
        // The five flags are unnamed and left out of the line, so only the level id, the counter
        // and the popup type take part in the comparison.
        heard.push_back("revive " + levelConfigId + " " + std::to_string(reviveCounter) + " " +
                        std::to_string(popupType));
    }
    void LevelReport(const std::string& levelConfigId, bool, bool, bool, int score) override {
        heard.push_back("level " + levelConfigId + " " + std::to_string(score));
    }
    void CinemaReport(const std::string& seriesId, const std::string&, const std::string&, int,
                      const std::string&) override {
        heard.push_back("cinema " + seriesId);
    }
    void CustomReport(const std::string& endPoint, const std::string& data) override {
        heard.push_back("custom " + endPoint + " " + data);
    }
    std::vector<std::string> heard;
};

// No engine, server or frame is involved: the service calls its provider directly, so the record
// can be read as soon as the calls return, in the order they were made.
TEST(LgxProviderInterfaceTest, TheServiceHandsEachReportToTheBoundProviderWithAllItsValues) {
    auto sink = std::make_shared<RecordingLgxProvider>();
    fw::AnalyticsService service;
    service.set_LgxAnalyticsProvider(sink);
    service.LevelReport("7", true, true, true, 90);
    service.ReviveReport("7", true, true, false, false, false, 3, 2);
    service.CinemaReport("s", "e", "a", 1, "done");
    service.CustomReport("analytics/x", "{}");
    EXPECT_EQ(sink->heard, (std::vector<std::string>{"level 7 90", "revive 7 3 2", "cinema s", "custom analytics/x {}"}));
}

} // namespace
} // namespace platformtest
