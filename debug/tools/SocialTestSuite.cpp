/*
 * Registers three manual tests for the platform's social service: connecting, the leaderboard and
 * the achievements. Each test calls the service and at once reports Inconclusive with what the
 * tester should see, because the native screen's outcome does not come back to the code.
 */
#include "debug/tools/SocialTestSuite.h"

#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/app/Application.h"

namespace debugtools {

void SocialTestSuite::Init() {
    // The lambdas capture this shared pointer by value, so they hold the service themselves and
    // need no suite pointer.
    auto social = socialService;
    // Asked once here; the three tests share this answer and do not follow later connection
    // changes.
    const bool online = networkCheck->HasInternetConnection();
    const std::string platformName =
        engine::Application::platform() == engine::RuntimePlatform::Android ? "GooglePlay" : "Game Center";
    AddTest(
        [social](const auto& report) {
            social->Init();
            report(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                          "Expecting user to see native UI notifying of connection"));
        },
        "Connect to " + platformName, "", online, "No network connection");
    AddTest(
        [social](const auto& report) {
            social->ShowLeaderboard();
            report(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                          "Expecting user to see native UI popup"));
        },
        "Show Leaderboard", "", online, "No network connection");
    AddTest(
        [social](const auto& report) {
            social->ShowAchievements();
            report(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                          "Expecting user to see native UI popup"));
        },
        "Show Achievements", "", online, "No network connection");
}

} // namespace debugtools
