// The prototype tools' shipped resources: the horse under test gets the controller that takes its
// speed, and the cache panel finds the picture it writes a thousand times.
#include "debug/tools/HorseAnimatorControl.h"
#include "debug/tools/TestFileClearControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads resources from the source tree's own assets folder under the names the tools' constants
// give, so a renamed or missing asset fails here. SetUp keeps the previous resource root and
// TearDown puts it back before the base class cleans up, because the root is shared by the whole
// process.
class ShippedPrototypeAssetsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot_ = engine::Resources::root();
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    }
    void TearDown() override {
        engine::Resources::set_root(previousRoot_);
        EngineFixture::TearDown();
    }
    std::string previousRoot_;
};

TEST_F(ShippedPrototypeAssetsTest, TheHorseControllerTakesTheSpeedTheAnimatorControlWrites) {
    auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(
        debugtools::HorseAnimatorControl::kControllerName);
    ASSERT_NE(controller, nullptr);
    auto* go = engine::GameObject::Create("horse");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    // 1.5 is not a float's default of 0, so reading it back shows that the write was taken.
    animator->SetFloat("MoveSpeed", 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.5f);
    engine::Object::DestroyImmediate(go);
}

TEST_F(ShippedPrototypeAssetsTest, TheCachePanelPictureLoadsAsATexture) {
    auto* texture = engine::Resources::Load<engine::Texture2D>(debugtools::TestFileClearControl::kTextureName);
    ASSERT_NE(texture, nullptr);
    // A texture object could exist without a picture in it, so its width is checked as well.
    EXPECT_GT(texture->width(), 0);
}

} // namespace
