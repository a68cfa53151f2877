// Material utilities: the rendering-mode set-ups, the feature groups' enabled sub-properties, the
// toon shader swap, render queues relative to the standard ones, and dimming UI images.
#include "studio/ui/MWShaderUtil.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/ui/Image.h"
#include "studio/ui/MCDark.h"
#include "studio/ui/MCShader.h"
#include "studio/ui/MirraRenderQueue.h"
#include "studio/ui/MirraRenderQueueSetter.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::RenderQueue;
using studio::MW::Shader::MWShaderRenderingMode;
using studio::MW::Shader::MWShaderUtil;
using Names = std::vector<std::string>;

// Calls the static material helpers on real engine materials and reads the results back through
// the material, renderer or image they changed. Three of the tests are tables: a row holds the
// inputs, then the values expected, and a row with a cast number pins the fallback. NewMaterial
// builds a fresh material on the same shader, so keywords, tags and queues set for one row can't
// reach the next. Where the queue setter component is involved, its target is filled in before a
// frame is stepped, because its work is checked only after that frame.
class MaterialUtilTest : public hftest::EngineFixture {
protected:
    engine::Material* NewMaterial() { return engine::Material::Create(engine::Shader::Find("MW/Lit")); }
};

// A queue of -1 asks for the default, while the other values are taken as they are: Cutout gives
// 2450 for -1 but 2600 for 2600, and Opaque keeps an explicit 0. The last row casts 7 to the enum
// and gets the same blending, depth writing and keywords as the Opaque row.
TEST_F(MaterialUtilTest, RenderingModesSetBlendingKeywordsAndQueues) {
    struct Case {
        MWShaderRenderingMode mode;
        int queue;
        const char* tag;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend;
        // A negative value here can't be compared directly; it marks a row whose material should
        // report its shader's queue.
        int expectedQueue;
    } cases[] = {
        {MWShaderRenderingMode::Transparent, -1, "Transparent", 5, 10, 0, false, true, 3000},
        {MWShaderRenderingMode::Cutout, -1, "TransparentCutout", 1, 0, 1, true, false, 2450},
        {MWShaderRenderingMode::Cutout, 2600, "TransparentCutout", 1, 0, 1, true, false, 2600},
        {MWShaderRenderingMode::Opaque, 0, "", 1, 0, 1, false, false, 0},
        {static_cast<MWShaderRenderingMode>(7), -1, "", 1, 0, 1, false, false, -1},
    };
    for (const Case& c : cases) {
        auto* material = NewMaterial();
        // Start from the opposite set-up, so every value must be written.
        material->EnableKeyword("_ALPHATEST_ON");
        material->EnableKeyword("_ALPHABLEND_ON");
        // Two rows expect an empty tag, so the set-up has to clear this one and not just skip the
        // write.
        material->SetOverrideTag("RenderType", "Old");
        // 1234 matches no expected queue in the table, so a queue left untouched shows up as a
        // failure.
        material->set_renderQueue(1234);
        MWShaderUtil::SetupMaterialWithRenderingMode(material, c.mode, c.queue);
        EXPECT_EQ(material->GetTag("RenderType", false), c.tag);
        EXPECT_EQ(material->GetInt("_SrcBlend"), c.src);
        // The property name comes from the helper's accessor, which ties that name to the property
        // the set-up really writes.
        EXPECT_EQ(material->GetInt(MWShaderUtil::_dstBlend()), c.dst);
        EXPECT_EQ(material->GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest);
        EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend);
        if (c.expectedQueue >= 0) {
            EXPECT_EQ(material->renderQueue(), c.expectedQueue);
        } else {
            // With -1 stored, the material answers with the queue of its shader, so the fifth row
            // must read neither -1 nor the leftover 1234.
            EXPECT_EQ(material->renderQueue(), material->shader()->renderQueue());
        }
    }
}

// Keywords are switched on one after another on a single material, so later checks run with the
// earlier features still enabled. The answer is a pointer: null when the group has nothing to
// offer, otherwise the list of names.
TEST_F(MaterialUtilTest, PropertyGroupsAnswerTheNamesOfTheEnabledFeature) {
    auto* material = NewMaterial();
    EXPECT_EQ(MWShaderUtil::SpecularPropertyGroup().GetEnabledSubNames(material), nullptr);
    material->EnableKeyword("_SPECULAR_ON");
    // Stops the test on null, because the next check dereferences the pointer.
    ASSERT_NE(MWShaderUtil::SpecularPropertyGroup().GetEnabledSubNames(material), nullptr);
    EXPECT_EQ(*MWShaderUtil::SpecularPropertyGroup().GetEnabledSubNames(material),
              (Names{"_SpecColor", "_Shininess"}));
    EXPECT_EQ(MWShaderUtil::SpecularPropertyGroup().MainName, "_Specular");
    // A group can lack a main property; its name is then empty, while its sub-properties still
    // hang on a keyword.
    EXPECT_EQ(MWShaderUtil::AlphaTestPropertyGroup().MainName, "");

    // Both discolour variants on: the one inserted first wins.
    material->EnableKeyword("_DISCOLOR_HUE_REPLACE");
    // Only the hue replacement is on at this point, and it brings seven names.
    EXPECT_EQ(MWShaderUtil::DiscolorPropertyGroup().GetEnabledSubNames(material)->size(), 7u);
    // Enabling the HSL variant second still makes its four names win over the seven, so the order
    // inside the group decides, not the order in which keywords were enabled.
    material->EnableKeyword("_DISCOLOR_HSL_BLEND");
    EXPECT_EQ(*MWShaderUtil::DiscolorPropertyGroup().GetEnabledSubNames(material),
              (Names{"_Hue", "_Saturation", "_Lightness", "_MixingFactor"}));
    material->EnableKeyword("_DECAL_LAYER_3");
    EXPECT_EQ(MWShaderUtil::DecalLayerPropertyGroup().GetEnabledSubNames(material)->back(), "_DecalTex3UV2");
    // A null material gives the same answer as a disabled feature, so callers need one null check
    // for both.
    EXPECT_EQ(MWShaderUtil::DecalLayerPropertyGroup().GetEnabledSubNames(nullptr), nullptr);
    // Fog has no sub-properties, so it answers null even while on.
    material->EnableKeyword("_FOG_ON");
    EXPECT_EQ(MWShaderUtil::FogPropertyGroup().GetEnabledSubNames(material), nullptr);
}

// Two renderers share one material; the swap goes through the first and is read through the
// second, which proves that the shared material itself changed and not a copy made for one
// renderer. The row with type 3 keeps "MW/Lit", the shader NewMaterial started from.
TEST_F(MaterialUtilTest, ToonShaderSwapChangesTheSharedMaterial) {
    struct Case {
        studio::MCShaderType type;
        const char* shader;
    } cases[] = {
        {studio::MCShaderType::Transparent_Non, "CUSTOM/Toon/Transparent"},
        {studio::MCShaderType::Transparent_Half, "CUSTOM/Toon/Transparent (Queue Deferred)"},
        {studio::MCShaderType::Transparent_All, "CUSTOM/Toon/Transparent_Cutout"},
        {static_cast<studio::MCShaderType>(3), "MW/Lit"},
    };
    for (const Case& c : cases) {
        auto* shared = NewMaterial();
        auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
        auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
        a->set_sharedMaterial(shared);
        b->set_sharedMaterial(shared);
        studio::MCShader::Set(a, c.type);
        EXPECT_EQ(b->sharedMaterial()->shader()->name(), c.shader);
    }
    // A null renderer must be tolerated; there is nothing to compare, so returning normally is the
    // whole check.
    studio::MCShader::Set(nullptr, studio::MCShaderType::Transparent_Non);
}

// The value is the base of the standard queue plus the offset, for example 3000 - 1 = 2999 for
// Transparent. GeometryLast counts from 2000 like Geometry, so offset 5 gives 2005, and the cast
// 2600 falls back to 2000 as well.
TEST_F(MaterialUtilTest, RenderQueuesCountFromTheStandardQueues) {
    struct Case {
        RenderQueue queue;
        int offset;
        int value;
    } cases[] = {
        {RenderQueue::Background, 0, 1000},    {RenderQueue::Geometry, 3, 2003},
        {RenderQueue::AlphaTest, 0, 2450},     {RenderQueue::GeometryLast, 5, 2005},
        {RenderQueue::Transparent, -1, 2999},  {RenderQueue::Overlay, 10, 4010},
        {static_cast<RenderQueue>(2600), 0, 2000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(studio::MirraRenderQueue(c.queue, c.offset).Value(), c.value);
    }

    auto* go = engine::GameObject::Create("Quad");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* shared = NewMaterial();
    renderer->set_sharedMaterial(shared);
    auto* setter = go->AddComponent<studio::MirraRenderQueueSetter>();
    // Must be set before the frame below, since the setter applies its target during that step.
    setter->m_TargetQueue = studio::MirraRenderQueue(RenderQueue::Transparent, 2);
    StepFrames(1);
    ASSERT_NE(setter->TargetMaterial(), nullptr);
    // The setter works on the renderer's own material: that one gets 3000 + 2 = 3002, while the
    // shared material keeps its queue, so other users of it are unaffected.
    EXPECT_EQ(setter->TargetMaterial(), renderer->material());
    EXPECT_EQ(renderer->material()->renderQueue(), 3002);
    EXPECT_NE(shared->renderQueue(), 3002);
    // Takes effect at once, without another frame: 4000 - 5 = 3995. The stored target changes too,
    // as the check of its queue shows.
    setter->SetQueue(RenderQueue::Overlay, -5);
    EXPECT_EQ(renderer->material()->renderQueue(), 3995);
    EXPECT_EQ(setter->TargetQueue().Queue(), RenderQueue::Overlay);

    // Without a renderer nothing happens.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<studio::MirraRenderQueueSetter>();
    StepFrames(1);
    EXPECT_EQ(bare->TargetMaterial(), nullptr);
}

// Red 1 and green 0.5 both end at 150 / 255, about 0.588, so the grey replaces the colour and
// doesn't multiply it.
TEST_F(MaterialUtilTest, DarkImagesTurnGreyAndKeepTheirAlpha) {
    auto* go = engine::GameObject::Create("Icon");
    auto* image = go->AddComponent<engine::Image>();
    image->set_color(engine::Color(1, 0.5f, 0.2f, 0.4f));
    studio::MCDark::SetImage(go);
    EXPECT_NEAR(image->color().r, 150.0f / 255, 1e-6f);
    EXPECT_NEAR(image->color().g, 0.588f, 1e-3f);
    EXPECT_FLOAT_EQ(image->color().a, 0.4f);
    // This overload takes the image and a grey level from the caller; 255 gives full white.
    studio::MCDark::SetImage(image, 255);
    EXPECT_FLOAT_EQ(image->color().b, 1.0f);
    // The cast selects the game object overload, as a bare nullptr would not name one. Null and an
    // object without an image must both be ignored.
    studio::MCDark::SetImage(static_cast<engine::GameObject*>(nullptr));
    studio::MCDark::SetImage(engine::GameObject::Create("No image"));
}

} // namespace
