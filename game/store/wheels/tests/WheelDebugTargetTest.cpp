// A tester's forced prize: in a development build with the debug settings on, every spin of that
// wheel popup stops on the chosen prize (clamped to the wheel) and pays it; a store build draws as
// usual whatever was set.

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

class WheelDebugTargetTest : public wheeltest::WheelWorldTest {
protected:
    void SetUp() override {
        WheelWorldTest::SetUp();
        record().set_IsCanShowSpinWheel(true);
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        record().SaveState();
    }
    void TearDown() override {
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        WheelWorldTest::TearDown();
    }
};

TEST_F(WheelDebugTargetTest, TheDailySpinPaysTheForcedPrizeOnlyInADevelopmentBuildWithDebugOn) {
    struct Case {
        const char* what;
        bool development;
        bool debug;
        int target;
        int paid;
    };
    // Slot 1 carries the whole chance (150 coins); slot i + 1 pays i coins.
    const Case cases[] = {
        {"forced to the second prize", true, true, 2, 1},
        {"above the wheel: the last prize", true, true, 40, 11},
        {"debug settings off", true, false, 2, 150},
        {"store build", false, true, 2, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debug);
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        record().Record().dailySpinDataDic.clear();
        record().SaveState();
        const int coins = record().coinNum();
        auto* wheel =
            engine::GameObject::Create("SpinWheelPopup")->AddComponent<game::GameSpinWheelPopupControl>();
        StepFrames(30);
        ASSERT_EQ(wheel->datas.size(), 12u);
        wheel->SetDebugTarget(c.target);
        wheel->OnWheelButtonClick();
        EXPECT_EQ(Reloaded().coinNum, coins + c.paid);
        engine::Object::Destroy(wheel->gameObject());
        StepFrames(1);
    }
}

} // namespace
