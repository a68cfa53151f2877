// The stand-alone prize wheel: it turns itself and its tick collider to the angle it is given on
// game time, then names the prize of the chosen slot; it never spins twice at once.

#include "game/store/wheels/GameSpinWheelControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WheelAudioPrizeWheelTest : public hftest::EngineFixture {
protected:
    // Builds a wheel with the given prizes, a single speed curve and a separate collider object.
    // All of it is set before the one frame step, so the component's first frame finds its data in
    // place.
    game::GameSpinWheelControl* MakePrizeWheel(std::vector<int> prizes) {
        auto* go = engine::GameObject::Create("PrizeWheel");
        auto* wheel = go->AddComponent<game::GameSpinWheelControl>();
        wheel->prize = std::move(prizes);
        wheel->animationCurves = {engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)};
        wheel->spinCollider = engine::Ref<engine::GameObject>(engine::GameObject::Create("Pins"));
        StepFrames(1);
        return wheel;
    }
};

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -90 stays -90 and
// becomes 270 by the added turn.
float PrizeWheelZ(engine::Transform* t) {
    float z = std::fmod(t->eulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

TEST_F(WheelAudioPrizeWheelTest, SlotAngleFollowsThePrizeCount) {
    // A full turn is shared out evenly: 360 / 4 = 90 and 360 / 12 = 30. An empty list must give 0
    // and not divide by zero.
    const std::vector<std::pair<std::vector<int>, float>> cases = {
        {{10, 20, 30, 40}, 90.0f}, {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 30.0f}, {{}, 0.0f}};
    for (const auto& [prizes, angle] : cases) {
        game::GameSpinWheelControl* wheel = MakePrizeWheel(prizes);
        EXPECT_FALSE(wheel->spinning);
        EXPECT_FLOAT_EQ(wheel->anglePerItem, angle) << prizes.size();
    }
}

TEST_F(WheelAudioPrizeWheelTest, ASpinEndsOnItsAngleWithThePrizeOfTheChosenSlot) {
    game::GameSpinWheelControl* wheel = MakePrizeWheel({100, 200, 300, 400});
    // Slots count from 0, so slot 2 of 100, 200, 300, 400 is the prize of 300 expected below.
    wheel->itemNumber = 2;
    wheel->SpinTheWheel(2.0f, 270.0f);
    EXPECT_TRUE(wheel->spinning);
    // Halfway through the two seconds, so the second call meets a wheel in motion.
    StepSeconds(1.0f);
    EXPECT_TRUE(wheel->spinning);
    wheel->SpinTheWheel(2.0f, 90.0f); // refused while turning
    EXPECT_FALSE(wheel->WonPrize().has_value());
    EXPECT_TRUE(StepUntil([&] { return !wheel->spinning; }, 5.0f));
    // The refused call asked for 90, so resting at 270 shows that it did not replace the running
    // spin.
    EXPECT_NEAR(PrizeWheelZ(wheel->transform()), 270.0f, 0.01f);
    EXPECT_NEAR(PrizeWheelZ(wheel->spinCollider->transform()), 270.0f, 0.01f);
    EXPECT_EQ(wheel->WonPrize(), std::optional<int>(300));
    ExpectLogContains("already turning");
}

TEST_F(WheelAudioPrizeWheelTest, ASlotOutsideThePrizeListWinsNothing) {
    game::GameSpinWheelControl* wheel = MakePrizeWheel({100, 200});
    // Only slots 0 and 1 exist. The wheel must still turn and stop; just the prize stays empty.
    wheel->itemNumber = 5;
    wheel->SpinTheWheel(0.5f, 45.0f);
    EXPECT_TRUE(StepUntil([&] { return !wheel->spinning; }, 3.0f));
    EXPECT_FALSE(wheel->WonPrize().has_value());
    ExpectLogContains("no prize in slot 5");
}

} // namespace
