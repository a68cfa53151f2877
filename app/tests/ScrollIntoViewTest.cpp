// A piece far down a scrolling list is brought into its view by the scripted player's finger drags
// on the list, as a player scrolls to it, and can then be pressed.
#include "app/ScriptedPlayer.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a 400 high clamped vertical list over an 1800 high content, runs the scripted player's
// scroll as a coroutine on a separate host object, and steps game time until it should be over.
// The target is checked as not pressable before the scroll and pressable after it, so the drags
// alone must make the difference.
class ScrollHost : public engine::MonoBehaviour {
    HF_COMPONENT(ScrollHost, "scrollintoviewtest::ScrollHost")
};

class ScrollIntoViewTest : public hftest::EngineFixture {};

TEST_F(ScrollIntoViewTest, DragsTheListUntilAPieceBelowItsViewShowsAndCanBePressed) {
    auto* canvas = engine::uitest::MakeCanvas();
    auto* view = engine::uitest::MakeImage("View", canvas->transform(), {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = engine::uitest::MakeRect("Content", view->transform(), {0, 0}, {400, 1800});
    // Anchored and pivoted at the view's top edge, the content's anchored y is the distance
    // scrolled: 0 shows the top, and 1800 - 400 = 1400 shows the end.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1800});
    content->set_anchoredPosition({0, 0});
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->set_movementType(engine::ScrollRect::MovementType::Clamped);
    // Pieces of 90 high, one every 100, down the list; the view shows the first four.
    engine::GameObject* target = nullptr;
    for (int i = 0; i < 18; ++i) {
        auto* piece = engine::uitest::MakeImage("Piece" + std::to_string(i), content, {0, -50.0f - 100.0f * i},
                                                {380, 90});
        piece->rectTransform()->set_anchorMin({0.5f, 1});
        piece->rectTransform()->set_anchorMax({0.5f, 1});
        // Measured from the content's top edge: piece 15 sits at -50 - 1500 = -1550.
        piece->rectTransform()->set_anchoredPosition({0, -50.0f - 100.0f * i});
        if (i == 15) {
            target = piece->gameObject();
        }
    }
    StepFrames(2);
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(game::ScreenTouch::Pressable(target)) << "the piece starts below the view";

    auto* host = engine::GameObject::Create("Player")->AddComponent<ScrollHost>();
    bool ended = false;
    // The lambda captures nothing, since a coroutine keeps copies of its parameters but not of the
    // lambda's captures. The flag it writes through the pointer is a local of the test.
    auto run = [](engine::Ref<engine::GameObject> list, engine::Ref<engine::GameObject> piece,
                  bool* done) -> engine::Routine {
        engine::Routine scroll = app::ScriptedPlayer::ScrollIntoView("the piece 15", list, piece);
        co_yield std::move(scroll);
        *done = true;
    };
    host->StartCoroutine(run(engine::Ref<engine::GameObject>(view->gameObject()),
                             engine::Ref<engine::GameObject>(target), &ended));
    StepSeconds(20.0f);
    // The flag is set only after the scroll returns, so a scroll still dragging after 20 seconds
    // fails here.
    ASSERT_TRUE(ended);
    EXPECT_FALSE(app::ScriptedPlayer::Failed());
    std::string why;
    EXPECT_TRUE(game::ScreenTouch::Pressable(target, &why)) << why;
    // Bringing 1550 into a 400 high view takes a scroll of at least 1150, so 1000 leaves slack.
    EXPECT_GT(content->anchoredPosition().y, 1000.0f) << "the list was dragged up toward its end";
    EXPECT_TRUE(log().Contains("ScriptedPlayer: drag the list toward the piece 15"));
}

} // namespace
