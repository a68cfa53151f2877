// The saved field across starts: plots read back as they were, records from the cloud checked
// before use (a bad or outdated one is replaced by a new field), and the greenhouse's tips.

#include "game/map/GreenHousePlantTip.h"
#include "game/map/SeedPlantTip.h"
#include "game/map/tests/LandTestSupport.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using game::LandState;

// Builds a land record by hand, writes it through the game save, then starts a land manager on it
// and compares the resulting plots with what was stored. SoundRecord gives a valid JSON tree that
// tests may alter, StoreRecord must run before StartLand because the manager takes its plots from
// the save at start, and StoredLand rebinds the save module to read back what was really
// persisted. A second start within one test first destroys the land object and unbinds its
// manager. The two tip tests use the same world but check UI objects instead of the record.
class LandSaveTest : public landtest::LandWorldTest {
protected:
    // A sound record: a growing Wheat plot on cell 0, an empty Berry pair on 1 and 5.
    json::Tree SoundRecord() {
        // Initialised supplies the 16 per-cell plant counts, so the record is complete before the
        // two plots are added.
        game::LandSaveData data = game::LandSaveData::Initialised();
        game::LandStruct wheat;
        wheat.OccupyIndex = {0};
        wheat.State = LandState::Planted;
        wheat.PlantType = "Wheat";
        // ReadyTime lies 10 minutes ahead on the fixture's clock and TotalGrowTime is the same
        // span in seconds, 10 * 60 = 600.
        wheat.ReadyTime = record().nowTime().AddMinutes(10);
        wheat.TotalGrowTime = 600;
        game::LandStruct pair;
        pair.OccupyIndex = {1, 5};
        pair.State = LandState::Normal;
        data.LandStructList = {wheat, pair};
        // A count other than zero tells a kept record from a new field, whose counts are all 0.
        data.PerLandPlantTimes[0] = 2;
        return json::ToTree(data);
    }
    // Setting the tree changes only the module in memory; SaveState is what lets a newly bound
    // save module find it.
    void StoreRecord(const json::Tree& land) {
        save().LandSaveData() = land;
        save().SaveState();
    }
};

TEST_F(LandSaveTest, PlotsKeepGrowingAcrossStarts) {
    StoreRecord(SoundRecord());
    StartLand(1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_5_Land", "2_Land"}))
        << "the level's 4 cells: the stored 3 and one new, on the first free cell";
    EXPECT_EQ(land_->PerLandPlantTimes()[0], 2);
    EXPECT_EQ(land_->CurGrowingLand().size(), 1u);

    // The game closes; the crop ripens meanwhile and is ripe at the next start.
    engine::Object::DestroyImmediate(land_->gameObject());
    // StartLand binds a manager again, so the binding to the destroyed one has to go first.
    binder().Unbind<game::LandDataManager>();
    // 11 minutes pass the 10-minute ReadyTime while no manager exists, so only the next start can
    // notice that the Wheat is ripe.
    Advance(11 * 60);
    // A newly bound save module holds nothing from the first run, so the second start depends on
    // what was persisted.
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    StartLand(1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_5_Land", "2_Land"}));
    EXPECT_EQ(Plot("0_Land").State, LandState::Ready);
    ASSERT_NE(land_->CurReadyPlant(), nullptr);
    EXPECT_EQ(land_->CurReadyPlant()->PlantType, "Wheat");
    // Ripening found at start must also be written back, not just shown in memory.
    EXPECT_EQ(StoredState(StoredLand(), "0_Land"), LandState::Ready);
}

TEST_F(LandSaveTest, ABadOrOutdatedRecordStartsANewField) {
    struct Case {
        const char* name;
        std::function<void(json::Tree&)> spoil;
    };
    // Each entry breaks one thing in SoundRecord, where list entry 0 is the Wheat on cell 0 and
    // entry 1 the pair on 1 and 5. Cells run from 0 to 15, so 16 is the first one outside; erasing
    // count 15 leaves 15 counts where 16 are expected; setting the pair's first cell to 0 makes it
    // {0, 5}, which collides with the Wheat.
    const Case cases[] = {
        {"absent", [](json::Tree& t) { t = json::Tree::object(); }},
        {"outdated", [](json::Tree& t) { t["PerLandPlantTimes"].erase(15); }},
        {"cell outside", [](json::Tree& t) { t["LandStructList"][1]["OccupyIndex"][1] = 16; }},
        {"negative cell", [](json::Tree& t) { t["LandStructList"][0]["OccupyIndex"][0] = -1; }},
        {"cell used twice", [](json::Tree& t) { t["LandStructList"][1]["OccupyIndex"][0] = 0; }},
        {"three cells", [](json::Tree& t) { t["LandStructList"][1]["OccupyIndex"].push_back(9); }},
        {"unknown state", [](json::Tree& t) { t["LandStructList"][0]["State"] = 9; }},
        {"no state", [](json::Tree& t) { t["LandStructList"][0]["State"] = 0; }},
        {"unreadable time", [](json::Tree& t) { t["LandStructList"][0]["ReadyTime"] = "soon"; }},
        {"no time", [](json::Tree& t) { t["LandStructList"][0].erase("ReadyTime"); }},
        {"plots not a list", [](json::Tree& t) { t["LandStructList"] = "plots"; }},
    };
    for (const Case& c : cases) {
        // A new sound record for every case keeps one case's damage out of the next.
        json::Tree land = SoundRecord();
        c.spoil(land);
        StoreRecord(land);
        // Without this, the ForceInitData line of an earlier case would satisfy the log check
        // below.
        ClearLog();
        StartLand(1);
        // Four single plots prove the replacement: the sound record would have given 0_Land,
        // 1_5_Land and 2_Land.
        EXPECT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_Land", "2_Land", "3_Land"})) << c.name;
        EXPECT_TRUE(land_->GetLandsAllEmpty()) << c.name;
        EXPECT_TRUE(LogContains("LandDataManager->ForceInitData")) << c.name;
        const game::LandSaveData stored = StoredLand();
        EXPECT_EQ(stored.LandStructList.size(), 4u) << c.name << ": the new field is saved";
        EXPECT_EQ(stored.PerLandPlantTimes, std::vector<int>(16, 0)) << c.name;
        // The manager is removed so that the next case gets a start of its own.
        engine::Object::DestroyImmediate(land_->gameObject());
        binder().Unbind<game::LandDataManager>();
    }
}

TEST_F(LandSaveTest, AnUnknownCropStaysAndRipensOnItsStoredTime) {
    json::Tree land = SoundRecord();
    // The crop table has no such crop, yet the record counts as sound: an unknown crop name is no
    // reason to replace the field.
    land["LandStructList"][0]["PlantType"] = "Dragonfruit";
    StoreRecord(land);
    StartLand(1);
    EXPECT_EQ(Plot("0_Land").PlantType, "Dragonfruit");
    EXPECT_EQ(Plot("0_Land").State, LandState::Planted);
    // 600 seconds reach the stored ReadyTime exactly, and Check then steps enough frames for one
    // timer check to see it.
    Advance(10 * 60);
    Check();
    EXPECT_EQ(Plot("0_Land").State, LandState::Ready);
}

TEST_F(LandSaveTest, TheResetAfterAnOutdatedRecordRecreatesThePlotsForTheLevel) {
    StoreRecord(SoundRecord());
    // Greenhouse level 2 gives 8 usable cells, so the reset has to produce 0_Land to 7_Land, one
    // plot per cell, with the Berry pair split up.
    StartLand(2);
    // The map finds the record outdated: a new record, saved, then the reset.
    save().LandSaveData() = json::ToTree(game::LandSaveData::Initialised());
    save().SaveState();
    land_->ForceReset();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_Land", "2_Land", "3_Land", "4_Land", "5_Land", "6_Land",
                                                 "7_Land"}));
    EXPECT_TRUE(land_->CurGrowingLand().empty());
    EXPECT_EQ(StoredLand().LandStructList.size(), 8u);
}

TEST_F(LandSaveTest, TheGreenhouseTipShowsTheFirstRipeCropAtHalfScale) {
    StartLand(1);
    auto* image = engine::GameObject::Create("TipIcon")->AddComponent<engine::Image>();
    auto* tip = engine::GameObject::Create("Panel")->AddComponent<game::GreenHousePlantTip>();
    tip->icon = engine::Ref<engine::Image>(image);
    // The icon is wired before this first frame, after which the tip has hidden it.
    StepFrames(1);
    EXPECT_FALSE(image->gameObject()->activeSelf()) << "nothing is ripe";

    land_->DoPlant(Plot("2_Land"), "Wheat");
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // Finishes the growth directly, without moving the clock 10 minutes; planting alone must not
    // show the icon.
    land_->DoGrowFinish(Plot("2_Land"));
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.5f);

    land_->DoHarvest(Plot("2_Land"));
    EXPECT_FALSE(image->gameObject()->activeSelf());
    engine::Object::DestroyImmediate(tip->gameObject());
    // Planting changes the plot's state once more after the tip is destroyed; a listener still
    // attached would be called on a dead component.
    land_->DoPlant(Plot("2_Land"), "Wheat"); // no listener left behind
}

TEST_F(LandSaveTest, TheSeedTipRisesFadesAndGoes) {
    auto* parent = engine::GameObject::Create("Plot");
    auto* tip = game::SeedPlantTip::Create("Wheat", parent->transform(), engine::Vector3(0.0f, 1.0f, 0.0f));
    ASSERT_NE(tip, nullptr);
    // The tip destroys itself, so the test holds a Ref, which turns false then, where the raw
    // pointer would dangle.
    engine::Ref<game::SeedPlantTip> ref(tip);
    StepSeconds(game::SeedPlantTip::kDuration / 2);
    ASSERT_TRUE(ref);
    EXPECT_GT(ref->transform()->localPosition().y, 1.0f);
    EXPECT_LT(ref->image()->color().a, 1.0f);
    // Together with the first half this makes 1.5 durations, well past the end of the fade.
    StepSeconds(game::SeedPlantTip::kDuration);
    EXPECT_FALSE(ref) << "gone once faded";
    // With no parent to attach to, Create returns null and makes no tip.
    EXPECT_EQ(game::SeedPlantTip::Create("Wheat", nullptr, engine::Vector3(0.0f, 0.0f, 0.0f)), nullptr);
}

} // namespace

namespace {

// One plot is stored on cell 3 and level 1 allows 4 cells, so three are added. Numbering them from
// the list size would give 1, 2 and 3 and hit the stored plot; the free cells 0, 1 and 2 are
// expected instead, listed after it.
TEST_F(LandSaveTest, NewCellsNeverTakeACellAStoredPlotHolds) {
    game::LandSaveData data = game::LandSaveData::Initialised();
    game::LandStruct corner;
    corner.OccupyIndex = {3};
    corner.State = game::LandState::Normal;
    data.LandStructList = {corner};
    StoreRecord(json::ToTree(data));
    StartLand(1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"3_Land", "0_Land", "1_Land", "2_Land"}));
    const game::LandSaveData stored = StoredLand();
    // Read refuses a record in which two plots share a cell, so a value here shows the cells are
    // distinct.
    EXPECT_TRUE(game::LandSaveData::Read(json::ToTree(stored), nullptr).has_value()) << "no cell used twice";
}

} // namespace
