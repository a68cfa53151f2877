// The teams test suite against the regional and team services and the local framework server:
// the country name or the request's whole error text, and a team search that only logs.
#include "debug/tools/TeamsTestSuite.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/TestSuiteTestSupport.h"
#include "framework/net/tests/TeamTestSupport.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using debugtools::TestCaseView;
using debugtools::TestSuiteView;
using suitetest::CaseRow;
using suitetest::Labels;
using suitetest::Press;

// Opens the teams suite popup against the local server, presses one of its rows and reads the
// outcome from the lamp, the details text, the log or the server's last request. Each test sets
// the server's answers first and then calls Open, which binds the team service and builds the
// popup from a newly created suite. TearDown destroys the popup before the base world and its
// services go away.
class TeamsTestSuiteTest : public fw::testdata::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DebugSwitchOn());
        // The binder is bound to itself without ownership, so that a created object can ask for it
        // while the fixture keeps the binder as its own member.
        binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&binder));
        unbinders.push_back([](inject::InjectionBinder& b) { b.Unbind<fw::ITeamSyncService>(); });
    }
    void TearDown() override {
        if (popup_ != nullptr) {
            engine::Object::DestroyImmediate(popup_->gameObject());
        }
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        TeamTest::TearDown();
    }
    void Open() {
        binder.Bind<fw::ITeamSyncService>().ToValue(
            std::static_pointer_cast<fw::ITeamSyncService>(Service()));
        popup_ = suitetest::OpenSuite(binder.Create<debugtools::TeamsTestSuite>());
    }
    // The answer comes some steps after the press, so a change of lamp colour is the sign that the
    // case has finished. A result in the colour the lamp already has would not count as settled.
    bool PressAndSettle(TestCaseView* row) {
        const engine::Color before = row->resultImage->color();
        Press(row);
        return StepUntil([&] { return !(row->resultImage->color() == before); });
    }

    TestSuiteView* popup_ = nullptr;
};

TEST_F(TeamsTestSuiteTest, TheCountryCaseNamesTheCountryOrGivesTheWholeError) {
    struct Case {
        const char* code;
        engine::Color lamp;
        const char* details; // the text, or a part of it for a failure
        bool whole;
    };
    for (const Case& c : {Case{"DE", engine::Color::green(), "Country name:Germany", true},
                          Case{"ZZ", engine::Color::red(), "ZZ", false}}) {
        SCOPED_TRACE(c.code);
        // A new popup for each country starts with an uncoloured lamp, which PressAndSettle needs
        // to see a change.
        if (popup_ != nullptr) {
            engine::Object::DestroyImmediate(popup_->gameObject());
        }
        routes->SetCountry(c.code);
        Service();
        // The service keeps the code in memory: the previous case's is replaced first.
        ASSERT_TRUE(Settles(Get<fw::RegionalService>()->RefreshCountryCode()));
        Open();
        EXPECT_EQ(Labels(popup_), (std::vector<std::string>{"Get Country", "Get Teams by name"}));
        TestCaseView* row = CaseRow(popup_, "Get Country");
        ASSERT_TRUE(PressAndSettle(row));
        EXPECT_EQ(row->resultImage->color(), c.lamp);
        if (c.whole) {
            EXPECT_EQ(row->details->text(), c.details);
        } else {
            // For a failure the text only has to contain the country code; the whole text is
            // printed when it does not.
            EXPECT_NE(row->details->text().find(c.details), std::string::npos) << row->details->text();
        }
    }
}

TEST_F(TeamsTestSuiteTest, TheTeamSearchLogsEachTeamAndLeavesItsLampAlone) {
    routes->SetTeam(ServerTeam("t1", "Iron Hooves", 50));
    routes->SetTeam(ServerTeam("t2", "Idle Ponies", 10));
    Open();
    TestCaseView* row = CaseRow(popup_, "Get Teams by name");
    const engine::Color before = row->resultImage->color();
    Press(row);
    // This case changes nothing on its row, so the log is what the test waits for. The two names
    // may appear in either order.
    ASSERT_TRUE(StepUntil([&] { return LogContains("Idle Ponies") && LogContains("Iron Hooves"); }));
    // Both team names begin with the letter that the request asks for.
    EXPECT_EQ(server->http().LastRequest().target, "/teams?query=I");
    EXPECT_EQ(row->resultImage->color(), before);
    EXPECT_EQ(row->details->text(), "");
}

} // namespace
