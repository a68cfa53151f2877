// The reset of early-version progress and its compensation: the narrative day's missions replace
// the old ones (and a missing table keeps them), competitions come back to level 3, and the popup
// pays its 200 gems exactly once, also when it shows again after a start cut short.
#include "game/progress/profile/ComSetLevelPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameSaveModule.h"
#include "game/map/LandDataManager.h"
#include "runtime/json/JsonMapper.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/money/MoneyJournalDB.h"

#include <filesystem>
#include <fstream>

namespace profiletest {

using game::ComSetLevelPopup;
using game::GameRecordStateModel;
using game::MissionData;
using game::TaskData;

// Columns: day,cluster,id,type.
const char* kNarrative = "day,cluster,id,type\n"
                         "9,NC9,N15,1\n"
                         "10,NC10,N16,1\n"
                         "10,NC10,N17,10\n"
                         "10,NC10,N16,3\n"
                         "11,NC11,N18,1\n";

// Storage is checked by rebinding a singleton and reading it again, so a value that was changed in
// memory but never saved makes the test fail. References to a bound model therefore have to be
// taken anew after each rebinding.
class ComSetLevelPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        NextStart();
        // Turns the table rows of one mission into a MissionData. Id and cluster come from the
        // first row, so the group must not be empty, and every row adds one task whose type is
        // column 3. For N16 the rows with types 1 and 3 give one mission with two tasks. The
        // builder is static state, which is why TearDown clears it.
        GameRecordStateModel::SetMissionBuilder([](const game::GLDRows& rows) {
            MissionData mission;
            mission.id = rows[0][2];
            mission.cluster = rows[0][1];
            for (const auto& row : rows) {
                TaskData task;
                task.missionType = static_cast<game::MissionType>(std::stoi(row[3]));
                mission.taskList.push_back(task);
            }
            return mission;
        });
        engine::Templates::Register(ComSetLevelPopup::kTemplatePath, [] {
            auto* root = engine::GameObject::Create("ComSetLevelPopup");
            auto* popup = root->AddComponent<ComSetLevelPopup>();
            game::PopupTemplates::AddFrame(*popup, "txt_title");
            game::PopupTemplates::AddCloseButton(*popup);
            return root;
        });
    }
    // The template, the mission builder and the asset cache outlive a single test, so they are
    // cleared here, before the base class takes its world down. A later test would otherwise start
    // with the popup still registered or with a narrative table from this one.
    void TearDown() override {
        engine::Templates::Unregister(ComSetLevelPopup::kTemplatePath);
        GameRecordStateModel::SetMissionBuilder(nullptr);
        engine::Resources::UnloadCachedAssetsForTests();
        PopupTest::TearDown();
    }
    // A fresh record model read from the database, as the next start of the program sees it.
    GameRecordStateModel& NextStart() {
        // Unbinding first drops the instance the binder holds. GetInstance then builds a new one
        // at once, so references from earlier Record() calls no longer name the current model.
        binder().Unbind<GameRecordStateModel>();
        binder().Bind<GameRecordStateModel>().ToSingleton();
        return *binder().GetInstance<GameRecordStateModel>();
    }
    // The current model with what it holds in memory; use NextStart() to see what was stored.
    // Tests that compare the two check that memory and file agree.
    GameRecordStateModel& Record() { return *binder().GetInstance<GameRecordStateModel>(); }
    // Points the resource root at a folder that holds just this narrative table. With a null text
    // the GLD folder exists but the file does not. The folder name must be new for each case,
    // because a table written earlier would still lie there and spoil the case without a file.
    void UseNarrativeTable(const char* text, const std::string& folder) {
        const auto root = persistentDataPath() / folder;
        std::filesystem::create_directories(root / "GLD");
        if (text != nullptr) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything loads it.
            std::ofstream(root / "GLD" / "NaMission.csv") << text;
        }
        // A table loaded under the former root may still be cached; without this the reset could
        // read the previous case's rows.
        engine::Resources::UnloadCachedAssetsForTests();
        engine::Resources::set_root(root.string());
    }
    // Neither D3 nor N40 occurs in kNarrative, so the ids found after a reset tell clearly whether
    // the missions were replaced or kept.
    static std::vector<MissionData> OldMissions() {
        MissionData daily;
        daily.id = "D3";
        daily.typeIndex = 1;
        MissionData story;
        story.id = "N40";
        return {daily, story};
    }
    // Shows the popup as the map does and presses its close button.
    void ShowAndClose() {
        auto* popup = manager().ShowPopupOf<ComSetLevelPopup>(ComSetLevelPopup::kTemplatePath,
                                                              game::PrePopHideType::HideAll, "test");
        // A fatal assertion leaves just this helper. The calling test goes on, so its later checks
        // and clean-up still run.
        ASSERT_NE(popup, nullptr);
        popup->CloseBtnClick(); // still in its entrance: ignored
        // Lets the entrance finish, so that the next press is the first one that counts. The two
        // seconds at the end do the same for the closing animation.
        StepSeconds(1.0f);
        popup->CloseBtnClick();
        popup->CloseBtnClick(); // a second press while closing pays nothing more
        StepSeconds(2.0f);
    }
};

// Starts every case from level 20 with the old missions saved, resets to level 4 and reads the
// result back through a new model. The level must drop in all three cases; the missions change
// only when the table has rows for day 10.
TEST_F(ComSetLevelPopupTest, TheResetTakesTheMissionsOfNarrativeDayTenOrKeepsThemWithoutTheTable) {
    struct Case {
        const char* what;
        const char* table; // nullptr: no file
        std::vector<std::string> missions;
    };
    const std::vector<Case> cases = {
        {"the shipped day", kNarrative, {"N16", "N17"}},
        {"no narrative table", nullptr, {"D3", "N40"}},
        {"a table without day 10", "day,cluster,id,type\n9,NC9,N15,1\n", {"D3", "N40"}},
    };
    for (const Case& c : cases) {
        // The pointer difference is the index of the case, which gives the folders res-0, res-1
        // and res-2.
        UseNarrativeTable(c.table, "res-" + std::to_string(&c - cases.data()));
        {
            // The inner scope ends the life of this reference before NextStart replaces the model
            // behind it.
            GameRecordStateModel& record = Record();
            record.set_level(20);
            record.set_missionDatas(OldMissions());
            record.SaveState();
        }
        // The warning about missing missions must come from this case's reset, not from an earlier
        // one.
        ClearLog();
        ComSetLevelPopup::ResetUserProgress(4);
        GameRecordStateModel& stored = NextStart();
        EXPECT_EQ(stored.level(), 4) << c.what;
        std::vector<std::string> ids;
        for (const MissionData& m : stored.missionDatas()) {
            ids.push_back(m.id);
        }
        // Missions stand in the order in which their ids first appear. Day 10 has the rows N16,
        // N17, N16, which gives N16 and then N17; the rows of days 9 and 11 are left out.
        EXPECT_EQ(ids, c.missions) << c.what;
        // Comparing the pointers is enough, since the first case stores kNarrative itself.
        if (c.table == kNarrative) {
            EXPECT_TRUE(stored.GetBool("EnableFieldDry")) << "N17 dries the next field";
            EXPECT_TRUE(game::LandDataManager::foceLandWater());
            // The flag is static and would stay set for later tests, so it is put back by hand.
            game::LandDataManager::foceLandWater() = false;
            ASSERT_EQ(stored.missionDatas()[0].taskList.size(), 2u) << "both rows of N16, in table order";
            EXPECT_EQ(stored.missionDatas()[0].taskList[1].missionType, static_cast<game::MissionType>(3));
            EXPECT_EQ(stored.SellTipIndex(), 1) << "N17 sells goods";
            // Fatal on purpose: the next two lines dereference begin(), which an empty map does
            // not allow.
            ASSERT_EQ(stored.curStory().size(), 1u);
            EXPECT_EQ(stored.curStory().begin()->first, "NC10");
            EXPECT_EQ(stored.curStory().begin()->second.curDay, 10);
        } else {
            ExpectLogContains("no missions of NC10 in the narrative table");
        }
    }
}

// Level 2 and the boundary level 3 stay as they are and keep both records. Level 7 drops to 3 and
// loses them.
TEST_F(ComSetLevelPopupTest, CompetitionsAboveThreeComeBackToThreeWithoutTheirRecords) {
    struct Case {
        int sceneLevel;
        int expectedLevel;
        bool recordsKept;
    };
    for (const Case& c : {Case{2, 2, true}, Case{3, 3, true}, Case{7, 3, false}}) {
        auto save = binder().GetInstance<game::GameSaveModule>();
        // Replaces the whole tree, so nothing an earlier case left behind can count towards the
        // record size.
        save->LevelSaveData() = json::Tree{{"CurSceneLevel", c.sceneLevel},
                                           {"CompleteComRecordData", {{"1", {{"medal", 1}}}, {"2", {{"medal", 2}}}}}};
        save->SaveState();
        ComSetLevelPopup::ResetUserProgress(4);
        // A new module has to read the tree from storage, which shows that the reset saved its
        // changes.
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        json::Tree& stored = binder().GetInstance<game::GameSaveModule>()->LevelSaveData();
        EXPECT_EQ(stored["CurSceneLevel"], c.expectedLevel) << c.sceneLevel;
        EXPECT_EQ(stored["CompleteComRecordData"].size(), c.recordsKept ? 2u : 0u) << c.sceneLevel;
    }
}

TEST_F(ComSetLevelPopupTest, TheMapsPlotsFollowTheResetSave) {
    auto* land = engine::GameObject::Create("Land")->AddComponent<game::LandDataManager>();
    // The reset finds the live land manager through the binder. The test checks this object as
    // well as the save, because plots left in memory could be written over the reset save later.
    binder().Bind<game::LandDataManager>().ToValue(land);
    game::LandStruct growing;
    growing.OccupyIndex = {0};
    growing.State = game::LandState::Growing;
    growing.PlantType = "Wheat";
    // A year ahead, so the plot cannot ripen while the test runs.
    growing.ReadyTime = base::DateTime::Now().AddYears(1);
    land->LandDatas() = {growing};
    ComSetLevelPopup::ResetUserProgress(4);
    EXPECT_TRUE(land->LandDatas().empty()) << "no plot of the old farm is left to be saved back";
    EXPECT_FALSE(land->HasGrowingLand());
    auto save = binder().GetInstance<game::GameSaveModule>();
    const auto stored = game::LandSaveData::Read(save->LandSaveData(), nullptr);
    ASSERT_TRUE(stored.has_value()) << "the reset record is a new field";
    EXPECT_TRUE(stored->LandStructList.empty());
    EXPECT_EQ(stored->PerLandPlantTimes, std::vector<int>(16, 0));

    // Plots the save holds are read back as they were stored.
    game::LandSaveData kept = game::LandSaveData::Initialised();
    kept.LandStructList = {growing};
    save->LandSaveData() = json::ToTree(kept);
    // Reads the plots from the save again. With one Wheat plot stored it must bring back exactly
    // that one, which shows that the empty list above came from the reset and not from ForceReset
    // itself.
    land->ForceReset();
    ASSERT_EQ(land->LandDatas().size(), 1u);
    EXPECT_EQ(land->LandDatas()[0].PlantType, "Wheat");
    binder().Unbind<game::LandDataManager>();
}

TEST_F(ComSetLevelPopupTest, ClosingPaysTheGemsOnceEvenWhenThePopupShowsAgain) {
    ComSetLevelPopup::ResetUserProgress(4);
    Record().set_needResetProgress(2);
    // Taken after the reset, so the difference measured later is what closing the popup pays.
    const int start = Record().diamond();

    ShowAndClose();
    EXPECT_EQ(NextStart().diamond(), start + 200);
    EXPECT_EQ(Record().needResetProgress(), 0) << "no popup at the next start";
    ASSERT_EQ(Events("transaction").size(), 1u);

    // A start cut short after the gems were saved, before the flag cleared: the popup is due again.
    Record().set_needResetProgress(2);
    ShowAndClose();
    EXPECT_EQ(NextStart().diamond(), start + 200) << "the compensation is paid once";
    EXPECT_EQ(Record().needResetProgress(), 0);
    EXPECT_EQ(Events("transaction").size(), 1u);

    // A later reset is compensated again.
    ComSetLevelPopup::ResetUserProgress(4);
    Record().set_needResetProgress(2);
    ShowAndClose();
    EXPECT_EQ(NextStart().diamond(), start + 400);
}

// A compensation the file refuses pays nothing and stays due: memory holds what the file holds, and
// the popup shown again pays it.
TEST_F(ComSetLevelPopupTest, ACompensationTheFileRefusesStaysDueAndIsPaidWhenThePopupShowsAgain) {
    ComSetLevelPopup::ResetUserProgress(4);
    Record().set_needResetProgress(2);
    const int start = Record().diamond();
    {
        moneytest::MoneyJournalDB full(*db);
        full.set_diskFull(true);
        // The model gets a database whose writes fail as on a full disk. The pointer does not own
        // it, so the real database must be back in place before the block ends and destroys it.
        Record()._gameDB = inject::NonOwning<fw::IGameDB>(&full);
        ShowAndClose();
        Record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
    }
    // Checked in memory first and then through a new model: gems shown but not stored would vanish
    // at the next start.
    EXPECT_EQ(Record().diamond(), start);
    EXPECT_EQ(NextStart().diamond(), start);
    EXPECT_EQ(Record().needResetProgress(), 2) << "the popup shows again at the next start";
    // No transaction may be reported for gems that were never paid; the single event expected
    // below belongs to the successful second closing.
    EXPECT_TRUE(Events("transaction").empty());

    ShowAndClose();
    EXPECT_EQ(NextStart().diamond(), start + 200);
    EXPECT_EQ(Record().needResetProgress(), 0);
    EXPECT_EQ(Events("transaction").size(), 1u);
}

} // namespace profiletest

namespace profiletest {

// Skills come down to what their buildings allow, with the experience of the level they land on;
// jump stays locked below its unlock level; a skill without its building starts again.
TEST_F(ComSetLevelPopupTest, SkillsComeDownToWhatTheirBuildingsAllow) {
    // The caps come from the shipped skill tables, so the numbers in the cases depend on those
    // assets.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::GameAssetsControl::ResetForTests();
    game::GameAssetsControl control;
    control.InitGld();
    auto* buildings = engine::GameObject::Create("Buildings")->AddComponent<game::BuildingStateManager>();
    binder().Bind<game::BuildingStateManager>().ToValue(buildings);
    struct Case {
        int ringLevel;
        int staminaBefore;
        int staminaAfter;
        int staminaXpAfter;
    };
    // Stamina levels 1 to 3 need a level-1 ring (450 experience for level 3).
    for (const Case& c : {Case{1, 9, 3, 450}, Case{1, 2, 2, 77}, Case{0, 9, 0, 0}}) {
        game::BuildingStateStruct ring;
        ring.Type_ = game::BuildingType::HorseRing;
        ring.Level = c.ringLevel;
        buildings->SetBuildingStateStruct(ring);
        game::GameRecordStateModel& record = Record();
        record.staminaSkill() = json::Tree{{"level", c.staminaBefore}, {"curXp", 77}, {"maxLv", 15}};
        record.jumpSkill() = json::Tree{{"level", 4}, {"curXp", 10}, {"maxLv", 15}};
        record.speedSkill() = json::Tree{{"level", 5}, {"curXp", 10}, {"maxLv", 15}};
        record.SaveState();
        // The new player level 4 lies below the unlock level 5 of jump, so jump falls to 0 even in
        // the cases where the ring exists.
        ComSetLevelPopup::ResetUserProgress(4);
        game::GameRecordStateModel& stored = NextStart();
        EXPECT_EQ(stored.staminaSkill()["level"], c.staminaAfter) << c.ringLevel << "/" << c.staminaBefore;
        EXPECT_EQ(stored.staminaSkill()["curXp"], c.staminaXpAfter) << c.ringLevel << "/" << c.staminaBefore;
        EXPECT_EQ(stored.jumpSkill()["level"], 0) << "jump unlocks at level 5";
        EXPECT_EQ(stored.speedSkill()["level"], 0) << "no riding centre";
        EXPECT_EQ(stored.speedSkill()["curXp"], 0);
    }
    engine::Object::Destroy(buildings->gameObject());
    game::GameAssetsControl::ResetForTests();
}

} // namespace profiletest
