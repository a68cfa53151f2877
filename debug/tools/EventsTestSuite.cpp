#include "debug/tools/EventsTestSuite.h"

#include "framework/net/NetworkCheck.h"
#include "framework/services/events/EventSystemService.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Random.h"

#include <functional>

namespace debugtools {
namespace {

using EventsTestSuiteReport = std::function<void(const TestCaseResult&)>;

std::string EventsTestSuitePlayers(const fw::EventLeaderboardData& data) {
    std::string text;
    if (data.leaderboardData) {
        for (const fw::LeaderboardPlayerData& player : *data.leaderboardData) {
            if (!text.empty()) {
                text += ", ";
            }
            text += player.ToString();
        }
    }
    return text;
}

void EventsTestSuiteReportLeaderboard(const async::Promise<fw::EventLeaderboardData>& request,
                                      const std::string& headline, const EventsTestSuiteReport& report) {
    request
        .Then([report, headline](const fw::EventLeaderboardData& data) {
            report(TestCaseResult::Create(TestCaseResultCode::Success,
                                          base::Format("{0}\n{1}:{2}\n{3}:{4}", headline,
                                                       "Player Rank:", data.rank,
                                                       "Leaderboard data:", EventsTestSuitePlayers(data))));
        })
        .Catch([report](const std::exception& e) {
            report(TestCaseResult::Create(TestCaseResultCode::Failure, e.what()));
        });
}

} // namespace

void EventsTestSuite::Init() {
    auto events = eventSystemService;
    auto social = socialStateModel;
    auto network = networkCheck;

    if (!social->GetPlayerName().empty()) {
        AddTest(
            [social](const auto& report) {
                const std::string name = "TestUser" + std::to_string(engine::Random::Range(100, 1000));
                social->SetPlayerName(name);
                report(TestCaseResult::Create(TestCaseResultCode::Success, "Set player name: " + name));
            },
            "Set Player Name", "", true, "");
    }

    const TestPrecondition online = TestPrecondition::Create(
        [network] { return network->HasInternetConnection(); }, "No Network Connection");
    AddTest(
        [events](const auto& report) {
            const std::vector<fw::EventConfigData> available = events->GetAvailableEvents();
            if (available.empty()) {
                report(TestCaseResult::Create(TestCaseResultCode::CannotArrange, "No Available Events"));
                return;
            }
            events->RegisterToEvent(available.front().id)
                .Then([report](const fw::EventStateData& state) {
                    report(TestCaseResult::Create(TestCaseResultCode::Success, state.ToLogString()));
                })
                .Catch([report](const std::exception& e) {
                    report(TestCaseResult::Create(TestCaseResultCode::Failure, e.what()));
                });
        },
        "Register to Event", "",
        {online,
         TestPrecondition::Create([events] { return events->HaveAvailableEvents(); }, "No Available Events"),
         TestPrecondition::Create([social] { return !social->GetPlayerName().empty(); },
                                  "Cannot register to an event without a defined player name")});

    const TestPrecondition current =
        TestPrecondition::Create([events] { return events->HaveCurrentEvents(); }, "No Current Events");
    // The current events are asked again when the action runs: a precondition holds only at the press.
    auto firstCurrent = [events]() -> std::string {
        const auto& list = events->GetCurrentEvents();
        return list.empty() ? std::string() : list.front().id;
    };
    AddTest(
        [events, firstCurrent](const auto& report) {
            EventsTestSuiteReportLeaderboard(events->GetTopLeaderboard(firstCurrent()),
                                             "Got Top leaderboard:", report);
        },
        "Get top leaderboard", "", {online, current});
    AddTest(
        [events, firstCurrent](const auto& report) {
            EventsTestSuiteReportLeaderboard(events->GetRankAndNeighbours(firstCurrent()),
                                             "Got Neighbors leaderboard:", report);
        },
        "Get neighbors leaderboard", "", {online, current});
    AddTest([events, firstCurrent](const auto&) { events->UpdateEventScore(firstCurrent(), 10); },
            "Update Event Score", "", {online, current});
}

} // namespace debugtools
