// The mission popup and its rows over a game record with goods, bars and tables: what a claim, a
// rush, a countdown and a refresh leave in the stored record, and what the rows show.
#include "framework/services/platform/LpxSignals.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/ComMissionRewardUi.h"
#include "game/progress/missions/RefreshMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/missions/tests/MissionWorldSupport.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/ads/MirraAdsControl.h"
#include "runtime/base/TimeSpan.h"
#include "testing/money/MoneyJournalDB.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using game::ComMissionItem;
using game::MissionData;
using game::MissionStatus;
using game::MissionType;
using game::TaskData;

// Builds a mission with one task per given type, with ids t0, t1 and so on. The default is a
// single SendCar task, and an empty list gives a mission without tasks. The mission status is set
// as passed and is not worked out from the tasks.
MissionData PopupMission(const std::string& id, int typeIndex, MissionStatus status,
                         std::vector<MissionType> tasks = {MissionType::SendCar}) {
    MissionData m;
    m.id = id;
    m.typeIndex = typeIndex;
    m.status = status;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskData t;
        t.id = "t" + std::to_string(i);
        t.missionType = tasks[i];
        m.taskList.push_back(t);
    }
    return m;
}

// A record with 200 coins, 50 gems and no experience, the two bars that show them, and a mission
// control whose random pick is the lowest value. The tests reckon from these amounts, for example
// 50 - 5 = 45 gems after a paid refresh.
class MissionPopupWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The daily wait of 24 hours and the refresh price of 5 gems come from this table;
        // changing them here shifts the expected times and gem counts below.
        game::GameAssetsControl::InitGLD("general",
                                         "Next Daily Mission Time,hours\n,24\n\n"
                                         "Daily Mission Refresh,gems\n,5\n",
                                         "");
        record().set_coinNum(200);
        record().set_diamond(50);
        record().set_xp(0);
        record().SaveState();
        hud_ = engine::GameObject::Create("Hud");
        gem_ = hud_->AddComponent<game::UiDiamondControl>();
        coin_ = hud_->AddComponent<game::UiCoinControl>();
        control_ = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
        // The control gets its record by hand, before the first frame is stepped, so it is in
        // place when the control starts.
        control_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        control_->randomRange = [](int lo, int) { return lo; };
    }
    void TearDown() override {
        // Video readiness is static and outlives the test, so it is switched off here; otherwise a
        // later refresh popup would show the video button in place of the gem button.
        game::MirraAdsControl::set_RVReady(false);
        GoodsWorldTest::TearDown();
    }
    // Writes the daily table as a real file below the temporary folder and points the resources
    // there. The tests call it before opening the popup, so a refresh finds these rows.
    void ShipDailyTable(const std::string& content) {
        const auto folder = tempRoot() / "Resources" / "GLD";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the root is set.
        std::ofstream(folder / "DaMission.csv", std::ios::binary) << content;
        engine::Resources::set_root((tempRoot() / "Resources").string());
    }
    // The popup over the record's missions, started.
    game::ComMissionPopup* OpenPopup() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComMissionPopup>(
            game::ComMissionPopup::kTemplatePath, game::PrePopHideType::HideAll, "test");
        StepFrames(2);
        return popup;
    }
    // Searches the rows of the tab on show and returns null if the id is not among them. Tests
    // also use the null to prove that a row has gone, so callers that need the row must check it
    // first.
    ComMissionItem* Row(game::ComMissionPopup* popup, const std::string& id) {
        for (ComMissionItem* item : popup->items()) {
            if (item->missionId() == id) {
                return item;
            }
        }
        return nullptr;
    }
    engine::GameObject* hud_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
    game::UiCoinControl* coin_ = nullptr;
    game::UiMissionControl* control_ = nullptr;
};

// The record is read back twice: right after the tap, when removal and rewards must already be
// stored, and after the icons have flown, when nothing more may have been added. From 200 coins
// and 50 gems the claim of 30 and 2 gives 230 and 52.
TEST_F(MissionPopupWorldTest, AClaimStoresTheRemovalAndEveryRewardInOneSaveAndGrantsOnce) {
    StartGoods();
    // Counted after the goods have started and before the claim, so the check measures just the 3
    // added.
    const int wheat = Count("Wheat");
    MissionData claimable = PopupMission("N3", 0, MissionStatus::Claim);
    claimable.rewardDic.emplace("Coin", 30);
    claimable.rewardDic.emplace("Gem", 2);
    claimable.rewardDic.emplace("XP", 15);
    claimable.rewardDic.emplace("Wheat", 3);
    record().set_missionDatas({claimable, PopupMission("N4", 0, MissionStatus::None)});
    record().SaveState();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ComMissionItem* row = Row(popup, "N3");
    ASSERT_NE(row, nullptr);

    row->OnChildBtnClick("claimBtn");
    row->OnChildBtnClick("claimBtn"); // a second tap before the row goes

    // Stopped right after the press: the next start already has the rewards with the removal.
    const game::GameRecordData stored = Reloaded();
    ASSERT_EQ(stored.missionDatas.size(), 1u);
    EXPECT_EQ(stored.missionDatas[0].id, "N4");
    EXPECT_EQ(stored.coinNum, 230);
    EXPECT_EQ(stored.diamond, 52);
    EXPECT_EQ(stored.xp, 15);
    // The finished mission is kept in the record, because the generic offers read its tasks and
    // rewards later.
    ASSERT_TRUE(stored.lastFinishedMission.has_value());
    EXPECT_EQ(stored.lastFinishedMission->id, "N3");
    EXPECT_EQ(Count("Wheat"), wheat + 3);

    // Three seconds let the reward icons land, which is when the gem bar counts up.
    StepSeconds(3.0f);
    const game::GameRecordData later = Reloaded();
    EXPECT_EQ(later.coinNum, 230) << "the flying icons only present the reward";
    EXPECT_EQ(later.diamond, 52);
    EXPECT_EQ(gem_->shownValue(), 52) << "the gem bar counted up when its icon landed";
    EXPECT_EQ(Row(popup, "N3"), nullptr);
}

// Story rows are checked first and the daily ones after the tab is changed, since only the rows of
// the open tab exist. A claimable story row shows its claim button, a single-task row its go
// button, and with two tasks the buttons move to the task cards.
TEST_F(MissionPopupWorldTest, RowsShowTheButtonsOfTheirState) {
    MissionData noTasks = PopupMission("N9", 0, MissionStatus::None, {});
    MissionData rewards = PopupMission("N8", 0, MissionStatus::None);
    // Seven rewards fill two lines of three and start a third, which covers full lines as well as
    // a line with one badge.
    for (const char* key : {"Coin", "Gem", "XP", "Energy", "Wood", "Stone", "Nail"}) {
        rewards.rewardDic.emplace(key, 1);
    }
    record().set_missionDatas(
        {PopupMission("N1", 0, MissionStatus::Claim), PopupMission("N2", 0, MissionStatus::None),
         PopupMission("D1", 1, MissionStatus::None), PopupMission("D2", 1, MissionStatus::Claim),
         PopupMission("N5", 0, MissionStatus::None, {MissionType::SendCar, MissionType::Smith}), noTasks,
         rewards});
    record().set_FlowStep(20);
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* id;
        bool claim, go, goDaily, refresh;
    };
    const std::vector<Case> cases = {
        {"N1", true, false, false, false},
        {"N2", false, true, false, false},
        {"N5", false, false, false, false}, // its task cards carry the go buttons
        {"N9", false, false, false, false}, // no tasks: shown without them
    };
    for (const Case& c : cases) {
        ComMissionItem* row = Row(popup, c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->claimBtn.get()->activeSelf(), c.claim) << c.id;
        EXPECT_EQ(row->goBtn.get()->activeSelf(), c.go) << c.id;
        EXPECT_EQ(row->goBtn_daily.get()->activeSelf(), c.goDaily) << c.id;
        EXPECT_EQ(row->refreshButton.get()->activeSelf(), c.refresh) << c.id;
    }
    EXPECT_EQ(Row(popup, "N5")->allTasks.size(), 2u);
    // The first line of badges is part of the base height 165 and each further line adds 57, so
    // three lines give 279.
    EXPECT_FLOAT_EQ(Row(popup, "N8")->bgSizeY, 165.0f + 2 * 57.0f) << "seven rewards take three lines";
    {
        // One badge per reward, its amount shown; the pink pieces join the badges of each line.
        ComMissionItem* row = Row(popup, "N8");
        ASSERT_EQ(row->rewardUiDic.size(), 7u);
        EXPECT_EQ(row->rewardUiDic.at("Stone")->valueText->text(), "+1");
        struct Look {
            const char* key;
            float scaleX;
            bool second;
        };
        // The keys stand in the order the badges were added. The third of a full line is mirrored
        // to close it, so XP and Stone have scale -1; Nail is alone on its line and needs the
        // second piece for its other end.
        const Look looks[] = {{"Coin", 1, false}, {"Gem", 1, false},  {"XP", -1, false}, {"Energy", 1, false},
                              {"Wood", 1, false}, {"Stone", -1, false}, {"Nail", 1, true}};
        for (const Look& look : looks) {
            game::ComMissionRewardUi* badge = row->rewardUiDic.at(look.key).get();
            ASSERT_NE(badge, nullptr) << look.key;
            EXPECT_EQ(badge->bgImage->transform()->localScale().x, look.scaleX) << look.key;
            EXPECT_EQ(badge->bgImage2->gameObject()->activeSelf(), look.second) << look.key;
        }
        // The first argument is the place within the line and the second the number of badges in
        // it. Place 1 is the end of a pair, but the middle of three.
        EXPECT_EQ(game::ComMissionRewardUi::BackgroundFor(1, 2).sprite, game::ComMissionRewardUi::kPinkBg);
        EXPECT_TRUE(game::ComMissionRewardUi::BackgroundFor(1, 2).mirrored) << "the last of a pair closes the line";
        EXPECT_EQ(game::ComMissionRewardUi::BackgroundFor(1, 3).sprite, game::ComMissionRewardUi::kPinkBgMiddle);
        EXPECT_FLOAT_EQ(game::ComMissionRewardUi::IconFor("Gift").scale, 0.39f);
        EXPECT_TRUE(game::ComMissionRewardUi::IconFor("Wheat").sprite.empty()) << "other goods keep the template's icon";
        EXPECT_TRUE(Row(popup, "N2")->rewardUiDic.empty());
        EXPECT_FLOAT_EQ(Row(popup, "N2")->titleText->transform()->localPosition().y, -26.0f)
            << "a row without rewards lifts its title";
    }
    Row(popup, "N9")->OnChildBtnClick("goBtn"); // nothing to go to, and no crash

    popup->ClickChildBtn("dcMissionTab");
    // The rows of the new tab are looked up after a frame, and again by id, because the tab has
    // its own rows.
    StepFrames(1);
    ComMissionItem* daily = Row(popup, "D1");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->goBtn_daily.get()->activeSelf());
    EXPECT_TRUE(daily->refreshButton.get()->activeSelf());
    EXPECT_TRUE(Row(popup, "D2")->completeUi.get()->activeSelf());
    EXPECT_FALSE(Row(popup, "D2")->claimBtn.get()->activeSelf()) << "daily rows show a mark, not a claim";
}

// The wait ends by itself while the list is open. The row notices it and completes the task, and
// the control then moves the mission to Claim, all without a tap.
TEST_F(MissionPopupWorldTest, AWaitThatRunsOutWhileTheListShowsIsFinishedAndSaved) {
    MissionData waiting = PopupMission("N6", 0, MissionStatus::None);
    waiting.taskList[0].status = MissionStatus::CountDown;
    // 90 seconds ahead of the wall clock, which the test moves by hand; stepping frames does not
    // use the wait up, so the row still reads 01:30 after 1.1 seconds.
    waiting.taskList[0].timeCounter = record().nowTime().AddSeconds(90);
    record().set_missionDatas({waiting});
    auto* popup = OpenPopup();
    ComMissionItem* row = Row(popup, "N6");
    ASSERT_NE(row, nullptr);
    StepSeconds(1.1f);
    EXPECT_EQ(row->timeText.get()->text(), "01:30m");
    EXPECT_EQ(row->rushCostText.get()->text(), "5");
    EXPECT_TRUE(row->rushBtn.get()->activeSelf());

    // 100 seconds pass the 90 of the wait, and the frames stepped next give the row time to see
    // it.
    wallClock().Advance(base::TimeSpan::FromSeconds(100));
    StepSeconds(1.1f);

    const game::GameRecordData stored = Reloaded();
    ASSERT_EQ(stored.missionDatas.size(), 1u);
    EXPECT_EQ(stored.missionDatas[0].taskList[0].status, MissionStatus::Complete) << "saved without a tap";
    EXPECT_EQ(stored.missionDatas[0].status, MissionStatus::Claim) << "the controller recounted";
}

// The wait is 2 * 3600 + 1800 = 9000 seconds, shown as 02:30h with a price of 20, so 50 gems
// become 30. A short wait of 90 seconds costs 5 in the test above, so the price grows with the
// time left.
TEST_F(MissionPopupWorldTest, ARushChargesTheShownPriceOnce) {
    MissionData waiting = PopupMission("N6", 0, MissionStatus::None);
    waiting.taskList[0].status = MissionStatus::CountDown;
    waiting.taskList[0].timeCounter = record().nowTime().AddSeconds(2 * 3600 + 1800);
    record().set_missionDatas({waiting});
    auto* popup = OpenPopup();
    ComMissionItem* row = Row(popup, "N6");
    ASSERT_NE(row, nullptr);
    StepSeconds(1.1f);
    EXPECT_EQ(row->timeText.get()->text(), "02:30h");
    // Asserted and not just expected, because the gem count after the rush is reckoned from this
    // price.
    ASSERT_EQ(row->rushCostText.get()->text(), "20");

    row->OnChildBtnClick("rushBtn");

    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.diamond, 30);
    EXPECT_EQ(stored.missionDatas[0].taskList[0].status, MissionStatus::Complete);
    // The task is Complete by now, so a late second tap finds no countdown and must not charge
    // again.
    row->OnChildBtnClick("rushBtn");
    EXPECT_EQ(Reloaded().diamond, 30) << "nothing left to rush";
}

// The only Easy row is the mission itself, so there is nothing to swap in. This has to be found
// out before the refresh popup opens, or the player would be asked to pay for nothing.
TEST_F(MissionPopupWorldTest, ARefreshWithoutAReplacementOffersNothingAndChargesNothing) {
    ShipDailyTable(
        missionstest::Table({missionstest::Line({{0, "Easy"}, {2, "D1"}, {4, "t"}, {6, "SendCar"}})}));
    MissionData daily = PopupMission("D1", 1, MissionStatus::None);
    daily.diffculty = "Easy";
    record().set_missionDatas({daily});
    record().set_FlowStep(20);
    auto* popup = OpenPopup();
    popup->ClickChildBtn("dcMissionTab");
    StepFrames(1);
    ComMissionItem* row = Row(popup, "D1");
    ASSERT_NE(row, nullptr);

    row->OnChildBtnClick("RefreshMission");
    StepSeconds(1.0f);

    ExpectLogContains("QQQQQQ no available mission, keep old mission");
    EXPECT_EQ(game::ComPopupManager::Instance()->GetExistPopBase(game::ComMissionItem::kRefreshPopupPath),
              nullptr);
    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.diamond, 50);
    ASSERT_EQ(stored.missionDatas.size(), 1u);
    EXPECT_EQ(stored.missionDatas[0].id, "D1");
}

// The Medium D9 is replaced by an Easy row. D1 is held, so D3 is the one that fits, and it goes to
// index 1. The 5 gems of the table leave 45.
TEST_F(MissionPopupWorldTest, APaidRefreshReplacesTheDailyMissionInItsPlace) {
    ShipDailyTable(missionstest::Table({
        missionstest::Line({{0, "Easy"}, {2, "D1"}, {4, "t"}, {6, "SendCar"}}),
        missionstest::Line({{0, "Easy"}, {2, "D3"}, {4, "t"}, {6, "Smith"}}),
        missionstest::Line({{0, "Medium"}, {2, "D9"}, {4, "t"}, {6, "WaterPump"}}),
    }));
    MissionData first = PopupMission("D1", 1, MissionStatus::None);
    first.diffculty = "Easy";
    MissionData second = PopupMission("D9", 1, MissionStatus::None, {MissionType::WaterPump});
    second.diffculty = "Medium";
    record().set_missionDatas({first, second});
    record().set_FlowStep(20);
    auto* popup = OpenPopup();
    popup->ClickChildBtn("dcMissionTab");
    StepFrames(1);
    Row(popup, "D9")->OnChildBtnClick("RefreshMission");
    StepSeconds(1.0f);
    // The popup manager returns the base type, so the cast also checks that the popup at this path
    // is the refresh popup.
    auto* refresh = dynamic_cast<game::RefreshMissionPopup*>(
        game::ComPopupManager::Instance()->GetExistPopBase(game::ComMissionItem::kRefreshPopupPath));
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->gemButton.get()->activeSelf()) << "no video is ready";
    EXPECT_EQ(refresh->cost, 5);

    refresh->OnButtonClick("gemBtn");
    // Gives the refresh popup time to close and the list time to replace its row.
    StepSeconds(1.5f);

    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.diamond, 45);
    ASSERT_EQ(stored.missionDatas.size(), 2u);
    EXPECT_EQ(stored.missionDatas[0].id, "D1");
    EXPECT_EQ(stored.missionDatas[1].id, "D3") << "the replacement takes the old place";
    EXPECT_NE(Row(popup, "D3"), nullptr);
    EXPECT_EQ(Row(popup, "D9"), nullptr);
}

// The gems and the replacement are stored together at the press: killed after any commit, the next
// start reads the old mission with the gems or the replacement without them.
TEST_F(MissionPopupWorldTest, ARefreshPaidWithGemsKilledAfterAnyCommitKeepsTheGemsWithTheOldMission) {
    ShipDailyTable(missionstest::Table({
        missionstest::Line({{0, "Easy"}, {2, "D1"}, {4, "t"}, {6, "SendCar"}}),
        missionstest::Line({{0, "Easy"}, {2, "D3"}, {4, "t"}, {6, "Smith"}}),
    }));
    MissionData daily = PopupMission("D1", 1, MissionStatus::None);
    daily.diffculty = "Easy";
    // The mission keeps shirt_1 among its laundry clothes, which the record lists too. Replacing
    // the mission must take that shirt off the record's list and leave shirt_2, which does not
    // belong to it.
    daily.laundryClothes = {"shirt_1"};
    for (int kill = 0; kill <= 2; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        // Each round begins on the real store with the full amounts saved, because the round
        // before may have left either outcome.
        record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        record().set_diamond(50);
        record().set_missionDatas({daily});
        record().laundryClothes() = {"shirt_1", "shirt_2"};
        record().set_FlowStep(20);
        record().SaveState();
        auto* popup = OpenPopup();
        popup->ClickChildBtn("dcMissionTab");
        StepFrames(1);
        Row(popup, "D1")->OnChildBtnClick("RefreshMission");
        StepSeconds(1.0f);
        auto* refresh = dynamic_cast<game::RefreshMissionPopup*>(
            game::ComPopupManager::Instance()->GetExistPopBase(game::ComMissionItem::kRefreshPopupPath));
        ASSERT_NE(refresh, nullptr);

        // The journal stands between record and store from here on, so the saves made while
        // setting up and opening the popups do not use up the commits it lets through.
        moneytest::MoneyJournalDB journal(*db);
        journal.set_killAfterSaves(kill);
        record()._gameDB = inject::NonOwning<fw::IGameDB>(&journal);
        refresh->OnButtonClick("gemBtn");
        // Read before any frame passes, to tell a save at the press from one made when the popup
        // closes.
        const game::GameRecordData atPress = Reloaded();
        StepSeconds(1.5f);
        const game::GameRecordData stored = Reloaded();
        ASSERT_EQ(stored.missionDatas.size(), 1u);
        if (stored.missionDatas[0].id == "D1") {
            EXPECT_EQ(stored.diamond, 50) << "the old mission kept: no gems taken";
            EXPECT_EQ(stored.laundryClothes, (std::vector<std::string>{"shirt_1", "shirt_2"}));
        } else {
            EXPECT_EQ(stored.missionDatas[0].id, "D3");
            EXPECT_EQ(stored.diamond, 45);
            EXPECT_EQ(stored.laundryClothes, std::vector<std::string>{"shirt_2"});
        }
        // Only a run that was not cut off has to end with the replacement, so the moment of the
        // save and the new row are checked just there.
        if (!journal.killed()) {
            EXPECT_EQ(atPress.missionDatas.at(0).id, "D3") << "stored at the press, not at the close";
            EXPECT_EQ(atPress.diamond, 45);
            EXPECT_NE(Row(popup, "D3"), nullptr) << "the row shows the stored replacement";
        }
        // The record holds the journal without owning it, and the journal ends with this loop
        // pass. The real store has to be back before closing popups and stepping frames can save
        // again.
        record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        CloseAllPopups();
        StepSeconds(1.0f);
        // Drops what the record holds in memory, which can be ahead of the store after a cut-off
        // run, and goes on from what was really saved.
        record().Load();
    }
}

// With a video ready the popup offers that and hides the gem button; when readiness changes, the
// status signal makes it choose again. A paid video reports true and leaves the 3 gems alone.
TEST_F(MissionPopupWorldTest, TheRefreshPopupPaysByVideoWhenOneIsReady) {
    auto requests = std::make_shared<fw::RequestRewardedAdsSignal>();
    auto results = std::make_shared<fw::RewardedAdResultSignal>();
    auto status = std::make_shared<game::UpdateRvStatusSignal>();
    game::MirraAdsControl::set_RVReady(true);
    // 3 gems are less than the price of 5, so the gem text has to show the price in red.
    record().set_diamond(3);
    record().SaveState();
    auto* refresh = game::ComPopupManager::ShowPopupOf<game::RefreshMissionPopup>(
        game::ComMissionItem::kRefreshPopupPath, game::PrePopHideType::HideGrayBg, "test");
    ASSERT_NE(refresh, nullptr);
    // The test puts in its own signals before a frame is stepped, so it can count the requests and
    // send the results itself.
    refresh->requestRvSignal = requests;
    refresh->rvResultSignal = results;
    refresh->updateRvStatusSignal = status;
    std::vector<bool> paid;
    auto sub = refresh->onRvResultAction.SubscribeScoped([&](bool p) { paid.push_back(p); });
    int asked = 0;
    requests->AddListener([&](const fw::GameElementData&) { ++asked; });
    StepSeconds(1.0f);
    EXPECT_TRUE(refresh->rvButton.get()->activeSelf());
    EXPECT_FALSE(refresh->gemButton.get()->activeSelf());

    game::MirraAdsControl::set_RVReady(false);
    // Changing the static flag alone does not redraw the popup; the dispatch makes it read the
    // flag again.
    status->Dispatch();
    EXPECT_TRUE(refresh->gemButton.get()->activeSelf());
    EXPECT_NE(refresh->gemText.get()->text().find("<color=#FF0000>5</color>"), std::string::npos)
        << "red: the player cannot afford it";
    game::MirraAdsControl::set_RVReady(true);
    status->Dispatch();

    refresh->OnButtonClick("rvBtn");
    refresh->OnButtonClick("rvBtn");
    EXPECT_EQ(asked, 1) << "a second press while a request runs does nothing";
    // The result signal is shared between placements, so the popup compares the name in the result
    // with its own rvName. A success for another one must neither pay nor close it.
    results->Dispatch(true, fw::GameElementData(fw::GameElementType::State, "another", 0));
    EXPECT_TRUE(paid.empty()) << "another placement's result";
    EXPECT_FALSE(refresh->isClosed());
    results->Dispatch(true, fw::GameElementData(fw::GameElementType::State, refresh->rvName, 0));
    EXPECT_EQ(paid, std::vector<bool>{true});
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 3) << "a video costs no gems";
}

// The unit letter tells which pair is shown: hours and minutes with h, minutes and seconds with m
// or s. Parts of a second are dropped, so 3599.5 reads 59:59m, and a time already past is held at
// zero.
TEST(MissionRowTextTest, RemainingTimesReadAsTheRowShowsThem) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {5400, "01:30h"}, {59, "00:59s"}, {61, "01:01m"}, {3599.5, "59:59m"}, {-3, "00:00s"}}) {
        EXPECT_EQ(ComMissionItem::FormatRemaining(c.seconds), c.text) << c.seconds;
    }
    TaskData task;
    task.needCompleteCount = 3;
    task.curCompleteCount = 1;
    EXPECT_EQ(ComMissionItem::ProgressText(task), "1/3");
    // With a needed count of 1 the count no longer shows and the goods amount takes over, 2 of 4.
    // When both needs are 1 there is no progress worth showing and the text is empty.
    task.needCompleteCount = 1;
    task.needPropAmount = 4;
    task.curPropAmount = 2;
    EXPECT_EQ(ComMissionItem::ProgressText(task), "2/4");
    task.needPropAmount = 1;
    EXPECT_EQ(ComMissionItem::ProgressText(task), "");
}

} // namespace

namespace {

// When each daily mission is claimable, the popup opens on the daily tab and plays the ending: the
// bar fills its last third, the gift shakes, the box opens, and only then the set is removed and
// the next time stored. The story mission N2 must survive.
TEST_F(MissionPopupWorldTest, AFullyClaimableDailySetEndsWithItsGiftAndTheCountdown) {
    record().set_FlowStep(20);
    record().set_missionDatas(
        {PopupMission("D1", 1, MissionStatus::Claim), PopupMission("D2", 1, MissionStatus::Claim),
         PopupMission("D3", 1, MissionStatus::Claim), PopupMission("N2", 0, MissionStatus::None)});
    record().SaveState();
    // Taken before the popup opens, as the base for the stored time 24 hours later; the check
    // allows 10 seconds.
    const base::DateTime opened = record().nowTime();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->curTab(), 1);
    EXPECT_EQ(popup->dailyProgressText.get()->text(), "2/3") << "the last step is animated";
    ASSERT_NE(popup->dailySlider.get(), nullptr);
    EXPECT_NEAR(popup->dailySlider->value(), 2.0f / 3.0f, 1e-4f);
    EXPECT_TRUE(popup->dailyImageBg->activeSelf());
    EXPECT_FALSE(popup->narraImageBg->activeSelf());
    EXPECT_FALSE(popup->haveDailyClaimUi->activeSelf()) << "the daily tab's badge is always hidden";

    // 0.9 seconds fall after the fill and inside the shake, so the full bar and the turned gift
    // can be checked together.
    StepSeconds(0.9f); // the bar fills in half a second; the gift shakes during the next second
    EXPECT_FLOAT_EQ(popup->dailySlider->value(), 1.0f);
    const float shaken = popup->giftUi->transform()->localEulerAngles().z;
    // Angles run from 0 to 360, so a small turn to the other side reads just below 360. Leaving
    // out one degree at both ends accepts a shake either way and rejects the rest position.
    EXPECT_TRUE(shaken > 1.0f && shaken < 359.0f) << "the gift icon turns while it shakes: " << shaken;
    StepSeconds(2.1f);
    EXPECT_EQ(popup->dailyProgressText.get()->text(), "3/3");
    EXPECT_NEAR(popup->giftUi->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "the gift comes to rest";
    // Without a gift table the box has nothing to show and goes at once; the set's end is stored
    // when it is gone.
    if (auto* gift =
            game::ComPopupManager::Instance()->GetExistPopBase(game::ComGiftRewardPopup::kTemplatePath)) {
        // Closed without its animation, so the end of the set falls within the time stepped next.
        gift->CloseWithoutAnimation();
    }
    StepSeconds(1.5f);

    const game::GameRecordData stored = Reloaded();
    ASSERT_EQ(stored.missionDatas.size(), 1u);
    EXPECT_EQ(stored.missionDatas[0].id, "N2");
    EXPECT_NEAR((stored.dailyMissionTime - opened).TotalSeconds(), 24 * 3600, 10);
    // The wall clock has not moved while frames were stepped, so the full 24 hours are still
    // shown.
    EXPECT_EQ(popup->dailyEmptyText.get()->text(), "24:00:00") << "counts down to the next set";
}

// N7 is the only mission, so its claim empties the list and the popup closes by itself once the
// reward has been shown.
TEST_F(MissionPopupWorldTest, ClaimingTheLastStoryMissionWithNoneToFollowClosesTheList) {
    record().set_missionDatas({PopupMission("N7", 0, MissionStatus::Claim)});
    record().SaveState();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The popup may be destroyed while frames are stepped, which would leave the plain pointer
    // dangling. The reference turns null instead, so destroyed and closed both pass the check.
    engine::Ref<game::ComMissionPopup> shown(popup);
    Row(popup, "N7")->OnChildBtnClick("claimBtn");
    StepSeconds(3.0f);
    EXPECT_TRUE(shown.get() == nullptr || shown.get()->isClosed());
    EXPECT_TRUE(Reloaded().missionDatas.empty());
}

} // namespace

namespace {

// Going costs 20 of the 200 coins, stores 180, notes the mission and its task as current and
// closes the list. The second mission shows the refusal: while its building task is open, going to
// the car task raises no event.
TEST_F(MissionPopupWorldTest, GoPaysItsCoinsAndLeavesWithTheMissionAndTask) {
    MissionData costly = PopupMission("N3", 0, MissionStatus::None, {MissionType::Office});
    costly.goCostCoin = 20;
    record().set_missionDatas({costly, PopupMission("N5", 0, MissionStatus::None,
                                                    {MissionType::SendCar, MissionType::BuildBuilding})});
    record().SaveState();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ComMissionPopup> shown(popup);

    ComMissionItem* blocked = Row(popup, "N5");
    int raised = 0;
    auto sub = blocked->onGoEvent.SubscribeScoped([&](const MissionData&, const TaskData&) { ++raised; });
    // Called with the first task directly, because a row with two tasks has no go button of its
    // own.
    blocked->ProcessGotBtn(blocked->selfMission()->taskList[0]);
    EXPECT_EQ(raised, 0) << "the building task comes first: its go button shakes instead";

    Row(popup, "N3")->OnChildBtnClick("goBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().coinNum, 180);
    ASSERT_TRUE(record().curTask().has_value());
    EXPECT_EQ(record().curMission()->id, "N3");
    // Going marks the task as seen, so it is no longer shown as new.
    EXPECT_FALSE(record().missionDatas()[0].taskList[0].isNew);
    EXPECT_TRUE(shown.get() == nullptr || shown.get()->isClosed());
}

// The control from SetUp registered first and stays the instance. The second is watched through a
// reference, which reads null once it has removed itself.
TEST_F(MissionPopupWorldTest, OneMissionControlPerWorld) {
    auto* second = engine::GameObject::Create("More")->AddComponent<game::UiMissionControl>();
    engine::Ref<game::UiMissionControl> later(second);
    StepFrames(1);
    EXPECT_EQ(game::UiMissionControl::instance(), control_);
    EXPECT_EQ(later.get(), nullptr) << "a later control removes itself";
}

} // namespace

namespace {

// The flow step moves from 5 to 6 when the hand appears and to 7 when the popup closes. The claim
// pointer comes later and has a mark of its own, claimTipKey, so the flow step stays at 7 while it
// is shown and used.
TEST_F(MissionPopupWorldTest, TheFirstTimeHandPointsAtTheFirstGoAndThenAtTheFirstClaim) {
    record().set_FlowStep(5);
    record().set_missionDatas({PopupMission("N1", 0, MissionStatus::None)});
    record().SaveState();
    auto* popup = OpenPopup();
    StepSeconds(1.0f);
    EXPECT_NE(popup->handTipUi.get(), nullptr);
    EXPECT_EQ(Reloaded().flowStep, 6);
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().flowStep, 7) << "the first mission's pointer was seen";

    // Changes the mission in place and saves, then opens a new popup, because the first one was
    // closed and its pointer must not be used again.
    record().missionDatas()[0].status = MissionStatus::Claim;
    record().SaveState();
    popup = OpenPopup();
    StepSeconds(1.0f);
    ASSERT_NE(popup->handTipUi.get(), nullptr) << "the first claim is pointed at";
    Row(popup, "N1")->OnChildBtnClick("claimBtn");
    EXPECT_EQ(popup->handTipUi.get(), nullptr);
    EXPECT_TRUE(record().GetBool("claimTipKey"));
    const game::GameRecordData stored = Reloaded();
    // The stored data is searched with find and not indexed, so a mark that was not saved shows up
    // as a failed check.
    const auto mark = stored.boolKeyValueDic.find("claimTipKey");
    EXPECT_TRUE(mark != stored.boolKeyValueDic.end() && mark->second) << "the mark is stored with the claim";
    EXPECT_TRUE(stored.missionDatas.empty());
    EXPECT_EQ(stored.flowStep, 7);
}

// The pointer goes at the fifth fast scroll. Speed counts without its sign: four scrolls at -30
// and one at +30 make five, while a drift at 0.5 is ignored. The second half checks that a list
// with no rows cannot be scrolled.
TEST_F(MissionPopupWorldTest, TheHandPointerSurvivesFourFastScrollsAndAnEmptyListStaysStill) {
    record().set_FlowStep(5);
    record().set_missionDatas({PopupMission("N1", 0, MissionStatus::None)});
    record().SaveState();
    auto* popup = OpenPopup();
    StepSeconds(1.0f);
    engine::ScrollRect* scroll = popup->scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->enabled()) << "a list with rows scrolls again after a moment";
    ASSERT_NE(popup->handTipUi.get(), nullptr);
    // The speed is set before the event is raised, since the handler tells slow from fast by the
    // velocity and not by the position it is passed.
    auto scrollAt = [scroll](float speed) {
        scroll->set_velocity({0.0f, speed});
        scroll->onValueChanged().Invoke(engine::Vector2(0.0f, 0.5f));
    };
    scrollAt(0.5f); // a slow drift uses up nothing
    for (int i = 0; i < 4; ++i) {
        scrollAt(-30.0f);
    }
    EXPECT_NE(popup->handTipUi.get(), nullptr) << "four fast scrolls are tolerated";
    scrollAt(30.0f);
    EXPECT_EQ(popup->handTipUi.get(), nullptr);
    // Losing the pointer this way moves the flow step to 7 just as closing the popup does, so the
    // hand does not come back at the next opening.
    EXPECT_EQ(Reloaded().flowStep, 7) << "scrolling the pointer away counts as seen";

    // A list rebuilt empty stays still.
    record().set_missionDatas({});
    popup->ClickChildBtn("dcMissionTab");
    // Half a second passes before the check, because a list with rows gets its scrolling back only
    // after a moment and an empty one must not.
    StepSeconds(0.5f);
    EXPECT_FALSE(scroll->enabled());
}

} // namespace
