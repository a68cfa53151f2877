// The profile button: pictures with a transparent background recovered from two renders, the
// picture files the next start shows, and the button opening the profile only on the map, after the
// first-time flow and with no popup open.
#include "game/progress/profile/UiProfileControl.h"

#include "game/dress/FashionContestModule.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "game/progress/profile/tests/ProfileTestSupport.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"

#include <fstream>

namespace profiletest {

using engine::Color;
using game::RoleType;
using game::UiProfileControl;

namespace {

// Paints what a figure covering part of the picture would: an opaque pixel, a half-covered pixel
// and a faint one, blended over whatever background the camera clears to.
void AvatarPaintFigure(engine::Camera& camera, engine::RenderTexture* target) {
    // A camera may render without a target texture, and then there is nothing to paint on.
    if (target == nullptr) {
        return;
    }
    // Read on every draw, because the two renders of one capture differ in their background and
    // the blend has to follow it.
    const Color bg = camera.backgroundColor();
    auto blend = [&](Color c, float coverage) {
        return Color(c.r * coverage + bg.r * (1 - coverage), c.g * coverage + bg.g * (1 - coverage),
                     c.b * coverage + bg.b * (1 - coverage), 1.0f);
    };
    target->SetTexel(1, 1, blend(Color(0.2f, 0.4f, 0.6f), 1.0f));
    target->SetTexel(2, 2, blend(Color(1.0f, 1.0f, 1.0f), 0.5f));
    // Over black this pixel is (0, 0.2, 0) and over white (0.75, 0.95, 0.75). The difference of
    // 0.75 gives a coverage of 1 - 0.75 = 0.25, and 0.2 / 0.25 returns the green of 0.8.
    target->SetTexel(3, 3, blend(Color(0.0f, 0.8f, 0.0f), 0.25f));
}

} // namespace

// Adds a draw hook to the profile world, so any camera rendering into a texture during these tests
// produces the painted figure. Pictures can therefore be checked pixel by pixel without a real
// model, and the role passed to a shot matters for its type alone.
class UiProfileControlTest : public ProfileWorldTest {
protected:
    void SetUp() override {
        ProfileWorldTest::SetUp();
        hook_ = engine::HeadlessRenderer::Get().AddDrawHook(AvatarPaintFigure);
    }
    void TearDown() override {
        // The renderer is shared through Get, so a hook left behind would go on painting in tests
        // that run later.
        engine::HeadlessRenderer::Get().RemoveDrawHook(hook_);
        ProfileWorldTest::TearDown();
    }
    engine::Camera* NewCamera() {
        return engine::GameObject::Create("AvatarCamera")->AddComponent<engine::Camera>();
    }
    // The image reference is set right after the component is added and before any frame runs, so
    // the control's start finds a picture slot to fill. Callers step one frame to let that start
    // happen.
    UiProfileControl* NewControl() {
        auto* go = engine::GameObject::Create("ProfileBtn");
        auto* image = engine::GameObject::Create("Head", go->transform());
        image->AddComponent<engine::RectTransform>();
        auto* control = go->AddComponent<UiProfileControl>();
        control->roleImage = engine::Ref<engine::RawImage>(image->AddComponent<engine::RawImage>());
        return control;
    }
    game::GameRoleControl* NewRole(RoleType type) {
        auto* role = engine::GameObject::Create("Role")->AddComponent<game::GameRoleControl>();
        role->selfRoleData.roleType = type;
        return role;
    }
    int hook_ = 0;
};

TEST_F(UiProfileControlTest, TwoRendersGiveStraightColourAndCoverage) {
    engine::Texture2D* picture =
        UiProfileControl::CaptureAlphaScreenBySize(NewCamera(), engine::Rect(0, 0, 8, 8));
    ASSERT_NE(picture, nullptr);
    struct Case {
        int x, y;
        Color expected;
    };
    // The first three pixels are those the hook paints; the last two are untouched, so they show
    // that bare background comes out fully clear and not black or white.
    const std::vector<Case> cases = {
        {1, 1, Color(0.2f, 0.4f, 0.6f, 1.0f)},   // fully covered: its own colour, opaque
        {2, 2, Color(1.0f, 1.0f, 1.0f, 0.5f)},   // an edge: half transparent
        {3, 3, Color(0.0f, 0.8f, 0.0f, 0.25f)},  // faint
        {0, 0, Color(0.0f, 0.0f, 0.0f, 0.0f)},   // nothing drawn: clear
        {7, 6, Color(0.0f, 0.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        const Color got = picture->GetPixel(c.x, c.y);
        // Colour gets a wider tolerance than alpha because recovering it means dividing by the
        // coverage, which magnifies any rounding: fourfold at 0.25.
        EXPECT_NEAR(got.r, c.expected.r, 0.02f) << c.x << "," << c.y;
        EXPECT_NEAR(got.g, c.expected.g, 0.02f) << c.x << "," << c.y;
        EXPECT_NEAR(got.b, c.expected.b, 0.02f) << c.x << "," << c.y;
        EXPECT_NEAR(got.a, c.expected.a, 0.01f) << c.x << "," << c.y;
    }
    // Equal values in both renders mean the background did not shine through, hence full coverage.
    EXPECT_FLOAT_EQ(UiProfileControl::getAlpha(0.2f, 0.2f), 1.0f);
    // A red difference of 1 means no coverage. The result is plain zeros, since there is no colour
    // to recover and dividing by zero coverage has to be avoided.
    EXPECT_EQ(UiProfileControl::getColor(Color(0, 0, 0, 1), Color(1, 0, 0, 1)), Color(0, 0, 0, 0));
    EXPECT_EQ(UiProfileControl::CaptureAlphaScreenBySize(nullptr, engine::Rect(0, 0, 8, 8)), nullptr);
    // A zero width leaves no picture to make, so the answer is null, as it is for a missing
    // camera.
    EXPECT_EQ(UiProfileControl::CaptureAlphaScreenBySize(NewCamera(), engine::Rect(0, 0, 0, 8)), nullptr);
}

// Follows pictures from the shot to the file and into a new control. Girl and horse each get a
// file, but the button takes the girl's picture alone.
TEST_F(UiProfileControlTest, PicturesAreWrittenForTheNextStartAndAnnounced) {
    std::vector<RoleType> announced;
    game::UpdateRoleTextureSingal::Current().AddListener([&](RoleType t) { announced.push_back(t); });
    UiProfileControl* control = NewControl();
    StepFrames(1);
    EXPECT_FALSE(control->roleImage->texture().IsAlive()) << "no file yet: the template picture stays";

    engine::Camera* camera = NewCamera();
    engine::Texture2D* girl = control->TakeShotAvatar(NewRole(RoleType::Girl_0), camera);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(control->roleImage->textureAs<engine::Texture2D>(), girl);
    EXPECT_EQ(camera->transform()->parent(), nullptr) << "the camera is detached again";
    engine::Texture2D* horse = control->TakeShotAvatar(NewRole(RoleType::Horse_0), camera);
    ASSERT_NE(horse, nullptr);
    EXPECT_NE(control->roleImage->textureAs<engine::Texture2D>(), horse) << "the button shows the girl";
    // Michael has no picture of his own, so the shot returns null, yet the announcement is still
    // made, as the third entry below shows.
    EXPECT_EQ(control->TakeShotAvatar(NewRole(RoleType::Michael), camera), nullptr);
    EXPECT_EQ(announced, (std::vector<RoleType>{RoleType::Girl_0, RoleType::Horse_0, RoleType::Michael}));

    for (const std::string& path : {UiProfileControl::girlTexPath(), UiProfileControl::horseTexPath()}) {
        // Each call hands back a texture that the test destroys when done with it.
        engine::Texture2D* stored = UiProfileControl::LoadAvatarPicture(path);
        ASSERT_NE(stored, nullptr) << path;
        EXPECT_EQ(stored->width(), 200);
        EXPECT_NEAR(stored->GetPixel(1, 1).a, 1.0f, 0.01f);
        // This texel is outside the painted figure, so a zero alpha proves that the transparency
        // survived being written and read back.
        EXPECT_NEAR(stored->GetPixel(0, 0).a, 0.0f, 0.01f) << "the background is transparent in the file";
        engine::Object::Destroy(stored);
    }
    // The button did not take the horse's texture, so the test has to release it itself.
    engine::Object::Destroy(horse);

    // The next map shows the stored girl on its button.
    engine::Object::Destroy(control->gameObject());
    // The frame lets the old control go before a new one is made; while it still held the
    // instance, the new one would give way to it.
    StepFrames(1);
    UiProfileControl* next = NewControl();
    StepFrames(1);
    ASSERT_EQ(UiProfileControl::instance(), next);
    auto* shown = next->roleImage->textureAs<engine::Texture2D>();
    ASSERT_NE(shown, nullptr);
    // The texture is 200 wide as stored in the file, while the button draws it at a width of 150;
    // the two sizes are independent.
    EXPECT_EQ(shown->width(), 200);
    EXPECT_EQ(next->roleImage->rectTransform()->sizeDelta().x, 150.0f);
}

TEST_F(UiProfileControlTest, ASecondControlGivesWayToTheFirst) {
    UiProfileControl* first = NewControl();
    UiProfileControl* second = NewControl();
    // The raw pointer dangles once the control is destroyed, so the check below goes through a
    // Ref, which can report that its object is gone.
    engine::Ref<UiProfileControl> secondRef(second);
    StepFrames(1);
    EXPECT_EQ(UiProfileControl::instance(), first);
    EXPECT_FALSE(secondRef.IsAlive());
    engine::Object::Destroy(first->gameObject());
    StepFrames(1);
    // The instance is cleared when its owner is destroyed, which lets the control of a later scene
    // take the place.
    EXPECT_EQ(UiProfileControl::instance(), nullptr);
}

TEST_F(UiProfileControlTest, BrokenOrOversizedPictureFilesShowNothing) {
    const std::string broken = (persistentDataPath() / "broken.png").string();
    // Starts with a valid PNG signature followed by junk, so a check of the first bytes alone
    // would let it pass; it is the decoding that has to fail.
    std::ofstream(broken) << "\x89PNG\r\n\x1a\n not really";
    const std::string huge = (persistentDataPath() / "huge.png").string();
    // One byte over the limit. The content is no picture either, so the log check below is what
    // shows that the size was the reason for refusing it.
    std::ofstream(huge) << std::string(UiProfileControl::kMaxPictureFileBytes + 1, 'x');
    for (const std::string& path : {broken, huge, (persistentDataPath() / "missing.png").string()}) {
        EXPECT_EQ(UiProfileControl::LoadAvatarPicture(path), nullptr) << path;
    }
    EXPECT_TRUE(LogContains("larger than"));
    // A broken girl file leaves the button's template picture.
    std::filesystem::copy_file(broken, UiProfileControl::girlTexPath());
    UiProfileControl* control = NewControl();
    StepFrames(1);
    EXPECT_FALSE(control->roleImage->texture().IsAlive());
}

TEST_F(UiProfileControlTest, TheButtonOpensTheProfileOnlyWhenThePlayerMayUseIt) {
    RegisterPopup<game::ComPopupBase>(UiProfileControl::kProfilePopup);
    RegisterPopup<game::ComPopupBase>(UiProfileControl::kProfilePopupFashionContest);
    RegisterPopup<game::ComPopupBase>("OtherPopup");
    struct Case {
        const char* what;
        int flowStep;
        studio::MirraSceneID scene;
        bool otherPopupOpen;
        bool contest;
        std::string opened; // empty: nothing opens
    };
    // Each refused case breaks a single condition: step 5 on the map, step 6 in another scene,
    // step 7 with a popup open. Steps 6 and 7 pass when the rest holds, and the contest flag
    // merely picks which of the two profile popups opens.
    const std::vector<Case> cases = {
        {"first-time flow", 5, studio::MirraSceneID::Map, false, false, ""},
        {"another scene", 6, studio::MirraSceneID::Dress, false, false, ""},
        {"a popup is open", 7, studio::MirraSceneID::Map, true, false, ""},
        {"on the map", 6, studio::MirraSceneID::Map, false, false, UiProfileControl::kProfilePopup},
        {"contest on", 7, studio::MirraSceneID::Map, false, true, UiProfileControl::kProfilePopupFashionContest},
    };
    UiProfileControl* control = NewControl();
    int raised = 0;
    // Counts the click event, which is raised on every press, even when no popup may open.
    auto sub = UiProfileControl::onIconClickAc().SubscribeScoped([&] { ++raised; });
    int hidden = 0;
    // Counts requests to hide the map's buttons; these must come just with a profile that really
    // opens.
    auto hide = game::MainSceneBuildingTag::forceHideUiEvent().SubscribeScoped([&] { ++hidden; });
    for (const Case& c : cases) {
        record().set_FlowStep(c.flowStep);
        global_->set_CurSceneID(c.scene);
        game::FashionContestModule::set_ABTestEnable(c.contest);
        if (c.otherPopupOpen) {
            manager().ShowPopupWithBase("OtherPopup");
            // The other popup gets time to be shown before the trace is cleared, so its own entry
            // does not count as a result of the click.
            StepSeconds(1.0f);
        }
        trace_.clear();
        const int before = raised;
        const int hiddenBefore = hidden;
        control->ClickAvatarBtn();
        StepSeconds(1.0f);
        EXPECT_EQ(raised, before + 1) << c.what;
        const std::vector<std::string> expected =
            c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{"shown " + c.opened};
        EXPECT_EQ(trace_, expected) << c.what;
        EXPECT_EQ(hidden - hiddenBefore, c.opened.empty() ? 0 : 1) << c.what << ": the buildings' buttons step aside";
        // Closes whatever the case left open, last one first, stepping a frame after each. A
        // leftover popup would make the next case refuse to open the profile.
        while (manager().hasPopup()) {
            manager().existPopupList().back()->CloseWithoutAnimation();
            StepFrames(1);
        }
    }
}

} // namespace profiletest
