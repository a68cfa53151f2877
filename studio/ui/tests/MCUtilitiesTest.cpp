// The studio's small utility classes: sprites by resource path, the spin component, enumeration
// descriptions, toasts, one-coordinate transform setters and grid settings.
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/sdk/NativeDialogSdk.h"
#include "studio/ui/MCEnum.h"
#include "studio/ui/MCEulerAngles.h"
#include "studio/ui/MCGridExtensions.h"
#include "studio/ui/MCInput.h"
#include "studio/ui/MCLog.h"
#include "studio/ui/MCPosition.h"
#include "studio/ui/MCRotate.h"
#include "studio/ui/MirraSprite.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mcutiltest {

// Tests the small helper classes around MCTool, each through one short scenario on freshly made
// objects. The enumeration test depends on how its two types are declared: Medal registers names
// for Gold and Silver but not Bronze and has a description list, while Plain has neither. MCEnum
// finds that list through EnumDescAttributes, caches it per type and answers later calls from the
// cache. The transform test is one running sequence, in which each expected position builds on the
// calls before it.
enum class Medal { Gold = 0, Silver = 1, Bronze = 2 };
HF_JSON_ENUM(Medal, Gold, Silver)
inline std::vector<studio::EnumMemberDesc> EnumDescAttributes(const Medal*) {
    // Gold has two texts, reached by index 0 and 1. Silver is listed with no text at all and
    // Bronze is left out, which gives the lookup two different ways to fail.
    return {{"Gold", studio::EnumDesc({"First place", "Gold medal"})}, {"Silver", studio::EnumDesc({})}};
}

enum class Plain { A = 0 };

class MCUtilitiesTest : public hftest::EngineFixture {};

TEST_F(MCUtilitiesTest, SpritesByPathFillTheImageOrLogAndLeaveItAsItWas) {
    const std::filesystem::path root = tempRoot() / "Resources";
    std::filesystem::create_directories(root / "Icons");
    // At 32 by 16 the picture matches neither the image's 50 by 50 nor a square, so taking the
    // native size is plain to see.
    std::vector<std::uint8_t> rgba(32 * 16 * 4, 255);
    ASSERT_TRUE(engine::File::WriteAllBytes((root / "Icons" / "Star.png").string(),
                                            engine::ImageCodec::EncodePng(32, 16, rgba, true)));
    // From here on sprite paths are relative to this folder and carry no extension: "Icons/Star"
    // finds Icons/Star.png.
    engine::Resources::set_root(root.string());

    auto* go = engine::GameObject::Create("Icon");
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({50.0f, 50.0f});
    auto* image = go->AddComponent<engine::Image>();

    studio::MirraSprite::SetSprite(image, "Icons/Star");
    ASSERT_NE(image->sprite().get(), nullptr);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(50.0f, 50.0f)) << "keeps its size";
    const engine::Sprite* star = image->sprite().get();

    // The native size is requested too, yet a path without a sprite must change neither the
    // picture nor the size.
    studio::MirraSprite::SetSprite(image, "StoreItemBg_Normal", true);
    ExpectLogContains("StoreItemBg_Normal : not sprite");
    EXPECT_EQ(image->sprite().get(), star);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(50.0f, 50.0f));

    // Cleared first, so the next check proves that the call put the sprite back. It must be the
    // very same object, which shows that a second load does not create another sprite.
    image->set_sprite(nullptr);
    studio::MirraSprite::SetSpriteWithRealPath(image, "Icons/Star", true);
    EXPECT_EQ(image->sprite().get(), star);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(32.0f, 16.0f)) << "native size";
}

TEST_F(MCUtilitiesTest, TheSpinnerTurnsAboutEachFlaggedAxisAndAboutZAloneWithAllThree) {
    struct Case {
        bool x, y, z;
        engine::Vector3 turnedAfterOneSecond;
    };
    // With all three flags set only z turns. That case can't be built up from the single-axis
    // rows, so it needs its own branch in the component.
    const std::vector<Case> cases = {
        {false, false, false, {0, 0, 0}}, {false, true, false, {0, 2, 0}}, {true, false, false, {2, 0, 0}},
        {false, false, true, {0, 0, 2}},  {true, true, true, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        auto* spinner = engine::GameObject::Create("Wheel")->AddComponent<studio::MCRotate>();
        spinner->m_Rotate_X = c.x;
        spinner->m_Rotate_Y = c.y;
        spinner->m_Rotate_Z = c.z;
        // Ten steps of 0.1 seconds make one second, so at the default speed of 2 the wheel turns 2
        // degrees.
        StepFrames(10, 0.1f);
        const engine::Vector3 euler = spinner->transform()->localEulerAngles();
        EXPECT_NEAR(euler.x, c.turnedAfterOneSecond.x, 1e-3f) << c.x << c.y << c.z;
        EXPECT_NEAR(euler.y, c.turnedAfterOneSecond.y, 1e-3f) << c.x << c.y << c.z;
        EXPECT_NEAR(euler.z, c.turnedAfterOneSecond.z, 1e-3f) << c.x << c.y << c.z;
        // Removes the wheel before the next case steps its own frames.
        engine::Object::Destroy(spinner->gameObject());
    }
    EXPECT_EQ(studio::MCRotate().speed, 2.0f);
}

TEST_F(MCUtilitiesTest, DescriptionsComeByIndexFromACacheBuiltOncePerType) {
    // The index defaults to 0. Going past the last text throws, unlike a member without texts,
    // which logs and returns an empty string.
    EXPECT_EQ(studio::MCEnum::Get(Medal::Gold), "First place");
    EXPECT_EQ(studio::MCEnum::Get(Medal::Gold, 1), "Gold medal");
    EXPECT_THROW(studio::MCEnum::Get(Medal::Gold, 2), std::out_of_range);

    // A second call reads the cached entry: a change to it shows.
    studio::MCEnum::cache()[std::type_index(typeid(Medal))]["Gold"][0] = "Winner";
    // Reading back the altered text proves that the attributes were not collected again.
    EXPECT_EQ(studio::MCEnum::Get(Medal::Gold), "Winner");
    // Filling the cache a second time for one type is refused, so code has to look for an existing
    // entry before calling Cache.
    EXPECT_THROW(studio::MCEnum::Cache<Medal>(), std::logic_error);

    EXPECT_EQ(studio::MCEnum::Get(Medal::Silver), "");
    ExpectLogContains("Can not found such desc for field `Silver` in type `Medal`");
    // Bronze has no registered name, so the message shows its number, 2, where Silver appeared by
    // name. Plain has no names either and shows 0.
    EXPECT_EQ(studio::MCEnum::Get(Medal::Bronze), "");
    ExpectLogContains("Can not found such desc for field `2` in type `Medal`");
    EXPECT_EQ(studio::MCEnum::Get(Plain::A), "");
    ExpectLogContains("Can not found such desc for field `0` in type `Plain`");
}

TEST_F(MCUtilitiesTest, PopMessagesAreShortToastsWhateverTheDuration) {
    // The ten seconds have no effect: both toasts come out as Short, in the order they were shown.
    studio::MCLog::ShowPopMsg("Saved", 10.0f);
    studio::MCLog::ShowPopMsg("Done");
    using Toast = sdk::NativeDialogSdk::Toast;
    EXPECT_EQ(sdk::NativeDialogSdk::Current().Toasts(),
              (std::vector<Toast>{{"Saved", sdk::NativeDialogSdk::ToastDuration::Short},
                                  {"Done", sdk::NativeDialogSdk::ToastDuration::Short}}));
    EXPECT_FALSE(studio::MCInput::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(studio::MCInput::Test());
}

TEST_F(MCUtilitiesTest, PositionSettersChangeOneCoordinateOfTheWorldOrLocalPosition) {
    auto* parent = engine::GameObject::Create("Parent");
    // The parent is moved but not turned, so the child's world x is its local x plus 10, while y
    // and z agree.
    parent->transform()->set_position({10.0f, 0.0f, 0.0f});
    engine::Transform* t = engine::GameObject::Create("Child", parent->transform())->transform();
    t->set_localPosition({1.0f, 2.0f, 3.0f});

    // World x goes from 11 to 20, which makes local x 20 - 10 = 10; the local check below relies
    // on that.
    studio::MCPosition::Set_X(t, 20.0f);
    EXPECT_EQ(t->position(), engine::Vector3(20.0f, 2.0f, 3.0f));
    studio::MCPosition::SetLocal_Y(t, 5.0f);
    EXPECT_EQ(t->localPosition(), engine::Vector3(10.0f, 5.0f, 3.0f));
    studio::MCPosition::Add_Z(t, 1.0f);
    // Local x drops from 10 to 0, so world x is back at 10. The z of 4 comes from the Add_Z call
    // above.
    studio::MCPosition::AddLocal_X(t, -10.0f);
    EXPECT_EQ(t->position(), engine::Vector3(10.0f, 5.0f, 4.0f));
    studio::MCPosition::Add(t, {1.0f, 1.0f, 1.0f});
    studio::MCPosition::AddLocal(t, {0.0f, 0.0f, -4.0f});
    // Adding one on every axis turns local (0, 5, 4) into (1, 6, 5), and the local step of -4
    // brings z down to 1.
    EXPECT_EQ(t->localPosition(), engine::Vector3(1.0f, 6.0f, 1.0f));
    studio::MCPosition::Set_Y(nullptr, 1.0f); // ignored

    t->set_localEulerAngles({10.0f, 20.0f, 30.0f});
    // Replaces one angle; the 10 and 20 degrees about x and y must still read back within the
    // tolerance.
    studio::MCEulerAngles::Set_Z(t, 90.0f);
    EXPECT_NEAR(t->localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(MCUtilitiesTest, GridSettingsApplyPaddingCellSizeAndSpacing) {
    auto* go = engine::GameObject::Create("Grid");
    go->AddComponent<engine::RectTransform>();
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    studio::GridInfo info;
    // All four paddings differ, as do the two cell sizes and the two spacings, so values swapped
    // on the way to the grid would show.
    info.padding = {4, 6, 8, 10};
    info.cellSize = {120.0f, 80.0f};
    info.spacing = {5.0f, 7.0f};
    studio::MCGridExtensions::SetInfo(grid, info);
    EXPECT_EQ(grid->padding(), (engine::RectOffset{4, 6, 8, 10}));
    EXPECT_EQ(grid->cellSize(), engine::Vector2(120.0f, 80.0f));
    EXPECT_EQ(grid->spacing(), engine::Vector2(5.0f, 7.0f));
}

} // namespace mcutiltest
