// The saddle bag (stacking, what does not fit, throwing out, the level bought, the harvest), the
// goods' drop arc, the trail popup's guard around the busy-building and pack-download popups, and a
// first free ride through every guide step to the harvest, with the ride's mission reports.
#include "analytics/MirraFlurry.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/BuildingStateStruct.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameSaveData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "game/training/PackUIControl.h"
#include "game/training/PackUnlockButton.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/SelctPathItemControl.h"
#include "game/training/SelectPathItemEnableControl.h"
#include "game/training/SelectPathPopup.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PausePopup.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the bag, the trail popup and the ride scene against a stored player record. The fixture
// loads short tables into the shared FreeRideGLDData, saves a level 1 player with 1000 coins, 5
// gems and 20 energy, and StartBag() puts up the bag. Tests then act as a player would, by drags,
// taps and button clicks, step time, and compare both the live objects and what was stored. The
// order counts: design data first, then the bag, then the scene, which shows the bag's model on
// the horse.
const char* kRideTrails = "FreeRide\n"
                          "Available tracks,Trail 1,Trail 2,Trail 3,Trail 4\n"
                          "Level,,,,\n"
                          "1,x,,,\n"
                          "\n"
                          "Trail 1 data\n"
                          "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Wheat\n"
                          "1,5,17,2,10,Wheat,,,,,50\n"
                          "\n";

// Trail 2 has rows from level 3 only: a level-1 player's inactive entry shows its lowest row.
const char* kRideTrailsWithSecond = "FreeRide\n"
                                    "Available tracks,Trail 1,Trail 2,Trail 3,Trail 4\n"
                                    "Level,,,,\n"
                                    "1,x,,,\n"
                                    "\n"
                                    "Trail 1 data\n"
                                    "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Wheat\n"
                                    "1,5,17,2,10,Wheat,,,,,50\n"
                                    "\n"
                                    "Trail 2 data\n"
                                    "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Carrot\n"
                                    "3,8,20,2,10,Carrot,Berry,,,,50\n"
                                    "6,9,25,2,10,Apple,Berry,Corn,,,50\n"
                                    "\n";

// Three levels with stacks of 5: 2 slots, then 3 slots for 300 coins, then 4 slots for 8 gems. A
// row's price is what it costs to leave that level, and the last row has none.
const char* kRideBag = "Saddle bag,slots\n"
                       "Level,Slots,Gems,Coins,Stack\n"
                       "0,2,0,300,5\n"
                       "1,3,8,0,5\n"
                       "2,4,0,0,5\n";

// Collects the mission events as "name:missionID" until the listener is replaced.
void FreeRideListenToMissions(std::vector<std::string>& events) {
    // The listener writes into the caller's vector by reference, so it has to be replaced before
    // anything reports a mission after that vector is gone. TearDown does this as its first step.
    analytics::MirraFlurry::set_EventListener(
        [&events](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            // rfind with position 0 can match at the start alone, which makes this a test for the
            // prefix.
            if (name.rfind("mission", 0) != 0) {
                return;
            }
            const auto it = p.find("missionID");
            // The pointer form of any_cast gives null for another type where the reference form
            // would throw. A missing or differently typed id is recorded as "-".
            const auto* id = it != p.end() ? std::any_cast<std::string>(&it->second) : nullptr;
            events.push_back(name + ":" + (id ? *id : std::string("-")));
        });
}

// The world the bag, popup and ride tests start from. The expected amounts in the tests follow
// from its numbers: 15 energy is 20 less the trail's 5, and 700 coins is 1000 less the first bag
// price of 300.
class FreeRideWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // Bound before save() asks the binder for it on the next line; as a singleton it is the
        // same module for the test and for the bag.
        binder().Bind<game::GameSaveModule>().ToSingleton();
        save().InitData();
        // One trail with one row: from level 1 it costs 5 energy, pays 17 XP and lasts 10 seconds.
        freeRide_.InitGLD("", kRideTrails);
        bag_.InitGLD("", kRideBag);
        // The data object is shared by the whole process and is given pointers to this fixture's
        // tables, which is why TearDown sets them to null.
        game::FreeRideGLDData::Instance().Init(&freeRide_, &bag_);
        record().set_level(1);
        record().set_coinNum(1000);
        record().set_diamond(5);
        record().set_energy(20);
        // Stored at once, so that Reloaded(), which reads the saved record, starts from the same
        // amounts as the live one.
        record().SaveState();
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        studio::MirraRoot::Unbind<game::PackManager>();
        game::FreeRideGLDData::Instance().Init(nullptr, nullptr);
        GoodsWorldTest::TearDown();
    }

    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    // Binds the bag before the first frame is stepped, so that it can be found by the time its
    // start-up runs. That frame reads the saved level and sets the slots and the stack size.
    game::PackManager& StartBag() {
        auto* pack = engine::GameObject::Create("FreeRideModule")->AddComponent<game::PackManager>();
        studio::MirraRoot::BindValue<game::PackManager>(pack);
        StepFrames(1);
        return *pack;
    }
    // The bag level as the next start reads it.
    int StoredPackLevel() {
        // Reads the stored text itself and not the live module, so a level changed in memory but
        // not saved is noticed.
        auto read = json::FromJson<game::GameSaveData>(
            fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameSaveData'"));
        EXPECT_TRUE(read.ok());
        // -1 is no bag level, so the caller's comparison fails as well when the text cannot be
        // parsed.
        return read.ok() ? read.value().PackLevel : -1;
    }
    // The stacks are held by pointer; copying their names and counts in order lets a test compare
    // a whole bag with one expected list.
    static std::vector<std::pair<std::string, int>> Contents(const game::PackManager& pack) {
        std::vector<std::pair<std::string, int>> stacks;
        for (const auto& stack : pack.PackItemList) {
            stacks.emplace_back(stack->name, stack->count);
        }
        return stacks;
    }

    // Members and not locals, because the shared data points at them for the length of the test.
    game::NamedGLDTable freeRide_{"FreeRide"};
    game::NamedGLDTable bag_{"upgraded"};
};

using Stacks = std::vector<std::pair<std::string, int>>;

TEST_F(FreeRideWorldTest, GoodsStackUpToTheStackSizeAndWhatDoesNotFitComesBack) {
    game::PackManager& pack = StartBag();
    ASSERT_EQ(pack.PackSize, 2);
    ASSERT_EQ(pack.Aggregated, 5);
    int full = 0;
    pack.OnBagIsFull.AddListener([&full] { ++full; });
    struct Case {
        std::string name;
        int count;
        bool fits;
        int residue;
        Stacks after;
    };
    // The cases build on each other in a bag of 2 slots with stacks of 5. 3 wheat and then 4 make
    // 7, held as 5 and 2. The carrot finds no free slot and comes back. Of the last 4 wheat, 3
    // fill the second stack and 1 comes back, so false can also mean that a part was taken.
    const std::vector<Case> cases = {
        {"Wheat", 3, true, 0, {{"Wheat", 3}}},
        {"Wheat", 4, true, 0, {{"Wheat", 5}, {"Wheat", 2}}},
        {"Carrot", 1, false, 1, {{"Wheat", 5}, {"Wheat", 2}}},
        {"Wheat", 4, false, 1, {{"Wheat", 5}, {"Wheat", 5}}},
    };
    for (const Case& c : cases) {
        // Starts at -1, so that a residue of 0 has to have been written by the call.
        int residue = -1;
        EXPECT_EQ(pack.AddGoods(c.name, c.count, residue), c.fits) << c.name << " " << c.count;
        EXPECT_EQ(residue, c.residue) << c.name << " " << c.count;
        EXPECT_EQ(Contents(pack), c.after) << c.name << " " << c.count;
    }
    // Once for each of the two calls that gave something back.
    EXPECT_EQ(full, 2);

    // Throws the whole front stack out, 5 of the 10 wheat, which explains the 5 that the reward
    // counts below.
    pack.ReduceGoods(pack.PackItemList.front());
    int residue = -1;
    EXPECT_TRUE(pack.AddGoods("Carrot", 1, residue)) << "a thrown-out stack frees its slot";
    // The trail's XP is passed in and becomes one more entry beside the goods.
    const game::GameRewardData reward = pack.GetResultRewardData(17);
    EXPECT_EQ(reward.GetRewardCount("Wheat"), 5);
    EXPECT_EQ(reward.GetRewardCount("Carrot"), 1);
    EXPECT_EQ(reward.GetRewardCount("XP"), 17);
}

TEST_F(FreeRideWorldTest, TheBagLevelIsBoughtWithItsCurrencyAndKept) {
    std::vector<std::string> spendings;
    analytics::MirraFlurry::set_EventListener(
        [&spendings](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            // Other events pass by, so the list holds purchases alone.
            if (name != "transaction") {
                return;
            }
            std::string line;
            // The three values are joined in this order, each with a space after it, which is why
            // the expected lines end in a space.
            for (const char* key : {"transactionName", "buttonID", "missionID"}) {
                const auto it = p.find(key);
                const auto* text = it != p.end() ? std::any_cast<std::string>(&it->second) : nullptr;
                line += (text ? *text : std::string("-")) + " ";
            }
            spendings.push_back(line);
        });
    const std::string freePlay = game::GameDDNATransactionData::freePlayMissionId();
    game::GameDDNATransactionData::freePlayMissionId() = "A14"; // as the free-ride scene sets it
    // Given a value of its own to show that a purchase puts the button id back after reporting
    // under its own.
    game::GameDDNATransactionData::shopButtonID() = "before";
    game::PackManager& pack = StartBag();
    ASSERT_TRUE(pack.NextLevelBagData.has_value());
    // 1000 coins less 300 leaves 700, in the live record and in the stored one.
    EXPECT_TRUE(pack.DoBagUpgrade()) << "300 coins";
    EXPECT_EQ(record().coinNum(), 700);
    EXPECT_EQ(Reloaded().coinNum, 700);
    EXPECT_EQ(pack.BagLevel, 1);
    EXPECT_EQ(pack.PackSize, 3);
    EXPECT_EQ(StoredPackLevel(), 1);

    EXPECT_FALSE(pack.DoBagUpgrade()) << "8 gems, 5 owned";
    EXPECT_EQ(Reloaded().diamond, 5);
    EXPECT_EQ(StoredPackLevel(), 1);

    // Exactly the price: owning 8 gems is enough for a cost of 8 and leaves 0.
    record().set_diamond(8);
    record().SaveState();
    EXPECT_TRUE(pack.DoBagUpgrade());
    EXPECT_EQ(Reloaded().diamond, 0);
    EXPECT_FALSE(pack.NextLevelBagData.has_value()) << "the top level has no price";
    EXPECT_FALSE(pack.DoBagUpgrade());
    EXPECT_EQ(StoredPackLevel(), 2);
    EXPECT_EQ(spendings, (std::vector<std::string>{"use TrailRidingBagUpgrade A14 ", "use TrailRidingBagUpgrade A14 "}))
        << "each paid level is reported, a refused one is not";
    EXPECT_EQ(game::GameDDNATransactionData::shopButtonID(), "before");
    // The listener refers to the local vector, so it is removed while the vector still exists.
    analytics::MirraFlurry::set_EventListener(nullptr);
    // The id is a static value shared with other tests, so the one found at the start is put back.
    game::GameDDNATransactionData::freePlayMissionId() = freePlay;
}

TEST(FreeRidePathTest, TheDropArcIsATentOverTheMiddle) {
    // Three steps up and three down over a length of 6 give points one unit apart, and the height
    // climbs by a third to 1 at x = 3 and falls again. The first point stands twice and the last
    // three times, so 7 distinct points make 10.
    const auto path = game::PickGoddsItem::CalculatePath({0, 0, 0}, {6, 0, 0}, 1.0f, 3);
    const std::vector<engine::Vector3> expected = {{0, 0, 0},          {0, 0, 0},          {1, 1.0f / 3, 0},
                                                   {2, 2.0f / 3, 0},   {3, 1, 0},          {4, 2.0f / 3, 0},
                                                   {5, 1.0f / 3, 0},   {6, 0, 0},          {6, 0, 0},
                                                   {6, 0, 0}};
    // Asserted first, because the loop indexes both lists by the length of the path.
    ASSERT_EQ(path.size(), expected.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(path[i].y, expected[i].y, 1e-5f) << i;
    }
}

TEST_F(FreeRideWorldTest, ClosingTheBusyPopupWithoutASpeedUpLeavesTheTrailsUsable) {
    // A building job with 600 s left makes the popup answer a tap on a trail with the busy popup.
    game::BuildingStateStruct ring;
    ring.Type_ = game::BuildingType::HorseRing;
    ring.Level = 1;
    ring.NormalState.State = game::BuildingState::Status::Progress;
    ring.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
    buildings_->SetBuildingStateStruct(ring);
    auto* popup = dynamic_cast<game::SelectPathPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        game::SelectPathPopup::kTemplatePath, game::PrePopHideType::HideAll, nullptr));
    ASSERT_NE(popup, nullptr);
    // The reference turns false once the popup has been destroyed, which a plain pointer could not
    // show. The end of the test relies on it.
    const engine::Ref<game::SelectPathPopup> held(popup);
    StepFrames(1);
    ASSERT_FALSE(popup->itemList.empty());
    game::SelctPathItemControl& entry = *popup->itemList.front();
    ASSERT_EQ(entry.energyCost, 5);
    struct CostCase {
        int energy;
        std::string text;
    };
    // The cost is white as long as the energy covers it: 5 of 5 is enough, 4 is not and turns it
    // red. The last case puts the energy back to 20 for the payment below.
    for (const CostCase& c : {CostCase{5, "<color=#FFFFFF>5</color>"}, CostCase{4, "<color=#FF0000>5</color>"},
                              CostCase{20, "<color=#FFFFFF>5</color>"}}) {
        record().set_energy(c.energy);
        // The text follows the energy on the next frame, not on the change itself.
        StepFrames(1);
        ASSERT_TRUE(entry.EnergyCostText);
        EXPECT_EQ(entry.EnergyCostText->text(), c.text) << "energy " << c.energy;
    }
    // The table opens trail 1 alone, so the other three trails are inactive entries.
    ASSERT_EQ(popup->itemEnableList.size(), 3u);

    popup->OnItemButton("item1");
    // The flag blocks further taps while another popup answers this one. It has to be cleared
    // again, or the trails would stay dead.
    ASSERT_TRUE(popup->isClickBtn);
    std::vector<std::string> open = OpenPopups();
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back(), "ComBuildingBusyPopup");
    // The last popup in the list is the newest, here the busy one; closing it is the player
    // turning the speed-up down.
    game::ComPopupManager::Instance()->OpenPopups().back()->Close();
    StepFrames(2);
    EXPECT_FALSE(popup->isClickBtn) << "the guard clears when the busy popup closes";

    // With the building idle the same tap goes straight to the ride.
    ring.NormalState.State = game::BuildingState::Status::Idle;
    buildings_->SetBuildingStateStruct(ring);
    popup->OnItemButton("item1");
    EXPECT_TRUE(popup->isEneterFrerRide) << "a second tap rides";
    EXPECT_EQ(Reloaded().energy, 15) << "the trail's energy is paid";
    // Gives the popup time to finish closing; the ride was entered on the tap itself.
    StepSeconds(1.5f);
    EXPECT_FALSE(held) << "the popup closes as the ride is entered";
}

// The trail building's first-unlock level pack not loaded: the download popup opens instead of the
// ride; closed without the pack it frees the entries, and once the pack arrived the ride starts.
TEST_F(FreeRideWorldTest, AMissingTrailPackOpensTheDownloadPopupAndTheRideFollowsThePack) {
    auto* assets = engine::GameObject::Create("Assets")->AddComponent<game::GameAssetsControl>();
    // Switched off so that its own frame updates do not work on the lists the test fills by hand.
    assets->set_enabled(false);
    // The 3 matches the trail building's first unlock level below, and so the popup asks for
    // "level_3_pack".
    assets->odrLimit = game::ODRLimitList{{}, {3}};
    game::BuildingStateStruct trail;
    trail.Type_ = game::BuildingType::TrailRiding;
    trail.Level = 1;
    trail.firstUnlockLevel = 3;
    buildings_->SetBuildingStateStruct(trail);
    auto* popup = dynamic_cast<game::SelectPathPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        game::SelectPathPopup::kTemplatePath, game::PrePopHideType::HideAll, nullptr));
    ASSERT_NE(popup, nullptr);
    const engine::Ref<game::SelectPathPopup> held(popup);
    StepFrames(1);

    // Taps the trail and returns the popup that came up. It is used for both attempts, and since
    // it returns a pointer it can use EXPECT alone; the callers assert the result.
    auto openDownload = [&]() -> game::ComAssetsNotReadyPopup* {
        popup->OnItemButton("item1");
        EXPECT_TRUE(popup->isClickBtn);
        auto* download = dynamic_cast<game::ComAssetsNotReadyPopup*>(game::ComPopupManager::Instance()->OpenPopups().back());
        EXPECT_NE(download, nullptr);
        EXPECT_EQ(download ? download->bundleNames : std::vector<std::string>{},
                  (std::vector<std::string>{"level_3_pack"}));
        return download;
    };
    game::ComAssetsNotReadyPopup* download = openDownload();
    ASSERT_NE(download, nullptr);
    // Closes it as a player would who does not wait for the download.
    download->CloseBtnClick();
    StepFrames(2);
    EXPECT_FALSE(popup->isClickBtn) << "the guard clears when the download popup ends without the pack";
    EXPECT_FALSE(popup->isEneterFrerRide);
    EXPECT_EQ(Reloaded().energy, 20) << "no energy is taken without the pack";

    download = openDownload();
    ASSERT_NE(download, nullptr);
    // A pack without assets is enough: a folder with a manifest that carries the pack's name.
    const std::filesystem::path packDir = tempRoot() / "packs" / "level_3_pack";
    std::filesystem::create_directories(packDir);
    std::ofstream(packDir / "manifest.json") << R"({"name": "level_3_pack", "assets": []})";
    engine::AssetBundle* pack = engine::AssetBundle::LoadFromFile(packDir.string());
    ASSERT_NE(pack, nullptr);
    // Entered under the name the popup asked for, as the ride looks the pack up by that name.
    assets->odrDownloadedList["level_3_pack"] = engine::Ref<engine::AssetBundle>(pack);
    // Set before closing, because the popup's end decides between entering the ride and merely
    // freeing the entries.
    download->allAssetsReady = true;
    download->ClosePopup();
    // Checked without stepping a frame: the closing call itself enters the ride.
    EXPECT_TRUE(popup->isEneterFrerRide) << "the pack arrived: the ride is entered";
    EXPECT_EQ(Reloaded().energy, 15) << "the trail's energy is paid";
    StepSeconds(1.5f);
    EXPECT_FALSE(held) << "the popup closes as the ride is entered";
}

// Follows the guide from step to step, then fills the bag, rides to the end and opens the reward.
// The steps hang together: the one wheat picked in the guide takes a slot, which decides how much
// stone fits later and what the harvest pays.
TEST_F(FreeRideWorldTest, AFirstRideRunsEveryGuideStepShowsTheFullBagTipOnceAndPaysTheHarvest) {
    std::vector<std::string> missions;
    FreeRideListenToMissions(missions);
    StartGoods();
    game::PackManager& pack = StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    const engine::Ref<game::FreeRideSceneManager> ref(scene);
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    ASSERT_TRUE(scene->_needGuide);
    game::FreeRideUIControl& ui = *scene->_uiControl;
    // Hidden until the step that teaches the upward swipe, where the speed bar has its first use.
    EXPECT_FALSE(ui._speedBar->activeSelf()) << "the guide hides the HUD";
    scene->OnLoadingFinished();
    using P = game::FreeRideSceneManager::GuideProgress;

    // Time for the opening before the first guide step waits for a swipe.
    StepSeconds(4.6f);
    EXPECT_EQ(scene->_curGuideProgress, P::GuideLeftSwipe);
    EXPECT_EQ(ui.dialogText(), "txt_freeride_tutorial_dialog_1");
    scene->OnDragStart(false, false);
    // Holding a drag for seconds does not complete the step; the distance given at its end does.
    StepSeconds(3.5f);
    scene->OnDragMove({-20, 0});
    StepFrames(5);
    scene->OnDragEnd({-20, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(scene->_curGuideProgress, P::GuideLeftSwipe) << "a swipe of 30 or less does not count";
    // 40 units is past the limit of 30 and counts without any move being reported in between.
    scene->OnDragStart(false, false);
    scene->OnDragEnd({-40, 0});
    StepSeconds(1.2f);
    EXPECT_EQ(scene->_curGuideProgress, P::BeforeUpSwipe);

    scene->OnTap(nullptr, false);
    StepSeconds(2.8f);
    EXPECT_EQ(scene->_curGuideProgress, P::GuideUpSwipe);
    EXPECT_TRUE(ui._speedBar->activeSelf());
    // The second flag tells whether the drag began on the horse. The same 200 units are drawn
    // twice, and the speed changes in the second try alone.
    scene->OnDragStart(false, false);
    scene->OnDragMove({0, 200});
    StepSeconds(1.0f);
    EXPECT_EQ(scene->playerContorl->SpeedPercent, 0.0f) << "a vertical drag off the horse does not change the speed";
    scene->OnDragEnd({0, 200});
    scene->OnDragStart(false, true);
    scene->OnDragMove({0, 200});
    StepSeconds(0.5f);
    scene->OnDragEnd({0, 200});
    EXPECT_GT(scene->playerContorl->SpeedPercent, 0.0f);
    // At most 200 steps of 0.1 s, so a guide that gets stuck fails after 20 s and does not hang
    // the test.
    for (int i = 0; i < 200 && scene->_curGuideProgress != P::BeforePick; ++i) {
        StepSeconds(0.1f);
    }
    ASSERT_EQ(scene->_curGuideProgress, P::BeforePick) << "about 10 units ridden";
    EXPECT_EQ(scene->playerContorl->SpeedPercent, 0.0f) << "the horse stops for the pick";

    StepSeconds(2.6f);
    ASSERT_EQ(scene->_curGuideProgress, P::GuidePick);
    // Taken as a plain pointer for the tap; the item is used no further once it has gone into the
    // bag.
    game::PickGoddsItem* wheat = scene->_guideItem.get();
    ASSERT_NE(wheat, nullptr);
    EXPECT_TRUE(wheat->gameObject()->activeSelf());
    scene->OnTap(wheat, false);
    // The tap starts the item's way to the bag, and the bag is read after it has arrived.
    StepSeconds(1.8f);
    EXPECT_EQ(Contents(pack), (Stacks{{"Wheat", 1}}));
    EXPECT_EQ(scene->_curGuideProgress, P::GuideContinue);
    EXPECT_TRUE(ui._bagButton->activeSelf());
    StepSeconds(1.1f);
    scene->OnBackButtonClick();
    StepFrames(3);
    EXPECT_FALSE(scene->_needGuide);
    // Saved with the player, so that later rides skip the guide; other tests set this flag
    // themselves to start without it.
    EXPECT_TRUE(record().GetBool("freeRideGuide"));

    // The bag overflows twice; the tip shows once.
    int residue = 0;
    // One of the two slots holds the wheat, so 5 stones fill the other and 5 come back.
    EXPECT_FALSE(pack.AddGoods("Stone", 10, residue));
    EXPECT_EQ(ui.tipCount(), 1);
    EXPECT_TRUE(ui.BagShowing());
    EXPECT_TRUE(record().GetBool("bagFullGuide"));
    // Both slots are taken and the stone stack is full, so a single stone overflows the bag again.
    EXPECT_FALSE(pack.AddGoods("Stone", 1, residue));
    EXPECT_EQ(ui.tipCount(), 1) << "once per installation";

    // The open bag stops the horse, so it has to be closed before the ride can go on.
    scene->OnButtonClickWithButtonName("bagbutton");
    EXPECT_FALSE(ui.BagShowing());
    scene->OnDragStart(false, true);
    scene->OnDragMove({0, 450});
    StepSeconds(0.2f);
    scene->OnDragEnd({0, 450});
    // The trail (10 s at full speed) ends inside the first piece: one more piece is laid at the
    // next trigger and the way ends with it.
    game::TerrainManager& terrain = *scene->_terrainManager;
    // Up to 1500 steps of 0.1 s, in frames of 1/30 s, bound the ride at 150 s so that one without
    // an end fails.
    for (int i = 0; i < 1500 && !scene->isGameOver; ++i) {
        StepSeconds(0.1f, 1.0f / 30.0f);
    }
    ASSERT_TRUE(scene->isGameOver);
    EXPECT_TRUE(terrain.haveCheckEndLine);
    EXPECT_TRUE(terrain.lastTerrain);
    EXPECT_EQ(terrain.createCount, 3) << "two pieces at the start and one past the end line";
    ASSERT_TRUE(terrain.endPoint);
    // Some distance is allowed, because the horse advances frame by frame and need not stop
    // exactly on the point.
    EXPECT_LT(engine::Vector3::Distance(scene->playerContorl->moveRoot->position(),
                                        terrain.endPoint->transform()->position()),
              1.5f)
        << "the ride ends at the last piece's end";
    // The reward popup follows the end of the ride with a delay.
    StepSeconds(1.7f);
    auto* gift = engine::Object::FindObjectOfType<game::ComGiftRewardPopup>();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->giftRewardTool);
    ASSERT_TRUE(gift->giftRewardTool->rewardData.has_value());
    EXPECT_EQ(gift->giftRewardTool->rewardData->GetRewardCount("Wheat"), 1);
    // 5 of the 11 stones offered, as many as one stack holds.
    EXPECT_EQ(gift->giftRewardTool->rewardData->GetRewardCount("Stone"), 5);
    EXPECT_EQ(gift->giftRewardTool->rewardData->GetRewardCount("XP"), 17);
    StepSeconds(1.0f);
    // The goods world starts with 3 stones and 5 wheat, and the harvest is added to them.
    EXPECT_EQ(Count("Stone"), 3 + 5) << "the harvest is granted as the box opens";
    EXPECT_EQ(Count("Wheat"), 5 + 1);
    scene->Clear(); // the scene ends
    EXPECT_EQ(missions, (std::vector<std::string>{"missionCompleted:A14"}))
        << "a ride ridden to its end is completed, not abandoned, when the scene ends";
}

// A standing horse strikes its first pose after 5 s, the next 10 to 14 s later; a moving horse
// holds the timer.
TEST_F(FreeRideWorldTest, AStandingHorsePosesAfterFiveSecondsAndAMovingOneDoesNot) {
    // Marks the guide as done, so that the ride starts without it and the horse is left standing.
    record().SetData("freeRideGuide", true);
    StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    ASSERT_FALSE(scene->_needGuide);
    scene->OnLoadingFinished();
    StepSeconds(4.5f);
    // The value is the time left to the next pose. It is still above zero after 4.5 s.
    EXPECT_GT(scene->interval, 0.0f) << "no pose before 5 s";
    StepSeconds(1.0f);
    // 5.5 s have passed: the first wait has run out and a new one has been drawn from 10 to 14 s.
    EXPECT_GE(scene->interval, 10.0f) << "the first pose came and the next is drawn";
    EXPECT_LE(scene->interval, 14.0f);
    const float next = scene->interval;
    // A speed above zero is what holds the timer; the exact comparison below would fail if it lost
    // even one frame.
    scene->AddSpeedPercent(0.5f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(scene->interval, next) << "the timer waits while the horse moves";
}

// The bag button stands at the display's right edge: a tap there opens the bag and stops the horse,
// a second tap closes it again.
TEST_F(FreeRideWorldTest, ATapOnTheBagButtonOpensTheBagAndStopsTheHorseAndASecondClosesIt) {
    // Button taps reach the scene through this signal, so it has to be bound before the scene
    // starts.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    record().SetData("freeRideGuide", true);
    StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    scene->OnLoadingFinished();
    StepSeconds(4.5f);
    // At full speed first, otherwise a speed of 0 after the tap would say nothing.
    scene->AddSpeedPercent(1.0f);
    StepSeconds(0.5f);
    game::FreeRideUIControl& ui = *scene->_uiControl;
    ui.ShowBagButton();
    // The button slides in, and its rectangle is measured once it stands still.
    StepSeconds(0.5f);
    const auto rect = game::ScreenTouch::ScreenRect(ui._bagButton.get());
    ASSERT_TRUE(rect.has_value());
    // In the last quarter of the screen's width.
    EXPECT_GT(rect->center().x, engine::Screen::width() * 0.75f) << rect->ToString();
    std::string why;
    // The tap goes through the screen position and not straight to the button, so something lying
    // over it makes the tap fail, and why then tells the reason.
    ASSERT_TRUE(game::ScreenTouch::Tap(ui._bagButton.get(), &why)) << why;
    StepSeconds(1.0f);
    EXPECT_TRUE(ui.BagShowing());
    EXPECT_EQ(scene->playerContorl->SpeedPercent, 0.0f) << "the open bag stops the horse";
    // The button has moved along with the panel, so the second tap looks its position up again.
    ASSERT_TRUE(game::ScreenTouch::Tap(ui._bagButton.get(), &why)) << why;
    StepSeconds(1.0f);
    EXPECT_FALSE(ui.BagShowing());
}

// Once the bag is open, its upgrade button stands where a finger reaches it: a tap buys the next
// bag level with its currency, kept in the stored record.
TEST_F(FreeRideWorldTest, ATapOnTheOpenBagsUpgradeButtonBuysTheNextLevel) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    record().SetData("freeRideGuide", true);
    game::PackManager& pack = StartBag();
    // Without a next level there would be nothing for the button to sell.
    ASSERT_TRUE(pack.NextLevelBagData.has_value());
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    scene->OnLoadingFinished();
    StepSeconds(4.5f);
    game::FreeRideUIControl& ui = *scene->_uiControl;
    ui.ShowBagButton();
    StepSeconds(0.5f);
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(ui._bagButton.get(), &why)) << why;
    // Lets the panel slide in completely, as the upgrade button stands on it and moves with it.
    StepSeconds(1.0f);
    ASSERT_TRUE(ui.BagShowing());
    engine::GameObject* upgrade = ui.packUIControl->_unlockButton->gameObject();
    ASSERT_TRUE(game::ScreenTouch::Tap(upgrade, &why)) << why;
    StepFrames(3);
    EXPECT_EQ(pack.BagLevel, 1);
    // The first level costs 300 of the 1000 coins.
    EXPECT_EQ(record().coinNum(), 700);
    EXPECT_EQ(Reloaded().coinNum, 700) << "the purchase is stored";
}

// The first ride's guide waits for the player's swipes; its back button stays where a finger
// reaches it, and a tap on it opens the pause popup, the way back to the map.
TEST_F(FreeRideWorldTest, ThroughTheFirstRidesGuideABackButtonTapOpensThePausePopup) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    // The guide flag is left unset here, so this is a first ride and the guide runs.
    StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->_needGuide);
    scene->OnLoadingFinished();
    StepSeconds(4.6f);
    // Makes sure that the guide is waiting for a swipe when the back button is tapped.
    ASSERT_EQ(scene->_curGuideProgress, game::FreeRideSceneManager::GuideProgress::GuideLeftSwipe);
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(scene->_uiControl->backButton.get(), &why)) << why;
    StepFrames(3);
    EXPECT_NE(engine::Object::FindObjectOfType<game::PausePopup>(), nullptr);
}

// The horse carries the bag model of the saved bag level from the start and of the new level
// once it is bought.
TEST_F(FreeRideWorldTest, TheHorseCarriesTheModelOfTheBagLevel) {
    game::PackManager& pack = StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    // Looks the animator up afresh on each call, because an upgrade puts another model in its
    // place.
    auto bagModel = [scene] {
        engine::Animator* bag = scene->playerContorl->BagAnim.get();
        return bag != nullptr ? bag->gameObject()->name() : std::string("none");
    };
    // Compared by its beginning, since the name of an instantiated object may carry a suffix.
    EXPECT_EQ(bagModel().rfind("bag_001", 0), 0u) << bagModel();
    ASSERT_TRUE(pack.DoBagUpgrade());
    StepFrames(1);
    EXPECT_EQ(bagModel().rfind("bag_002", 0), 0u) << bagModel();
}

// The counterpart to the ride that reaches its end: the same mission id is reported, but the scene
// is cleared after one second.
TEST_F(FreeRideWorldTest, ARideLeftBeforeItsEndIsReportedAbandoned) {
    std::vector<std::string> missions;
    FreeRideListenToMissions(missions);
    StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    ASSERT_TRUE(scene->rideReady);
    scene->OnLoadingFinished();
    StepSeconds(1.0f);
    scene->Clear(); // the scene ends
    EXPECT_EQ(missions, (std::vector<std::string>{"missionAbandoned:A14"}));
}

} // namespace

namespace {

// A trail with a header and no rows, and no list of available levels either.
const char* kNoRowTrails = "FreeRide\n"
                           "Trail 1 data\n"
                           "Level,Energy,XP,Slots,Seconds\n"
                           "\n";

// One level without a price and with a stack size of 0.
const char* kFlatBag = "Saddle bag,slots\n"
                       "Level,Slots,Gems,Coins,Stack\n"
                       "0,2,0,0,0\n";

TEST_F(FreeRideWorldTest, ATrailWithoutRowsRidesNothingAndChargesNothing) {
    game::NamedGLDTable empty{"FreeRide"};
    empty.InitGLD("", kNoRowTrails);
    game::FreeRideGLDData::Instance().Init(&empty, &bag_);
    StartBag();
    auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    StepFrames(1);
    // Without a row there is no length or reward to ride for, so the scene does not get ready.
    EXPECT_FALSE(scene->rideReady);
    // Called all the same, because the end of loading can still arrive; the test has to get
    // through it and the second after it.
    scene->OnLoadingFinished();
    StepSeconds(1.0f);

    auto* popup = dynamic_cast<game::SelectPathPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        game::SelectPathPopup::kTemplatePath, game::PrePopHideType::HideAll, nullptr));
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    popup->OnItemButton("item1");
    // The tap finds no row and leaves the guard unset, so the entries do not stay blocked.
    EXPECT_FALSE(popup->isClickBtn);
    EXPECT_FALSE(popup->isEneterFrerRide);
    EXPECT_EQ(Reloaded().energy, 20);
}

TEST_F(FreeRideWorldTest, ABagRowWithoutAStackSizeStillFillsItsSlots) {
    game::NamedGLDTable flat{"upgraded"};
    flat.InitGLD("", kFlatBag);
    game::FreeRideGLDData::Instance().Init(&freeRide_, &flat);
    game::PackManager& pack = StartBag();
    int residue = -1;
    // A stack size of 0 counts as 1: of 3 wheat, one goes into each of the 2 slots and one comes
    // back.
    EXPECT_FALSE(pack.AddGoods("Wheat", 3, residue)) << "one per slot, no endless stacks of nothing";
    EXPECT_EQ(residue, 1);
    EXPECT_EQ(Contents(pack), (Stacks{{"Wheat", 1}, {"Wheat", 1}}));
}

} // namespace

// Uses a table with a second trail, so that one active and one inactive entry can be compared. The
// checks go from what the entries show to the shake, the scroll position and at last the ride,
// which closes the popup and therefore has to come last.
TEST_F(FreeRideWorldTest, TheTrailEntriesShowTheirGoodsAndLevelsAndTheFirstRidesThroughItsKeyedButton) {
    game::NamedGLDTable trails{"FreeRide"};
    trails.InitGLD("", kRideTrailsWithSecond);
    game::FreeRideGLDData::Instance().Init(&trails, &bag_);
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    auto* popup = dynamic_cast<game::SelectPathPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        game::SelectPathPopup::kTemplatePath, game::PrePopHideType::HideAll, nullptr));
    ASSERT_NE(popup, nullptr);
    const engine::Ref<game::SelectPathPopup> held(popup);
    StepFrames(1);
    ASSERT_EQ(popup->itemList.size(), 1u);
    ASSERT_FALSE(popup->itemEnableList.empty());
    game::SelctPathItemControl& first = *popup->itemList.front();
    game::SelectPathItemEnableControl& second = *popup->itemEnableList.front();
    // An image that was not set counts as hidden, the same as one that is switched off.
    auto shown = [](const engine::Ref<engine::Image>& image) {
        return image && image->gameObject()->activeSelf();
    };
    // The localisation key itself is expected, as in the guide's dialog text.
    EXPECT_EQ(first.titleName->text(), "txt_freeride_scene_name_1");
    EXPECT_EQ((std::vector<bool>{shown(first.highChange01), shown(first.highChange02), shown(first.highChange03)}),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(second.titleName->text(), "txt_freeride_scene_name_2");
    EXPECT_EQ(second.EnergyCostLevel->text(), "3") << "below every row: the lowest one";
    // The row of level 3 names Carrot and Berry. The row of level 6 has three goods, so a third
    // image would mean that the wrong row was taken.
    EXPECT_EQ((std::vector<bool>{shown(second.highChange01), shown(second.highChange02), shown(second.highChange03)}),
              (std::vector<bool>{true, true, false}));

    // The inactive entry's shake: 40 degrees times the curve over one second, then still.
    second.shakeCurve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // The curve is a straight line from 0 to 1, so the angle is 40 degrees times the seconds
    // passed: about 20 after half a second and 40 at the end.
    second.ShakeUi(second.gameObject());
    StepSeconds(0.5f);
    const float midway = second.transform()->localEulerAngles().z;
    // The range is wide because the angle depends on which frame is reached; it only has to lie
    // clearly between start and end.
    EXPECT_GT(midway, 5.0f);
    EXPECT_LT(midway, 38.0f) << "midway through the shake";
    StepSeconds(0.7f);
    EXPECT_NEAR(second.transform()->localEulerAngles().z, 40.0f, 0.5f);

    // Hidden behind another popup the list scrolls freely; shown again it is back at its start.
    ASSERT_TRUE(popup->scrollRect);
    popup->HideUis();
    EXPECT_EQ(popup->scrollRect->movementType(), engine::ScrollRect::MovementType::Unrestricted);
    // Moves the list on both axes while it is hidden. Showing it sets x back to 0 and keeps y at
    // 30.
    popup->Grid->set_localPosition({120.0f, 30.0f, 0.0f});
    popup->ShowUis();
    StepFrames(1);
    EXPECT_FLOAT_EQ(popup->Grid->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(popup->Grid->localPosition().y, 30.0f);
    EXPECT_EQ(popup->scrollRect->movementType(), engine::ScrollRect::MovementType::Elastic);

    // The argument true includes inactive children in the search.
    auto* button = first.GetComponentInChildren<studio::MirraUINormalButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonKey(), "item1");
    auto clicks = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    ASSERT_TRUE(clicks);
    // Dispatched directly and not by a tap on the screen: what is tested is the way from the
    // button's key to the trail.
    clicks->Dispatch(button);
    EXPECT_TRUE(popup->isEneterFrerRide) << "the keyed button starts the ride";
    EXPECT_EQ(Reloaded().energy, 15);
    StepSeconds(1.5f);
    EXPECT_FALSE(held);
    // The table used here is local to the test, so the shared data goes back to the fixture's own.
    game::FreeRideGLDData::Instance().Init(&freeRide_, &bag_);
}

// The player who does not ride closes the trail selection by the close button at its body's top
// right: a tap at its centre closes it, and nothing is paid.
TEST_F(FreeRideWorldTest, ATapOnTheTrailSelectionsCloseButtonClosesItWithoutARide) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    auto* popup = dynamic_cast<game::SelectPathPopup*>(game::ComPopupManager::Instance()->ShowPopupWithBase(
        game::SelectPathPopup::kTemplatePath, game::PrePopHideType::HideAll, nullptr));
    ASSERT_NE(popup, nullptr);
    const engine::Ref<game::SelectPathPopup> held(popup);
    // Waits until the popup takes input, for a limited time. The wait also ends if the popup is
    // gone, which the assertion below then reports.
    StepUntil([&] { return !held || held->handleBackEvent; }, 5);
    ASSERT_TRUE(held);
    // Found by its path below the popup, so renaming either part in the layout breaks this test.
    engine::GameObject* close = game::ScreenTouch::Find(popup->transform(), "Body/CloseBtn");
    std::string why;
    ASSERT_TRUE(game::ScreenTouch::Tap(close, &why)) << why;
    StepSeconds(1.0f);
    EXPECT_FALSE(held) << "the selection has closed";
    // Closing it brings up nothing else: neither a ride nor another popup follows.
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{});
    EXPECT_EQ(Reloaded().energy, 20) << "no trail was paid";
}
