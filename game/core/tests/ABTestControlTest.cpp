// The design-data group holder: what a fresh install answers, a group stored by an earlier version,
// the debug popup's forced group, and the design-data registry reading its group from it.
#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using game::ABTestControl;

class ABTestControlTest : public hftest::EngineFixture {};

// Nothing is stored beforehand, so these values come from the holder's built-in answers. The last
// check shows that asking for them has no side effect on the preferences.
TEST_F(ABTestControlTest, AFreshInstallAnswersTheFixedGroups) {
    ABTestControl* control = ABTestControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->gameObject()->name(), "ABTestControl");
    // The second call must hand back the same object, since the group set on it is shared state.
    EXPECT_EQ(ABTestControl::Instance(), control);
    EXPECT_FALSE(control->isZGroup());
    EXPECT_EQ(control->GetGldGroup(), -1);
    EXPECT_TRUE(control->enableRvSpeedTime());
    EXPECT_EQ(control->GetAllABTestDebugStatus(), "[dummyABIOS,,] ");
    EXPECT_EQ(control->GetWheelGroup(), 2);
    EXPECT_EQ(control->GetStoreDiscount(), std::make_pair(0.5f, 48.0f));
    EXPECT_EQ(control->GetGroupByTestName("dummyABIOS"), "");
    EXPECT_EQ(control->GetGroupByTestName("storeTest"), "Control");
    EXPECT_FALSE(PlayerPrefs::HasKey("dummyABIOS_state")) << "answering stores nothing";
}

// The group is read from the preferences at the time of the question: changing the stored text
// from allPacks to testGroup flips isZGroup() without a new holder or a restart.
TEST_F(ABTestControlTest, AGroupStoredByAnEarlierVersionCounts) {
    PlayerPrefs::SetString("dummyABIOS_group", "allPacks");
    EXPECT_TRUE(ABTestControl::Instance()->isZGroup());
    EXPECT_EQ(ABTestControl::Instance()->GetGroupByTestName("dummyABIOS"), "allPacks");
    PlayerPrefs::SetString("dummyABIOS_group", "testGroup");
    EXPECT_FALSE(ABTestControl::Instance()->isZGroup());
}

TEST_F(ABTestControlTest, ForcingAGroupStoresItAtOnceAndLeavesTheDesignDataGroup) {
    // Starts at 1 so that the 0 read back further down can come only from ForceSetGroup() clearing
    // it.
    PlayerPrefs::SetInt("dummyABIOS_remove_users", 1);
    ABTestControl* control = ABTestControl::Instance();
    control->ForceSetGroup("dummyABIOS", "allPacks");
    control->ForceSetGroup("storeTest", "allPacks");
    ExpectLogContains(
        "ABTestControl Force Set Group->[ABTestDataBase] TestName:dummyABIOS State:Excluded, Group:allPacks, "
        "DidSendRemoveUsers:False");
    EXPECT_TRUE(control->isZGroup());
    // The forced group and the design-data group are separate values; forcing allPacks changes the
    // first and leaves the second at -1.
    EXPECT_EQ(control->GetGldGroup(), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("storeTest_state")) << "an unknown test is ignored";
    // Written to the file at once: what is only in memory is dropped here.
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_state"), "Excluded");
    EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_group"), "allPacks");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("dummyABIOS_remove_users", -1), 0);
    EXPECT_TRUE(ABTestControl::Instance()->isZGroup());
}

TEST_F(ABTestControlTest, TheRegistryAsksTheHolderForTheDesignDataGroup) {
    EXPECT_EQ(game::GameAssetsControl::gldGroup(), -1);
    // The field is written directly to show that the registry holds no copy: its getter follows
    // the holder at once, and its setter writes through to the same value.
    ABTestControl::Instance()->_gldGroup = 2;
    EXPECT_EQ(game::GameAssetsControl::gldGroup(), 2);
    game::GameAssetsControl::set_gldGroup(4);
    EXPECT_EQ(ABTestControl::Instance()->GetGldGroup(), 4);
}

} // namespace
