// A role view's live girl: the role camera from its template stands at its own x slot and draws into
// a render texture of the picture's size, shown in the picture; the girl stands under the camera's
// role root with her shadow; clearing the view frees the slot, the camera and the texture.
#include "game/dress/FCCameraPos.h"
#include "game/dress/FCRoleCamera.h"
#include "game/dress/FCRoleView.h"
#include "game/dress/FCTool.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes role views through their life in order: LoadCamera claims a slot and makes the camera and
// its texture, LoadRole puts a girl under that camera, and ClearTexture gives all of it back. The
// slots are kept in a static list in FCCameraPos that the views share, so the tests read that list
// to see what is still held. The order matters, since LoadRole without a camera yields no role.
class FCRoleCameraTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The slot list is static and outlives a test. A slot left in it by an earlier test would
        // shift the expected first position of 500.
        game::FCCameraPos::posList().clear();
    }
    game::FCRoleView& RoleCameraView(float width, float height) {
        auto* root = engine::GameObject::Create("FCRoleView");
        auto* view = root->AddComponent<game::FCRoleView>();
        auto* raw = engine::GameObject::Create("Raw", root->transform())->AddComponent<engine::RawImage>();
        // The size must be in place before LoadCamera, because the texture takes its width and
        // height from this picture.
        raw->rectTransform()->set_sizeDelta({width, height});
        view->m_RawImage = raw;
        StepFrames(1);
        return *view;
    }
    // Searches every depth below the root, not counting the root itself, so the result does not
    // depend on which child of the role carries the shadow.
    static int RoleCameraChildren(engine::Transform* root, const std::string& name) {
        int count = 0;
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* child = root->GetChild(i);
            count += (child->gameObject()->name() == name ? 1 : 0) + RoleCameraChildren(child, name);
        }
        return count;
    }
};

TEST_F(FCRoleCameraTest, TheLiveGirlIsDrawnIntoAPictureSizedTextureAtHerOwnSlot) {
    // The half unit separates truncation from rounding up: 300.5 has to give a texture 300 wide,
    // not 301.
    game::FCRoleView& view = RoleCameraView(300.5f, 400.0f);
    view.LoadCamera(game::FCRoleCamera::Full);
    game::FCRoleCamera* camera = view.RoleCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->CameraPos(), 500);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 500.0f);
    engine::RenderTexture* target = view.RenderTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 300) << "the picture's width, truncated";
    EXPECT_EQ(target->height(), 400);
    EXPECT_EQ(camera->Camera()->targetTexture(), target);
    EXPECT_EQ(view.RawImage()->texture().get(), target);

    view.LoadRole(game::FCTool::CreateGirlData({}));
    game::GameRoleControl* girl = view.RoleControl();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->transform()->parent(), camera->roleRoot.get());
    // The first role's count serves as the baseline. The second load must give the same number, so
    // shadows may not pile up from one role to the next.
    const int shadows = RoleCameraChildren(girl->transform(), "girlShadow");
    EXPECT_GE(shadows, 1);
    // After this call the old girl pointer is only compared, never followed, since the role it
    // points to has been replaced.
    view.LoadRole(game::FCTool::CreateGirlData({}));
    ASSERT_NE(view.RoleControl(), nullptr);
    EXPECT_NE(view.RoleControl(), girl) << "the role is replaced";
    EXPECT_EQ(RoleCameraChildren(view.RoleControl()->transform(), "girlShadow"), shadows) << "one shadow per role";
    EXPECT_TRUE(view.RawImage()->gameObject()->activeSelf());

    // A second live view stands apart; clearing the first frees its slot, camera and texture.
    game::FCRoleView& second = RoleCameraView(100.0f, 100.0f);
    second.LoadCamera(game::FCRoleCamera::Half);
    ASSERT_NE(second.RoleCamera(), nullptr);
    EXPECT_EQ(second.RoleCamera()->CameraPos(), 510);
    // The handles are taken before the clear because a raw pointer can't tell whether its object
    // still exists, while IsAlive can.
    engine::Ref<game::FCRoleCamera> firstCamera(camera);
    engine::Ref<engine::RenderTexture> firstTarget(target);
    view.ClearTexture();
    // A frame passes before the handles are asked, so that destruction put off until the end of a
    // frame has taken place.
    StepFrames(1);
    EXPECT_FALSE(firstCamera.IsAlive());
    EXPECT_FALSE(firstTarget.IsAlive());
    EXPECT_EQ(view.RoleControl(), nullptr);
    EXPECT_FALSE(view.RawImage()->gameObject()->activeSelf());
    EXPECT_EQ(game::FCCameraPos::posList(), std::vector<int>{510});
    view.LoadCamera(game::FCRoleCamera::Preview);
    ASSERT_NE(view.RoleCamera(), nullptr);
    // The freed 500 is not handed out again while 510 is held; the next position is 510 + 10 =
    // 520.
    EXPECT_EQ(view.RoleCamera()->CameraPos(), 520);
}

TEST_F(FCRoleCameraTest, WithoutACameraOrTemplateNothingIsDrawn) {
    game::FCRoleView& view = RoleCameraView(100.0f, 100.0f);
    view.LoadRole(game::FCTool::CreateGirlData({}));
    EXPECT_EQ(view.RoleControl(), nullptr);
    view.LoadCamera("NoSuchRoleCamera");
    EXPECT_EQ(view.RoleCamera(), nullptr);
    EXPECT_EQ(view.RenderTexture(), nullptr);
    // A camera that could not be made must not keep a slot, or later views would be pushed further
    // along for nothing.
    EXPECT_TRUE(game::FCCameraPos::posList().empty());
}

} // namespace
