// The game's alert filler writes the alert's texts into the content adjuster on the opened view (or
// below it); a view without one keeps its template texts and says so.
#include "game/store/ads/GameUIAlertViewContentAdjuster.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace platformtest {
namespace {

// Both tests call the static fill on the transform of a view built by hand, one with an adjuster
// on a child and one without, and then read the label texts back. No prefab is loaded, so the
// first test assigns the adjuster's four label references itself before the fill.
class AlertContentFillTest : public hftest::EngineFixture {};

// Mirrors a nested layout: a holder with the given name and below it a child "Label" that carries
// the Text, to which the reference points.
engine::Ref<engine::Text> AlertContentLabel(engine::Transform* parent, const char* name) {
    auto* holder = engine::GameObject::Create(name, parent);
    return engine::Ref<engine::Text>(
        engine::GameObject::Create("Label", holder->transform())->AddComponent<engine::Text>());
}

TEST_F(AlertContentFillTest, TheAdjusterBelowTheViewGetsTitleMessageAndButtons) {
    auto* view = engine::GameObject::Create("ShowAlertViewUIPrefab");
    auto* content = engine::GameObject::Create("Content", view->transform());
    // The search for the adjuster must cover inactive children; one that looked at active objects
    // alone would miss it here.
    content->SetActive(false); // still closed when the alert is filled
    auto* adjuster = content->AddComponent<game::GameUIAlertViewContentAdjuster>();
    adjuster->title = AlertContentLabel(content->transform(), "Title");
    adjuster->message = AlertContentLabel(content->transform(), "Message");
    adjuster->buttonOne = AlertContentLabel(content->transform(), "One");
    adjuster->buttonTwo = AlertContentLabel(content->transform(), "Two");

    game::GameUIAlertViewContentAdjuster::FillAlertView(*view->transform(), "Rate us", "Do you like it?", "Yes",
                                                        "Later");
    EXPECT_EQ(adjuster->title->text(), "Rate us");
    EXPECT_EQ(adjuster->message->text(), "Do you like it?");
    EXPECT_EQ(adjuster->buttonOne->text(), "Yes");
    EXPECT_EQ(adjuster->buttonTwo->text(), "Later");
}

TEST_F(AlertContentFillTest, AViewWithoutAnAdjusterKeepsItsTextsAndWarns) {
    auto* view = engine::GameObject::Create("ShowAlertViewUIPrefab");
    engine::Ref<engine::Text> title = AlertContentLabel(view->transform(), "Title");
    // The known text proves that the label is left alone. Its holder is called "Title" as in the
    // other test, so a matching name does not stand in for an adjuster.
    title->set_text("template");
    game::GameUIAlertViewContentAdjuster::FillAlertView(*view->transform(), "Oops", "No connection", "OK", "");
    EXPECT_EQ(title->text(), "template");
    ExpectLogContains("has no content adjuster");
}

} // namespace
} // namespace platformtest
