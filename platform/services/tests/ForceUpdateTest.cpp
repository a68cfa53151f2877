// The force-update check: the version rule, the repeat interval against the stored decision, the
// remote A/B skip of an optional prompt and the prompt's buttons, on stepped frames.
#include "analytics/MirraFlurry.h"
#include "platform/messaging/DefaultConfigResponse.h"
#include "platform/services/ForceUpdateABTest.h"
#include "platform/services/ForceUpdateAdapter.h"
#include "platform/services/ForceUpdateChecker.h"
#include "platform/services/ForceUpdatePopup.h"
#include "platform/services/ForceUpdateUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forceupdatetest {

using platform::ForceUpdateChecker;
using platform::ForceUpdateUtil;

// An update description with fixed answers. Info("1.4.0", false, 24) is an optional update to
// 1.4.0 with a day between prompts.
struct Info : platform::IForceUpdateInfo {
    std::string minimum;
    bool mandatory = false;
    float hours = 24;
    Info(std::string m, bool mand, float h) : minimum(std::move(m)), mandatory(mand), hours(h) {}
    std::string MinimumVersion() const override { return minimum; }
    bool IsMandatoryUpdate() const override { return mandatory; }
    float PopupShowIntervalHours() const override { return hours; }
};

// An adapter under the test's control: its clock stands still, readiness is a switch, and a shown
// prompt stays open until the test calls end. The shown counter tells a check that prompted from
// one that ended by itself.
struct FakeAdapter : platform::IForceUpdateAdapter {
    base::DateTime now{2026, 5, 1, 12, 0, 0};
    bool ready = true;
    int shown = 0;
    std::function<void()> end;
    base::DateTime NowTime() override { return now; }
    bool IsReadyToShowUpdatePopup() override { return ready; }
    void ShowUpdatePopup(bool, std::function<void()> endAction) override {
        ++shown;
        end = std::move(endAction);
    }
};

// A completed config response around a plain text. DataJson passes the text on as it stands, so
// the parser can be given broken JSON as well as no data at all.
struct TextResponse : platform::DefaultConfigResponse<std::string, platform::IConfigSingleResponse> {
    explicit TextResponse(std::optional<std::string> data)
        : DefaultConfigResponse(platform::ResultStatus::Completed, "", std::move(data)) {}
    std::string DataJson() const override { return Data(); }
};

// Starts each test as app version 1.3.9 and collects the UIName of the uiInteraction events in
// order, so a test can compare the whole trail of prompt reports.
class ForceUpdateTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::set_version("1.3.9");
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "uiInteraction" && p.count("UIName")) {
                    uiNames.push_back(std::any_cast<std::string>(p.at("UIName")));
                }
            });
    }
    void TearDown() override {
        // The listener holds this fixture's address and must not stay behind when the fixture
        // goes.
        analytics::MirraFlurry::set_EventListener(nullptr);
        EngineFixture::TearDown();
    }
    static ForceUpdateChecker& Checker() { return *ForceUpdateChecker::Instance(); }
    // Writes a last showing in the checker's own stored form, as if an earlier run had prompted.
    // The texts go in without JSON escaping, so minVersion must hold no quote or backslash.
    static void StoreShown(const base::DateTime& when, const std::string& minVersion) {
        engine::PlayerPrefs::SetString(ForceUpdateChecker::PREFS_KEY_LAST_SHOW_INFO,
                                       "{\"showTime\":\"" + when.ToString() + "\",\"minVersion\":\"" + minVersion + "\"}");
    }
    std::vector<std::string> uiNames;
};

TEST_F(ForceUpdateTest, VersionsReadTwoToFourWholeNumbersAndAMissingPartRanksBelowZero) {
    // Text that is not two to four whole numbers reads as 0.0.0 instead of failing. That covers a
    // single part, five parts, a sign, a leading space, a trailing dot and a part as large as
    // 99999999999.
    const std::pair<const char*, const char*> cases[] = {
        {"1.4", "1.4"},     {"1.4.0", "1.4.0"}, {"2.10.3.7", "2.10.3.7"}, {"1", "0.0.0"},
        {"", "0.0.0"},      {"1.x", "0.0.0"},   {"1..2", "0.0.0"},        {"1.2.3.4.5", "0.0.0"},
        {"-1.2", "0.0.0"},  {" 1.2", "0.0.0"},  {"1.2.", "0.0.0"},        {"99999999999.1", "0.0.0"},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(ForceUpdateUtil::VersionFromString(text).ToString(), read) << text;
    }
    // The left version must rank strictly below the right. 1.9 before 1.10 shows that parts
    // compare as numbers, since as text the order would be the other way round; 1.3.9 is below 1.4
    // because the second part decides before the third is looked at.
    const std::pair<const char*, const char*> lower[] = {
        {"1.2", "1.2.0"}, {"1.3.9", "1.4"}, {"1.9", "1.10"}, {"0.0.0", "0.0.0.0"}, {"1.4.0", "1.4.0.1"},
    };
    for (const auto& [a, b] : lower) {
        EXPECT_LT(ForceUpdateUtil::VersionFromString(a), ForceUpdateUtil::VersionFromString(b)) << a << " < " << b;
    }
}

TEST_F(ForceUpdateTest, ThePromptFollowsTheVersionTheMandatoryFlagAndTheIntervalSinceTheLastOne) {
    const base::DateTime now(2026, 5, 1, 12, 0, 0);
    // shownHoursAgo counts back from now; where it is absent, storedMin is not used.
    struct Case {
        const char* name;
        const char* app;
        const char* minimum;
        bool mandatory;
        std::optional<double> shownHoursAgo; // none: nothing stored
        const char* storedMin;
        bool shows;
    };
    // The first row relies on 1.4.0 ranking above 1.4. The minimum "latest" reads as 0.0.0, which
    // 1.3.9 is not below, so even a mandatory update stays quiet. At exactly 24 h the interval
    // counts as passed. The stored "1.4.0.x" does not match 1.4.0, so the prompt shows after only
    // 10 h.
    const Case cases[] = {
        {"app above the minimum", "1.4.0", "1.4", true, std::nullopt, "", false},
        {"malformed minimum", "1.3.9", "latest", true, std::nullopt, "", false},
        {"never shown", "1.3.9", "1.4.0", false, std::nullopt, "", true},
        {"shown 10 h ago", "1.3.9", "1.4.0", false, 10.0, "1.4.0", false},
        {"shown 24 h ago", "1.3.9", "1.4.0", false, 24.0, "1.4.0", true},
        {"shown 30 h ago", "1.3.9", "1.4.0", false, 30.0, "1.4.0", true},
        {"same version written otherwise", "1.3.9", "1.4.0", false, 10.0, "1.4.0.x", true},
        {"minimum raised an hour later", "1.3.9", "1.5.0", false, 1.0, "1.4.0", true},
        {"mandatory whatever the record", "1.3.9", "1.4.0", true, 1.0, "1.4.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the record of the row before, so a row without shownHoursAgo really has none.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::set_version(c.app);
        if (c.shownHoursAgo) {
            StoreShown(now.AddHours(-*c.shownHoursAgo), c.storedMin);
        }
        // The time is passed in, so this decision needs no adapter.
        EXPECT_EQ(Checker().ShouldShowPopup(Info(c.minimum, c.mandatory, 24), now), c.shows);
    }
}

TEST_F(ForceUpdateTest, ACheckRecordsTheDecisionWaitsForTheAdapterAndRunsOncePerSession) {
    auto adapter = std::make_shared<FakeAdapter>();
    // Not ready at first, so that the decision and the showing fall on different frames and can be
    // checked apart.
    adapter->ready = false;
    Checker().set_Adapter(adapter);
    // 30 h is beyond the 24 h interval, so the optional prompt is due.
    StoreShown(adapter->now.AddHours(-30), "1.4.0");
    std::vector<bool> ends;
    Checker().CheckUpdate(Info("1.4.0", false, 24), [&](bool mandatory) { ends.push_back(mandatory); });
    const auto stored = ForceUpdateChecker::GetLastShowInfo();
    // The record is written inside CheckUpdate with the adapter's time, replacing the one from 30
    // h earlier, while the prompt itself is still waiting.
    EXPECT_EQ(ForceUpdateUtil::TimeFromString(stored.showTime), adapter->now) << "recorded before it shows";
    StepFrames(3);
    EXPECT_EQ(adapter->shown, 0) << "waits for the adapter";
    adapter->ready = true;
    StepFrames(1);
    ASSERT_EQ(adapter->shown, 1);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Checker().IsCheckedInSession()) << "not checked while the prompt is up";
    // Plays the player closing the prompt. The check ends here and not when the prompt appears.
    adapter->end();
    EXPECT_EQ(ends, std::vector<bool>{false});

    // The second check ends at once with false although its update is mandatory, and no second
    // prompt appears.
    Checker().CheckUpdate(Info("1.4.0", true, 24), [&](bool mandatory) { ends.push_back(mandatory); });
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    ExpectLogContains("[MW ForceUpdate]<Warning> ForceUpdateChecker->CheckUpdate: already checked in session");
    // With neither a description nor an end action, the call still has to return normally.
    Checker().CheckUpdate(nullptr, nullptr);
    EXPECT_EQ(adapter->shown, 1);
}

TEST_F(ForceUpdateTest, AnUnreadableStoredRecordCountsAsNone) {
    // The JSON breaks off in the middle, so nothing may be taken from it and the prompt is due as
    // if it had never been shown.
    engine::PlayerPrefs::SetString(ForceUpdateChecker::PREFS_KEY_LAST_SHOW_INFO, "{\"showTime\":12");
    EXPECT_EQ(ForceUpdateChecker::GetLastShowInfo().minVersion, "");
    EXPECT_TRUE(Checker().ShouldShowPopup(Info("1.4.0", false, 24), base::DateTime(2026, 5, 1)));
}

// The repeat interval is a number from the remote configuration: a huge or infinite one never comes
// round, nor does one that is not a number; a hugely negative or minus infinite one has always
// passed. A run of the app with the prompt last shown 30 hours ago for the same version shows it or
// not accordingly, without throwing, and stores the new showing only when it shows.
struct ExtremeIntervalCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    float hours;
    bool shows;
};

// Adds the parameter to the fixture above, so each interval runs in a fixture of its own with the
// same setup.
class ForceUpdateIntervalTest : public ForceUpdateTest,
                                public testing::WithParamInterface<ExtremeIntervalCase> {};

TEST_P(ForceUpdateIntervalTest, AnExtremeIntervalNeverComesRoundOrHasAlwaysPassed) {
    const ExtremeIntervalCase& c = GetParam();
    auto adapter = std::make_shared<FakeAdapter>();
    Checker().set_Adapter(adapter);
    // Kept in a variable because this same time must be read back when no prompt shows.
    const base::DateTime shown = adapter->now.AddHours(-30);
    StoreShown(shown, "1.4.0");
    std::vector<bool> ends;
    // 3e38 hours lie far beyond what a date can hold, so simple date arithmetic could fail on
    // them. The caller must see an ordinary yes or no instead of an exception.
    EXPECT_NO_THROW(Checker().CheckUpdate(Info("1.4.0", false, c.hours),
                                          [&](bool mandatory) { ends.push_back(mandatory); }));
    StepFrames(2);
    EXPECT_EQ(adapter->shown, c.shows ? 1 : 0);
    // Tells a new record from an untouched one: the adapter's time when the prompt showed,
    // otherwise the time 30 h before it.
    EXPECT_EQ(ForceUpdateUtil::TimeFromString(ForceUpdateChecker::GetLastShowInfo().showTime),
              c.shows ? adapter->now : shown)
        << "the stored showing";
    // A shown prompt ends the check through its end action; without a prompt the check has already
    // ended by itself.
    if (c.shows) {
        ASSERT_TRUE(adapter->end);
        adapter->end();
    }
    EXPECT_EQ(ends, std::vector<bool>{false}) << "the check ends once, optional";
    EXPECT_TRUE(Checker().IsCheckedInSession());
}

// Every ordered comparison with NaN is false, so the way the question is put decides the answer:
// "has it passed" gives no, while "is it still running" also gives no and would let the prompt
// through. The expected result is no prompt.
INSTANTIATE_TEST_SUITE_P(
    Intervals, ForceUpdateIntervalTest,
    testing::Values(ExtremeIntervalCase{"Huge", 3e38f, false},
                    ExtremeIntervalCase{"Infinite", std::numeric_limits<float>::infinity(), false},
                    ExtremeIntervalCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), false},
                    ExtremeIntervalCase{"HugelyNegative", -3e38f, true},
                    ExtremeIntervalCase{"MinusInfinite", -std::numeric_limits<float>::infinity(), true}),
    [](const testing::TestParamInfo<ExtremeIntervalCase>& info) { return info.param.name; });

TEST_F(ForceUpdateTest, TheRemoteSkipAnswerReadsOnlyAFlagOfItsObject) {
    struct Case {
        std::optional<std::string> data;
        bool skip;
    };
    // The flag is read loosely: the number 1 and the text "true" count as true. Missing data, an
    // array, a missing field, JSON that breaks off and an object as the value all mean that
    // nothing is skipped.
    const Case cases[] = {
        {std::nullopt, false},
        {"", false},
        {"{\"skipNonMandatory\":true}", true},
        {"{\"skipNonMandatory\":false}", false},
        {"{\"skipNonMandatory\":1}", true},
        {"{\"skipNonMandatory\":\"true\"}", true},
        {"{\"other\":true}", false},
        {"[true]", false},
        {"{\"skipNonMandatory\":tru", false},
        {"{\"skipNonMandatory\":{\"a\":1}}", false},
    };
    auto& test = *platform::ForceUpdateABTest::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.value_or("<none>"));
        // Both fields start at the opposite of the expected result, so a parse that leaves either
        // one untouched fails the test.
        test.SkipNonMandatory = !c.skip;
        test.IsTestFinished = false;
        test.ParseResponse(std::make_shared<TextResponse>(c.data));
        EXPECT_TRUE(test.IsTestFinished);
        EXPECT_EQ(test.SkipNonMandatory, c.skip);
    }
}

TEST_F(ForceUpdateTest, TheGamesAdapterSkipsAnOptionalPromptWhenTheTestSaysSoButShowsAMandatoryOne) {
    auto& test = *platform::ForceUpdateABTest::Instance();
    test.IsTestFinished = true;
    test.SkipNonMandatory = true;
    platform::ForceUpdateAdapter adapter;
    int ended = 0;
    // No frame is stepped before the counter is checked, so the end action has to run inside this
    // call.
    adapter.ShowUpdatePopup(false, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "the game continues at once";
    EXPECT_EQ(uiNames, std::vector<std::string>{"UpdatePromptPopup_Skip"});

    // The skip flag is still on, so the mandatory argument alone makes the difference. The opened
    // prompt must not run its end action, and ended stays at 1 to the end of the test.
    adapter.ShowUpdatePopup(true, [&] { ++ended; });
    StepSeconds(1.0f);
    auto* popup = engine::GameObject::Find("ForceUpdatePopup");
    ASSERT_NE(popup, nullptr);
    auto* prompt = popup->GetComponent<platform::ForceUpdatePopup>();
    EXPECT_FALSE(prompt->Close()) << "a mandatory prompt never closes";
    // The back key leaves no trace in the reports, and OK opens the store without ending the
    // prompt.
    prompt->OnBack();
    prompt->OnOK();
    EXPECT_EQ(engine::Application::openedURLs().back(), platform::ForceUpdatePopup::StoreUrl);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(uiNames, (std::vector<std::string>{"UpdatePromptPopup_Skip", "UpdatePromptPopup_Mandatory",
                                                 "UpdatePromptPopup_Mandatory_Update"}));
}

TEST_F(ForceUpdateTest, AnOptionalPromptClosesOnlyAfterItsShowAnimationAndEndsOnce) {
    int ended = 0;
    auto* prompt = platform::ForceUpdatePopup::Create(false, [&] { ++ended; });
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(engine::GameObject::Find("ForceUpdatePopup"), nullptr);
    // Two frames are too short for the opening animation, so the back key falls inside it.
    StepFrames(2);
    prompt->OnBack();
    EXPECT_EQ(ended, 0) << "the back key does nothing while it is still opening";
    StepSeconds(0.5f);
    // The second press falls into the closing and must add neither another end nor another "Later"
    // report.
    prompt->OnCancel();
    prompt->OnCancel();
    // The popup object is destroyed during this wait, so prompt must not be used after it.
    StepSeconds(0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::GameObject::Find("ForceUpdatePopup"), nullptr) << "destroyed when closed";
    EXPECT_EQ(uiNames, (std::vector<std::string>{"UpdatePromptPopup", "UpdatePromptPopup_Later"}));
}

} // namespace forceupdatetest
