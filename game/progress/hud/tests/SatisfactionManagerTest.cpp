// Horse satisfaction: its bands, clamps and the decay over the device's clock, the stored decay
// time (old culture texts too), the feature switch and the refusal with its tip popup.
#include "game/core/GameHooks.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/progress/hud/SatisfactionTip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "game/progress/hud/SatisfactionTipPopup.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "analytics/MirraFlurry.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

namespace satisfactiontest {

using game::BarState;
using SatisfactionManagerTest = SatisfactionWorldTest;

// The upper end of a band belongs to it: 30 is still red and 60 still yellow, and one point more
// moves to the next. The values sit on both sides of each edge.
TEST_F(SatisfactionManagerTest, TheDesignNumbersGiveTheBands) {
    auto* manager = MakeManager();
    EXPECT_EQ(manager->MaxSatisfaction, 100);
    EXPECT_EQ(manager->AutoReduceIntervalMinute, 60);
    EXPECT_EQ(manager->IncreaseValue(), 10);
    EXPECT_EQ(manager->ReduceValue(), 5);
    const std::pair<int, BarState> cases[] = {{0, BarState::Red},     {30, BarState::Red},     {31, BarState::Yellow},
                                              {60, BarState::Yellow}, {61, BarState::Green}, {100, BarState::Green}};
    for (const auto& [value, band] : cases) {
        EXPECT_EQ(game::SatisfactionManager::GetCurState(value, manager->_satisfactionGld), band) << value;
    }
}

// Follows the value through the switch and then through changes that hit both ends of the range,
// counting the redraw events on the way.
TEST_F(SatisfactionManagerTest, ChangesStayInRangeAndSaveOnlyWhileTheFeatureIsOn) {
    auto* manager = MakeManager();
    manager->DoChange(20);
    EXPECT_EQ(Reloaded().SatisfactionValue, 0) << "off: nothing moves";
    // The value is 0, which refuses a ride when the feature is on, so the permission comes from
    // the switch alone.
    EXPECT_TRUE(manager->DoCheckEnough(studio::MirraSceneID::FreeRide)) << "off: riding is allowed";

    int redraws = 0;
    game::SatisfactionManager::OnValueChange().AddListener([&redraws] { ++redraws; });
    manager->set_FunctionEnable(true);
    // The first switch-on writes the default of 50 and marks it with SatisfactionInit. Tests that
    // need a stored value kept at the start set that mark themselves.
    EXPECT_EQ(Reloaded().SatisfactionValue, 50) << "switching on starts at the default";
    EXPECT_TRUE(Reloaded().boolKeyValueDic.at("SatisfactionInit"));
    struct Step {
        int change;
        int stored;
        BarState band;
    };
    // From 50, +60 is cut to 100, -75 gives 25, -40 is cut to 0 and +35 gives 35. Each step goes
    // on from the cut value, not from the raw sum.
    for (const Step& s : {Step{60, 100, BarState::Green}, Step{-75, 25, BarState::Red}, Step{-40, 0, BarState::Red},
                          Step{35, 35, BarState::Yellow}}) {
        manager->DoChange(s.change, true);
        EXPECT_EQ(Reloaded().SatisfactionValue, s.stored) << s.change;
        EXPECT_EQ(manager->CurState, s.band) << s.change;
    }
    EXPECT_EQ(redraws, 4);
    // The first change after a reset notes the old value and the next three leave it alone, so a
    // bar can animate from what it last drew. No bar exists here to clear it, hence the explicit
    // ResetRecord.
    EXPECT_EQ(manager->LastRecordSatisfactionValue, 50) << "the value before the first change since the redraw";
    manager->ResetRecord();
    // False keeps the change quiet: 35 - 5 is stored and noted, but the redraw count stays at 4.
    manager->DoReduceActivityPoint(false);
    EXPECT_EQ(manager->LastRecordSatisfactionValue, 35);
    EXPECT_EQ(Reloaded().SatisfactionValue, 30);
    EXPECT_EQ(redraws, 4);
}

// Each row sets how long ago the last decay was and asks for three results: the value, how far the
// decay time moved, and the wait until the next check.
TEST_F(SatisfactionManagerTest, DecayTakesOnePointPerWholeIntervalAndSleepsUntilTheNext) {
    struct Case {
        const char* what;
        double minutesSince; // since the last decay
        int interval;
        int flowStep;
        int value;           // after the check (from 50)
        double lastAdvance;  // minutes the decay time moved on
        long long next;      // seconds to the next check
    };
    // 150 minutes hold two intervals of 60: the value drops by 2, the decay time moves on by 120
    // minutes and not up to now, and the 30 minutes left give a wait of 1800 s. Moving it up to
    // now would lose that half hour. 800 days are 19200 intervals, cut at 0, with nothing left
    // over and so a full hour to wait. A clock turned back, no interval and the first-time flow
    // wait 10 s.
    const Case cases[] = {
        {"two and a half intervals", 150, 60, 7, 48, 120, 1800},
        {"less than one interval waits for it, not the next frame", 30, 60, 7, 50, 0, 1800},
        {"clock turned back", -5, 60, 7, 50, 0, 10},
        {"no interval never decays", 600, 0, 7, 50, 0, 10},
        {"first-time flow resets the clock", 150, 60, 6, 50, 150, 10},
        {"years away empty the bar", 60.0 * 24 * 800, 60, 7, 0, 60.0 * 24 * 800, 3600},
    };
    auto* manager = EnabledManager(50);
    for (const Case& c : cases) {
        record().set_SatisfactionValue(50);
        record().set_FlowStep(c.flowStep);
        record().SaveState();
        manager->AutoReduceIntervalMinute = c.interval;
        // One reading of the clock serves both the start time and the check, so the minutes come
        // out exact.
        const base::DateTime now = base::DateTime::Now();
        const base::DateTime last = now.AddMinutes(-c.minutesSince);
        manager->_lastAutoReduceTime = last;
        manager->CheckTime(now);
        EXPECT_EQ(Reloaded().SatisfactionValue, c.flowStep < 7 ? 50 : c.value) << c.what;
        EXPECT_NEAR((manager->_lastAutoReduceTime - last).TotalMinutes(), c.lastAdvance, 1e-6) << c.what;
        EXPECT_EQ(manager->nextCheckTime, c.next) << c.what;
        // A decay time that moved must also be in the record as text, or the next start would take
        // the same intervals off again.
        if (c.lastAdvance > 0) {
            EXPECT_EQ(record().GetString("recordTimeKey"),
                      game::SatisfactionManager::FormatRecordTime(manager->_lastAutoReduceTime))
                << c.what << ": stored";
        }
    }
}

// Two clocks are at work: the decay is measured on the wall clock, while the loop's wait runs on
// stepped time. Moving the wall clock alone therefore does not wake the loop.
TEST_F(SatisfactionManagerTest, TheCheckLoopDecaysOverSteppedTimeAndRestartsOnFocus) {
    auto* manager = EnabledManager(50);
    ASSERT_TRUE(manager->checkRunning());
    wallClock().Advance(base::TimeSpan::FromMinutes(61));
    StepSeconds(10.5f, 0.25f);
    EXPECT_EQ(Reloaded().SatisfactionValue, 49) << "the 10 s wait of the check at switch-on ended";
    // 61 minutes are one interval and one minute over, which leaves 59 minutes to the next.
    EXPECT_EQ(manager->nextCheckTime, 59 * 60);
    wallClock().Advance(base::TimeSpan::FromMinutes(120));
    StepSeconds(5.0f, 0.25f);
    EXPECT_EQ(Reloaded().SatisfactionValue, 49) << "asleep until the next interval";
    // The minute left over and the 120 new ones make 121, so two points go at once when the focus
    // returns, from 49 to 47.
    engine().SetApplicationFocus(false);
    engine().SetApplicationFocus(true);
    StepFrames(1);
    EXPECT_EQ(Reloaded().SatisfactionValue, 47) << "regaining focus checks at once";
}

// The new form does not depend on the device's language. Older texts with slashes are read month
// first and those with dots day first; day 27 can be no month, so a wrong order would show.
TEST_F(SatisfactionManagerTest, TheDecayTimeIsStoredInvariantAndOldCultureTextsStillRead) {
    const base::DateTime time(2026, 12, 27, 17, 56, 16);
    EXPECT_EQ(game::SatisfactionManager::FormatRecordTime(time), "2026-12-27T17:56:16");
    for (const char* text : {"2026-12-27T17:56:16", "12/27/2026 17:56:16", "12/27/2026 5:56:16 PM",
                             "27.12.2026 17:56:16"}) {
        base::DateTime read;
        ASSERT_TRUE(game::SatisfactionManager::ParseRecordTime(text, read)) << text;
        EXPECT_EQ(read.Ticks(), time.Ticks()) << text;
    }
    base::DateTime read;
    EXPECT_FALSE(game::SatisfactionManager::ParseRecordTime("yesterday", read));

    // The mark makes the manager keep the stored 50 at its start and not write the default, so the
    // unreadable time is what gets tested.
    record().SetData("SatisfactionInit", true);
    record().SetData("recordTimeKey", "yesterday");
    record().set_SatisfactionValue(50);
    record().SaveState();
    auto* manager = MakeManager();
    ExpectLogContains("is not a time");
    StepFrames(1);
    EXPECT_EQ(Reloaded().SatisfactionValue, 50) << "an unreadable time decays nothing";
    base::DateTime stored;
    EXPECT_TRUE(game::SatisfactionManager::ParseRecordTime(record().GetString("recordTimeKey"), stored));
    // The text holds whole seconds while the time in memory may hold fractions, so the two can
    // differ by just under one second.
    EXPECT_LT(std::abs((stored - manager->_lastAutoReduceTime).TotalSeconds()), 1.0);
}

// Without its section the range is empty. Clamping 40 + 10 into it would wipe the player's value,
// so the change is dropped, and a value of 0 refuses no ride and opens no popup.
TEST_F(SatisfactionManagerTest, WithoutDesignNumbersTheStoredValueStaysAndRidingIsAllowed) {
    game::GameAssetsControl::InitGLD("general", "Other section,1\n", "");
    record().SetData("SatisfactionInit", true);
    record().set_SatisfactionValue(0);
    record().SaveState();
    auto* manager = MakeManager();
    ExpectLogContains("the bands add up to nothing");
    EXPECT_TRUE(manager->DoCheckEnough(studio::MirraSceneID::Training));
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    record().set_SatisfactionValue(40);
    record().SaveState();
    manager->DoChange(10);
    EXPECT_EQ(Reloaded().SatisfactionValue, 40) << "not clamped into an empty range";
}

// Writes each event as name:button, with a dash when there is no button, so one list checks the
// number, the order and the button of the events.
TEST_F(SatisfactionManagerTest, GainsAndLossesAreTradesUnderTheCallersButtonOnlyWhileTheFeatureIsOn) {
    std::vector<std::string> sent;
    analytics::MirraFlurry::set_EventListener(
        [&sent](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            auto button = p.find("buttonID");
            // The pointer form of any_cast gives null for another type and does not throw, so such
            // a value would appear as a dash.
            const std::string* id = button != p.end() ? std::any_cast<std::string>(&button->second) : nullptr;
            sent.push_back(name + ":" + (id != nullptr ? *id : std::string("-")));
        });
    auto* manager = MakeManager();
    manager->SendAddEventDDNA("HorseshoeComplete");
    EXPECT_TRUE(sent.empty()) << "off: nothing is sent";
    manager->set_FunctionEnable(true);
    // The button is class-wide: each send puts its own in place for the event and then restores
    // this one.
    game::GameDDNAShopDataBase::_buttonID() = "Before";
    manager->SendAddEventDDNA("HorseshoeComplete");
    manager->SendReduceEventDDNA("FreeRideStart");
    // The listener refers to the local list, so it is taken off before the list goes out of scope.
    analytics::MirraFlurry::set_EventListener(nullptr);
    EXPECT_EQ(sent, (std::vector<std::string>{"transaction:HorseshoeComplete", "transaction:FreeRideStart"}));
    EXPECT_EQ(game::GameDDNAShopDataBase::_buttonID(), "Before") << "the previous button comes back";
}

// The second manager gets a frame to start, which is when it could take the class-wide instance
// from the first.
TEST_F(SatisfactionManagerTest, ASecondManagerStaysOut) {
    auto* first = MakeManager();
    auto* second = engine::GameObject::Create("Again")->AddComponent<game::SatisfactionManager>();
    StepFrames(1);
    EXPECT_EQ(game::SatisfactionManager::Instance(), first);
    (void)second;
}

// Follows a refusal from the check to the popup, its text, the player's answer and the camera move
// that comes of it.
TEST_F(SatisfactionManagerTest, ARefusedRideOpensTheTipAndGoingCentresOnACareBuilding) {
    studio::MirraLocalization::Set("English", {{"txt_satisfaction_pop_content", "Too sad to {0}"},
                                               {"txt_satisfaction_pop_ride", "ride"},
                                               {"txt_skill_pop_btn_train", "train"}});
    auto* manager = EnabledManager(0);
    EXPECT_FALSE(manager->DoCheckEnough(studio::MirraSceneID::FreeRide));
    auto popups = game::ComPopupManager::Instance()->OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    auto* tip = dynamic_cast<game::SatisfactionTipPopup*>(popups.front());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->contentText->text(), "Too sad to ride");
    // The map has no word for the placeholder, so it is filled with nothing and the blank before
    // it stays.
    EXPECT_EQ(game::SatisfactionTipPopup::ContentText(studio::MirraSceneID::Map), "Too sad to ");

    std::vector<game::BuildingType> centred;
    // The subscription ends with this variable, so the handler does not outlive the list it writes
    // to.
    auto centring = game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
        [&centred](game::BuildingType type) { centred.push_back(type); });
    std::vector<bool> results;
    tip->closeResultEvet = [&results](bool go) { results.push_back(go); };
    // The popup gets time to finish opening before it is answered and time to close afterwards;
    // the result, the camera move and the empty popup list are read after that.
    StepSeconds(1.0f);
    tip->SwitchScene();
    StepSeconds(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(centred.size(), 1u) << "on the map the camera goes to a care building";
    EXPECT_EQ(centred.front(), game::BuildingType::CleaningCenter) << "the fallback when nothing can be done";
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);

    // 1 is still in the red band, so a ride is refused for an empty bar and not for the band.
    record().set_SatisfactionValue(1);
    EXPECT_TRUE(manager->DoCheckEnough(studio::MirraSceneID::Competition));
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
}

// Steps across the edge between red and yellow: 50 - 20 = 30 is red, 31 is yellow, and 30 is red
// again.
TEST_F(SatisfactionManagerTest, TheBuildingTipPulsesOnlyInTheRedBand) {
    auto* controller = engine().registry().Create<engine::AnimatorController>();
    // The controller declares just the effect flag that the tip sets and one state to rest in.
    engine::AnimatorController::ReadJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "effect", "type": "Bool"}],
                                  "layers": [{"states": [{"name": "Idle"}]}]})"),
        *controller);
    auto* manager = EnabledManager(50);
    auto* tag = engine::GameObject::Create("StableTag");
    auto* info = tag->AddComponent<game::MainSceneBuildingUiInfo>();
    auto* animator = tag->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto* tip = tag->AddComponent<game::SatisfactionTip>();
    tip->Animator = engine::Ref<engine::Animator>(animator);
    tip->UiInfo = engine::Ref<game::MainSceneBuildingUiInfo>(info);
    StepFrames(1);
    EXPECT_FALSE(animator->GetBool("effect"));
    for (const auto& [change, red] : {std::pair{-20, true}, std::pair{1, false}, std::pair{-1, true}}) {
        manager->DoChange(change, true);
        // No frame passes after the change, so the tip has to react inside the event.
        EXPECT_EQ(animator->GetBool("effect"), red) << change;
    }
    // The animator still uses the controller, so the tag is destroyed and a frame stepped before
    // the controller is freed.
    engine::Object::Destroy(tag);
    StepFrames(1);
    engine().registry().Free(controller->handle());
}

} // namespace satisfactiontest

namespace satisfactiontest {

// The manager keeps its band in memory, so new numbers in the record do not reach it by
// themselves. The hook makes it read them again: 80 was green and 20 is red, and the decay check
// must be running afterwards.
TEST_F(SatisfactionManagerTest, AProgressTakenFromTheCloudResumesTheLiveManagerFromTheRecord) {
    auto* manager = EnabledManager(80);
    ASSERT_EQ(manager->CurState, BarState::Green);
    // What the cloud restore writes into the record, then announces.
    record().set_SatisfactionValue(20);
    // The hook is checked first, because calling it proves nothing if no feature has registered
    // for it.
    ASSERT_TRUE(game::GameHooks::ResumeSatisfaction.IsSet()) << "the mood feature resumes every taken save";
    game::GameHooks::ResumeSatisfaction();
    EXPECT_EQ(manager->CurState, BarState::Red);
    EXPECT_TRUE(manager->checkRunning());
}

} // namespace satisfactiontest
