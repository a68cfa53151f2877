// The shipped wheel table and templates, the festival wheels' own stored wheels and the doubled
// wheel's texts, and the gray wheel's countdown.

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameNoneWheelPopup.h"
#include "game/store/wheels/GamePremiumWheelDoublePopup.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/store/wheels/PremiumWheelGoldWedgePopup.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"

#include "game/store/wheels/GameWheelItem.h"

#include <gtest/gtest.h>

namespace {

class WheelVariantsTest : public wheeltest::WheelWorldTest {
protected:
    // The chances are added up as floats, so callers compare the sum with a tolerance of 0.01 and
    // not for equality.
    float WheelVariantsChanceSum(const game::SpinWheelData& wheel) {
        float sum = 0.0f;
        for (const auto& [key, item] : wheel) {
            sum += item.chance;
        }
        return sum;
    }
};

TEST_F(WheelVariantsTest, TheShippedTableGivesFullWheelsAndPremiumWheelsOfGems) {
    // The real table is read from the source tree, so the test needs that folder when it runs.
    // Loading it replaces the small table from the setup.
    const auto text = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/SpinDatas.csv");
    ASSERT_TRUE(text.has_value());
    LoadSpinTable(*text);
    for (const auto& wheel : {Table().GetDailySpinWheelData(1), Table().GetFirstDailySpinWheelData(1)}) {
        ASSERT_EQ(wheel.size(), 12u);
        EXPECT_NEAR(WheelVariantsChanceSum(wheel), 100.0f, 0.01f);
        for (const auto& [key, item] : wheel) {
            EXPECT_GT(item.Value, 0) << key;
            EXPECT_FALSE(item.name.empty()) << key;
        }
    }
    for (int row : {2, 4, 5}) {
        const game::SpinWheelData wheel = Table().GetPremiumWheelData(30, row);
        ASSERT_EQ(wheel.size(), 12u);
        EXPECT_NEAR(WheelVariantsChanceSum(wheel), 100.0f, 0.01f) << row;
        for (const auto& [key, item] : wheel) {
            EXPECT_EQ(item.name, "Gem") << row;
        }
    }
    EXPECT_EQ(Table().GetNextDailyWheelTime(), 24);
    EXPECT_EQ(Table().GetPremiumSPinCount(), 3);
    // Popups are created by these names, so each one needs a registered template builder.
    for (const char* path : {"SpinWheelPopup", "NoneWheelPopup", "PremiumWheelPopup", "PremiumWheelLowPricePopup",
                             "PremiumWheelDoublePopup", "PremiumWheelGoldWedgePopup"}) {
        EXPECT_TRUE(engine::Templates::Builder(path)) << path;
    }
}

TEST_F(WheelVariantsTest, EachFestivalWheelKeepsItsOwnWheelBuiltOnce) {
    LoadSpinTable(wheeltest::SpinTable({"Coin,40,100%"}, {"Gem,25,100%"}));
    record().set_level(3);
    auto* doubled = engine::GameObject::Create("PremiumWheelDoublePopup")->AddComponent<game::GamePremiumWheelDoublePopup>();
    auto* wedge = engine::GameObject::Create("PremiumWheelGoldWedgePopup")->AddComponent<game::PremiumWheelGoldWedgePopup>();
    StepFrames(2);
    EXPECT_EQ(Reloaded().premiumDoubleSpinData.size(), 12u);
    EXPECT_EQ(Reloaded().premiumGoldWedgeSpinData.size(), 12u);
    // The two festival wheels are stored in fields of their own. The ordinary premium wheel's
    // field must stay empty, or opening one wheel would fix the contents of another.
    EXPECT_TRUE(Reloaded().premiumSpinDataDic.empty());
    EXPECT_TRUE(doubled->entryPlayed());
    EXPECT_TRUE(wedge->entryPlayed());

    // A slot of 25 gems shows 12 first, then doubles to 24; a spin grants the 25.
    ASSERT_EQ(doubled->m_ItemList.size(), 12u);
    ASSERT_TRUE(doubled->m_ItemList[0]);
    EXPECT_EQ(doubled->m_ItemList[0]->ShownText(), "+12");
    StepSeconds(3.0f);
    EXPECT_EQ(doubled->m_ItemList[0]->ShownText(), "+24");
    EXPECT_EQ(doubled->m_ItemList[0]->m_Count, 24);
    // The texts work in whole numbers: 25 / 2 gives 12, and doubling that gives 24. The stored
    // slot must keep 25, because rounding belongs to the display alone.
    EXPECT_EQ(doubled->datas.begin()->second.Value, 25);

    // A later level does not rebuild the stored wheel.
    const game::SpinWheelRecord before = Reloaded().premiumDoubleSpinData;
    // Both inputs of a rebuild are changed, the table from 25 to 99 gems and the level from 3 to
    // 20, so a wheel built anew would differ from the stored one.
    LoadSpinTable(wheeltest::SpinTable({"Coin,40,100%"}, {"Gem,99,100%"}));
    record().set_level(20);
    engine::GameObject::Create("PremiumWheelDoublePopup")->AddComponent<game::GamePremiumWheelDoublePopup>();
    StepFrames(2);
    EXPECT_EQ(Reloaded().premiumDoubleSpinData, before);
}

TEST_F(WheelVariantsTest, TheGrayWheelCountsDownAndClosesWhenTheNextSpinIsDue) {
    record().set_SpinWheelState(2);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(90));
    // The gray wheel's slots are placed in the record by hand, because no daily spin runs in this
    // test to leave them there.
    record().Record().graydailySpinDataDic = game::ToRecord(Table().GetDailySpinWheelData(1));
    record().SaveState();
    // The cast gives null if the manager opened nothing or another type, and the assertion then
    // stops the test before the pointer is used.
    auto* popup = dynamic_cast<game::GameNoneWheelPopup*>(
        game::ComPopupManager::Instance()->ShowPopupWithBase("NoneWheelPopup", game::PrePopHideType::HideAll));
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    ASSERT_EQ(popup->m_ItemList.size(), 12u);
    EXPECT_EQ(popup->m_ItemList[0], "+150");
    EXPECT_FALSE(popup->timeText.empty());
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"NoneWheelPopup"});
    // The spin was due 90 seconds after the start, so this jump reaches the due time at the
    // latest. The popup closes only while frames run, hence the further second of steps.
    wallClock().Advance(base::TimeSpan::FromSeconds(90));
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenPopups().empty());
}

} // namespace
