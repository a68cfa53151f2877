/*
 * These tests check the texture stack from single pixels up to whole pictures: storage formats,
 * block access, sampling, PNG and JPEG coding, loading through Resources, sprites, blits and HTTP
 * downloads. Most start from the small picture that Pattern builds, do one operation and compare
 * the pixels read back with exact or nearly exact values. Refused input is checked twice, once
 * through the returned value or unchanged pixels and once through the logged message. The fixture
 * supplies the engine, the log checks, the temporary folder and the frame stepping, and Resources
 * state is reset after each test so that no cached asset or root folder reaches the next one.
 */
#include "runtime/engine/render/Graphics.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/engine/web/WebServices.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

class TextureTest : public hftest::EngineFixture {
protected:
    // The reset frees cached objects through the current object registry, so it has to run before
    // the base class takes the engine down.
    void TearDown() override {
        Resources::ResetForTests();
        EngineFixture::TearDown();
    }

    // A 4 x 3 picture with distinct pixels and varied alpha.
    static Texture2D* Pattern(TextureFormat format = TextureFormat::RGBA32) {
        Texture2D* t = Texture2D::Create(4, 3, format, false);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Every channel stays inside a byte: at (3, 2) the colour is (180, 160, 110, 175).
                // Red and blue change with x and green and alpha with y, so swapped axes or
                // flipped rows show up in a comparison.
                t->SetPixel(x, y,
                            Color32(static_cast<uint8_t>(60 * x), static_cast<uint8_t>(80 * y),
                                    static_cast<uint8_t>(200 - 30 * x), static_cast<uint8_t>(255 - 40 * y)));
            }
        }
        return t;
    }
};

TEST_F(TextureTest, PixelsKeepThePrecisionOfTheFormat) {
    const Color written{0.3f, 0.6f, 0.9f, 0.5f};
    struct Case {
        TextureFormat format;
        const char* name;
        Color read;
    };
    // The expected values are whole steps of the stored channel, with halves going up: 0.3 * 255 =
    // 76.5 is expected as 77 and 0.9 * 255 = 229.5 as 230.
    const auto b = [](int v) { return static_cast<float>(v) / 255.0f; };
    // Four bits per channel give steps of 1/15: 0.3 * 15 = 4.5 is expected as 5, and 0.5 * 15 =
    // 7.5 as 8.
    const auto n = [](int v) { return static_cast<float>(v) / 15.0f; };
    // A channel that the format doesn't store is expected to read as 1, such as alpha in RGB24 and
    // the three colours in Alpha8. The half floats are the nearest 16-bit values to what was
    // written.
    const Case cases[] = {
        {TextureFormat::RGBA32, "RGBA32", {b(77), b(153), b(230), b(128)}},
        {TextureFormat::ARGB32, "ARGB32", {b(77), b(153), b(230), b(128)}},
        {TextureFormat::RGB24, "RGB24", {b(77), b(153), b(230), 1.0f}},
        {TextureFormat::Alpha8, "Alpha8", {1.0f, 1.0f, 1.0f, b(128)}},
        {TextureFormat::ARGB4444, "ARGB4444", {n(5), n(9), n(14), n(8)}},
        {TextureFormat::RGBAHalf, "RGBAHalf", {0.30004883f, 0.60009766f, 0.89990234f, 0.5f}},
        {TextureFormat::RGBAFloat, "RGBAFloat", written},
    };
    for (const Case& c : cases) {
        Texture2D* t = Texture2D::Create(2, 2, c.format);
        t->SetPixel(1, 0, written);
        const Color read = t->GetPixel(1, 0);
        EXPECT_NEAR(read.r, c.read.r, 1e-6f) << c.name;
        EXPECT_NEAR(read.g, c.read.g, 1e-6f) << c.name;
        EXPECT_NEAR(read.b, c.read.b, 1e-6f) << c.name;
        EXPECT_NEAR(read.a, c.read.a, 1e-6f) << c.name;
        // The format names must convert both ways, so a new format needs its name in both
        // directions.
        EXPECT_EQ(TextureFormatName(c.format), c.name);
        EXPECT_EQ(TextureFormatFromName(c.name), c.format);
    }
}

TEST_F(TextureTest, BlocksAndWholeImagesReadBackAndBadSizesAreRefused) {
    Texture2D* t = Pattern();
    const std::vector<Color> block = t->GetPixels(1, 1, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    // A block is returned row by row with x moving fastest, so in this 2 x 2 block index 0 is (1,
    // 1) and index 3 is (2, 2).
    EXPECT_EQ(block[0], t->GetPixel(1, 1));
    EXPECT_EQ(block[3], t->GetPixel(2, 2));

    Texture2D* copy = Texture2D::Create(4, 3);
    copy->SetPixels32(t->GetPixels32());
    EXPECT_EQ(copy->GetPixels(), t->GetPixels());

    // The 4 x 3 texture needs 12 colours; five must change nothing, not even the first five
    // pixels.
    const std::vector<Color> tooFew(5, Color::red());
    copy->SetPixels(tooFew);
    EXPECT_EQ(copy->GetPixels(), t->GetPixels()); // unchanged
    // Starting at (3, 2), a 2 x 2 block would need column 4 and row 3, and both lie just past the
    // edge.
    EXPECT_TRUE(t->GetPixels(3, 2, 2, 2).empty());
    ExpectLogContains("give one colour per pixel");

    // Outside the texture, reads follow the wrap mode.
    t->set_wrapMode(TextureWrapMode::Clamp);
    // Clamp pulls x = -3 to the nearest column, 0.
    EXPECT_EQ(t->GetPixel(-3, 1), t->GetPixel(0, 1));
    t->set_wrapMode(TextureWrapMode::Repeat);
    // Repeat wraps by the width: -1 + 4 = 3.
    EXPECT_EQ(t->GetPixel(-1, 1), t->GetPixel(3, 1));
}

TEST_F(TextureTest, BytesStoreTheSameColoursAsTheirFloatsInEveryFormat) {
    // Every byte value on every channel, written once as bytes and once as the floats they stand for.
    std::vector<Color32> bytes(256);
    for (int v = 0; v < 256; ++v) {
        // The casts keep the low eight bits, so v = 40 gives 280 - 256 = 24 in blue. Since 7 and
        // 13 are odd, each channel still takes all 256 values exactly once.
        bytes[static_cast<std::size_t>(v)] =
            Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v * 7),
                    static_cast<uint8_t>(v * 13));
    }
    // Each Color32 converts to a Color here, and these are the floats that the byte paths must
    // match.
    const std::vector<Color> floats(bytes.begin(), bytes.end());
    for (TextureFormat format :
         {TextureFormat::RGBA32, TextureFormat::ARGB32, TextureFormat::RGB24, TextureFormat::Alpha8,
          TextureFormat::ARGB4444, TextureFormat::RGBAHalf, TextureFormat::RGBAFloat}) {
        SCOPED_TRACE(TextureFormatName(format));
        Texture2D* fromBytes = Texture2D::Create(16, 16, format);
        Texture2D* fromFloats = Texture2D::Create(16, 16, format);
        Texture2D* fromBlocks = Texture2D::Create(16, 16, format);
        fromBytes->SetPixels32(bytes);
        fromFloats->SetPixels(floats);
        // The same bytes as blocks: rows 0-4 whole, then the left and right parts of rows 5-15.
        const std::span<const Color32> all(bytes);
        // Five rows of 16 pixels use the first 80 colours.
        fromBlocks->SetPixels32(0, 0, 16, 5, all.subspan(0, 80));
        std::vector<Color32> left;
        std::vector<Color32> right;
        for (std::size_t row = 5; row < 16; ++row) {
            // The split after column 3 gives uneven blocks that don't start at the left edge: 3 *
            // 11 = 33 colours on the left and 13 * 11 = 143 on the right. With the first 80 that
            // makes all 256, so each pixel is written once.
            left.insert(left.end(), all.begin() + row * 16, all.begin() + row * 16 + 3);
            right.insert(right.end(), all.begin() + row * 16 + 3, all.begin() + row * 16 + 16);
        }
        fromBlocks->SetPixels32(0, 5, 3, 11, left);
        fromBlocks->SetPixels32(3, 5, 13, 11, right);
        // The texture written from floats is the reference for both byte-written ones.
        const std::vector<Color> b = fromFloats->GetPixels();
        for (const Texture2D* written : {fromBytes, fromBlocks}) {
            const std::vector<Color> a = written->GetPixels();
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // Exactly the same floats, not merely close ones.
                ASSERT_TRUE(a[i].r == b[i].r && a[i].g == b[i].g && a[i].b == b[i].b && a[i].a == b[i].a)
                    << i;
            }
        }
    }
    // A wrong count is refused either way and the texture keeps its pixels.
    Texture2D* t = Pattern(TextureFormat::ARGB32);
    const std::vector<Color> before = t->GetPixels();
    t->SetPixels32(std::vector<Color32>(5, Color32(1, 2, 3, 4)));
    EXPECT_EQ(t->GetPixels(), before);
    ExpectLogContains("give one colour per pixel");
    // So is a block reaching outside the texture, or with too few colours for its size.
    t->SetPixels32(3, 1, 2, 2, std::vector<Color32>(4, Color32(1, 2, 3, 4)));
    // The block before this has the right number of colours but reaches column 4; this one fits
    // but brings three colours for four pixels. Each call therefore breaks just one rule.
    t->SetPixels32(0, 0, 2, 2, std::vector<Color32>(3, Color32(1, 2, 3, 4)));
    EXPECT_EQ(t->GetPixels(), before);
    ExpectLogContains("Texture2D.SetPixels32: 3 colours for the block (0, 0, 2, 2)");
}

TEST_F(TextureTest, BilinearSamplingBlendsNeighboursAndHonoursTheWrapMode) {
    Texture2D* t = Texture2D::Create(2, 1, TextureFormat::RGBAFloat);
    t->SetPixel(0, 0, Color::black());
    t->SetPixel(1, 0, Color::white());
    struct Case {
        TextureWrapMode wrap;
        float u;
        float expected; // red channel
    };
    // Texel centres lie at half steps, so u maps to u * 2 - 0.5. For u = 0.625 that is 0.75, which
    // is 75% white. For u = 0 it is -0.5, half way between texel 0 and its left neighbour; that
    // neighbour is black again under Clamp but the white texel 1 under Repeat.
    const Case cases[] = {
        {TextureWrapMode::Clamp, 0.25f, 0.0f},   // centre of the black texel
        {TextureWrapMode::Clamp, 0.5f, 0.5f},    // half way between the centres
        {TextureWrapMode::Clamp, 0.625f, 0.75f}, // a quarter texel further
        {TextureWrapMode::Clamp, 0.0f, 0.0f},    // edge clamps to black
        {TextureWrapMode::Clamp, 1.0f, 1.0f},
        {TextureWrapMode::Repeat, 0.0f, 0.5f}, // edge blends with the far side
        {TextureWrapMode::Repeat, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        t->set_wrapMode(c.wrap);
        // The texture is one row high and v = 0.5 is the centre of that row, so only u affects the
        // blend.
        EXPECT_NEAR(t->GetPixelBilinear(c.u, 0.5f).r, c.expected, 1e-6f) << "u = " << c.u;
    }
}

TEST_F(TextureTest, UnreadableTexturesRefusePixelAccess) {
    Texture2D* t = Pattern();
    // The second argument gives up pixel access. The call still counts as an apply, and reading
    // and encoding afterwards return empty results instead of old data.
    t->Apply(false, true);
    EXPECT_FALSE(t->isReadable());
    EXPECT_EQ(t->applyCount(), 1);
    EXPECT_TRUE(t->GetPixels().empty());
    EXPECT_TRUE(t->EncodeToPNG().empty());
    ExpectLogContains("is not readable");
}

TEST_F(TextureTest, PngAndJpegRoundTrips) {
    Texture2D* t = Pattern();
    const std::vector<std::uint8_t> png = t->EncodeToPNG();
    ASSERT_EQ(ImageCodec::Detect(png), ImageFileType::Png);
    // The target starts as 1 x 1, so a passing test also shows that LoadImage takes over the size
    // of the file.
    Texture2D* fromPng = Texture2D::Create(1, 1);
    ASSERT_TRUE(fromPng->LoadImage(png));
    EXPECT_EQ(fromPng->width(), 4);
    EXPECT_EQ(fromPng->height(), 3);
    EXPECT_EQ(fromPng->format(), TextureFormat::RGBA32);
    EXPECT_EQ(fromPng->GetPixels(), t->GetPixels()); // lossless, rows the right way up

    // JPEG is lossy: a flat picture comes back within a small error, without alpha.
    Texture2D* flat = Texture2D::Create(16, 16);
    // The alpha of 0.3 is there to be lost: the decoded picture must be RGB24 and read back an
    // alpha of 1.
    std::vector<Color> fill(256, Color(0.2f, 0.5f, 0.8f, 0.3f));
    flat->SetPixels(fill);
    const std::vector<std::uint8_t> jpg = flat->EncodeToJPG(90);
    ASSERT_EQ(ImageCodec::Detect(jpg), ImageFileType::Jpeg);
    Texture2D* fromJpg = Texture2D::Create(1, 1);
    ASSERT_TRUE(fromJpg->LoadImage(jpg, /*markNonReadable=*/false));
    EXPECT_EQ(fromJpg->format(), TextureFormat::RGB24);
    ASSERT_EQ(fromJpg->width(), 16);
    const Color c = fromJpg->GetPixel(7, 9);
    EXPECT_NEAR(c.r, 0.2f, 0.02f);
    EXPECT_NEAR(c.g, 0.5f, 0.02f);
    EXPECT_NEAR(c.b, 0.8f, 0.02f);
    EXPECT_EQ(c.a, 1.0f);
}

// Sets the PNG's width in its header and fixes the header's checksum, so only the size is wrong.
std::vector<std::uint8_t> WithPngWidth(std::vector<std::uint8_t> png, std::uint32_t width) {
    // Signature (8), length (4), "IHDR" (4), then width at 16.
    for (int i = 0; i < 4; ++i) {
        // PNG stores numbers with the high byte first, so 100000 (0x000186A0) becomes 00 01 86 A0.
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    }
    // A chunk's checksum covers its type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12. It is stored right after them, at 12 + 17 = 29. Without the new checksum a
    // decoder could refuse the file for that instead of its width.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    return png;
}

TEST_F(TextureTest, BadFilesAreRefusedAndTheTextureKeepsItsPixels) {
    Texture2D* source = Texture2D::Create(32, 32);
    std::vector<Color> pixels;
    for (int i = 0; i < 32 * 32; ++i) {
        pixels.emplace_back(static_cast<float>(i % 7) / 7.0f, static_cast<float>(i % 11) / 11.0f, 0.5f, 1.0f);
    }
    source->SetPixels(pixels);
    const auto png = source->EncodeToPNG();
    const auto jpg = source->EncodeToJPG(80);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each entry is damaged in a different place, and its reason must appear in the decoder's
    // error text. The end chunk of a PNG carries no data, so it is 12 bytes long: length, type and
    // checksum of four bytes each. The signature alone is 8 bytes.
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"not a picture", {'G', 'I', 'F', '8', '9', 'a'}, "neither a PNG nor a JPEG"},
        {"PNG cut in its pixels",
         {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)},
         "PNG"},
        {"PNG without its end chunk", {png.begin(), png.end() - 12}, "PNG"},
        {"PNG signature only", {png.begin(), png.begin() + 8}, "PNG"},
        {"PNG too wide", WithPngWidth(png, 100000), "PNG"},
        {"JPEG cut in its scan",
         {jpg.begin(), jpg.begin() + static_cast<std::ptrdiff_t>(jpg.size() / 2)},
         "JPEG"},
        {"JPEG header only", {jpg.begin(), jpg.begin() + 20}, "JPEG"},
    };
    // The target differs in size from the 32 x 32 source, so even a partly applied load would show
    // in its width or pixels.
    Texture2D* target = Pattern();
    const std::vector<Color> before = target->GetPixels();
    for (const Case& c : cases) {
        // Without clearing, the message of an earlier case would satisfy the log check of a later
        // one.
        ClearLog();
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(target->LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(target->width(), 4) << c.name;
        EXPECT_EQ(target->GetPixels(), before) << c.name;
        ExpectLogContains("no usable picture");
    }
    // The whole files still decode.
    EXPECT_TRUE(ImageCodec::Decode(png));
    // Decoding the undamaged bytes shows that the refusals above come from the damage and not from
    // the source files.
    EXPECT_TRUE(ImageCodec::Decode(jpg));
}

TEST_F(TextureTest, PicturesLoadAsTexturesAndSpritesFromResources) {
    const auto root = tempRoot() / "Resources";
    std::filesystem::create_directories(root / "Icons");
    const auto png = Pattern()->EncodeToPNG();
    std::ofstream(root / "Icons" / "star.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // This file holds only the PNG signature, so it is found by name but can't be decoded. Both
    // streams are temporaries that close at the end of their statement, so the files are complete
    // before anything loads.
    std::ofstream(root / "Icons" / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    // This drops cached assets and points the resources root at the new folder.
    Resources::ResetForTests(root.string());

    Texture2D* texture = Resources::Load<Texture2D>("Icons/star");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "star");
    EXPECT_EQ(texture->width(), 4);
    Sprite* sprite = Resources::Load<Sprite>("Icons/star");
    ASSERT_NE(sprite, nullptr);
    // The sprite must use the texture object already loaded for the same path, not a second copy.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 3));
    // The pivot is in pixels, and the default is the centre of the 4 x 3 picture.
    EXPECT_EQ(sprite->pivot(), Vector2(2.0f, 1.5f));
    EXPECT_EQ(Resources::Load<Texture2D>("Icons/broken"), nullptr);
}

TEST_F(TextureTest, SpritesCoverPartOfATexture) {
    Texture2D* t = Texture2D::Create(200, 100);
    // At 100 pixels per unit the 100 x 50 rectangle measures 1 x 0.5 units. With the pivot in the
    // rectangle's corner, the bounds are centred half that size away, at (0.5, 0.25).
    Sprite* s = Sprite::Create(t, {50, 0, 100, 50}, {0.0f, 0.0f}, 100.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bounds().size(), Vector3(1.0f, 0.5f, 0.2f));
    EXPECT_EQ(s->bounds().center(), Vector3(0.5f, 0.25f, 0.0f));
    // The rectangle would end at x = 150 + 100 = 250 in a texture 200 wide.
    EXPECT_EQ(Sprite::Create(t, {150, 0, 100, 50}, {0.5f, 0.5f}), nullptr);
    ExpectLogContains("is outside texture");
}

TEST_F(TextureTest, BlitScalesASourceIntoARenderTexture) {
    Texture2D* t = Texture2D::Create(2, 2, TextureFormat::RGBAFloat);
    // The colours fill row 0 first, so row 0 is red and row 1 is blue.
    t->SetPixels(std::vector<Color>{Color::red(), Color::red(), Color::blue(), Color::blue()});
    // Point sampling keeps the enlarged picture to pure red and blue, which lets the corners be
    // compared exactly.
    t->set_filterMode(FilterMode::Point);
    RenderTexture* rt = RenderTexture::Create(4, 4, 0);
    Graphics::Blit(t, rt);
    EXPECT_EQ(rt->SampleTexel(0, 0), Color::red());
    EXPECT_EQ(rt->SampleTexel(3, 3), Color::blue());
}

TEST_F(TextureTest, DownloadedPicturesDecodeIntoTextures) {
    BindWebServices(engine());
    const auto png = Pattern()->EncodeToPNG();
    hftest::LoopbackHttpServer server;
    // The handlers capture the PNG by reference. It is declared before the server and so outlives
    // it.
    server.Get("/pic.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Get("/cut.png", [&](const httplib::Request&, httplib::Response& res) {
        // The signature and the header chunk take 8 + 25 = 33 bytes, so 40 bytes end early in the
        // next chunk. The transfer succeeds and only the decoding fails.
        res.set_content(std::string(png.begin(), png.begin() + 40), "image/png");
    });
    for (const char* path : {"/pic.png", "/cut.png"}) {
        auto request = WebRequestTexture::GetTexture(server.Url(path));
        auto op = request->SendWebRequest();
        // The deadline turns a request that never finishes into a failed assertion instead of a
        // hanging test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!op->isDone() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(op->isDone()) << path;
        // The cast of a null pointer is null, so one line serves both the good and the cut
        // picture.
        auto* texture = dynamic_cast<Texture2D*>(DownloadHandlerTexture::GetContent(*request).get());
        if (std::string(path) == "/pic.png") {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), 4);
        } else {
            EXPECT_EQ(texture, nullptr);
        }
    }
}

} // namespace
} // namespace engine
