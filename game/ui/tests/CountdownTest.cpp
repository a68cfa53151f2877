// The two 3-2-1 countdowns on a stepped clock: the pre-play popup, which ends itself and so leaves
// the popup stack, and the duel widget's three digits in 3 s.
#include "game/ui/tests/PopupTestSupport.h"

#include "game/ui/GameCountdownControl.h"
#include "game/ui/TimeCountDownPopup.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"

namespace popuptest {

class CountdownTest : public PopupTest {};

TEST_F(CountdownTest, ThePrePlayCountdownShowsEachDigitInTurnThenLeavesTheStackAndShowsWhatItHid) {
    // The popup to be covered needs a template path of its own, because ShowPopupWithBase opens
    // popups by path.
    engine::Templates::Register("CountdownTest/Below", [] {
        auto* root = engine::GameObject::Create("Below");
        root->AddComponent<game::ComPopupBase>();
        return root;
    });
    game::ComPopupBase* below = manager().ShowPopupWithBase("CountdownTest/Below");
    auto* countdown =
        dynamic_cast<game::TimeCountDownPopup*>(manager().ShowPopupWithBase(game::TimeCountDownPopup::kTemplatePath));
    ASSERT_NE(countdown, nullptr);
    // The popup destroys itself during the test. The Ref turns false when that happens, whereas
    // the raw pointer would dangle.
    engine::Ref<game::TimeCountDownPopup> ref(countdown);
    StepFrames(1);
    EXPECT_FALSE(below->gameObject()->activeSelf());

    // Each digit: grows 0.5 s, shows 0.5 s, then 0.5 s of nothing.
    auto shown = [&] {
        // One character per digit image, in list order: "010" means that the second image alone is
        // active.
        std::string out;
        for (const auto& image : ref->countDownImages) {
            out += image->activeSelf() ? "1" : "0";
        }
        return out;
    };
    // A digit takes 1.5 s, so the three start at 0, 1.5 and 3 s. At 1.25 s the first is in its
    // empty part (1.0 to 1.5), at 1.75 s the second is 0.25 s in, and at 4.25 s the third has
    // already gone.
    const std::vector<std::pair<float, std::string>> timeline = {
        {0.25f, "100"}, {1.25f, "000"}, {1.75f, "010"}, {3.25f, "001"}, {4.25f, "000"}};
    float now = 0.0f;
    for (const auto& [at, expected] : timeline) {
        // Timeline entries are absolute times, so the clock moves by the difference: from 0.25 to
        // 1.25 it steps 1 s.
        StepSeconds(at - now);
        now = at;
        ASSERT_TRUE(ref) << at;
        EXPECT_EQ(shown(), expected) << "at " << at << " s";
    }
    // This reaches 4.75 s, past the 4.5 s that three digits of 1.5 s take.
    StepSeconds(0.5f);
    EXPECT_FALSE(ref) << "it destroys itself after the last digit";
    EXPECT_TRUE(below->gameObject()->activeSelf()) << "what it hid shows again";
    EXPECT_EQ(manager().PopupCount(), 1);
    below->CloseWithoutAnimation();
    EXPECT_FALSE(manager().hasPopup());
    StepFrames(1);
    // Registered templates can be listed by path, so one left behind would be visible to whatever
    // enumerates them later in the same process.
    engine::Templates::Unregister("CountdownTest/Below");
}

TEST_F(CountdownTest, TheWidgetGrowsEachDigitWithinItsShowingAndEndsAfterThreeSeconds) {
    auto* host = engine::GameObject::Create("Countdown");
    auto* control = host->AddComponent<game::GameCountdownControl>();
    auto* digit = engine::GameObject::Create("Digit", host->transform());
    control->digitImage = engine::Ref<engine::Image>(digit->AddComponent<engine::Image>());
    digit->SetActive(false);
    bool ended = false;
    // The control and the flag are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object and end with it.
    auto run = [](game::GameCountdownControl* c, bool* done) -> engine::Routine {
        co_yield c->Play();
        *done = true;
    };
    control->StartCoroutine(run(control, &ended));
    StepFrames(1);
    EXPECT_TRUE(digit->activeSelf());
    EXPECT_LT(digit->transform()->localScale().x, 1.0f) << "it starts at half size";
    // Here a digit has one second: fully grown and visible at 0.5, 1.4 and 2.5 s, hidden again at
    // 0.8, 1.9 and 2.95 s, before the next second begins.
    const std::vector<std::pair<float, bool>> timeline = {{0.5f, true}, {0.8f, false}, {1.4f, true},
                                                          {1.9f, false}, {2.5f, true}, {2.95f, false}};
    float now = 0.0f;
    for (const auto& [at, active] : timeline) {
        StepSeconds(at - now);
        now = at;
        EXPECT_EQ(digit->activeSelf(), active) << "at " << at << " s";
        if (active) {
            EXPECT_FLOAT_EQ(digit->transform()->localScale().x, 1.0f) << "fully grown within 0.3 s";
        }
    }
    EXPECT_FALSE(ended);
    // From 2.95 s this goes to 3.1 s, just past the end, so a countdown that runs noticeably long
    // fails.
    StepSeconds(0.15f);
    EXPECT_TRUE(ended) << "3 s in all";
}

} // namespace popuptest
