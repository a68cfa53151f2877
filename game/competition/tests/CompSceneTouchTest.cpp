// The competition's finger counter: the first finger down presses, further fingers only count,
// the press ends with the last finger up, a stray finger up never goes below none, and a press on
// the display is remembered as such.

#include "game/competition/TouchControl.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CompSceneTouchTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        touch_ = engine::GameObject::Create("Touch")->AddComponent<game::TouchControl>();
        touch_->OnTapScene = [this](bool pressed) { taps_.push_back(pressed); };
    }
    game::TouchControl* touch_ = nullptr;
    std::vector<bool> taps_;
};

TEST_F(CompSceneTouchTest, TwoFingersMakeOnePressThatEndsWithTheLastFinger) {
    touch_->FingerDown();
    touch_->FingerDown();
    touch_->FingerUp();
    EXPECT_EQ(taps_, (std::vector<bool>{true})) << "one finger still holds the press";
    touch_->FingerUp();
    EXPECT_EQ(taps_, (std::vector<bool>{true, false}));
    touch_->FingerUp();
    EXPECT_EQ(touch_->TouchCount(), 0);
    EXPECT_EQ(taps_.size(), 2u) << "a stray finger up reports nothing";
}

TEST_F(CompSceneTouchTest, ResetForgetsTheFingersAndThePressRemembersTheDisplay) {
    touch_->FingerDown(true);
    EXPECT_TRUE(touch_->PressOnUI());
    touch_->Reset();
    touch_->FingerDown(false);
    EXPECT_FALSE(touch_->PressOnUI());
    EXPECT_EQ(taps_, (std::vector<bool>{true, true})) << "after a reset the next finger presses again";
}

} // namespace
