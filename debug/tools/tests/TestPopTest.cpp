// The goods test panel: each button adds one unit of its goods item through the inventory's silo
// check and the silo recounts; a full silo refuses; outside a development build with the debug
// settings on nothing is added.
#include "debug/tools/TestPop.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace prototypetest {

using debugtools::TestPop;

// Sets up a goods world with the debug switches on and a panel of fourteen buttons, then clicks
// the buttons or calls the add method and compares item counts with the silo's used capacity. The
// tables are loaded before StartGoods, and the panel is created after it, so that it can find the
// running silo.
class TestPopTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        // The extra rows define Water, Iron Bar and Horseshoe, which three of the buttons add.
        LoadTables((std::string(goodstest::kResource) + "Water,Special Materials,0,1,2\n"
                                                        "Iron Bar,Special Materials,0,15,30\n"
                                                        "Horseshoe,Special Materials,0,20,40\n")
                       .c_str(),
                   goodstest::kActivities);
        StartGoods();
        auto* go = engine::GameObject::Create("TestPop");
        // Inactive until all fourteen buttons are in the array, so the panel starts with the full
        // set.
        go->SetActive(false);
        pop_ = go->AddComponent<TestPop>();
        for (int i = 0; i < 14; ++i) {
            pop_->btnArr.emplace_back(engine::GameObject::Create("Btn" + std::to_string(i), go->transform())
                                          ->AddComponent<engine::Button>());
        }
        go->SetActive(true);
        StepFrames(1);
    }
    void TearDown() override {
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
    TestPop* pop_ = nullptr;
};

TEST_F(TestPopTest, EachButtonAddsOneUnitOfItsGoodsAndTheSiloRecounts) {
    // The order is that of the buttons: the name at index i is the item that button i adds.
    const char* names[] = {"Wheat",     "Grass",     "Carrot",   "Berry",    "Apple",
                           "Nail",      "Stone",     "Wood",     "Water",    "Plain Wheat Bag",
                           "Grain Mix", "Fruit Mix", "Iron Bar", "Horseshoe"};
    ASSERT_TRUE(pop_->siloM) << "found in the game context";
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(names[i]);
        const int before = Count(names[i]);
        const int used = silo_->curCapacity;
        pop_->btnArr[static_cast<std::size_t>(i)]->onClick().Invoke();
        // A count below zero is taken as 0, so the first unit of such an item gives 1.
        EXPECT_EQ(Count(names[i]), std::max(before, 0) + 1);
        EXPECT_EQ(silo_->curCapacity, used + 1);
    }
    EXPECT_EQ(Reloaded()._GameGoods.at("Horseshoe").count, 1) << "saved";
    pop_->ClearSilo();
    // The first button raised Wheat from 5 to 6, and the call leaves it there.
    EXPECT_EQ(Count("Wheat"), 6) << "ClearSilo does nothing";
}

TEST_F(TestPopTest, AFullSiloRefusesAndTheGateKeepsThePanelIdle) {
    FillSilo(silo_->GetMaxCapacity());
    pop_->Addwheat();
    EXPECT_EQ(silo_->curCapacity, silo_->GetMaxCapacity());
    CloseAllPopups();

    // With room in the silo again, only the gate can stop the two attempts below.
    FillSilo(10);
    const int wheat = Count("Wheat");
    // Each switch is closed alone: first the build flag with a direct call, then the debug
    // settings with a click.
    fw::BuildSettings::set_DevelopmentBuild(false);
    pop_->Addwheat();
    fw::BuildSettings::set_DevelopmentBuild(true);
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    pop_->btnArr[0]->onClick().Invoke();
    EXPECT_EQ(Count("Wheat"), wheat);
}

} // namespace prototypetest
