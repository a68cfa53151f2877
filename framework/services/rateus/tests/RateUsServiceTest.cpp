// The rate-us decision over stepped wall-clock time, the version bookkeeping (including versions
// that are not plain numbers), the fallback provider, the state model, the command and the modal.
#include "framework/services/rateus/RateUsService.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/NullServices.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/rateus/RateUsStateModel.h"
#include "framework/services/rateus/RateUsView.h"
#include "framework/services/rateus/ShowRateUsCommand.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/sdk/RateUsSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw::rateustest {

using engine::PlayerPrefs;

// Base fixture that pins the wall clock and the application version, so the cool-down and version
// checks give the same answer on each run.
class RateUsTest : public testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        wallClock().Set(base::DateTime(2026, 5, 1, 9, 0, 0));
        // With the points dropped this version reads as the number 123, which the stored-version
        // checks further down rely on.
        engine::Application::set_version("1.2.3");
    }
    void AdvanceMinutes(double minutes) { wallClock().Advance(base::TimeSpan::FromMinutes(minutes)); }
    // Tests compare this with absolute counts such as 0 and 1, so it has to stand at zero when a
    // test begins.
    static int Opens() { return sdk::RateUsSdk::Current().RatingFlowOpens(); }
};

TEST_F(RateUsTest, RightAfterStartThePromptIsDueAndStaysDueUntilShown) {
    RateUsService service;
    EXPECT_TRUE(service.ShouldShowRateUs());
    EXPECT_TRUE(service.ShouldShowRateUs()) << "only Show starts the cool-down";
    // A small point leaves the count at one or more, as the version table below shows, so the zero
    // read after NeverShow is not just an untouched counter.
    EXPECT_TRUE(service.SmallSatisfactionPointReached());
    EXPECT_TRUE(service.LargeSatisfactionPointReached());
    EXPECT_FALSE(service.NeverShow());
    EXPECT_EQ(service.SatisfactionPoints(), 0) << "a due prompt read through NeverShow restarts the count";
    EXPECT_EQ(Opens(), 0);
}

TEST_F(RateUsTest, AfterShowEveryDecisionIsNoForThreeMinutes) {
    RateUsService service;
    service.Show(true);
    EXPECT_EQ(Opens(), 1);
    // The display time is kept as the text DateTime::ToString gives, and it equals the fixture's
    // start time because the clock has not moved yet.
    EXPECT_EQ(PlayerPrefs::GetString("lastDisplayed"), base::DateTime(2026, 5, 1, 9, 0, 0).ToString());
    // 2.99 minutes is just inside the cool-down; the 0.01 added further down brings the total to
    // 3.00, where the answer turns to yes, so the limit itself counts as over.
    AdvanceMinutes(2.99);
    EXPECT_FALSE(service.ShouldShowRateUs());
    EXPECT_FALSE(service.SmallSatisfactionPointReached());
    // True although nobody chose never: in these tests NeverShow is the opposite of
    // ShouldShowRateUs, whatever the reason for the refusal.
    EXPECT_TRUE(service.NeverShow());
    ExpectLogContains("ShouldShow return false since CoolDown is not over");
    AdvanceMinutes(0.01);
    EXPECT_TRUE(service.ShouldShowRateUs());
}

TEST_F(RateUsTest, TheNeverAnswerBlocksForTheProcessUntilAnswerWithoutIt) {
    RateUsService service;
    // The second argument is the never choice and the third marks a user action; the never choice
    // is what blocks here, though the result is only Later.
    service.DialogResultEvent(RateUsDialogResult::Later, true, false);
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsService::PLAYER_PREFS_NEVER, 0), 1);
    EXPECT_FALSE(service.ShouldShowRateUs());
    EXPECT_FALSE(service.LargeSatisfactionPointReached());
    EXPECT_TRUE(service.NeverShow());
    ExpectLogContains("ShouldShow return false since _neverShow = true");
    // The stored answer is not read back: a new process asks again.
    RateUsService nextProcess;
    EXPECT_TRUE(nextProcess.ShouldShowRateUs());
    // An answer without the never choice lifts the block in the same service, and Close starts no
    // cool-down, so the prompt is due again at once.
    service.DialogResultEvent(RateUsDialogResult::Close, false, false);
    EXPECT_TRUE(service.ShouldShowRateUs());
    EXPECT_EQ(Opens(), 0);
    service.DialogResultEvent(RateUsDialogResult::Rate, false, false);
    EXPECT_EQ(Opens(), 1) << "rating opens the store's flow";
    EXPECT_FALSE(service.ShouldShowRateUs()) << "and starts the cool-down";
}

TEST_F(RateUsTest, AnInactiveServiceNeverAsks) {
    RateUsService service;
    service.SetActive(false);
    EXPECT_FALSE(service.ShouldShowRateUs());
    EXPECT_TRUE(service.NeverShow());
    // No Show and no answer came in between, so switching the service back on is enough to make
    // the prompt due.
    service.SetActive(true);
    EXPECT_TRUE(service.ShouldShowRateUs());
}

// One row of the version table: the number stored before, the version then set, and what a single
// small point must leave behind.
struct VersionCase {
    const char* version;
    std::optional<int> storedBefore; // none: never stored
    int storedAfter;
    bool countRestarts;
    bool parseWarning;
};

// The version as one number restarts the point count once per higher version; a version that is
// not digits and points, or whose number does not fit 32 bits, changes nothing and raises nothing.
TEST_F(RateUsTest, AHigherApplicationVersionRestartsThePointCountOnce) {
    // The number is the digits with the points dropped: 1.2.3 gives 123, which beats 122 but not
    // 123 or 200, and 1.0 gives 10. 2147483647 is the largest signed 32-bit value and is accepted,
    // while 2147483648 and the eleven nines of 99999.999999 do not fit.
    const VersionCase cases[] = {
        {"1.2.3", 122, 123, true, false},
        {"1.2.3", 123, 123, false, false},
        {"1.2.3", 200, 200, false, false},
        {"1.0", std::nullopt, 10, true, false},
        {"2147483647", 122, 2147483647, true, false},
        {"2147483648", 122, 122, false, true},
        {"99999.999999", 122, 122, false, true},
        {"1.2.3-beta", 122, 122, false, true},
        {"v1.2", 122, 122, false, true},
        {"", 122, 122, false, true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::string("version '") + c.version + "'");
        // The rows share one test body, so preferences and log are emptied here; otherwise a
        // stored version or a warning from one row would decide the next.
        PlayerPrefs::DeleteAll();
        ClearLog();
        if (c.storedBefore) {
            PlayerPrefs::SetInt("lastUpdatedVersion", *c.storedBefore);
        }
        RateUsService service;
        // Two points collected under a version that is no update.
        engine::Application::set_version(c.storedBefore ? "0" : "0.0");
        service.SmallSatisfactionPointReached();
        // From here on the row without a stored version compares against 0, so its version 1.0,
        // read as 10, counts as higher and restarts the count.
        if (!c.storedBefore) {
            PlayerPrefs::DeleteKey("lastUpdatedVersion");
            PlayerPrefs::SetInt("lastUpdatedVersion", 0);
        }
        service.SmallSatisfactionPointReached();
        // The expectations of 1 or 3 below build on exactly two points, so the test stops here if
        // the preparation went wrong.
        ASSERT_EQ(service.SatisfactionPoints(), 2);
        // Seeded by hand to tell the two outcomes apart: a restart writes 0 over it, while adding
        // a point changes only the service's own count, so the other rows still read 2 here when
        // the service holds 3.
        PlayerPrefs::SetInt("satisfactionPoints", 2);

        engine::Application::set_version(c.version);
        EXPECT_NO_THROW(service.SmallSatisfactionPointReached());
        // The restart comes before the call's own point is added: 2 drops to 0 and ends at 1,
        // whereas without a restart 2 becomes 3.
        EXPECT_EQ(service.SatisfactionPoints(), c.countRestarts ? 1 : 3);
        // No row expects the default of -5, so a missing key fails the check instead of passing
        // for a real value.
        EXPECT_EQ(PlayerPrefs::GetInt("satisfactionPoints", -5), c.countRestarts ? 0 : 2);
        EXPECT_EQ(PlayerPrefs::GetInt("lastUpdatedVersion", -5), c.storedAfter);
        EXPECT_EQ(LogContains("Could not parse the application version"), c.parseWarning);
    }
}

TEST_F(RateUsTest, AnUnknownLastVersionIsWarnedAbout) {
    RateUsService service;
    // Nothing is stored yet, so the last version cannot be read; the call warns and still stores
    // the current one, 123 for 1.2.3.
    service.SmallSatisfactionPointReached();
    ExpectLogContains("[RateUsService] Warning - Could not parse last version updated by rate us service");
    EXPECT_EQ(PlayerPrefs::GetInt("lastUpdatedVersion", -1), 123);
}

TEST_F(RateUsTest, TheFallbackNeverAsks) {
    NullRateUsService service;
    EXPECT_FALSE(service.SmallSatisfactionPointReached());
    EXPECT_FALSE(service.LargeSatisfactionPointReached());
    EXPECT_FALSE(service.ShouldShowRateUs());
    EXPECT_TRUE(service.NeverShow());
    service.Show(true);
    // Show and a Rate answer both open the store's flow in RateUsService; here the count of opens
    // has to stay at 0 after the two.
    service.DialogResultEvent(RateUsDialogResult::Rate, true, true);
    EXPECT_EQ(Opens(), 0);
    ExpectLogContains("NullRateUsService : ShouldShowRateUs");
    ExpectLogContains("Obsolete function call");
}

// --- The record, the command and the modal ---

class RecordingModality : public NullModalityManager {
public:
    // Keeps the handle and both flags in call order and returns the same handle, so a test can
    // inspect a request without a modal being opened.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                      bool isStacking) override {
        added.push_back({handle, isOverriding, isStacking});
        return handle;
    }
    struct Added {
        std::shared_ptr<IModalHandle> handle;
        bool overriding;
        bool stacking;
    };
    std::vector<Added> added;
};

// Lets a test choose the decision through due and read back the answers passed on, without clock,
// cool-down or stored preferences.
class RecordingRateUs : public NullRateUsService {
public:
    bool ShouldShowRateUs() override { return due; }
    void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) override {
        // Writes an answer as the result's number, the never choice and an optional user mark:
        // Close without never is "2/ask", and Rate with both flags would be "0/never/user".
        answers.push_back(std::to_string(static_cast<int>(result)) + (never ? "/never" : "/ask") +
                          (userAction ? "/user" : ""));
    }
    bool due = true;
    std::vector<std::string> answers;
};

class RateUsModalTest : public RateUsTest {
protected:
    void SetUp() override {
        RateUsTest::SetUp();
        // The database stays owned by the fixture; the non-owning pointer keeps the binder from
        // deleting it a second time.
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<RateUsStateModel>().ToSingleton();
        binder.Bind<IRateUsService>().ToValue(std::static_pointer_cast<IRateUsService>(rateUs));
        binder.Bind<IModalityManager>().ToValue(std::static_pointer_cast<IModalityManager>(modality));
    }
    void TearDown() override {
        // The model is released before the base fixture is torn down, because the database it
        // saves to belongs to that fixture.
        binder.Unbind<RateUsStateModel>();
        RateUsTest::TearDown();
    }
    inject::InjectionBinder binder;
    std::shared_ptr<RecordingRateUs> rateUs = std::make_shared<RecordingRateUs>();
    std::shared_ptr<RecordingModality> modality = std::make_shared<RecordingModality>();
};

TEST_F(RateUsModalTest, TheCommandOpensTheMaskedModalOnlyWhenThePromptIsDue) {
    binder.Create<ShowRateUsCommand>()->Execute();
    // An assertion rather than an expectation, since the next line indexes the first entry.
    ASSERT_EQ(modality->added.size(), 1u);
    const auto& added = modality->added[0];
    EXPECT_TRUE(added.overriding);
    EXPECT_FALSE(added.stacking);
    EXPECT_EQ(added.handle->MaskType(), IModalMaskType::Masked);
    // The prefab path is read through AppModalHandleBase, so the handle is cast down, and a null
    // result ends the test before it is used.
    auto* handle = dynamic_cast<AppModalHandleBase*>(added.handle.get());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->prefabPath(), std::optional<std::string>("GamePopups/RateUsModal"));
    rateUs->due = false;
    binder.Create<ShowRateUsCommand>()->Execute();
    EXPECT_EQ(modality->added.size(), 1u);
}

TEST_F(RateUsModalTest, TheModalNotesItsDisplayAndPassesTheAnswersOn) {
    auto model = binder.GetInstance<RateUsStateModel>();
    // The view's context gets the very model and recorder this test holds, so what the view writes
    // can be read back here.
    modaltest::MakeContext([&](inject::InjectionBinder& b) {
        b.Bind<IRateUsService>().ToValue(std::static_pointer_cast<IRateUsService>(rateUs));
        b.Bind<RateUsStateModel>().ToValue(model);
    });
    auto* go = engine::GameObject::Create("RateUsModal");
    auto* toggle = engine::GameObject::Create("Never", go->transform())->AddComponent<engine::Toggle>();
    auto* view = go->AddComponent<RateUsView>();
    // Set before the first frame is stepped, after which the model must already hold the display
    // time.
    view->NeverShowToggle = engine::Ref<engine::Toggle>(toggle);
    StepFrames(1);
    EXPECT_EQ(model->LastDisplayed(), base::DateTime(2026, 5, 1, 9, 0, 0));
    // Read from the database file and not from the model, which shows that the display time was
    // saved and not only kept in memory.
    const std::string stored =
        testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'rateUsState'");
    EXPECT_NE(stored.find("lastDisplayed"), std::string::npos) << stored;

    view->OnCloseClicked();
    toggle->set_isOn(true);
    view->OnLaterClicked();
    toggle->set_isOn(false);
    view->OnRateClicked();
    // Rate is passed on as never even though the toggle was switched off again before it, while
    // Later is clicked with the toggle on. No entry ends in "/user", so the view reports false for
    // the user action.
    EXPECT_EQ(rateUs->answers, (std::vector<std::string>{"2/ask", "1/never", "0/never"}));
}

TEST_F(RateUsModalTest, TheRecordsPropertiesAreSavedAndACopyIsEqual) {
    auto model = binder.GetInstance<RateUsStateModel>();
    model->set_SatisfactionPoints(4);
    model->set_NeverShow(true);
    model->set_LastUpdateVersion("1.2.3");
    // Follows the 4 set above, so the 0 read after reloading shows that the reset was saved over
    // it.
    model->ResetSatisfactionPoints();
    // Binding the type anew makes the binder build a second model, whose values have to come from
    // what the first one saved.
    binder.Unbind<RateUsStateModel>();
    binder.Bind<RateUsStateModel>().ToSingleton();
    auto reloaded = binder.GetInstance<RateUsStateModel>();
    EXPECT_EQ(reloaded->SatisfactionPoints(), 0);
    EXPECT_TRUE(reloaded->NeverShow());
    EXPECT_EQ(reloaded->LastUpdateVersion(), "1.2.3");
    const RateUsStateData copy = reloaded->GetState();
    EXPECT_EQ(copy.ToLogString(), reloaded->GetState().ToLogString());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(copy.ToLogString().rfind("RateUsState: {", 0), 0u) << copy.ToLogString();
}

} // namespace fw::rateustest
