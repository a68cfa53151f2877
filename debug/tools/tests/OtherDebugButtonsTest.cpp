// The testers' buttons on ordinary screens: the wheel's forced prize and draw sample, the local-data
// reset, the interstitial label, the contest-image cache clearing, the outfit id labels, the coupon
// and mission shortcuts, and the contest debug data. Each shows or acts only in god mode (or with
// the global switch) of a development build.
#include "analytics/MirraFlurry.h"
#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2Button.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "debug/tools/FashionOutfitDebugView.h"
#include "debug/tools/GameFileClearButton.h"
#include "debug/tools/GameShowInterstitialButton.h"
#include "debug/tools/MirraResetButton.h"
#include "debug/tools/TopRewardTest.h"
#include "debug/tools/WheelDebug.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameFileClear.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelBasePopup.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/contest/game/FashionContestDebugData.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/liveops/GameTopRewardManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using studio::CommonDebugData;
using debugtools::DebugLayer2;

// Shared base for the button tests. It starts each test in the state where the tools show
// themselves: a development build, the debug switch on and god mode on. A test then takes away one
// condition at a time to see a tool hide or refuse.
class OtherDebugButtonsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        // The module is added only when none is registered, so set-up works the same whether or
        // not an earlier test already added one.
        if (CommonDebugData::SettingsInstance() == nullptr) {
            debug->AddModule(std::make_unique<CommonDebugData>());
        }
        // The switch and god mode are set again for each test because some tests turn them off and
        // TearDown does not turn them back on.
        debug->set_IsEnabled(true);
        CommonDebugData::SettingsInstance()->godMode = true;
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        // The bindings go in before a test adds its buttons, and each type is a singleton, so
        // whatever asks this context for a signal gets the same instance as everyone else.
        auto& b = context_->injectionBinder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonTriggerClickSignal>().ToSingleton();
    }
    void TearDown() override {
        // Tests install listeners that capture their own local variables by reference. Those
        // locals are gone once the test body ends, so the listener is removed first, before the
        // rest of the tear-down can raise an event.
        analytics::MirraFlurry::set_EventListener(nullptr);
        // Loading the contest debug data writes into these static settings. Putting the defaults
        // back keeps one test's ages from deciding which files a later test deletes.
        game::GameFileClear::settings() = game::GameFileClear::Settings{};
        // The context was built on an object of the engine, so it is released before the base
        // class takes the engine down.
        context_.reset();
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    static void SetGodMode(bool on) { CommonDebugData::SettingsInstance()->godMode = on; }
    // The label child exists before the component T is added, so T can find it from its first
    // moment. The text starts as the object's name, which lets a test tell an untouched label from
    // a rewritten one.
    template <class T> T* MakeLabelButton(const char* name) {
        auto* go = engine::GameObject::Create(name, contextRoot_->transform());
        engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>()->set_text(name);
        return go->AddComponent<T>();
    }
    // Only for objects that have a direct child named Label, as MakeLabelButton builds them. The
    // result of the lookup is used without a null check.
    static engine::Text* Label(engine::Component* button) {
        return button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
};

// --- The wheel ---

class WheelDebugTest : public OtherDebugButtonsTest {
protected:
    void SetUp() override {
        OtherDebugButtonsTest::SetUp();
        auto* wheelObject = engine::GameObject::Create("Wheel");
        wheel_ = wheelObject->AddComponent<game::GameWheelBasePopup>();
        // The three chances add up to 100, so 50 stands for a rate of 0.5. Coin appears twice with
        // different amounts, which makes the count per prize differ from the count per name.
        wheel_->datas.insert({"0", game::SpinWheelItem{"Coin", 100, 50.0f}});
        wheel_->datas.insert({"1", game::SpinWheelItem{"Gem", 5, 30.0f}});
        wheel_->datas.insert({"2", game::SpinWheelItem{"Coin", 300, 20.0f}});
        // The panel must sit below the wheel object: nothing here sets its _wheelBase, so it has
        // to find the popup through its parents.
        auto* panel = engine::GameObject::Create("WheelDebug", wheelObject->transform());
        debug_ = panel->AddComponent<debugtools::WheelDebug>();
        // Makes an input field on its own child object and wraps it in the reference type that the
        // panel's fields hold.
        auto field = [&](const char* name) {
            return engine::Ref<engine::InputField>(
                engine::GameObject::Create(name, panel->transform())->AddComponent<engine::InputField>());
        };
        debug_->_targetIndex = field("Target");
        debug_->_randomCount = field("Count");
        debug_->_logPlane = engine::Ref<engine::Text>(
            engine::GameObject::Create("Log", panel->transform())->AddComponent<engine::Text>());
        debug_->_mainPlane =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("Main", panel->transform()));
    }
    game::GameWheelBasePopup* wheel_ = nullptr;
    debugtools::WheelDebug* debug_ = nullptr;
};

TEST_F(WheelDebugTest, TheTargetIsClampedToThePrizesAndEverySpinStopsOnIt) {
    StepFrames(1);
    ASSERT_TRUE(debug_->gameObject()->activeSelf());
    EXPECT_EQ(debug_->_wheelBase.get(), wheel_) << "the panel finds the wheel popup above it";
    struct Case {
        const char* typed;
        int target;
    };
    // Targets count from 1 and are held within the three prizes, so 0 and -5 become 1 and 4
    // becomes 3. The order matters: the last three entries are not whole numbers, and their
    // expected 3 is simply what the entry before them left in place.
    const Case cases[] = {{"2", 2}, {"0", 1}, {"-5", 1}, {"4", 3}, {"3", 3}, {"", 3}, {"two", 3}, {"1.5", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        debug_->_targetIndex->set_text(c.typed);
        debug_->DoSetWheelTarget();
        EXPECT_EQ(wheel_->DebugTarget(), c.target) << "an empty or non-numeric field changes nothing";
        // Several spins per case show that the forced prize stays in force and is not used up by
        // the first one. itemNumber counts from 0, so target 2 must give 1.
        for (int spin = 0; spin < 3; ++spin) {
            wheel_->GenrateRandomData();
            EXPECT_EQ(wheel_->itemNumber, c.target - 1);
        }
    }
    // The target is still 3 from the last case, so a forced wheel would give itemNumber 2 on all
    // 40 spins. With a chance of 0.2 per free draw, 40 in a row is practically impossible, and the
    // fixed seed makes the outcome repeatable.
    fw::BuildSettings::set_DevelopmentBuild(false);
    engine::Random::InitState(7);
    std::vector<int> drawn;
    for (int spin = 0; spin < 40; ++spin) {
        wheel_->GenrateRandomData();
        drawn.push_back(wheel_->itemNumber);
    }
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 2), 40) << "a store build ignores a forced prize";
}

TEST_F(WheelDebugTest, ASeededSampleShowsRatesNearTheConfiguredChancesAndCountsPerName) {
    StepFrames(1);
    // The seed fixes the sequence of draws, so the tolerance check below gives the same result on
    // each run.
    engine::Random::InitState(20261228);
    debug_->_randomCount->set_text("1000");
    debug_->DoRandomAward();
    const std::string log = debug_->_logPlane->text();
    // The groups are the prize number, its count, the measured rate and the configured chance. A
    // line with 487 hits for the first prize reads as 1, 487, 0.487 and 0.5.
    const std::regex line(R"((\d+)-----count:(\d+)   Rate:\(([0-9.]+)\)\(([0-9.]+)\)\n)");
    const double chances[] = {0.5, 0.3, 0.2};
    int total = 0;
    int prize = 0;
    auto it = std::sregex_iterator(log.begin(), log.end(), line);
    for (; it != std::sregex_iterator(); ++it, ++prize) {
        // Stops the test before an unexpected fourth line would read past the end of chances.
        ASSERT_LT(prize, 3) << log;
        const std::smatch& m = *it;
        EXPECT_EQ(std::stoi(m[1]), prize + 1) << "prizes in ascending order, counted from 1";
        const int count = std::stoi(m[2]);
        total += count;
        // Exact comparison works because a count out of 1000 has at most three decimals, so the
        // printed text loses nothing.
        EXPECT_DOUBLE_EQ(std::stod(m[3]), count / 1000.0);
        // For a chance of 0.5 the standard deviation over 1000 draws is about 0.016, so 0.05
        // leaves roughly three deviations of room while still catching swapped or ignored chances.
        EXPECT_NEAR(std::stod(m[3]), chances[prize], 0.05) << log;
        EXPECT_DOUBLE_EQ(std::stod(m[4]), chances[prize]);
    }
    EXPECT_EQ(prize, 3) << log;
    EXPECT_EQ(total, 1000);
    // The order of the names is left open. Groups 1 and 2 hold Coin and Gem when Coin comes first,
    // groups 3 and 4 hold Gem and Coin when Gem does, and the matched flags below pick the right
    // pair.
    const std::regex names(R"(\nCoin:(\d+)\|Gem:(\d+)\|\n$|\nGem:(\d+)\|Coin:(\d+)\|\n$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, names)) << log;
    const int coin = m[1].matched ? std::stoi(m[1]) : std::stoi(m[4]);
    const int gem = m[2].matched ? std::stoi(m[2]) : std::stoi(m[3]);
    EXPECT_EQ(coin + gem, 1000) << "both coin prizes count under one name";

    // The good result stays on the panel while the bad counts are tried, so a rejected count must
    // neither draw nor clear the log. "10x" checks that a leading number is not enough, and
    // 1000001 is one above the upper limit.
    const std::string before = log;
    debug_->_randomCount->set_text("");
    debug_->DoRandomAward();
    for (const char* typed : {"10x", "0", "-3", "1000001"}) {
        debug_->_randomCount->set_text(typed);
        debug_->DoRandomAward();
    }
    EXPECT_EQ(debug_->_logPlane->text(), before)
        << "an empty, non-numeric or out-of-range count draws nothing";
    ExpectLogContains("not a whole number");
    ExpectLogContains("the count must be 1 to 1000000, not 1000001");
}

TEST_F(WheelDebugTest, OutsideGodModeThePanelHidesAndItsButtonsDoNothing) {
    // God mode goes off before the first frame, since the panel is expected to have hidden itself
    // by the time that frame is over.
    SetGodMode(false);
    StepFrames(1);
    EXPECT_FALSE(debug_->gameObject()->activeSelf());
    debug_->_targetIndex->set_text("2");
    // The method is called directly, past the hidden panel, so the refusal has to come from the
    // method itself. A target of 0 means nothing is forced, because accepted targets start at 1.
    debug_->DoSetWheelTarget();
    EXPECT_EQ(wheel_->DebugTarget(), 0);
}

TEST_F(WheelDebugTest, TheDebugButtonShowsAndHidesTheMainPanel) {
    StepFrames(1);
    // The test compares with the state it finds, so it holds whether the main panel starts shown
    // or hidden.
    const bool shown = debug_->_mainPlane->activeSelf();
    debug_->OnDebugClick();
    EXPECT_NE(debug_->_mainPlane->activeSelf(), shown);
    debug_->OnDebugClick();
    EXPECT_EQ(debug_->_mainPlane->activeSelf(), shown);
}

TEST_F(WheelDebugTest, TheWheelPopupsCarryThePanelWhoseButtonsAreWired) {
    engine::GameObject* wheelTemplate =
        engine::Templates::Load(game::GameSpinWheelPopupControl::kTemplateName);
    ASSERT_NE(wheelTemplate, nullptr);
    EXPECT_NE(wheelTemplate->transform()->Find("WheelDebug"), nullptr);

    // The fixture's own panel is assembled by hand and has no buttons. This second one comes from
    // the real template, and the clicks go through onClick, so a button that was never connected
    // to its method fails here.
    auto* panel = studio::MirraLoad::Instantiate<debugtools::WheelDebug>(
        debugtools::WheelDebug::kTemplate, wheel_->transform(), studio::MirraLoad::TransStayOption::Non);
    ASSERT_NE(panel, nullptr);
    StepFrames(1);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->_wheelBase.get(), wheel_);
    // In the template the main panel starts hidden, so the first click on the debug button has to
    // open it.
    ASSERT_FALSE(panel->_mainPlane->activeSelf());
    panel->debugButton->onClick().Invoke();
    EXPECT_TRUE(panel->_mainPlane->activeSelf());
    panel->_targetIndex->set_text("2");
    panel->_setWheelTargetButton->onClick().Invoke();
    EXPECT_EQ(wheel_->DebugTarget(), 2);
    panel->_randomCount->set_text("10");
    panel->_randomButton->onClick().Invoke();
    EXPECT_NE(panel->_logPlane->text().find("count:"), std::string::npos);
}

// --- The reset button ---

class ResetButtonTest : public OtherDebugButtonsTest {
protected:
    // Builds a database folder with a file, a nested file and a link to a folder outside it.
    // Deleting the tree must remove the link alone: a delete that followed it would take keep.txt
    // as well.
    void SetUp() override {
        OtherDebugButtonsTest::SetUp();
        db_ = persistentDataPath() / "DB";
        fs::create_directories(db_ / "sub");
        std::ofstream(db_ / "game.db") << "rows";
        std::ofstream(db_ / "sub" / "work.db") << "rows";
        outside_ = tempRoot() / "outside";
        fs::create_directories(outside_);
        std::ofstream(outside_ / "keep.txt") << "keep";
        fs::create_directory_symlink(outside_, db_ / "link");
        engine::PlayerPrefs::SetString("player", "kept");
        // The preference is written to disk, so that its later absence there proves the reset
        // saved the emptied state and did not just clear memory.
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        auto* events = engine::GameObject::Create("EventSystem");
        events_ = events->AddComponent<engine::EventSystem>();
    }
    fs::path db_;
    fs::path outside_;
    engine::EventSystem* events_ = nullptr;
};

TEST_F(ResetButtonTest, AClickEmptiesTheSavedPreferencesDeletesTheDatabaseFolderAndStopsInput) {
    auto* button = MakeLabelButton<debugtools::MirraResetButton>("Reset");
    StepFrames(1);
    ASSERT_TRUE(button->gameObject()->activeSelf());
    // Confirms that this event system is the current one beforehand, so that finding none after
    // the click really shows the effect of the reset.
    ASSERT_EQ(engine::EventSystem::current(), events_);
    button->OnClick();

    // Reloading throws away the values in memory, so the check reads what actually reached the
    // disk.
    engine::PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("player")) << "the empty preferences were saved";
    // symlink_status looks at the path itself without following it, so even a dangling link left
    // at that place would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(db_)));
    EXPECT_TRUE(fs::exists(outside_ / "keep.txt")) << "a link inside the folder is not followed";
    EXPECT_EQ(Label(button)->text(), "Restart");
    EXPECT_FALSE(events_->enabled());
    EXPECT_EQ(engine::EventSystem::current(), nullptr) << "the screen takes no more touches";

    // The running game cannot write its old state back before the restart.
    engine::PlayerPrefs::SetString("player", "stale");
    // Two checks belong together here: Save reports failure, and the reload then shows that the
    // stale value was not written despite being set in memory.
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("player"));
}

TEST_F(ResetButtonTest, ADatabaseFolderThatIsALinkIsLeftAlone) {
    // The real folder from SetUp makes way for a link of the same name. remove_all does not follow
    // the link inside it, so the outside folder survives for the check.
    fs::remove_all(db_);
    fs::create_directory_symlink(outside_, db_);
    // The argument is the parent path; the function looks for the database folder beneath it. It
    // returns false when it refuses, and true when there is nothing to delete.
    EXPECT_FALSE(debugtools::MirraResetButton::DeleteDatabaseFolder(persistentDataPath().string()));
    EXPECT_TRUE(fs::exists(outside_ / "keep.txt"));
    EXPECT_TRUE(debugtools::MirraResetButton::DeleteDatabaseFolder((tempRoot() / "none").string()))
        << "no folder, nothing to do";
}

TEST_F(ResetButtonTest, OutsideGodModeTheButtonIsHiddenAndAClickFromCodeDoesNothing) {
    struct Case {
        const char* what;
        bool development;
        bool god;
    };
    // Each case breaks just one of the two conditions, which shows that neither a development
    // build nor god mode is enough alone.
    const Case cases[] = {{"god mode off", true, false}, {"store build with god mode set", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        SetGodMode(c.god);
        // A new button is made after the flags are set, because the visibility is checked after
        // its first frame. OnClick is then called directly, since a hidden button cannot be
        // touched.
        auto* button = MakeLabelButton<debugtools::MirraResetButton>("Reset");
        StepFrames(1);
        EXPECT_FALSE(button->gameObject()->activeSelf());
        button->OnClick();
        EXPECT_EQ(engine::PlayerPrefs::GetString("player"), "kept");
        EXPECT_TRUE(fs::exists(db_ / "game.db"));
        EXPECT_EQ(Label(button)->text(), "Reset");
        EXPECT_TRUE(events_->enabled());
    }
}

// --- The interstitial label ---

TEST_F(OtherDebugButtonsTest, TheInterstitialLabelTellsWhetherInterstitialsShow) {
    struct Case {
        bool god;
        bool skip;
        bool shown;
        const char* label;
    };
    // The label states the opposite of the skip flag: skipping on reads "false", skipping off
    // reads "true". Outside god mode the button hides and leaves its label as it was made.
    const Case cases[] = {
        {true, true, true, "Show Interstitial:false"},
        {true, false, true, "Show Interstitial:true"},
        {false, true, false, "Interstitial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetGodMode(c.god);
        CommonDebugData::SettingsInstance()->m_IsSkipInterstitialEnabled = c.skip;
        auto* button = MakeLabelButton<debugtools::GameShowInterstitialButton>("Interstitial");
        StepFrames(1);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(Label(button)->text(), c.label);
    }
}

// --- The cache clearing ---

class FileClearButtonTest : public OtherDebugButtonsTest {
protected:
    void SetUp() override {
        OtherDebugButtonsTest::SetUp();
        // The folder is asked of the clearing code itself, so the test files lie exactly where a
        // click will look for them.
        folder_ = fs::path(game::GameFileClear::cachePath());
        fs::create_directories(folder_);
    }
    // A cached file last opened `days` days ago.
    fs::path Cached(const std::string& name, double days) {
        const fs::path file = folder_ / name;
        std::ofstream(file) << "png";
        const auto now = std::chrono::system_clock::time_point(
            std::chrono::seconds(base::DateTime::UtcNow().ToUnixTimeSeconds()));
        // The age is counted back in seconds, so 10 days is 864000 seconds before now.
        const auto opened = now - std::chrono::seconds(static_cast<long long>(days * 86400.0));
        // This comes after the file is written, since writing could otherwise change the times on
        // it.
        EXPECT_TRUE(engine::File::SetLastAccessTime(file.string(), opened));
        return file;
    }
    // The Button component is added first so that the clearing component finds it on the same
    // object. Tests click without stepping a frame, so the click handler must be connected as soon
    // as the component is added, and the flag must be read at click time.
    debugtools::GameFileClearButton* MakeButton(bool immediately) {
        auto* go = engine::GameObject::Create("FileClear");
        auto* button = go->AddComponent<engine::Button>();
        auto* clear = go->AddComponent<debugtools::GameFileClearButton>();
        clear->m_ClearImmediately = immediately;
        (void)button;
        return clear;
    }
    static void Click(debugtools::GameFileClearButton* clear) {
        clear->GetComponent<engine::Button>()->onClick().Invoke();
    }
    fs::path folder_;
};

TEST_F(FileClearButtonTest, AClickDeletesTheFilesOfTheEffectiveAgeOrEveryFileWhenImmediate) {
    // The limit in force is 10 days. The ages lie above it, exactly on it and below it, and the
    // 2-day file has to survive the first click to give the immediate clearing something to
    // delete.
    const fs::path old = Cached("old.png", 11);
    const fs::path edge = Cached("edge.png", 10);
    const fs::path recent = Cached("recent.png", 2);
    Click(MakeButton(false));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(edge)) << "a file exactly the effective days old goes";
    EXPECT_TRUE(fs::exists(recent));

    Click(MakeButton(true));
    EXPECT_FALSE(fs::exists(recent));
}

TEST_F(FileClearButtonTest, OutsideGodModeAClickDeletesNothing) {
    // The strongest request is used on purpose: a file well past the limit and a button that
    // clears immediately. Only the god mode check can keep the file.
    const fs::path old = Cached("old.png", 30);
    SetGodMode(false);
    Click(MakeButton(true));
    EXPECT_TRUE(fs::exists(old));
}

TEST_F(FileClearButtonTest, TheContestRowsOfTheMenuClearTheCacheByTouch) {
    // As the contest bridge registers them.
    DebugLayer2::Config::Clear();
    DebugLayer2::Config::Add("layer2_fashionContest");
    DebugLayer2::Config::Add("layer2_fashionContest_cleartexture");
    const fs::path old = Cached("old.png", 11);
    const fs::path recent = Cached("recent.png", 2);
    DebugLayer2* menu = screentap::OpenMenuOnCanvas();
    ASSERT_NE(menu, nullptr);
    // The menu gets a few frames to build its rows and settle its layout, because the taps below
    // are aimed at screen positions.
    StepFrames(3);
    engine::GameObject* contest = screentap::MenuItem(menu, "layer2_fashionContest");
    ASSERT_NE(contest, nullptr);
    EXPECT_NE(contest->GetComponent<debugtools::DebugLayer2ChildLayer>(), nullptr);
    engine::GameObject* clear = screentap::MenuItem(menu, "layer2_fashionContest_cleartexture");
    ASSERT_NE(clear, nullptr);

    // A simulated touch at the button's place on screen tests more than invoking the click: the
    // button must also be visible, reachable and not covered by something else.
    engine::InputSimulator::Tap(screentap::ScreenCentreOf(clear, "ButtonRoot/ClearOldTextures"));
    StepFrames(3);
    EXPECT_FALSE(fs::exists(old)) << "past the effective days";
    EXPECT_TRUE(fs::exists(recent));

    engine::InputSimulator::Tap(screentap::ScreenCentreOf(clear, "ButtonRoot/ClearAllTextures"));
    StepFrames(3);
    EXPECT_FALSE(fs::exists(recent)) << "everything goes at once";
    // The menu is closed and given a frame to go away, so it does not linger into the tear-down.
    DebugLayer2::DestroyIfOpen();
    StepFrames(1);
}

// --- The outfit ids ---

TEST_F(OtherDebugButtonsTest, TheOutfitIdLabelsShowTwelveCharactersAndHideWhenMissingOrOutsideGodMode) {
    auto* go = engine::GameObject::Create("Outfit");
    auto* view = go->AddComponent<debugtools::FashionOutfitDebugView>();
    view->m_TextLikeID = engine::Ref<engine::Text>(
        engine::GameObject::Create("Like", go->transform())->AddComponent<engine::Text>());
    view->m_TextWorkID = engine::Ref<engine::Text>(
        engine::GameObject::Create("Work", go->transform())->AddComponent<engine::Text>());
    struct Case {
        const char* key;
        const char* workId;
        const char* likeShown;
        const char* workShown;
    };
    // Ids are cut to 12 characters: "outfit_0123456789abcdef" keeps the 7 of "outfit_" and 5
    // digits. Shorter ids and one of exactly 12 stay whole. A nullptr means that the label must be
    // hidden.
    const Case cases[] = {
        {"outfit_0123456789abcdef", "work-abcdefghijklmnop", "outfit_01234", "work-abcdefg"},
        {"short", "", "short", nullptr},
        {"", "exactly12chr", nullptr, "exactly12chr"},
    };
    // One view serves all the cases, so the work label hidden by the second case has to come back
    // in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        online::FCOutfitItemData data;
        data.key = c.key;
        data.workData.work_id = c.workId;
        view->SetOutfitData(data);
        EXPECT_EQ(view->m_TextLikeID->gameObject()->activeSelf(), c.likeShown != nullptr);
        EXPECT_EQ(view->m_TextWorkID->gameObject()->activeSelf(), c.workShown != nullptr);
        if (c.likeShown != nullptr) {
            EXPECT_EQ(view->m_TextLikeID->text(), c.likeShown);
        }
        if (c.workShown != nullptr) {
            EXPECT_EQ(view->m_TextWorkID->text(), c.workShown);
        }
    }
    // Both ids are filled in, so the labels can only be hidden because god mode is off.
    SetGodMode(false);
    online::FCOutfitItemData data;
    data.key = "outfit_key";
    data.workData.work_id = "work_id";
    view->SetOutfitData(data);
    EXPECT_FALSE(view->m_TextLikeID->gameObject()->activeSelf()) << "ids show only in god mode";
    EXPECT_FALSE(view->m_TextWorkID->gameObject()->activeSelf());
}

// --- The coupon and mission shortcuts ---

TEST_F(OtherDebugButtonsTest, TheTopRewardTestIsAddedOnceAndHoldsItsCouponUntilTheMapIsEntered) {
    ASSERT_EQ(debugtools::TopRewardTest::CouponCode().size(), 8u);
    std::vector<std::string> events;
    analytics::MirraFlurry::set_EventListener(
        [&](const std::string& name, const analytics::MirraFlurry::Parameters&) { events.push_back(name); });

    // With the switch off, all three entry points must do nothing. This runs before the first
    // successful AddTest, so the null result cannot be confused with an existing instance.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    EXPECT_EQ(debugtools::TopRewardTest::AddTest(), nullptr);
    debugtools::TopRewardTest::ShowTopLayer();
    debugtools::TopRewardTest::AddEventTriggerTest();
    EXPECT_TRUE(events.empty());

    studio::DebugSettings::Instance()->set_IsEnabled(true);
    auto* test = debugtools::TopRewardTest::AddTest();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(debugtools::TopRewardTest::AddTest(), test) << "added once";
    EXPECT_EQ(test->gameObject()->name(), "TopRewardTest");
    const auto& layers = debugtools::DebugLayer2::Config::Layers();
    // AddTest has succeeded twice by now, yet the menu layer may be registered only once, or its
    // rows would appear twice.
    EXPECT_EQ(std::count(layers.begin(), layers.end(), "layer2_ChildPrefabs"), 1);

    // While the main scene counts as not entered, the coupon is kept as pending data, which is
    // what the test can inspect.
    online::GameTopRewardManager::set_HasEnterMainScene(false);
    debugtools::DebugLayer2* menu = debugtools::DebugLayer2::Create();
    ASSERT_NE(menu, nullptr);
    StepFrames(2);
    debugtools::DebugLayer2Button* button = nullptr;
    // The button is found by its text among all the rows, so the test does not depend on where the
    // menu places it.
    for (const auto& item : menu->Items()) {
        for (auto* candidate : item->GetComponentsInChildren<debugtools::DebugLayer2Button>()) {
            if (candidate->Text() == "TopLayerTest") {
                button = candidate;
            }
        }
    }
    ASSERT_NE(button, nullptr) << "the menu offers the top-layer test";
    button->GetComponent<engine::Button>()->onClick().Invoke();
    const auto& pending = online::GameTopRewardManager::Instance()->PendingCouponData();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->key, debugtools::TopRewardTest::CouponCode());
    EXPECT_EQ(pending->source, "test");
    EXPECT_FALSE(LogContains(debugtools::TopRewardTest::CouponCode())) << "the coupon code is masked in logs";

    debugtools::TopRewardTest::AddEventTriggerTest();
    EXPECT_NE(std::find(events.begin(), events.end(), "missionCompleted"), events.end());
}

TEST_F(OtherDebugButtonsTest, KeysTAndUShowTheCouponAndSendTheMissionEvent) {
    std::vector<std::string> events;
    std::string mission;
    analytics::MirraFlurry::set_EventListener(
        [&](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
            events.push_back(name);
            for (const char* key : {"missionID", "missionName"}) {
                // The fixed key list gives the text a fixed order. A missing key, or a value that
                // is not a std::string, shows up as "-", because any_cast on a pointer returns
                // null where the reference form would throw.
                auto it = parameters.find(key);
                const auto* text = it == parameters.end() ? nullptr : std::any_cast<std::string>(&it->second);
                mission += std::string(key) + "=" + (text ? *text : std::string("-")) + " ";
            }
        });
    online::GameTopRewardManager::set_HasEnterMainScene(false);
    ASSERT_NE(debugtools::TopRewardTest::AddTest(), nullptr);
    // U comes first so that the check after it can show that the mission key leaves no coupon
    // pending; T is then the only key that can have caused one.
    engine::InputSimulator::TapKey(engine::KeyCode::U);
    StepFrames(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "missionCompleted"), 1);
    // The text is appended for each event, so this comparison would also fail if a second event
    // had been sent.
    EXPECT_EQ(mission, "missionID=eventtrigger_test_id missionName=eventtrigger_test_name ");
    EXPECT_FALSE(online::GameTopRewardManager::Instance()->PendingCouponData().has_value());
    engine::InputSimulator::TapKey(engine::KeyCode::T);
    StepFrames(2);
    ASSERT_TRUE(online::GameTopRewardManager::Instance()->PendingCouponData().has_value());

    studio::DebugSettings::Instance()->set_IsEnabled(false);
    engine::InputSimulator::TapKey(engine::KeyCode::U);
    StepFrames(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "missionCompleted"), 1)
        << "keys do nothing once the switch is off";
}

// --- The contest debug data ---

TEST_F(OtherDebugButtonsTest,
       TheContestDebugDataTakesTheBuildSecondsOnlyInADevelopmentBuildAndSetsTheCleanUp) {
    // The build's value of 3 differs from the asset's 10, so the result tells which of the two was
    // used. The 3 remains set when the build type changes below.
    online::FashionContestBuildDebugData::set_LastContestUpdateSeconds(3);
    EXPECT_EQ(online::FashionContestDebugData::Load().LastContestUpdateSeconds, 3);
    fw::BuildSettings::set_DevelopmentBuild(false);
    const auto& data = online::FashionContestDebugData::Load();
    EXPECT_EQ(data.LastContestUpdateSeconds, 10) << "a store build keeps the asset's value";
    EXPECT_EQ(data.profileLoadCount, 64);
    EXPECT_FALSE(data.profileDebugMode);
    // Loading also hands the clean-up ages to GameFileClear, so the clearing buttons work with the
    // values of the contest data.
    EXPECT_EQ(game::GameFileClear::settings().FileClear_EffectiveDays, data.FileClear_EffectiveDays);
    EXPECT_EQ(game::GameFileClear::settings().FileClear_CheckHours, data.FileClear_CheckHours);
}

TEST_F(OtherDebugButtonsTest, OutOfRangeValuesOfTheContestDebugAssetFallBackToTheirDefaults) {
    const std::string previousRoot = engine::Resources::root();
    const fs::path root = tempRoot() / "Resources";
    fs::create_directories(root);
    // Two values are valid and two are negative. The valid ones must be kept as 32 and 6 while
    // each negative one alone falls back to 10, so one bad entry does not discard the whole asset.
    std::ofstream(root / "FashionContestDebugData.json")
        << R"({"profileLoadCount": 32, "FileClear_CheckHours": 6, "FileClear_EffectiveDays": -1,)"
        << R"( "LastContestUpdateSeconds": -4})";
    engine::Resources::set_root(root.string());
    // In a store build the build seconds do not replace the asset's value, so a number set by
    // another test cannot hide the fallback.
    fw::BuildSettings::set_DevelopmentBuild(false);
    // The result is copied here, and the resource root is put back straight after the load, before
    // the checks, so that later loads find the usual assets.
    const auto data = online::FashionContestDebugData::Load();
    engine::Resources::set_root(previousRoot);
    EXPECT_EQ(data.profileLoadCount, 32);
    EXPECT_EQ(data.FileClear_CheckHours, 6);
    EXPECT_EQ(data.FileClear_EffectiveDays, 10) << "a negative age would delete every cached image";
    EXPECT_EQ(data.LastContestUpdateSeconds, 10);
    EXPECT_EQ(game::GameFileClear::settings().FileClear_CheckHours, 6);
    EXPECT_EQ(game::GameFileClear::settings().FileClear_EffectiveDays, 10);
    ExpectLogContains("FileClear_EffectiveDays is out of range");
    ExpectLogContains("LastContestUpdateSeconds is out of range");
}

} // namespace
