// The scene helpers of the studio's tool collection: pictures from files, image and material
// transparency, clip lengths, particles, child lookup and removal, safe destruction, sizes.
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/ui/MCTool.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mctooltest {

using studio::MCTool;

// Runs MCTool's scene helpers on real engine objects and reads the outcome back from the
// components, the returned value or the log. Tests build their objects from scratch, using the
// fixture's helpers to write files into the temporary cache folder and to make images and
// materials. Objects that must disappear are watched through engine::Ref handles, and a frame is
// stepped before their absence is checked. Tests that place a camera also step a frame before
// measuring with it. Where a message matters, ClearLog runs first if an earlier one could satisfy
// the same check.
class MCToolSceneTest : public hftest::EngineFixture {
protected:
    // A PNG file of that size in the test's cache folder.
    std::string WritePicture(const std::string& name, int width, int height) {
        // Four bytes per pixel, all 200, so the picture is one uniform, partly transparent grey;
        // 30 by 20 pixels need 2400 bytes.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        const std::string path = (temporaryCachePath() / name).string();
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions
        // returning void. A failed write is therefore reported, but the path is still handed to
        // the caller.
        EXPECT_TRUE(engine::File::WriteAllBytes(path, engine::ImageCodec::EncodePng(width, height, rgba, true)));
        return path;
    }
    // Stores the bytes exactly as given, without encoding, so a test can create a file whose name
    // promises a picture that its content does not hold.
    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (temporaryCachePath() / name).string();
        EXPECT_TRUE(engine::File::WriteAllBytes(path, bytes));
        return path;
    }
    // The RectTransform goes on first and receives the size, which tests later read back through
    // the image's rectTransform(). The default of 50 by 50 differs from the sizes the fitting test
    // expects, so a size left untouched would fail there.
    engine::Image* MakeImage(engine::Vector2 size = {50.0f, 50.0f}) {
        auto* go = engine::GameObject::Create("Image");
        go->AddComponent<engine::RectTransform>()->set_sizeDelta(size);
        return go->AddComponent<engine::Image>();
    }
    // Every call creates a separate material, so two of them placed on one renderer show whether a
    // helper changed both or just one.
    engine::Material* MakeMaterial(engine::Color color) {
        engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
        m->set_color(color);
        return m;
    }
};

TEST_F(MCToolSceneTest, PictureFilesBecomeCentredSpritesOverTheWholeTexture) {
    const std::string path = WritePicture("wide.png", 30, 20);
    engine::Sprite* sprite = MCTool::GetSprite(path);
    ASSERT_NE(sprite, nullptr);
    // The rect and the pivot are both in pixels: the whole 30 by 20 texture, with its centre at
    // (30 / 2, 20 / 2) = (15, 10).
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 30, 20));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(15, 10));
    // Without the second argument the texture's pixels can't be read back afterwards; a caller
    // that needs them has to pass false.
    EXPECT_FALSE(sprite->texture()->isReadable());
    EXPECT_TRUE(MCTool::GetSprite(path, false)->texture()->isReadable());

    // A path with no file behind it gives null, and so does a null texture, so callers must test
    // the sprite before using it.
    EXPECT_EQ(MCTool::GetSprite((temporaryCachePath() / "none.png").string()), nullptr);
    EXPECT_EQ(MCTool::TextureToSprite(nullptr), nullptr);
}

TEST_F(MCToolSceneTest, AFileThatIsNoPictureGivesNoSpriteAndLeavesTheImageAsItWas) {
    // The eight signature bytes of a PNG followed by three stray ones: the start looks right, but
    // there is no picture to decode. The second file is plain text under a .jpg name, so neither a
    // good signature nor a good extension is enough.
    const std::string broken = WriteBytes("broken.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3});
    const std::string text = WriteBytes("note.jpg", {'h', 'e', 'l', 'l', 'o'});
    for (const std::string& path : {broken, text}) {
        // Both passes expect the same message, so the log is emptied first; otherwise the second
        // file could pass on the first one's entry.
        ClearLog();
        EXPECT_EQ(MCTool::GetSprite(path), nullptr) << path;
        ExpectLogContains("is not a PNG or JPEG picture");
    }

    engine::Image* image = MakeImage({50.0f, 40.0f});
    engine::Sprite* before = MCTool::GetSprite(WritePicture("old.png", 4, 4));
    image->set_sprite(before);
    // The picture has to be loaded and judged before the image is touched. The old sprite and the
    // 50 by 40 size must both survive, and neither of those numbers equals the requested 100.
    EXPECT_FALSE(MCTool::SetImageSprite(image, broken, {100.0f, 100.0f}));
    EXPECT_EQ(image->sprite().get(), before);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(50.0f, 40.0f));
}

TEST_F(MCToolSceneTest, ImageSpritesFitTheBoxKeepingThePicturesAspect) {
    struct Case {
        int width, height;
        engine::Vector2 size;
    };
    // The smaller of the two scale factors wins. For 300 by 200 in a box of 100 by 100 they are
    // 1/3 and 1/2, so 1/3 gives 100 by 66.6667; the upright picture mirrors this, and the square
    // one fills the box.
    const std::vector<Case> cases = {
        {300, 200, {100.0f, 66.6667f}},
        {200, 300, {66.6667f, 100.0f}},
        {100, 100, {100.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        engine::Image* image = MakeImage();
        // The dimensions are part of the name, so each case loads its own file and not one written
        // by an earlier pass.
        const std::string path =
            WritePicture(std::to_string(c.width) + "x" + std::to_string(c.height) + ".png", c.width, c.height);
        // Fatal, since the checks below go through the sprite and its texture.
        ASSERT_TRUE(MCTool::SetImageSprite(image, path, {100.0f, 100.0f}));
        ASSERT_NE(image->sprite().get(), nullptr);
        EXPECT_EQ(image->sprite()->texture()->width(), c.width);
        const engine::Vector2 size = image->rectTransform()->sizeDelta();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.width << "x" << c.height;
    }
    // A null image and a missing file are both answered with false, not with a crash or an
    // exception.
    EXPECT_FALSE(MCTool::SetImageSprite(nullptr, WritePicture("any.png", 2, 2), {10, 10}));
    EXPECT_FALSE(MCTool::SetImageSprite(MakeImage(), (temporaryCachePath() / "none.png").string(), {10, 10}));
}

TEST_F(MCToolSceneTest, AutoAdaptCropsTheTextureToFillTheRectCentred) {
    auto* rect = engine::GameObject::Create("Rect")->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({100.0f, 100.0f});
    auto* tall = engine::Texture2D::Create(100, 200);
    auto* wide = engine::Texture2D::Create(200, 100);
    // The result is a texture rect in fractions of the texture. A 100 by 200 texture filling a
    // square keeps its full width and half its height, and the spare half is split evenly: (1 -
    // 0.5) / 2 = 0.25 is the lower edge.
    EXPECT_EQ(MCTool::AutoAdaptImage(rect, tall), engine::Rect(0.0f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(MCTool::AutoAdaptImage(rect, wide), engine::Rect(0.25f, 0.0f, 0.5f, 1.0f));
    // Equal proportions need no cropping, although 64 and 100 differ: the shape decides, not the
    // pixel count.
    EXPECT_EQ(MCTool::AutoAdaptImage(rect, engine::Texture2D::Create(64, 64)), engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(MCToolSceneTest, ImageAlphaNeverReachesZeroWhileOpacityDoes) {
    // Zero and negative values are raised to 0.004, roughly one step of 255, while 0.5 and 1 pass
    // through unchanged.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.004f}, {-1.0f, 0.004f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& [alpha, shown] : cases) {
        engine::Image* image = MakeImage();
        // The starting alpha of 0.7 is not among the expected values, so a call that does nothing
        // fails. The other three channels must come through untouched.
        image->set_color({0.1f, 0.2f, 0.3f, 0.7f});
        MCTool::SetImageAlpha(image, alpha);
        EXPECT_EQ(image->color(), engine::Color(0.1f, 0.2f, 0.3f, shown)) << alpha;
    }
    // A null image is reported in the log and otherwise ignored.
    MCTool::SetImageAlpha(nullptr, 0.5f);
    ExpectLogContains("找不到图片");

    engine::Image* image = MakeImage();
    // This helper takes the game object, finds the image on it and applies no lower limit, so zero
    // really is stored.
    MCTool::SetImageOpacity(image->gameObject(), 0.0f);
    EXPECT_EQ(image->color().a, 0.0f);
    MCTool::SetImageOpacity(engine::GameObject::Create("No image"), 0.5f); // nothing to change
}

TEST_F(MCToolSceneTest, MaterialHelpersChangeEveryMaterialOfTheMeshRenderer) {
    engine::Material* material = MakeMaterial({1.0f, 0.5f, 0.25f, 1.0f});
    // Alpha is clamped to the range 0 to 1 at both ends: 1.7 becomes 1 and -0.2 becomes 0, with
    // red, green and blue kept.
    MCTool::SetMaterialAlpha(material, 1.7f);
    EXPECT_EQ(material->color().a, 1.0f);
    MCTool::SetMaterialAlpha(material, -0.2f);
    EXPECT_EQ(material->color(), engine::Color(1.0f, 0.5f, 0.25f, 0.0f));

    auto* go = engine::GameObject::Create("Horse");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // White and black start out different from each other and from the new colour, so a material
    // that was skipped stands out.
    renderer->set_sharedMaterials({MakeMaterial(engine::Color::white()), MakeMaterial(engine::Color::black())});
    MCTool::SetColor(go, {0.2f, 0.4f, 0.6f, 1.0f});
    for (engine::Material* m : renderer->sharedMaterials()) {
        EXPECT_EQ(m->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    // Builds on the SetColor call above: the named property must keep the 0.2, 0.4, 0.6 written
    // there and take just the new alpha. It also shows that color() and "_Color" refer to the same
    // value.
    MCTool::SetOpacity(go, "_Color", 0.3f);
    for (engine::Material* m : renderer->sharedMaterials()) {
        EXPECT_EQ(m->GetColor("_Color"), engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    }
    // Objects without a mesh renderer are left alone.
    MCTool::SetColor(engine::GameObject::Create("Empty"), engine::Color::black());
    MCTool::SetOpacity(engine::GameObject::Create("Empty"), "_Color", 0.0f);
}

TEST_F(MCToolSceneTest, ClipLengthsComeFromTheNamedOrTheDefaultClip) {
    auto* go = engine::GameObject::Create("Door");
    // Zero is the answer for each kind of missing clip: no Animation component here, no default
    // clip next, and an unknown name at the end.
    EXPECT_EQ(MCTool::GetAnimLength(go, ""), 0.0f);
    auto* animation = go->AddComponent<engine::Animation>();
    EXPECT_EQ(MCTool::GetAnimLength(go), 0.0f) << "no default clip";
    auto* open = engine().registry().Create<engine::AnimationClip>("open", 1.5f);
    auto* idle = engine().registry().Create<engine::AnimationClip>("idle", 0.5f, true);
    animation->AddClip(open);
    animation->AddClip(idle, "idle");
    // The default clip has to be set explicitly; adding two clips and then asking without a name
    // must give the 1.5 of this one.
    animation->set_clip(open);
    EXPECT_EQ(MCTool::GetAnimLength(go), 1.5f);
    EXPECT_EQ(MCTool::GetAnimLength(go, "idle"), 0.5f);
    // An unknown name does not fall back to the default clip, which would have given 1.5.
    EXPECT_EQ(MCTool::GetAnimLength(go, "close"), 0.0f);
}

TEST_F(MCToolSceneTest, ParticlesPlayAndStopOnTheObjectAndItsActiveDescendants) {
    auto* root = engine::GameObject::Create("Fx");
    auto* own = root->AddComponent<engine::ParticleSystem>();
    auto* child = engine::GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
    auto* hiddenObject = engine::GameObject::Create("Hidden", root->transform());
    auto* hidden = hiddenObject->AddComponent<engine::ParticleSystem>();
    // Deactivated before PlayParticle, which must pass over it. Its system is stopped below like
    // the others, so isPlaying can turn true only through the helper.
    hiddenObject->SetActive(false);
    for (auto* ps : {own, child, hidden}) {
        ps->Stop(false); // they start playing when added
    }

    MCTool::PlayParticle(root);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    MCTool::StopParticle(root);
    // After the stop only emission is checked; whether the systems still count as playing is left
    // open.
    EXPECT_FALSE(own->isEmitting());
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(MCToolSceneTest, RemovingChildrenKeepsTheInactiveOnesAndTakesGrandchildrenAlong) {
    auto* root = engine::GameObject::Create("List");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* grandchild = engine::GameObject::Create("A1", a->transform());
    engine::GameObject::Create("B", root->transform());
    auto* inactive = engine::GameObject::Create("C", root->transform());
    inactive->SetActive(false);
    // The handle is taken while the grandchild is alive. Its get() turns null once the object is
    // gone, whereas the raw pointer could not be tested.
    engine::Ref<engine::GameObject> grandchildRef(grandchild);

    MCTool::RemoveAllChildren(root);
    // The frame lets the removal take effect before the children are counted.
    StepFrames(1);
    // Fatal, because GetChild(0) on the next line needs a child to be there.
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject(), inactive);
    EXPECT_EQ(grandchildRef.get(), nullptr);
}

TEST_F(MCToolSceneTest, ChildLookupIsDepthFirstFromTheObjectItselfOverActiveObjects) {
    auto* root = engine::GameObject::Create("Panel");
    auto* first = engine::GameObject::Create("First", root->transform());
    auto* deep = engine::GameObject::Create("Icon", first->transform());
    auto* second = engine::GameObject::Create("Icon", root->transform());
    auto* hiddenParent = engine::GameObject::Create("Hidden", root->transform());
    engine::GameObject::Create("Badge", hiddenParent->transform());
    hiddenParent->SetActive(false);

    EXPECT_EQ(MCTool::GetSceneObjectInChildren(root, "Panel"), root);
    // Both objects are named Icon. Going depth first, the search enters First and meets the nested
    // one before reaching its parent's sibling; a level-by-level search would return second.
    EXPECT_EQ(MCTool::GetSceneObjectInChildren(root, "Icon"), deep);
    // Badge is active itself, but its parent is not, and that hides it from the search. The next
    // check shows that names are compared with their case.
    EXPECT_EQ(MCTool::GetSceneObjectInChildren(root, "Badge"), nullptr);
    EXPECT_EQ(MCTool::GetSceneObjectInChildren(root, "icon"), nullptr);
    deep->SetActive(false);
    // With the nested Icon switched off, the search carries on to the next active match instead of
    // giving up.
    EXPECT_EQ(MCTool::GetSceneObjectInChildren(root, "Icon"), second);
}

TEST_F(MCToolSceneTest, DestroyClearsOnlyVariablesThatHeldALiveObject) {
    engine::Ref<engine::GameObject> live(engine::GameObject::Create("Live"));
    // The copy keeps the original handle, so the object can still be watched after Destroy has
    // reset the variable it was given.
    const engine::Ref<engine::GameObject> copy = live;
    MCTool::Destroy(live);
    // The variable is cleared at once, while the object's own end is checked a frame later.
    EXPECT_EQ(live.handle(), engine::ObjectHandle{});
    StepFrames(1);
    EXPECT_EQ(copy.get(), nullptr);

    // The handle is not empty, but its object no longer exists. Destroy resolves the object first
    // and leaves the variable alone when there is none.
    engine::Ref<engine::GameObject> stale = copy;
    MCTool::Destroy(stale);
    EXPECT_EQ(stale.handle(), copy.handle()) << "a destroyed object's variable is left as it is";

    auto* carrier = engine::GameObject::Create("Carrier");
    engine::Ref<engine::Image> image(carrier->AddComponent<engine::Image>());
    engine::Ref<engine::GameObject> carrierRef(carrier);
    // Given a component, this destroys the game object carrying it, as the check on carrierRef
    // shows after the frame.
    MCTool::DestroySceneObject(image);
    EXPECT_EQ(image.handle(), engine::ObjectHandle{});
    MCTool::DestroyObject(engine::Ref<engine::Object>(engine::GameObject::Create("Other")));
    StepFrames(1);
    EXPECT_EQ(carrierRef.get(), nullptr);
}

TEST_F(MCToolSceneTest, SceneSizeMeasuresTheHeightFromWorldHeightZero) {
    auto* go = engine::GameObject::Create("Camera");
    go->set_tag("MainCamera");
    // Ten units in front of the camera lies the plane z = 0, which is where the expected sizes are
    // worked out.
    go->transform()->set_position({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    StepFrames(1);

    // Half of a 60 degree vertical field of view is 30 degrees, so the half height is 10 *
    // tan(30°), about 5.77. The visible strip runs from -5.77 to 5.77; the helper reports the full
    // width, but only the height above zero.
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const engine::Vector2 size = MCTool::GetSceneSize(0.0f);
    EXPECT_NEAR(size.x, 2.0f * halfHeight * aspect, 1e-2f) << "the full visible width";
    EXPECT_NEAR(size.y, halfHeight, 1e-2f) << "only the upper half of the visible height";
    EXPECT_NEAR(MCTool::GetSceneSize(0.0f, camera).y, halfHeight, 1e-2f);
    // The world origin lies on the camera's axis, so it lands in the middle of the screen.
    EXPECT_NEAR(MCTool::GetSceneToScreenPos({0.0f, 0.0f, 0.0f}).x, engine::Screen::width() / 2.0f, 1e-2f);
}

TEST_F(MCToolSceneTest, ConversionsWithoutTheirCameraLogAndGiveZero) {
    // No camera exists yet, so the helper logs its own name and returns zero; callers can't tell
    // that from a real zero without the log.
    EXPECT_EQ(MCTool::GetSceneSize(5.0f), engine::Vector2::zero());
    ExpectLogContains("MCTool->GetSceneSize: no main camera");
    EXPECT_EQ(MCTool::GetScreenToUIWorldPos({10.0f, 10.0f, 5.0f}), engine::Vector3::zero());
    ExpectLogContains("MCTool->GetScreenToUIWorldPos: no UI camera");

    auto* go = engine::GameObject::Create("Camera");
    go->set_tag("MainCamera");
    go->AddComponent<engine::Camera>();
    StepFrames(1);
    // Leaves only messages from the calls below. A main camera now exists, so the error has to
    // name the UI camera as the one that is absent.
    ClearLog();
    EXPECT_EQ(MCTool::GetSceneToUIWorldPos({1.0f, 2.0f, 3.0f}), engine::Vector3::zero());
    ExpectLogContains("MCTool->GetSceneToUIWorldPos: no UI camera");
    EXPECT_EQ(MCTool::GetUIToScreenPos({1.0f, 2.0f, 3.0f}), engine::Vector3::zero());
}

TEST_F(MCToolSceneTest, WindowSizeIsTheFirstCanvasRect) {
    // Without a canvas the size is zero and a message is logged, so code dividing by it must check
    // first.
    EXPECT_EQ(MCTool::GetWindowSize(), engine::Vector2::zero());
    ExpectLogContains("MCTool->GetWindowSize");
    auto* go = engine::GameObject::Create("Canvas");
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->set_renderMode(engine::RenderMode::WorldSpace);
    // Set after the canvas is in place; the helper must return exactly this size.
    rect->set_sizeDelta({1080.0f, 1920.0f});
    EXPECT_EQ(MCTool::GetWindowSize(), engine::Vector2(1080.0f, 1920.0f));
}

} // namespace mctooltest
