/*
 * Gives tests of the goods inventory a ready world, built anew for each test. SetUp loads the
 * tables first, then makes the context and its bindings, and then the building states and the
 * silo, which ends at level 2 with no upgrade running. The inventory is not started there: a test
 * calls StartGoods itself, and must do so before FillSilo or Count, which go through goods_. What
 * was saved is checked through the database file, not through the live record, so a change that
 * stayed in memory shows up as missing.
 */
#pragma once
// The goods inventory's world for tests: a game database, the design tables the inventory reads,
// a game context with the record, the dress state, the building states and the silo, and the goods
// control registered in it. Tables are small and made to show the cases: 9 "Plants" rows (the
// builder takes 8), 3 special materials, 4 food-mill goods; silo capacities 50, 75, 100, 150, 200,
// 300 for levels 0 to 5+; the silo's highest upgrade level is 5. The food mill's unlock levels are
// column 3 of the rows right below "Food Mill Activity".

#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/SiloModule.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/ScopedTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace goodstest {

// The first two rows are column names and column types; goods start at the third. Melon is the
// ninth Plants row and has a start count of 9 so that taking it by mistake shows in the totals:
// the first eight plants and the special materials start with 12 + 8 = 20, and Melon would make it
// 29.
inline const char* kResource = "Name,Type,Start,Sell,Buy\n"
                               "string,string,int,int,int\n"
                               "Wheat,Plants,5,2,5\n"
                               "Grass,Plants,4,2,5\n"
                               "Carrot,Plants,3,3,7\n"
                               "Berry,Plants,0,3,7\n"
                               "Apple,Plants,0,4,9\n"
                               "Snow Peas,Plants,0,4,9\n"
                               "Corn,Plants,0,5,11\n"
                               "Grape,Plants,0,5,11\n"
                               "Melon,Plants,9,9,9\n"
                               "Stone,Special Materials,3,10,20\n"
                               "Wood,Special Materials,3,8,16\n"
                               "Nail,Special Materials,2,12,24\n"
                               "Plain Wheat Bag,FoodMill,0,15,30\n"
                               "Grain Mix,FoodMill,0,20,40\n"
                               "Fruit Mix,FoodMill,0,25,50\n"
                               "Green Goods,FoodMill,0,30,60\n";

// Sections are parted by blank lines. The plant row has eight levels, one fewer than the Plants
// rows above. The food-mill column is counted from 0: in "Grain Mix,20,x,2" column 3 is the last
// cell, 2.
inline const char* kActivities = "Silo Activity\n"
                                 "Silo level,Capacity\n"
                                 "0,50\n1,75\n2,100\n3,150\n4,200\n5+,300\n"
                                 "\n"
                                 "Plant Unlocked at Building Level,1,1,2,2,3,3,4,5\n"
                                 "\n"
                                 "Speed Skill (rider)\n"
                                 "Level,Xp,Bonus,Building\n"
                                 "1,10,5%,1\n2,20,7.5%,1\n3+,30,10%,2\n"
                                 "\n"
                                 "Food Mill Activity\n"
                                 "Plain Wheat Bag,10,x,1\n"
                                 "Grain Mix,20,x,2\n"
                                 "Fruit Mix,30,x,3\n"
                                 "Green Goods,40,x,4\n";

// The start counts of 3 Stone, 3 Wood and 2 Nail cover the materials of row 1 (2, 3, 0) but not
// those of row 2 (4, 6, 2), so both outcomes can be shown without changing the table.
inline const char* kUpgraded =
    "Silo Building,Construct,1\n"
    "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
    "0,1,0,0,25,0,0,0\n1,4,600,10,50,2,3,0\n2,7,1350,40,75,4,6,2\n"
    "3,10,2400,90,100,6,9,4\n4,13,3750,160,125,8,12,6\n5+,16,5400,250,150,10,15,8\n";

// The two time bands meet without a gap or overlap: 3600 belongs to the first and 3601 to the
// second, which has no upper end and so an empty Max cell.
inline const char* kIAPLinked = "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n"
                                "\n"
                                "Time to gems ratio\n"
                                "Min,Max,Gems\n"
                                "0,3600,5\n3601+,,20\n";

class GoodsWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // Tables are loaded through static calls and outlive a test, so those of an earlier one
        // are dropped before loading.
        game::GameAssetsControl::ResetForTests();
        LoadTables(kResource, kActivities);
        game::GameAssetsControl::InitGLD("upgraded", kUpgraded, "");
        game::GameAssetsControl::InitGLD("IAPLinked", kIAPLinked, "");
        // Plain stand-ins of the silo's tips for the test; the shipped ones come back after it.
        for (const char* path : {"SiloFullTipPopup", "SiloTipUpdatePopup"}) {
            // The path is captured by value because the factory can run long after the loop
            // variable is gone. Each template is kept in siloTips_, since its replacement lasts
            // only as long as the object.
            siloTips_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] { return engine::GameObject::Create(path); }));
        }
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = binder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        // The database belongs to the base fixture, so it is bound without ownership and the
        // binder must not delete it.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        b.Bind<game::GameDressStateModel>().ToSingleton();
        // The context becomes the current one before the components below are created, so it is
        // already there for anything they look up while starting.
        studio::MirraRoot::set_Context(context_.get());
        buildings_ = engine::GameObject::Create("Buildings")->AddComponent<game::BuildingStateManager>();
        b.Bind<game::BuildingStateManager>().ToValue(buildings_);
        silo_ = engine::GameObject::Create("Silo")->AddComponent<game::SiloModule>();
        b.Bind<game::SiloModule>().ToValue(silo_);
        // Level 2 gives a capacity of 100. This needs buildings_, so it comes last.
        SetSilo(2, false);
    }
    void TearDown() override {
        // The global pointer is cleared before the context is destroyed; in the other order it
        // would point to freed memory. The templates are put back while the engine is still up,
        // before the base fixture ends.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        siloTips_.clear();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }

    // Both texts are parameters so that a test can give its own version of one table and keep the
    // other.
    static void LoadTables(const char* resource, const char* activities) {
        game::GameAssetsControl::InitGLD("resource", resource, "");
        game::GameAssetsControl::InitGLD("activities", activities, "");
    }

    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    game::GameRecordStateModel& record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    game::GameDressStateModel& dress() { return *binder().GetInstance<game::GameDressStateModel>(); }

    // Creates the goods control, which registers and refreshes the inventory.
    game::GameGoodsControl& StartGoods() {
        goods_ = engine::GameObject::Create("Goods")->AddComponent<game::GameGoodsControl>();
        return *goods_;
    }

    void SetSilo(int level, bool upgrading) {
        game::BuildingStateStruct silo;
        silo.Type_ = game::BuildingType::Silo;
        silo.Level = level;
        if (upgrading) {
            silo.UpgradeState.State = game::BuildingState::Status::Progress;
            // The end is counted from the record's clock, so the upgrade has 600 seconds left by
            // the time the game itself uses.
            silo.UpgradeState.CountDownEndTime = record().nowTime().AddSeconds(600);
        }
        buildings_->SetBuildingStateStruct(silo);
    }
    // Makes the used capacity `used` by setting the count of Wheat (the rest of the inventory kept).
    void FillSilo(int used) {
        auto& goods = goods_->GetGoods();
        // If the other goods add up to 15, FillSilo(100) sets Wheat to 85. The wanted amount must
        // be at least the sum of the others, or Wheat gets a negative count.
        int others = 0;
        for (const auto& [name, entry] : goods) {
            others += name == "Wheat" ? 0 : entry.count;
        }
        goods["Wheat"].count = used - others;
        // The count was written straight into the entry, so the silo has to be told to work out
        // its used capacity again.
        silo_->UpgradeCurrentCapacity();
    }
    int Count(const std::string& name) {
        const game::GameGoodsEntry* entry = goods_->GetGoodsByName(name);
        // An unknown name gives -1, which keeps it apart from goods that are known but have a
        // count of 0.
        return entry ? entry->count : -1;
    }
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }
    void CloseAllPopups() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->Close();
        }
        // One frame runs after the closing, so that work left for the next frame is done before
        // the test goes on.
        StepFrames(1);
    }
    std::string StoredRecord() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }
    // The record as the next start reads it.
    game::GameRecordData Reloaded() {
        auto read = json::FromJson<game::GameRecordData>(StoredRecord());
        // Text that cannot be parsed fails the test but does not stop it: the caller gets an empty
        // record, as reading the value of a failed result is not allowed.
        EXPECT_TRUE(read.ok());
        return read.ok() ? read.value() : game::GameRecordData{};
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::vector<std::unique_ptr<hftest::ScopedTemplate>> siloTips_;
    game::BuildingStateManager* buildings_ = nullptr;
    game::SiloModule* silo_ = nullptr;
    // Null until StartGoods is called.
    game::GameGoodsControl* goods_ = nullptr;
};

} // namespace goodstest
