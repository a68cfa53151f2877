// Photos to files: what a camera rendered ends up in the PNG file; the scaled capture; the
// transparent-background capture; the file names and folders the picture helpers accept.
#include "studio/ui/MCShot.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/RenderTexture.h"
#include "studio/ui/MirraShot.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Rect;
using studio::MCShot;
using studio::MirraShot;

// The channels of a decoded pixel, from 0 to 255. Held as int, they print as numbers in a failed
// check, where bytes would print as characters.
struct Rgba {
    int r, g, b, a;
};

// A 16 x 8 screen and one main camera that clears to opaque red, so red in a picture means that
// nothing was drawn there. A test that needs more paints it through a draw hook.
class ShotTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(16, 8, true);
        auto* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        camera_ = go->AddComponent<engine::Camera>();
        camera_->set_clearFlags(engine::CameraClearFlags::SolidColor);
        camera_->set_backgroundColor(Color(1, 0, 0, 1));
    }
    void TearDown() override {
        // Zero means that no hook was added. The hook sits in the renderer, outside the fixture,
        // and its lambda may refer to locals of a finished test, so it has to be gone before the
        // next one renders.
        if (hook_ != 0) {
            engine::HeadlessRenderer::Get().RemoveDrawHook(hook_);
        }
        EngineFixture::TearDown();
    }
    // Paints through the renderer after the clear, as the scene's renderers would.
    void Paint(engine::HeadlessRenderer::DrawHook hook) {
        // One id is kept for TearDown to remove, so a test should call this once.
        hook_ = engine::HeadlessRenderer::Get().AddDrawHook(hook);
    }

    // The file's pixel at (x, y) counted from the bottom, as the texture counts.
    static Rgba PixelOf(const engine::DecodedImage& image, int x, int y) {
        // Decoded rows run from the top, so y is turned round. In a 4 x 2 image the bottom left
        // pixel (0, 0) is in row 1, and its bytes start at (1 * 4 + 0) * 4 = 16.
        const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
    }
    static engine::DecodedImage Decode(const std::string& path) {
        auto bytes = engine::File::ReadAllBytes(path);
        EXPECT_TRUE(bytes.has_value()) << path;
        std::string error;
        auto image = engine::ImageCodec::Decode(*bytes, &error);
        EXPECT_TRUE(image.has_value()) << error;
        // The type comes from the bytes and not from the name, so a file called 123.jpg still has
        // to hold a PNG.
        EXPECT_EQ(image->type, engine::ImageFileType::Png);
        return *image;
    }

    engine::Camera* camera_ = nullptr;
    int hook_ = 0;
};

TEST_F(ShotTest, ACapturedRegionIsWrittenAsPngUnderTheGivenNameReplacingTheOlderFile) {
    Paint([](engine::Camera&, engine::RenderTexture* target) {
        // A null target is the screen itself. Only captures into a render texture get the blue
        // pixels, two wide and one high at the bottom left.
        if (target != nullptr) {
            target->Fill(engine::RectInt(0, 0, 2, 1), Color(0, 0, 1, 1));
        }
    });
    const std::string older = (temporaryCachePath() / "123.jpg").string();
    // A text file already stands under the name, so decoding a PNG from that path later shows it
    // was replaced.
    ASSERT_TRUE(engine::File::WriteAllText(older, "an older photo"));

    engine::Texture2D* shot = MCShot::GetScreenShotWithRect(Rect(0, 0, 4, 2), camera_);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->mipmapCount(), 1);
    EXPECT_EQ(camera_->targetTexture(), nullptr) << "the camera renders to the screen again";
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);

    const std::string path = MCShot::SaveTexture("123.jpg", shot);
    EXPECT_EQ(path, engine::Application::temporaryCachePath() + "/123.jpg");
    const engine::DecodedImage image = Decode(path);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The two blue pixels must be in the bottom row of the file. A picture written upside
            // down would have them at y = 1 and fail here.
            const bool painted = y == 0 && x < 2;
            const Rgba p = PixelOf(image, x, y);
            EXPECT_EQ(p.r, painted ? 0 : 255) << x << "," << y;
            EXPECT_EQ(p.b, painted ? 255 : 0) << x << "," << y;
            EXPECT_EQ(p.a, 255);
        }
    }
    // Without a texture the returned path is empty and no file is made.
    EXPECT_EQ(MCShot::SaveTexture("none.png", nullptr), "");
    EXPECT_FALSE(engine::File::Exists(engine::Application::temporaryCachePath() + "/none.png"));

    // The persistent copies: a name with ".png" appended, and the file gone after the delete.
    MCShot::SaveTextureToPersistentDataPath(shot, "avatar");
    const std::string avatar = MCShot::GetTexturePersistentDataPath("avatar");
    EXPECT_EQ(avatar, engine::Application::persistentDataPath() + "/avatar.png");
    EXPECT_EQ(Decode(avatar).width, 4);
    MCShot::DeleteTextureInPersistentDataPath("avatar");
    EXPECT_FALSE(engine::File::Exists(avatar));

    // Scaled to 3 x 2: pixel (x, y) samples the source at (x / 3, y / 2).
    engine::Texture2D* scaled = MCShot::ScaleTexture(shot, 3, 2);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->format(), shot->format());
    EXPECT_EQ(scaled->width(), 3);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Color expected = shot->GetPixelBilinear(x / 3.0f, y / 2.0f);
            // The scaled pixel was stored in whole steps of 1/255 while the sampled colour was
            // not, so the two may differ by one step.
            EXPECT_NEAR(scaled->GetPixel(x, y).b, expected.b, 1.0f / 255) << x << "," << y;
        }
    }
    EXPECT_EQ(MCShot::ScaleTexture(nullptr, 3, 2), nullptr);
}

TEST_F(ShotTest, APreparedShotHoldsWhatTheCameraShowsWhenItIsTakenAndIsTakenOnce) {
    Paint([](engine::Camera&, engine::RenderTexture* target) {
        if (target != nullptr) {
            target->Fill(engine::RectInt(0, 0, 2, 1), Color(0, 0, 1, 1));
        }
    });
    // Preparing takes a region but no camera; the cameras are given later, to Take.
    studio::PreparedShot prepared = MCShot::PrepareScreenShotWithRect(Rect(0, 0, 4, 3));
    ASSERT_TRUE(prepared.ready());
    // The scene changes between the frames: the picture is the one of the frame it is taken on.
    camera_->set_backgroundColor(Color(0, 1, 0, 1));
    engine::Camera* const cameras[] = {camera_};
    // Moving hands the capture over, and the object moved from must report that it isn't ready. It
    // is read after the move on purpose.
    studio::PreparedShot moved = std::move(prepared);
    EXPECT_FALSE(prepared.ready());
    engine::Texture2D* shot = moved.Take(cameras);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 4);
    EXPECT_EQ(shot->height(), 3);
    EXPECT_EQ(shot->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(shot->GetPixel(0, 0).b, 1.0f) << "what the renderers drew";
    // Green was set after the preparation, so green here and not red shows that the picture was
    // rendered inside Take.
    EXPECT_EQ(shot->GetPixel(3, 2).g, 1.0f) << "the background of the frame it was taken on";
    EXPECT_EQ(camera_->targetTexture(), nullptr);
    EXPECT_FALSE(moved.ready());
    EXPECT_EQ(moved.Take(cameras), nullptr) << "once";

    // The same picture as the one-frame capture of that region.
    engine::Texture2D* direct = MCShot::GetScreenShotWithRect(Rect(0, 0, 4, 3), camera_);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->GetPixels(), shot->GetPixels());

    // A region without width gives a shot that isn't ready, and the log names its size.
    EXPECT_FALSE(MCShot::PrepareScreenShotWithRect(Rect(0, 0, 0, 3)).ready());
    ExpectLogContains("MCShot: nothing to capture in a region of 0 x 3");
}

TEST_F(ShotTest, ThePngEncodedOffTheFrameIsTheTexturesOwnEvenAfterTheTextureIsGone) {
    // A picture with rows and colours that differ, so a flipped or shifted row would show.
    struct Case {
        engine::TextureFormat format;
        int width, height;
    };
    // At 3 bytes a pixel, a row 37 wide takes 111 bytes, which is no multiple of 4, so padding
    // between rows would spoil the comparison. The second case has an alpha channel.
    for (const Case& c : {Case{engine::TextureFormat::RGB24, 37, 23}, Case{engine::TextureFormat::RGBA32, 5, 9}}) {
        engine::Texture2D* texture = engine::Texture2D::Create(c.width, c.height, c.format, false);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // Red grows to the right and green upwards, while blue and alpha repeat in short
                // patterns; alpha goes through 0, 0.5 and 1.
                texture->SetPixel(x, y, Color(x / float(c.width), y / float(c.height), (x * y % 7) / 7.0f,
                                              (x + y) % 3 / 2.0f));
            }
        }
        texture->Apply();
        const std::vector<std::uint8_t> expected = texture->EncodeToPNG();
        ASSERT_FALSE(expected.empty());
        // The texture is destroyed before the result is fetched, so the encoding must work from
        // pixels of its own. The expected bytes are made beforehand for the same reason.
        auto encode = MCShot::EncodePngOffFrame(texture);
        engine::Object::Destroy(texture);
        ASSERT_TRUE(encode.valid());
        EXPECT_EQ(encode.get(), expected) << engine::TextureFormatName(c.format);
    }
    // A null texture still gives a future that can be waited on, with no bytes in it.
    EXPECT_TRUE(MCShot::EncodePngOffFrame(nullptr).get().empty());
}

TEST_F(ShotTest, SeveralCamerasDrawInOrderAndCapturesWithoutACameraGiveNothing) {
    auto* top = engine::GameObject::Create("Top")->AddComponent<engine::Camera>();
    top->set_clearFlags(engine::CameraClearFlags::SolidColor);
    top->set_backgroundColor(Color(0, 1, 0, 1));
    // The second camera covers the right half of the view, from x = 8 on the 16 pixel screen. That
    // is why the checks below read x = 2 and x = 12.
    top->set_rect(Rect(0.5f, 0, 0.5f, 1));
    // The null entry must be passed over without stopping the cameras after it.
    engine::Camera* const cameras[] = {camera_, nullptr, top};
    engine::Texture2D* shot = MCShot::CaptureCameras(Rect(0, 0, 16, 8), cameras);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetPixel(2, 2).r, 1.0f) << "the first camera's left half";
    EXPECT_EQ(shot->GetPixel(12, 2).g, 1.0f) << "the later camera draws over the right half";
    EXPECT_EQ(top->targetTexture(), nullptr);

    // With the tag gone there is no main camera to fall back on; the other camera is still in the
    // scene but was never tagged. The two calls that name no camera must therefore return null.
    camera_->gameObject()->set_tag("Untagged");
    EXPECT_EQ(MCShot::GetScreenShot(1.0f), nullptr);
    Rect rect(0, 0, 4, 4);
    EXPECT_EQ(MirraShot::CaptureScreen(rect), nullptr);
    ExpectLogContains("MirraShot->CaptureScreenshot: NO available camera!");
}

TEST_F(ShotTest, AScaledCaptureUsesAScaledRenderTextureAndHandsBackTheRoundedRectangle) {
    engine::Screen::SetResolution(1280, 720, true);
    int renderedWidth = 0, renderedHeight = 0;
    Paint([&](engine::Camera&, engine::RenderTexture* target) {
        if (target != nullptr) {
            renderedWidth = target->width();
            renderedHeight = target->height();
        }
    });
    // Odd numbers at a scale of 0.5 all land on a half: 50.5 and 100.5 go down to the even number,
    // 25.5 and 49.5 go up. The rectangle is passed by reference and holds the scaled region
    // afterwards, which is also the size of the picture.
    Rect rect(101, 51, 201, 99);
    engine::Texture2D* shot = MirraShot::CaptureScreen(rect, camera_, 0.5f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(renderedWidth, 640);
    EXPECT_EQ(renderedHeight, 360);
    // (50.5, 25.5, 100.5, 49.5) rounded, halves to even.
    EXPECT_FLOAT_EQ(rect.x, 50);
    EXPECT_FLOAT_EQ(rect.y, 26);
    EXPECT_FLOAT_EQ(rect.width, 100);
    EXPECT_FLOAT_EQ(rect.height, 50);
    EXPECT_EQ(shot->width(), 100);
    EXPECT_EQ(shot->height(), 50);
    EXPECT_EQ(camera_->targetTexture(), nullptr);
    // The scaled render texture is a temporary one and must be given back by the end of the
    // capture.
    EXPECT_EQ(engine::HeadlessRenderer::Get().temporariesInUse(), 0);

    // The log is cleared so that the message checked below comes from this call. A format that
    // isn't supported gives null, with its name in the log.
    ClearLog();
    Rect other(0, 0, 4, 4);
    EXPECT_EQ(MirraShot::CaptureScreen(other, camera_, 1.0f, engine::TextureFormat::Alpha8), nullptr);
    ExpectLogContains("MirraShot->CaptureScreenshot: texture format [Alpha8] NOT supported!");
}

TEST_F(ShotTest, TheTransparentCaptureRecoversCoverageAndLeavesPureBackgroundTransparent) {
    // Pixel (0, 0): a mid grey at half coverage; (1, 0): an opaque colour; the rest background.
    const Color solid(0.2f, 0.4f, 0.6f, 1.0f);
    Paint([&](engine::Camera& camera, engine::RenderTexture* target) {
        if (target == nullptr) {
            return;
        }
        // The hook mixes in whatever background the camera has at that moment, so the half covered
        // pixel differs between the renderings of one capture: 0.75 over white and 0.25 over
        // black. The opaque pixel ignores the background and comes out the same both times.
        const Color bg = camera.backgroundColor();
        target->SetTexel(0, 0, Color(0.25f + bg.r * 0.5f, 0.25f + bg.g * 0.5f, 0.25f + bg.b * 0.5f, 1));
        target->SetTexel(1, 0, solid);
    });
    const Color oldBackground = camera_->backgroundColor();
    Rect rect(0, 0, 4, 2);
    engine::Texture2D* shot =
        MirraShot::CaptureScreen(rect, camera_, 1.0f, engine::TextureFormat::RGBA32, 1, true);
    ASSERT_NE(shot, nullptr);
    // The capture changes the camera's background while it works, so both the colour and the clear
    // flags are checked afterwards.
    EXPECT_EQ(camera_->backgroundColor(), oldBackground) << "background restored";
    EXPECT_EQ(camera_->clearFlags(), engine::CameraClearFlags::SolidColor);

    const std::string path = MCShot::SaveTexture("cutout.png", shot);
    const engine::DecodedImage image = Decode(path);
    const Rgba half = PixelOf(image, 0, 0);
    // An alpha of 0.5 is 127.5 out of 255 and is stored as 128. The opaque pixel's green is 0.4 *
    // 255 = 102.
    EXPECT_EQ(half.a, 128) << "half covered";
    EXPECT_EQ(half.r, 255) << "1.5 before storage, stored at the channel's top";
    const Rgba opaque = PixelOf(image, 1, 0);
    EXPECT_EQ(opaque.a, 255);
    EXPECT_EQ(opaque.g, 102);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {0, 1}, {3, 1}}) {
        const Rgba p = PixelOf(image, x, y);
        EXPECT_TRUE(p.r == 0 && p.g == 0 && p.b == 0 && p.a == 0)
            << "pure background at " << x << "," << y << " is transparent black, got " << p.r << " " << p.g
            << " " << p.b << " " << p.a;
    }

    // One colour at a time: the values before storage.
    struct Case {
        Color white, black, expected;
    };
    // What differs between white and black is the share of background showing through. In the
    // first row 0.75 - 0.25 = 0.5, so alpha is 0.5 and the colour 0.75 / 0.5 = 1.5. In the second
    // the difference is 1, so alpha and colour are 0. In the third nothing differs and the colour
    // stays as it is.
    for (const Case& c : std::vector<Case>{
             {Color(0.75f, 0.75f, 0.75f, 1), Color(0.25f, 0.25f, 0.25f, 1), Color(1.5f, 1.5f, 1.5f, 0.5f)},
             {Color(1, 1, 1, 1), Color(0, 0, 0, 1), Color(0, 0, 0, 0)},
             {solid, solid, solid},
         }) {
        // The function overwrites its first argument with the result, so it works on a copy of the
        // row.
        Color w = c.white;
        MirraShot::CorrectWhiteBgColor(w, c.black);
        // The pure background row has an alpha of 0, and dividing by it must not leave an infinite
        // or undefined colour.
        EXPECT_TRUE(std::isfinite(w.r) && std::isfinite(w.a));
        EXPECT_NEAR(w.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(w.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(w.a, c.expected.a, 1e-5f);
    }
}

TEST_F(ShotTest, PictureFilesTakeOnlyPlainNamesAndNeverLeaveTheirFolder) {
    engine::Texture2D* shot = MCShot::GetScreenShotWithRect(Rect(0, 0, 2, 2), camera_);
    ASSERT_NE(shot, nullptr);
    // This file lies outside the picture folders, where the names with a step upwards could point.
    // Its text is compared at the end, after attempts to both write and delete.
    const std::filesystem::path outside = tempRoot() / "victim.png";
    ASSERT_TRUE(engine::File::WriteAllText(outside.string(), "keep me"));

    // Folder steps with either kind of slash, an absolute path and dot names all have to be
    // refused. The name with a zero byte is built with its length, since the plain literal would
    // end after the first letter.
    for (const std::string& name :
         std::vector<std::string>{"../victim.png", "sub/photo.png", "/tmp/photo.png", "..", ".", "",
                                  std::string("a\0b", 3), "..\\victim.png"}) {
        // Clearing the log in each round means that every name has to cause an error line of its
        // own.
        ClearLog();
        EXPECT_EQ(MCShot::SaveTexture(name, shot), "") << name;
        EXPECT_EQ(MCShot::SaveTexturePersisten(name, shot), "") << name;
        EXPECT_EQ(MCShot::GetTexturePersistentDataPath(name), "") << name;
        // These two calls return nothing, so a refusal can be seen only in what the files look
        // like after the loop.
        MCShot::SaveTextureToPersistentDataPath(shot, name);
        MCShot::DeleteTextureInPersistentDataPath(name);
        EXPECT_FALSE(LogMessages(engine::LogType::Error).empty()) << "refused with a log line: " << name;
    }
    EXPECT_EQ(engine::File::ReadAllText(outside.string()).value_or(""), "keep me");
    // No picture was saved under an accepted name up to this point, so the cache folder must still
    // be empty.
    EXPECT_TRUE(std::filesystem::is_empty(temporaryCachePath()));
    EXPECT_TRUE(std::filesystem::is_empty(persistentDataPath()) ||
                !std::filesystem::exists(persistentDataPath() / "victim.png"));

    // A space is allowed in a plain name, and the file keeps the name exactly as given, with no
    // extension added.
    EXPECT_EQ(MCShot::SaveTexturePersisten("photo 1.png", shot),
              engine::Application::persistentDataPath() + "/photo 1.png");
}

} // namespace
