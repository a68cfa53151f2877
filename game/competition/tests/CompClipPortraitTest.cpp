// The duel's portraits: each rider is filmed by its own portrait camera into a transparent picture
// that the match popup shows, and the pictures go with the scene.

#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"

#include <gtest/gtest.h>

namespace {

const engine::Color kCompClipPortraitFace(0.95f, 0.8f, 0.7f, 1.0f);

// A camera hung on a rider sees her face in the middle of the picture; any other sees nothing.
void CompClipPaintFace(engine::Camera& camera, engine::RenderTexture* target) {
    engine::Transform* parent = camera.transform()->parent();
    if (target == nullptr || parent == nullptr || parent->GetComponent<game::GameRoleControl>() == nullptr) {
        return;
    }
    target->Fill(engine::RectInt(100, 100, 56, 56), kCompClipPortraitFace);
}

class CompClipPortraitTest : public dueltest::DuelWorldTest {
protected:
    void SetUp() override {
        DuelWorldTest::SetUp();
        hook_ = engine::HeadlessRenderer::Get().AddDrawHook(CompClipPaintFace);
    }
    void TearDown() override {
        engine::HeadlessRenderer::Get().RemoveDrawHook(hook_);
        DuelWorldTest::TearDown();
    }
    int hook_ = 0;
};

TEST_F(CompClipPortraitTest, BothRidersPortraitsAreTransparentPicturesShownByTheMatchPopup) {
    game::MiniGameSceneManager& scene = StartDuel();
    ASSERT_TRUE(StepUntil([&] { return engine::Object::FindObjectOfType<game::MiniGamePKPopup>() != nullptr; }, 2));
    auto* popup = engine::Object::FindObjectOfType<game::MiniGamePKPopup>();
    engine::Ref<engine::Texture2D> player = scene.m_PlayerAvatarTex;
    engine::Ref<engine::Texture2D> opponent = scene.m_OpponentAvatarTex;
    ASSERT_TRUE(player);
    ASSERT_TRUE(opponent);
    EXPECT_NE(player.get(), opponent.get());
    for (const auto& picture : {player, opponent}) {
        EXPECT_EQ(picture->width(), scene.girlTexSize);
        EXPECT_EQ(picture->GetPixel(0, 0).a, 0.0f) << "transparent around the face";
        const engine::Color face = picture->GetPixel(128, 128);
        EXPECT_NEAR(face.r, kCompClipPortraitFace.r, 0.01f);
        EXPECT_NEAR(face.g, kCompClipPortraitFace.g, 0.01f);
        EXPECT_NEAR(face.b, kCompClipPortraitFace.b, 0.01f);
        EXPECT_NEAR(face.a, 1.0f, 0.01f);
    }
    ASSERT_TRUE(popup->playerHeadImg);
    EXPECT_EQ(popup->playerHeadImg->texture().get(), player.get());
    EXPECT_EQ(popup->OpponentHeadImg->texture().get(), opponent.get());
    EXPECT_EQ(scene.m_PlayerHeadImg->texture().get(), player.get());
    EXPECT_EQ(scene.PlayerAvatarCam->transform()->parent(), nullptr) << "the camera is unhung after the shot";
    EXPECT_FALSE(scene.PlayerAvatarCam->enabled());

    engine::Object::Destroy(scene.gameObject());
    StepFrames(2);
    EXPECT_FALSE(player) << "the portraits go with the scene";
    EXPECT_FALSE(opponent);
}

} // namespace
