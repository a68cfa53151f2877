// The dress-up scene's clothes types: each button of the column stands on the screen, and a tap at
// its centre shows that type: the button is the selected one and the item column lists its clothes.

#include "game/dress/tests/DressSceneSupport.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace dressscenetest {
namespace {

class DressSceneCategoryTest : public DressSceneWorldTest {};

TEST_F(DressSceneCategoryTest, ATapAtACategoryButtonsCentreShowsThatTypesClothes) {
    // The scene's screen canvases are drawn by the popups' UI camera.
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    struct Case {
        game::ActivityType activity;
        int buttons;
    };
    for (const Case c : {Case{game::ActivityType::DressGirl, 5}, Case{game::ActivityType::DressHorse, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.activity));
        game::DressSceneManager& scene = StartDress(c.activity);
        engine::Transform* grid = scene.categoryGrid.get();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->childCount(), c.buttons);
        // From the last button up, so that every tap changes the type shown.
        for (int i = grid->childCount() - 1; i >= 0; --i) {
            auto* button = grid->GetChild(i)->gameObject()->GetComponent<game::DressCategoryBtn>();
            ASSERT_NE(button, nullptr);
            SCOPED_TRACE(button->gameObject()->name());
            const auto rect = game::ScreenTouch::ScreenRect(button->gameObject());
            ASSERT_TRUE(rect.has_value());
            EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
            std::string why;
            ASSERT_TRUE(game::ScreenTouch::Tap(button->gameObject(), &why)) << why;
            StepFrames(3);
            EXPECT_EQ(scene.curCateBtn.get(), button);
            EXPECT_TRUE(button->isSelected());
            ASSERT_FALSE(scene.allItemBtns.empty());
            for (const auto& item : scene.allItemBtns) {
                ASSERT_TRUE(item && item->selfData);
                EXPECT_EQ(item->selfData->type, button->selfType) << item->selfData->id;
            }
        }
        EndDress();
    }
}

} // namespace
} // namespace dressscenetest
