// The splash screen: the order of its pictures while its queue holds a task, its closing lines and
// Done, its camera, and the transition material it drives between two pictures.
#include "framework/kernel/boot/SplashScreen.h"
#include "framework/core/extensions/CameraUtils.h"
#include "framework/core/extensions/InputViews.h"
#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/SpriteRenderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace kerneltest {

class SplashScreenTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::CoreLogger::ResetForTests();
        fw::CoreLogger::set_Enabled(true);
        for (int i = 0; i < 3; ++i) {
            // 100 pixels per unit: sprite i is (i + 1) * 2 units high.
            const int height = (i + 1) * 200;
            sprites.push_back(engine::Sprite::Create(engine::Texture2D::Create(100, height),
                                                     engine::Rect(0, 0, 100, static_cast<float>(height)),
                                                     engine::Vector2(0.5f, 0.5f), 100.0f));
        }
        parent = engine::GameObject::Create("Initializer");
    }
    void TearDown() override {
        fw::CoreLogger::ResetForTests();
        hftest::EngineFixture::TearDown();
    }
    // A splash screen under the initializer object, not started yet.
    fw::SplashScreen* Make(int segmentCount, float delay, bool cyclic) {
        auto* go = engine::GameObject::Create("Splash", parent->transform());
        go->SetActive(false);
        go->AddComponent<engine::SpriteRenderer>();
        auto* splash = go->AddComponent<fw::SplashScreen>();
        for (int i = 0; i < segmentCount; ++i) {
            splash->segments.push_back(
                {engine::Ref<engine::Sprite>(sprites[static_cast<std::size_t>(i)]), delay});
        }
        splash->cyclic = cyclic;
        return splash;
    }
    // Index of the shown sprite, -1 for none.
    int Shown(fw::SplashScreen* splash) {
        engine::Sprite* s = splash->GetComponent<engine::SpriteRenderer>()->sprite();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i] == s) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The pictures shown, one entry per change, over the given seconds.
    std::vector<int> Watch(fw::SplashScreen* splash, float seconds) {
        std::vector<int> order;
        for (float t = 0; t < seconds; t += 0.1f) {
            StepFrames(1, 0.1f);
            const int now = Shown(splash);
            if (now >= 0 && (order.empty() || order.back() != now)) {
                order.push_back(now);
            }
        }
        return order;
    }
    std::vector<engine::Sprite*> sprites;
    engine::GameObject* parent = nullptr;
};

TEST_F(SplashScreenTest, PicturesFollowInOrderAndTheLastStaysUnlessCyclic) {
    struct Case {
        bool cyclic;
        std::vector<int> order;
    };
    for (const Case& c : {Case{false, {0, 1, 2}}, Case{true, {0, 1, 2, 0, 1, 2}}}) {
        SCOPED_TRACE(c.cyclic);
        bool finished = false;
        auto* splash = Make(3, 0.5f, c.cyclic);
        splash->FromPredicate([&] { return finished; }, "long work");
        int done = 0;
        splash->Done().Subscribe([&] { ++done; });
        splash->gameObject()->SetActive(true);
        EXPECT_EQ(Watch(splash, 3.3f), c.order);
        EXPECT_EQ(done, 0);
        finished = true;
        StepFrames(5, 0.1f);
        EXPECT_EQ(done, 1);
        engine::Object::DestroyImmediate(splash->gameObject());
    }
}

TEST_F(SplashScreenTest, ClosingLinesAndDoneForAnEmptyQueueAndForNoPictures) {
    auto* splash = Make(2, 0.5f, false);
    int done = 0;
    splash->Done().Subscribe([&] { ++done; });
    splash->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(splash), -1);
    ExpectLogContains("done showing 0 sprites out of 2, with 0 tasks");
    engine::Object::DestroyImmediate(splash->gameObject());

    bool finished = false;
    auto* bare = Make(0, 0, false);
    bare->FromPredicate([&] { return finished; }, "work");
    int bareDone = 0;
    bare->Done().Subscribe([&] { ++bareDone; });
    bare->gameObject()->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(bareDone, 0);
    finished = true;
    StepFrames(3);
    EXPECT_EQ(bareDone, 1);
    ExpectLogContains("finished with 0 sprites and 1 tasks");
}

TEST_F(SplashScreenTest, FindsOrMakesItsOrthographicCameraAndFitsItToThePicture) {
    auto* splash = Make(3, 0, false);
    splash->gameObject()->SetActive(true);
    StepFrames(1);
    engine::Camera* camera = splash->camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "Splash_Camera");
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(0, 0, -1));
    ASSERT_NE(splash->captureCamera(), nullptr);
    // Sprite 2 is 6 units high: half of it.
    splash->SetSprite({engine::Ref<engine::Sprite>(sprites[2]), 0});
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);
    engine::Object::DestroyImmediate(splash->gameObject());

    // A camera beside the splash screen, under the same parent, is used as it is found.
    auto* own =
        engine::GameObject::Create("SceneCamera", parent->transform())->AddComponent<engine::Camera>();
    auto* second = Make(1, 0, false);
    second->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(second->camera(), own);
    EXPECT_TRUE(own->orthographic());
}

TEST_F(SplashScreenTest, APictureDestroyedWhileShownIsForgottenNotReadAgain) {
    auto* splash = Make(2, 0, false);
    splash->gameObject()->SetActive(true);
    StepFrames(1);
    engine::Camera* camera = splash->camera();
    ASSERT_NE(camera, nullptr);
    splash->SetSprite({engine::Ref<engine::Sprite>(sprites[1]), 0});
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);

    engine::Object::DestroyImmediate(sprites[1]);
    sprites[1] = nullptr;
    StepFrames(1);
    // Nothing left to fit to: the camera keeps its size.
    splash->AutoFit();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
    // Another picture is shown and fitted as usual.
    splash->SetSprite({engine::Ref<engine::Sprite>(sprites[2]), 0});
    EXPECT_EQ(Shown(splash), 2);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);
}

TEST_F(SplashScreenTest, TheTransitionMaterialBlendsFromTheCapturedFrameAndLengthensTheWait) {
    // Without a material each picture waits its own delay.
    auto* plain = Make(2, 0.5f, false);
    plain->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(plain->processor(), nullptr);
    EXPECT_FLOAT_EQ(plain->SetSprite({engine::Ref<engine::Sprite>(sprites[1]), 0.5f}), 0.5f);
    engine::Object::DestroyImmediate(plain->gameObject());

    auto* effect = engine::Material::Create(engine::Shader::Find("Hidden/SplashFade"));
    ASSERT_NE(effect, nullptr);
    bool finished = false;
    auto* splash = Make(2, 0.5f, false);
    splash->transition.effect = engine::Ref<engine::Material>(effect);
    splash->transition.duration = 2;
    splash->FromPredicate([&] { return finished; }, "work");
    splash->gameObject()->SetActive(true);
    StepFrames(1, 0.1f);
    ASSERT_NE(splash->processor(), nullptr);
    engine::Material* copy = splash->transitionMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, effect);
    EXPECT_EQ(splash->processor()->material.get(), copy);
    EXPECT_EQ(copy->GetTexture("_tex1"), splash->captureCamera()->Texture());
    EXPECT_EQ(copy->GetFloat("_startTime"), 0.0f);
    EXPECT_EQ(copy->GetFloat("_endTime"), 2.0f);
    EXPECT_EQ(copy->GetFloat("_now"), 2.0f);

    // The first picture comes without a blend ("_now" stays at the end); the switch to the second
    // starts one at the frame captured before it, and "_now" counts the seconds from there.
    while (Shown(splash) != 1) {
        if (Shown(splash) == 0) {
            EXPECT_EQ(copy->GetFloat("_now"), 2.0f);
        }
        StepFrames(1, 0.1f);
        ASSERT_LT(engine::Time::time(), 10.0f);
    }
    EXPECT_NEAR(copy->GetFloat("_now"), 0.1f, 0.01f);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(copy->GetFloat("_now"), 0.6f, 0.01f);
    // With a transition each new picture waits at least the transition's duration.
    EXPECT_FLOAT_EQ(splash->SetSprite({engine::Ref<engine::Sprite>(sprites[2]), 0.5f}), 2.0f);
    finished = true;
}

} // namespace kerneltest
