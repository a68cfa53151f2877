// The satisfaction bar: hidden while the feature is off, the fill and band colour following the
// manager's changes at two seconds per bar, the care scenes' slide-in-and-fill, and the horse faces.
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"

#include <gtest/gtest.h>

namespace satisfactiontest {

// Builds the bar by hand on top of the satisfaction world, with the manager made by each test
// before the bar.
class SatisfactionBarTest : public SatisfactionWorldTest {
protected:
    // The fields are filled in before the frame step, because the bar's start draws with them. The
    // two positions are local heights: the bar shows at 0 and hides at 200.
    game::UISatisfactionControl* MakeBar(bool defaultShow) {
        auto* object = engine::GameObject::Create("SatisfactionBar");
        auto* bar = object->AddComponent<game::UISatisfactionControl>();
        bar->_progress = engine::GameObject::Create("Fill", object->transform())->AddComponent<engine::Image>();
        bar->_horsePic = engine::GameObject::Create("Horse", object->transform())->AddComponent<engine::RawImage>();
        engine::GameObject::Create("icon", object->transform())->AddComponent<engine::Image>();
        bar->DefaultShow = defaultShow;
        bar->_showPos = 0.0f;
        bar->_hidePos = 200.0f;
        StepFrames(1);
        return bar;
    }
    // Compares red, green and blue within a thousandth; alpha is left out.
    static bool SameColor(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }
};

// With the feature off the bar is scaled to 0 and not deactivated. UpdateContent makes it read the
// switch again, so it is called once the feature is on.
TEST_F(SatisfactionBarTest, TheBarIsInvisibleWhileTheFeatureIsOffEvenWhenShownByDefault) {
    auto* manager = MakeManager();
    auto* bar = MakeBar(true);
    EXPECT_EQ(bar->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(bar->showsFeature());
    manager->set_FunctionEnable(true);
    bar->UpdateContent();
    EXPECT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(bar->showsFeature());
}

TEST_F(SatisfactionBarTest, AChangeFillsAtTwoSecondsPerBarAndTakesTheBandColour) {
    EXPECT_EQ(game::UISatisfactionControl::ChangeSeconds(0.5f, 0.5f), 0.0f);
    // A full bar takes 2 s, so a tenth takes 0.2 s. In the care scenes the same tenth is raised to
    // the shortest time of 0.4 s, while a full bar still takes 2 s.
    EXPECT_FLOAT_EQ(game::UISatisfactionControl::ChangeSeconds(0.5f, 0.6f), 0.2f);
    EXPECT_FLOAT_EQ(game::UISatisfactionControl::CareSeconds(0.5f, 0.6f), 0.4f);
    EXPECT_FLOAT_EQ(game::UISatisfactionControl::CareSeconds(0.0f, 1.0f), 2.0f);

    auto* manager = EnabledManager(70);
    auto* bar = MakeBar(true);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f);
    EXPECT_TRUE(SameColor(bar->_progress->color(), bar->_greenColor)) << "drawn at once at start";
    // 70 falls to 60, a tenth of the bar and so 0.2 s: after 0.1 s the fill is between the two
    // values, and after 0.25 s it has arrived.
    manager->DoChange(-10, true);
    StepSeconds(0.1f);
    EXPECT_GT(bar->fillAmount(), 0.6f);
    EXPECT_LT(bar->fillAmount(), 0.7f);
    StepSeconds(0.15f);
    EXPECT_NEAR(bar->fillAmount(), 0.6f, 1e-4);
    EXPECT_TRUE(SameColor(bar->_progress->color(), bar->_yellowColor)) << "60 is yellow";
    // -1 means that no change is waiting to be drawn. The bar clears the record once it has drawn,
    // so the next change notes a fresh starting value.
    EXPECT_EQ(manager->LastRecordSatisfactionValue, -1) << "the bar drew the change";

    manager->DoChange(0, true);
    StepFrames(1);
    EXPECT_NEAR(bar->fillAmount(), 0.6f, 1e-4) << "no difference: redrawn at once";
}

// The checks fall 0.3, 0.7, 0.95 and 1.25 s after DoUpdateState: in place, still waiting, filling,
// full. As the fill takes 0.4 s, it has to begin after 0.7 s and by 0.85 s for all of them to
// hold, so a change to the slide or the wait moves these times.
TEST_F(SatisfactionBarTest, TheCareRoutineSlidesInWaitsAndFillsForAtLeastAFractionOfASecond) {
    auto* manager = EnabledManager(50);
    auto* bar = MakeBar(false);
    EXPECT_EQ(bar->transform()->localPosition().y, 200.0f);
    // False adds the points without announcing them, so the bar stays at the old fill until
    // DoUpdateState animates it to 0.6.
    manager->DoAddActivityPoint(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f) << "the care scene redraws the bar itself";
    bar->DoUpdateState(0.5f);
    StepSeconds(0.3f);
    EXPECT_NEAR(bar->transform()->localPosition().y, 0.0f, 1e-3) << "slid in";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f) << "still waiting";
    StepSeconds(0.25f);
    EXPECT_GT(bar->fillAmount(), 0.5f);
    EXPECT_LT(bar->fillAmount(), 0.6f) << "a tenth of the bar takes 0.4 s here";
    StepSeconds(0.3f);
    EXPECT_NEAR(bar->fillAmount(), 0.6f, 1e-4);
    bar->HideAtPos(0.3f);
    StepSeconds(0.4f);
    EXPECT_NEAR(bar->transform()->localPosition().y, 200.0f, 1e-3);
    EXPECT_FALSE(bar->_isShowing);
}

TEST_F(SatisfactionBarTest, FacesAreRenderedOnlyFromAHorseWithTheBackgroundCutAway) {
    EnabledManager(10);
    // The horse's head covers one pixel; the rest is whatever the camera clears to.
    const int hook = engine::HeadlessRenderer::Get().AddDrawHook([](engine::Camera&, engine::RenderTexture* target) {
        // A null target is the screen; the pixel is painted into render textures alone, which is
        // where the face shot is read from.
        if (target != nullptr) {
            target->SetTexel(1, 1, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        }
    });
    auto* bar = MakeBar(true);
    auto* camera = engine::GameObject::Create("AvatarCamera")->AddComponent<engine::Camera>();
    struct Case {
        game::RoleType type;
        bool faces;
    };
    // The faces are class-wide and stay once made, so the girl, who must leave none, has to come
    // before the horse.
    for (const Case& c : {Case{game::RoleType::Girl_0, false}, Case{game::RoleType::Horse_0, true}}) {
        auto* role = engine::GameObject::Create("Avatar")->AddComponent<game::GameRoleControl>();
        role->selfRoleData.roleType = c.type;
        // Black is none of the band colours, so red afterwards shows that this call applied the
        // look.
        bar->_progress->set_color(engine::Color{0, 0, 0, 1});
        bar->TakeShotAvatar(role, camera);
        // The shot is spread over frames, so the results are read after a few of them.
        StepFrames(4);
        EXPECT_EQ(game::UISatisfactionControl::_redFace().get() != nullptr, c.faces);
        EXPECT_EQ(game::UISatisfactionControl::_yellowFace().get() != nullptr, c.faces);
        EXPECT_EQ(game::UISatisfactionControl::_greenFace().get() != nullptr, c.faces);
        // A camera still attached to the avatar would be destroyed with it at the end of the
        // round.
        EXPECT_EQ(camera->transform()->parent(), nullptr) << "the camera is handed back";
        EXPECT_TRUE(SameColor(bar->_progress->color(), bar->_redColor)) << "the band look applies either way";
        if (c.faces) {
            EXPECT_EQ(game::UISatisfactionControl::_redFace()->width(), 200);
            // A satisfaction of 10 lies in the red band, so the red face is the one on show.
            EXPECT_EQ(bar->_horsePic->texture().get(), game::UISatisfactionControl::_redFace().get());
            for (auto* face : {game::UISatisfactionControl::_redFace().get(),
                               game::UISatisfactionControl::_greenFace().get()}) {
                // Pixel (0, 0) was left at the clear colour and must come out transparent, while
                // (1, 1) was painted and must keep its alpha and its green of 0.4.
                EXPECT_NEAR(face->GetPixel(0, 0).a, 0.0f, 0.01f) << "the background is transparent";
                const engine::Color head = face->GetPixel(1, 1);
                EXPECT_NEAR(head.a, 1.0f, 0.01f);
                EXPECT_NEAR(head.g, 0.4f, 0.02f);
            }
        }
        engine::Object::Destroy(role->gameObject());
        StepFrames(1);
    }
    // The renderer is shared, so a hook left in place would paint into the textures of later
    // tests.
    engine::HeadlessRenderer::Get().RemoveDrawHook(hook);
}

} // namespace satisfactiontest
