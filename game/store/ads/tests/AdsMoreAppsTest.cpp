// The more-apps button over the ads control (sliding in once the shelf is ready, hiding for good,
// cycling its icons, asking for the shelf) and the alert view's button layout.
#include "game/store/ads/tests/AdsTestSupport.h"

#include "game/store/ads/GameUIAlertViewContentAdjuster.h"
#include "game/store/ads/MirraMoreAppButton.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

namespace adstest {
namespace {

using fw::ApplicationLocation;

// Positions are checked in local units: -110 is the hidden place below the screen and 50 the shown
// one, so a full slide covers 160.
class AdsMoreAppsTest : public AdsWorldTest {
protected:
    // The image is added before the button, and the icons before the first frame is stepped, so
    // that both are there when the button starts.
    game::MirraMoreAppButton* MakeButton(int icons) {
        auto* go = engine::GameObject::Create("MoreApps");
        go->AddComponent<engine::RawImage>();
        auto* button = go->AddComponent<game::MirraMoreAppButton>();
        for (int i = 0; i < icons; ++i) {
            button->iconTexturesList.emplace_back(engine::Texture2D::Create(4, 4));
        }
        StepFrames(1);
        return button;
    }
    static float Y(game::MirraMoreAppButton* button) { return button->transform()->localPosition().y; }
};

// An empty icon list is logged but does not stop the slide. Two seconds without a ready shelf
// leave the button exactly at -110; after that, 1.8 seconds must cover both noticing the readiness
// and the whole move to 50.
TEST_F(AdsMoreAppsTest, TheButtonSlidesInOnceTheShelfIsReadyEvenWithoutIcons) {
    StartAds();
    game::MirraMoreAppButton* button = MakeButton(0);
    ExpectLogContains("MirraAppShelfFadeDisplay -> DisplayImage : icon Textures num is 0");
    EXPECT_EQ(Y(button), -110.0f) << "hidden below the screen";
    StepSeconds(2.0f);
    EXPECT_EQ(Y(button), -110.0f) << "the shelf is not ready";
    locations_->SetReady(ApplicationLocation::MoreApps(), true);
    StepSeconds(1.8f);
    EXPECT_NEAR(Y(button), 50.0f, 0.01f);
    EXPECT_FALSE(button->hideIfNotReady);
    EXPECT_FALSE(button->IsDisplaying());
}

// The shelf stays ready throughout, so the hide call alone keeps the button down.
TEST_F(AdsMoreAppsTest, HiddenAfterShowingItStaysHidden) {
    StartAds();
    locations_->SetReady(ApplicationLocation::MoreApps(), true);
    game::MirraMoreAppButton* button = MakeButton(0);
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(button), 50.0f, 0.01f);
    button->OnMoreAppsButtonShowOrHide(false);
    StepSeconds(1.0f);
    EXPECT_NEAR(Y(button), -110.0f, 0.01f);
    button->OnMoreAppsButtonShowOrHide(true);
    // Longer than the 1.8 seconds in which a slide-in completes in the test above, so a button
    // still at -110 has refused to show and is not merely late.
    StepSeconds(2.5f);
    EXPECT_NEAR(Y(button), -110.0f, 0.01f);
}

TEST_F(AdsMoreAppsTest, ATapAsksForTheShelfAndIconsTakeTurns) {
    StartAds();
    int shelves = 0;
    Signal<fw::RequestAppShelfSignal>()->AddListener([&] { ++shelves; });
    game::MirraMoreAppButton* button = MakeButton(3);
    auto* image = button->GetComponent<engine::RawImage>();
    ASSERT_NE(image->texture().get(), nullptr) << "an icon from the start";
    // Records each change of texture, comparing with the last entry only, so an icon that returns
    // later is recorded again.
    std::vector<const engine::Texture*> seen{image->texture().get()};
    // 40 steps of half a second watch the button for 20 seconds. Four entries in the list mean at
    // least three changes, and with three icons the fourth entry has to come from the cycle
    // starting over.
    for (int i = 0; i < 40; ++i) {
        StepSeconds(0.5f);
        const engine::Texture* now = image->texture().get();
        if (now != seen.back()) {
            seen.push_back(now);
        }
    }
    EXPECT_GE(seen.size(), 4u) << "the icons change every few seconds";
    EXPECT_EQ(image->color().a, 1.0f) << "each fade ends opaque";
    button->OnClick();
    EXPECT_EQ(shelves, 1);
}

// The adjuster moves the parent of each label, not the label itself, so every label gets a holder
// of its own.
TEST_F(AdsMoreAppsTest, AnAlertWithOneButtonCentresItAndTwoStandApart) {
    auto* root = engine::GameObject::Create("Alert");
    auto* adjuster = root->AddComponent<game::GameUIAlertViewContentAdjuster>();
    auto label = [root](const char* name) {
        auto* holder = engine::GameObject::Create(name, root->transform());
        // The odd starting x of 30 makes each expected x a real move, while y and z must come
        // through unchanged.
        holder->transform()->set_localPosition(engine::Vector3{30.0f, -80.0f, 2.0f});
        return engine::Ref<engine::Text>(engine::GameObject::Create("Label", holder->transform())->AddComponent<engine::Text>());
    };
    adjuster->title = engine::Ref<engine::Text>(engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>());
    adjuster->message = engine::Ref<engine::Text>(engine::GameObject::Create("Msg", root->transform())->AddComponent<engine::Text>());
    adjuster->buttonOne = label("One");
    adjuster->buttonTwo = label("Two");
    engine::Transform* one = adjuster->buttonOne->transform()->parent();
    engine::Transform* two = adjuster->buttonTwo->transform()->parent();

    // An empty second caption means one button: the second holder is switched off and the first
    // goes to x = 0.
    adjuster->UpdateContent("Oops", "No connection", "OK", "");
    EXPECT_EQ(adjuster->title->text(), "Oops");
    EXPECT_EQ(adjuster->buttonOne->text(), "OK");
    EXPECT_FALSE(two->gameObject()->activeSelf());
    EXPECT_EQ(one->localPosition(), (engine::Vector3{0.0f, -80.0f, 2.0f}));

    // The same adjuster is used again, so this also shows that a hidden second button comes back
    // and that the first leaves the centre. They end at -112 and 112, which is 224 apart.
    adjuster->UpdateContent("Rate", "Do you like it?", "Yes", "Later");
    EXPECT_TRUE(two->gameObject()->activeSelf());
    EXPECT_EQ(adjuster->buttonTwo->text(), "Later");
    EXPECT_EQ(one->localPosition(), (engine::Vector3{-112.0f, -80.0f, 2.0f}));
    EXPECT_EQ(two->localPosition(), (engine::Vector3{112.0f, -80.0f, 2.0f}));
}

} // namespace
} // namespace adstest
