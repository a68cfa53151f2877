// The events test suite against the framework's event service and the local framework server:
// which cases it offers, the live preconditions asked at each press, a registration stored as the
// player's event state, the leaderboard text, and the score case that leaves its lamp alone.
#include "debug/tools/EventsTestSuite.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/TestSuiteTestSupport.h"
#include "framework/services/events/tests/EventTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using debugtools::TestCaseView;
using debugtools::TestSuiteView;

class EventsTestSuiteTest : public fw::testdata::EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DebugSwitchOn());
        binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&binder));
        Event("e1", -1, 1);
        server->SetBucket("e1", 3);
        Service();
    }
    void TearDown() override {
        if (popup_ != nullptr) {
            engine::Object::DestroyImmediate(popup_->gameObject());
        }
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        EventTest::TearDown();
    }

    // The suite as the debug panel shows it (this world has no injection context for the view).
    void Open() {
        if (popup_ != nullptr) {
            engine::Object::DestroyImmediate(popup_->gameObject());
        }
        popup_ = suitetest::OpenSuite(binder.Create<debugtools::EventsTestSuite>());
    }
    std::vector<std::string> Labels() { return suitetest::Labels(popup_); }
    TestCaseView* Row(const std::string& label) { return suitetest::CaseRow(popup_, label); }
    // Presses the case and steps until its lamp changes (a bounded wait on the local server).
    bool PressAndSettle(const std::string& label) {
        TestCaseView* row = Row(label);
        const engine::Color before = row->resultImage->color();
        row->ActButton->onClick().Invoke();
        return StepUntil([&] { return !(row->resultImage->color() == before); });
    }
    engine::Color Lamp(const std::string& label) { return Row(label)->resultImage->color(); }
    std::string Details(const std::string& label) { return Row(label)->details->text(); }

    TestSuiteView* popup_ = nullptr;
};

TEST_F(EventsTestSuiteTest, WithoutAPlayerNameThereIsNoNamingCaseAndRegistrationSaysWhy) {
    Open();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Register to Event", "Get top leaderboard",
                                                  "Get neighbors leaderboard", "Update Event Score"}));
    struct Case {
        const char* label;
        const char* details;
    };
    for (const Case& c :
         {Case{"Register to Event", "Cannot register to an event without a defined player name"},
          Case{"Get top leaderboard", "No Current Events"},
          Case{"Update Event Score", "No Current Events"}}) {
        SCOPED_TRACE(c.label);
        Row(c.label)->ActButton->onClick().Invoke();
        EXPECT_EQ(Lamp(c.label), engine::Color::magenta());
        EXPECT_EQ(Details(c.label), c.details);
    }
    EXPECT_EQ(StoredEvent("e1"), "<none>");

    // The conditions are asked again at the next press: offline wins over the missing name.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    Row("Register to Event")->ActButton->onClick().Invoke();
    EXPECT_EQ(Details("Register to Event"), "No Network Connection");
}

TEST_F(EventsTestSuiteTest, ANamedPlayerRegistersReadsTheLeaderboardAndRaisesTheScore) {
    ASSERT_TRUE(Get<fw::SocialStateModel>()->SetPlayerName("Ann"));
    Open();
    EXPECT_EQ(Labels().front(), "Set Player Name");

    ASSERT_TRUE(PressAndSettle("Register to Event"));
    EXPECT_EQ(Lamp("Register to Event"), engine::Color::green());
    EXPECT_NE(Details("Register to Event").find("e1"), std::string::npos);
    EXPECT_NE(StoredEvent("e1").find("\"bucket\":3"), std::string::npos);

    server->SetPlayer("e1", {7, "Cy", 90, 3});
    server->SetPlayer("e1", {42, "Ann", 0, 3});
    ASSERT_TRUE(PressAndSettle("Get top leaderboard"));
    EXPECT_EQ(Lamp("Get top leaderboard"), engine::Color::green());
    EXPECT_EQ(
        Details("Get top leaderboard").rfind("Got Top leaderboard:\nPlayer Rank::2\nLeaderboard data::", 0),
        0u)
        << Details("Get top leaderboard");
    EXPECT_NE(Details("Get top leaderboard").find("playerName=Cy"), std::string::npos);

    const engine::Color before = Lamp("Update Event Score");
    Row("Update Event Score")->ActButton->onClick().Invoke();
    EXPECT_EQ(Lamp("Update Event Score"), before);
    EXPECT_NE(StoredEvent("e1").find("\"score\":10"), std::string::npos);

    // Naming stores a new "TestUser" name of three digits.
    Row("Set Player Name")->ActButton->onClick().Invoke();
    const std::string name = Get<fw::SocialStateModel>()->GetPlayerName();
    EXPECT_EQ(name.rfind("TestUser", 0), 0u);
    ASSERT_EQ(name.size(), 11u);
    EXPECT_GE(std::stoi(name.substr(8)), 100);
    EXPECT_EQ(Details("Set Player Name"), "Set player name: " + name);
}

TEST_F(EventsTestSuiteTest, ARejectedRequestFailsWithTheErrorsMessage) {
    ASSERT_TRUE(Get<fw::SocialStateModel>()->SetPlayerName("Ann"));
    Open();
    ASSERT_TRUE(PressAndSettle("Register to Event"));
    db->SaveSyncInfo("token", "stale");
    ASSERT_TRUE(PressAndSettle("Get neighbors leaderboard"));
    EXPECT_EQ(Lamp("Get neighbors leaderboard"), engine::Color::red());
    EXPECT_NE(Details("Get neighbors leaderboard").find("Unauthorized"), std::string::npos)
        << Details("Get neighbors leaderboard");
}

} // namespace
