/*
 * Fills the suite with two cases through the inherited AddTest. Init only stores the actions; the
 * service calls happen when a case's action is run. The country case hands its outcome to the
 * report callback, while the team search writes its hits to the log.
 */
#include "debug/tools/TeamsTestSuite.h"

#include "framework/net/ITeamSyncService.h"
#include "framework/net/RegionalService.h"
#include "runtime/engine/core/Debug.h"

namespace debugtools {

void TeamsTestSuite::Init() {
    // The lambdas capture these shared pointers rather than the suite, so a late answer never
    // reaches through a suite that is gone.
    auto regional = regionalService;
    auto teams = teamSyncService;
    AddTest(
        [regional](const auto& report) {
            regional->GetCountryName(false)
                .Then([report](const std::string& name) {
                    report(TestCaseResult::Create(TestCaseResultCode::Success, "Country name:" + name));
                })
                .Catch([report](const std::exception_ptr& error) {
                    report(TestCaseResult::Create(TestCaseResultCode::Failure,
                                                  async::detail::DescribeError(error)));
                });
        },
        "Get Country", "", true, "");
    AddTest(
        [teams](const auto&) {
            // The report callback is left unused here, so this case's lamp and details stay as
            // they were.
            teams->GetTeamsByName("I")
                .Then([](const std::vector<fw::TeamData>& found) {
                    for (const fw::TeamData& team : found) {
                        engine::Debug::Log(team.ToString());
                    }
                })
                .Done();
        },
        "Get Teams by name", "", true, "");
}

} // namespace debugtools
