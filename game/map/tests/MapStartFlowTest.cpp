// The map's start-up beyond the popup queue: the automatic offer by the offer step, the order of the
// late steps, the touch area's listeners (gone when the scene leaves), the dressage lock following
// level-ups, the competition building's enter event and the mission bar under the coming-soon tip.
#include "game/dress/FashionContestModule.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/CommonLock.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/GameTopRewardManager.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mapflowtest {

namespace {
// Index of the first log line holding the text, or -1.
int MapStartLogIndex(const std::vector<std::string>& lines, const std::string& text) {
    // The text may stand anywhere in a line: looking for "b" in {"a", "xb", "b"} gives 1. The
    // result is signed so that -1 can be told from a real index.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

// Places the map manager alone, without the scene's content. Whatever part of the scene a test
// needs, such as a touch area, a lock or the mission bar's parent, it makes itself and sets on the
// map.
class MapStartFlowTest : public MapWorldTest {
protected:
    // Steps no frame, so a test can still fill in the map's fields before the start-up runs. A
    // second call points map_ at the new manager; the loops below destroy the old one first.
    game::MainSceneManager& PlaceMap(int flowStep) {
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
        return *map_;
    }
    // Copies the messages in the order they were logged, so a smaller index means an earlier line.
    std::vector<std::string> AllLogLines() {
        std::vector<std::string> lines;
        for (const hftest::LogCapture::Line& line : log().Lines()) {
            lines.push_back(line.message);
        }
        return lines;
    }
};

// One row of the offer table. The two expected names are compared with what ShowSpecialOfferByStep
// returns, and an empty first name also means that the queue must not grow.
struct MapStartOfferCase {
    const char* name;
    int step; // 0: the key is absent
    bool popupOpen;
    std::string first;  // what the first ask queues
    std::string second; // what a second ask in the same run queues
};

class MapStartOfferTest : public MapStartFlowTest, public ::testing::WithParamInterface<MapStartOfferCase> {};

TEST_P(MapStartOfferTest, TheOfferStepPicksThePopupOncePerRun) {
    const MapStartOfferCase& c = GetParam();
    if (c.step != 0) {
        record().SetData("specialOfferStepKey", c.step);
    }
    PlaceMap(13);
    StepFrames(1);
    // The start-up asks for the offer on its own, and an offer is given once per run. Its
    // coroutine is stopped after one frame so that the test's call is the first to ask.
    map_->StopCoroutine("PrepareStartGame");
    if (c.popupOpen) {
        game::ComPopupManager::Instance()->ShowPopupWithBase("MapFlow/A");
    }
    // The queue is compared with its size just before the ask, so entries already waiting there do
    // not matter.
    const size_t before = global_->prepareShowPopups.size();
    EXPECT_EQ(map_->ShowSpecialOfferByStep(), c.first);
    EXPECT_EQ(global_->prepareShowPopups.size(), before + (c.first.empty() ? 0 : 1))
        << "the offer waits on the map's queue";
    CloseAllPopups();
    // The popups are closed first, so an open popup cannot be what decides the second answer.
    EXPECT_EQ(map_->ShowSpecialOfferByStep(), c.second);
}

// Steps -1, 1 and 2 give the starter pack and step 5 the special offer; the others give nothing.
// The last two rows ask while a popup is open: that ask is turned down without using up the offer,
// so the second ask still gets it. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapStartOfferTest,
    ::testing::Values(MapStartOfferCase{"NoStep", 0, false, "", ""},
                      MapStartOfferCase{"FirstLevelUpInterrupted", -1, false, "StarterPackPopup", ""},
                      MapStartOfferCase{"StarterWindow", 1, false, "StarterPackPopup", ""},
                      MapStartOfferCase{"StarterClosed", 2, false, "StarterPackPopup", ""},
                      MapStartOfferCase{"StarterExpired", 3, false, "", ""},
                      MapStartOfferCase{"StarterBought", 4, false, "", ""},
                      MapStartOfferCase{"SpecialDue", 5, false, "SpecialOfferPopup", ""},
                      MapStartOfferCase{"SpecialRunning", 6, false, "", ""},
                      MapStartOfferCase{"PopupOpenStarter", 1, true, "", "StarterPackPopup"},
                      MapStartOfferCase{"PopupOpenSpecial", 5, true, "", "SpecialOfferPopup"}),
    [](const ::testing::TestParamInfo<MapStartOfferCase>& info) { return std::string(info.param.name); });

TEST_F(MapStartFlowTest, TheLateStepsRunAfterTheSetUpInTheirOrder) {
    // One step on each side of 12. The order of the steps must be the same for both; only
    // enableAutoPopup differs, true for 13 and false for 10.
    for (const int flowStep : {13, 10}) {
        SCOPED_TRACE(flowStep);
        // Without this the second round would find the first round's lines, and the season check
        // would be counted twice.
        ClearLog();
        record().SetData("specialOfferStepKey", 1);
        // Both bars exist before the map does, so they are there when the start-up gives them
        // their permissions.
        auto* xp = engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
        auto* energy = engine::GameObject::Create("EnergyBar")->AddComponent<game::UiEnergyControl>();
        PlaceMap(flowStep);
        StepFrames(3);
        EXPECT_FALSE(energy->canShowPackPopup) << "not before the set-up is done";
        StepSeconds(1.0f);
        EXPECT_TRUE(energy->canShowPackPopup);
        EXPECT_TRUE(xp->canShowLvPop());
        EXPECT_EQ(map_->enableAutoPopup, flowStep > 12);

        const std::vector<std::string> lines = AllLogLines();
        const int retain = MapStartLogIndex(lines, "BaaSSaveBridge->RetainProcessLock");
        const int release = MapStartLogIndex(lines, "BaaSSaveBridge->ReleaseProcessLock: end:");
        const int season = MapStartLogIndex(lines, "DressageRankControl->CheckSeasonReward");
        // This guard covers the two comparisons below as well. A missing line has index -1: a
        // missing retain would pass as smaller than the release, while a missing release or season
        // line fails once retain is known to be 0 or more.
        ASSERT_GE(retain, 0);
        EXPECT_LT(retain, release);
        EXPECT_LT(release, season) << "the season reward is checked once the map is set up";
        // The index above finds only the first such line, so repeats have to be counted
        // separately.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.find("DressageRankControl->CheckSeasonReward") !=
                                           std::string::npos;
                                }),
                  1);
        // The start-up already asked for the automatic starter pack: it opens once per run.
        EXPECT_EQ(map_->ShowSpecialOfferByStep(), "");

        // Leaving the map takes the permissions back.
        map_->Clear();
        EXPECT_FALSE(energy->canShowPackPopup);
        EXPECT_FALSE(xp->canShowLvPop());
        // The round's map and bars go, and a frame passes, before the next round creates its own.
        engine::Object::Destroy(map_->gameObject());
        engine::Object::Destroy(xp->gameObject());
        engine::Object::Destroy(energy->gameObject());
        StepFrames(1);
    }
}

TEST_F(MapStartFlowTest, ACouponKeptBeforeTheMapIsShownByItsStartUp) {
    online::GameTopRewardManager* rewards = online::GameTopRewardManager::Instance();
    // With this flag off a coupon is put aside: ShowCoupon answers Stored, and the data stays
    // pending until the map's start-up.
    online::GameTopRewardManager::set_HasEnterMainScene(false);
    EXPECT_EQ(rewards->ShowCoupon("AbCdEfGh", "push"), online::GameTopRewardManager::CouponResult::Stored);
    // Without this check, the later one for no pending coupon would also pass if none had ever
    // been kept.
    ASSERT_TRUE(rewards->PendingCouponData().has_value());
    ClearLog();
    PlaceMap(13);
    StepSeconds(1.0f);
    EXPECT_FALSE(rewards->PendingCouponData().has_value()) << "the start-up showed the kept coupon";
    EXPECT_FALSE(rewards->InShowing());
    EXPECT_FALSE(map_->isProcessLocking) << "the start-up went on past the coupon";
}

TEST_F(MapStartFlowTest, BackFromAContestTheStartUpOpensTheContestListOnce) {
    // The round with false shows that the list opens because of the flag and not at every
    // start-up.
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back);
        ClearLog();
        game::FashionContestModule::set_IsBackFromContest(back);
        PlaceMap(13);
        StepSeconds(1.0f);
        EXPECT_FALSE(game::FashionContestModule::IsBackFromContest()) << "read once";
        const std::vector<std::string> lines = AllLogLines();
        // Finding the line must match the flag: an index of 0 or more equals true in the first
        // round, and -1 gives false in the second.
        EXPECT_EQ(MapStartLogIndex(lines, "the contest list opens (auto)") >= 0, back);
        CloseAllPopups();
        engine::Object::Destroy(map_->gameObject());
        StepFrames(1);
    }
}

TEST_F(MapStartFlowTest, TouchListenersComeWithTheSetUpAndLeaveWithTheScene) {
    // The area starts with one listener that is not the map's, so the number of triggers should go
    // from 1 to 5 and back to 1.
    auto* areaObject = engine::GameObject::Create("TouchArea");
    auto* area = areaObject->AddComponent<engine::EventTrigger>();
    int foreignCalls = 0;
    area->AddListener(engine::EventTriggerType::PointerClick,
                      [&foreignCalls](engine::BaseEventData*) { ++foreignCalls; });
    PlaceMap(13);
    // Set after the map is placed but before a frame is stepped, so the set-up finds the area when
    // it adds its listeners.
    map_->touchArea = engine::Ref<engine::EventTrigger>(area);
    EXPECT_EQ(area->triggers().size(), 1u) << "nothing before the start-up's set-up";
    StepSeconds(1.0f);
    EXPECT_EQ(area->triggers().size(), 5u) << "drag begin, drag, drag end and click";

    engine::PointerEventData data(nullptr);
    area->OnBeginDrag(data);
    EXPECT_TRUE(map_->draggedScreen);
    area->OnEndDrag(data);
    EXPECT_FALSE(map_->draggedScreen);

    engine::Object::Destroy(map_->gameObject());
    StepFrames(1);
    ASSERT_EQ(area->triggers().size(), 1u) << "the map's entries are gone, the others stay";
    // With the map gone, the drag must reach nobody and the click only the test's own listener,
    // which brings its count to 1.
    area->OnBeginDrag(data);
    area->OnPointerClick(data);
    EXPECT_EQ(foreignCalls, 1);
}

TEST_F(MapStartFlowTest, ALevelUpRelocksTheDressageButtonWhileTheMapListens) {
    // One level below the unlock level set further down, so the button starts locked and a single
    // level opens it.
    record().set_level(4);
    PlaceMap(13);
    auto* lock = engine::GameObject::Create("DressageLock")->AddComponent<game::CommonLock>();
    map_->dressageLock = engine::Ref<game::CommonLock>(lock);
    map_->dressageUnlockLevel = 5;
    StepSeconds(1.0f);
    map_->InitDressageLock();
    EXPECT_TRUE(lock->isLock);

    // The record is raised before the signal goes out, and both say 5, so a listener finds the
    // same level in either place.
    record().set_level(5);
    game::UiXpControl::LevelUpSignal().Dispatch(5);
    EXPECT_FALSE(lock->isLock) << "the level-up opened the dressage button";

    // Level 3 is below the unlock level of 5, so a listener still reading the record would lock
    // the button again. That it stays open shows the map has let go of the signal.
    record().set_level(3);
    engine::Object::Destroy(map_->gameObject());
    StepFrames(1);
    game::UiXpControl::LevelUpSignal().Dispatch(6);
    EXPECT_FALSE(lock->isLock) << "a map that left no longer follows level-ups";
}

TEST_F(MapStartFlowTest, OnlyTheCompetitionBuildingEntersASceneFromItsTag) {
    PlaceMap(13);
    StepSeconds(1.0f);
    // Drops the start-up's lines, so that only the events raised below can have written the text
    // searched for. The building that must not enter a scene goes first, because the competition's
    // line stays in the log afterwards.
    ClearLog();
    game::MainSceneBuildingTag::enterSceneEvent().Invoke(game::BuildingType::FeedingHouse);
    EXPECT_FALSE(LogContains("EnterScene is"));
    game::MainSceneBuildingTag::enterSceneEvent().Invoke(game::BuildingType::Competition);
    ExpectLogContains("EnterScene is Competition");
}

TEST_F(MapStartFlowTest, TheMissionBarStepsAsideWhileTheComingSoonTipShows) {
    auto* xp = engine::GameObject::Create("XpBar")->AddComponent<game::UiXpControl>();
    auto* missions = engine::GameObject::Create("MissionParent");
    PlaceMap(13);
    map_->missionUiParent = engine::Ref<engine::Transform>(missions->transform());
    StepSeconds(1.0f);
    // Down, back, and down again: the bar must return to 0 and then reach -20 once more, so the
    // shift may not add up over frames or rounds.
    for (const bool tip : {true, false, true}) {
        xp->showComSoonTip = tip;
        StepFrames(1);
        EXPECT_FLOAT_EQ(missions->transform()->localPosition().y, tip ? -20.0f : 0.0f);
    }
}

// A festival that begins while the map starts up: its popup is queued by the start-up only past the
// first-time flow (step 12).
const char* kMapStartFestivals = R"({"festivals": [
  {"Name": "ChristmasSale", "beginPopup": true, "tipPopupName": "MapFlow/A",
   "Datas": [{"TimeData": {"BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-28T00:00:00"}}]}]})";

class MapStartFestivalTest : public MapStartFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapStartFestivalTest, AFestivalBegunDuringStartUpIsAnnouncedOnlyPastTheFirstTimeFlow) {
    const int flowStep = GetParam();
    record().set_level(5);
    record().set_IsCanShowSpinWheel(true);
    // One hour before the festival's begin time, so the check right after InitData finds it not
    // yet running.
    wallClock().Set(base::DateTime(2026, 12, 17, 23, 0, 0, base::DateTimeKind::Local));
    auto* festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
    // The control is bound before the map is placed, so a map that asks the binder gets this one.
    binder().Bind<online::FestivalControl>().ToValue(festivals);
    StepFrames(1);
    auto config = online::FestivalConfigData::FromJsonText(kMapStartFestivals);
    ASSERT_TRUE(config.has_value());
    festivals->InitData(*config);
    festivals->ForceCheck();

    auto* energy = engine::GameObject::Create("EnergyBar")->AddComponent<game::UiEnergyControl>();
    PlaceMap(flowStep);
    // The pack permission comes only once the set-up is done, so it serves as the sign that the
    // late steps are about to run.
    ASSERT_TRUE(StepUntil([energy] { return energy->canShowPackPopup; }, 5));
    // The festival begins just before the map's festival step; the control's own next check is a
    // second away.
    festivals->ForceCheck();
    // The clock jumps from 23:00 to one second past the festival's begin.
    wallClock().Set(base::DateTime(2026, 12, 18, 0, 0, 1, base::DateTimeKind::Local));
    // Shorter than the second until the control's own next check, so an announcement seen here
    // comes from the map's step.
    StepSeconds(0.3f);
    // The popup may already be open or still be waiting in the queue under the festival's key;
    // either counts as announced. The comparison with the open popups holds only if this popup is
    // the single one open.
    const bool announced = OpenPopups() == std::vector<std::string>{"MapFlow/A"} ||
                           global_->prepareShowPopups.get("SaveKey_ChristmasSale") != nullptr;
    EXPECT_EQ(announced, flowStep > 12);
}

// 12 and 13 lie directly on either side of the limit, so 12 must stay silent and 13 must announce;
// 10 and 20 show the same further away from it.
INSTANTIATE_TEST_SUITE_P(FlowSteps, MapStartFestivalTest, ::testing::Values(10, 12, 13, 20));

} // namespace mapflowtest
