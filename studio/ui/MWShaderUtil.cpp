/*
 * Builds the tables that tie shader features to their keywords and sub-properties, and writes a
 * rendering mode into a material. Each table is a function-local static, made at the first call
 * and returned by reference, so the pointers GetEnabledSubNames hands out from it last until
 * program exit. The two halves meet in the alpha-test keyword: SetupMaterialWithRenderingMode
 * switches it, and the alpha-test group reads it back from the same material.
 */
#include "studio/ui/MWShaderUtil.h"

#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"

namespace studio::MW::Shader {

using Names = std::vector<std::string>;

// After a switch to Cutout this group answers with _Cutoff; after Opaque or Transparent it answers
// null, since both turn the keyword off.
const MWTogglePropertyGroup& MWShaderUtil::AlphaTestPropertyGroup() {
    static const MWTogglePropertyGroup group("", KEYWORD_ALPHA_TEST_ON, Names{PROPERTY_CUTOFF});
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::SpecularPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_SPECULAR, KEYWORD_SPECULAR_ON,
                                             Names{PROPERTY_SPEC_COLOR, PROPERTY_SHININESS});
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::ReflectionPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_REFLECTION, KEYWORD_REFLECTION_ON,
                                             Names{PROPERTY_REFLECT_COLOR, PROPERTY_REFLECT_CUBE});
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::RimWrapPropertyGroup() {
    static const MWTogglePropertyGroup group(
        PROPERTY_RIM_WRAP, KEYWORD_RIM_WRAP_ON,
        Names{PROPERTY_RIM_COLOR, PROPERTY_RIM_POWER, PROPERTY_WRAP_POWER, PROPERTY_LIGHT_POWER});
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::NormalmapPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_NORMALMAP, KEYWORD_NORMALMAP_ON,
                                             Names{PROPERTY_NORMAL_BUMP_MAP});
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::ToonmapPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_TOONMAP, KEYWORD_TOONMAP_ON, Names{PROPERTY_TOONMAP_CUBE});
    return group;
}
// The HSL entry is asked first, so its four names win over the seven of hue replacement if a
// material has both keywords on.
const MWKeywordPropertyGroup& MWShaderUtil::DiscolorPropertyGroup() {
    static const MWKeywordPropertyGroup group(
        PROPERTY_DISCOLOR,
        MWKeywordPropertyGroup::KeywordNames{
            {KEYWORD_DISCOLOR_HSL_BLEND,
             Names{PROPERTY_HUE, PROPERTY_SATURATION, PROPERTY_LIGHTNESS, PROPERTY_MIXING_FACTOR}},
            {KEYWORD_DISCOLOR_HUE_REPLACE,
             Names{PROPERTY_HUE_COLOR, PROPERTY_SATUR_MIN, PROPERTY_SATUR_RATIO, PROPERTY_SATUR_ADD,
                   PROPERTY_LIGHT_MAX, PROPERTY_LIGHT_RATIO, PROPERTY_LIGHT_ADD}},
        });
    return group;
}
const MWTogglePropertyGroup& MWShaderUtil::BottomLayerPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_BOTTOM_LAYER, KEYWORD_BOTTOM_LAYER_ON,
                                             Names{PROPERTY_BOTTOM_TEX});
    return group;
}
// Each entry repeats the names of the lower ones because the lookup stops at one keyword and does
// not add entries up: level 2 alone yields four names, level 3 alone six. Level 1 is asked first,
// so a material with levels 1 and 3 both on yields just two.
const MWKeywordPropertyGroup& MWShaderUtil::DecalLayerPropertyGroup() {
    static const MWKeywordPropertyGroup group(
        PROPERTY_DECAL_LAYER,
        MWKeywordPropertyGroup::KeywordNames{
            {KEYWORD_DECAL_LAYER_1, Names{PROPERTY_DECAL_TEX1, PROPERTY_DECAL_TEX1_UV2}},
            {KEYWORD_DECAL_LAYER_2,
             Names{PROPERTY_DECAL_TEX1, PROPERTY_DECAL_TEX1_UV2, PROPERTY_DECAL_TEX2, PROPERTY_DECAL_TEX2_UV2}},
            {KEYWORD_DECAL_LAYER_3,
             Names{PROPERTY_DECAL_TEX1, PROPERTY_DECAL_TEX1_UV2, PROPERTY_DECAL_TEX2, PROPERTY_DECAL_TEX2_UV2,
                   PROPERTY_DECAL_TEX3, PROPERTY_DECAL_TEX3_UV2}},
        });
    return group;
}
// Without sub-names the answer is null whether fog is on or off; to learn the state, ask the
// material for MainKeyword.
const MWTogglePropertyGroup& MWShaderUtil::FogPropertyGroup() {
    static const MWTogglePropertyGroup group(PROPERTY_FOG, KEYWORD_FOG_ON, std::nullopt);
    return group;
}

// The id is looked up at the first call and kept, which also keeps the engine call out of static
// initialisation.
int MWShaderUtil::_srcBlend() {
    static const int id = engine::Shader::PropertyToID("_SrcBlend");
    return id;
}
int MWShaderUtil::_dstBlend() {
    static const int id = engine::Shader::PropertyToID("_DstBlend");
    return id;
}
int MWShaderUtil::_zWrite() {
    static const int id = engine::Shader::PropertyToID("_ZWrite");
    return id;
}

void MWShaderUtil::SetupMaterialWithRenderingMode(engine::Material* material, MWShaderRenderingMode mode,
                                                  int renderQueue) {
    if (material == nullptr) {
        return;
    }
    int defaultQueue = -1;
    switch (mode) {
    case MWShaderRenderingMode::Transparent:
        material->SetOverrideTag("RenderType", "Transparent");
        material->SetInt(_srcBlend(), 5);
        material->SetInt(_dstBlend(), 10);
        material->SetInt(_zWrite(), 0);
        // Each branch writes both keywords, because the material may still carry the one its
        // former mode switched on.
        material->DisableKeyword(KEYWORD_ALPHA_TEST_ON);
        material->EnableKeyword(KEYWORD_ALPHA_BLEND_ON);
        defaultQueue = 3000;
        break;
    case MWShaderRenderingMode::Cutout:
        material->SetOverrideTag("RenderType", "TransparentCutout");
        material->SetInt(_srcBlend(), 1);
        material->SetInt(_dstBlend(), 0);
        material->SetInt(_zWrite(), 1);
        material->EnableKeyword(KEYWORD_ALPHA_TEST_ON);
        material->DisableKeyword(KEYWORD_ALPHA_BLEND_ON);
        defaultQueue = 2450;
        break;
    // Takes Opaque and also a value outside the enumeration. The empty tag replaces an override
    // left by Cutout or Transparent.
    default:
        material->SetOverrideTag("RenderType", "");
        material->SetInt(_srcBlend(), 1);
        material->SetInt(_dstBlend(), 0);
        material->SetInt(_zWrite(), 1);
        material->DisableKeyword(KEYWORD_ALPHA_TEST_ON);
        material->DisableKeyword(KEYWORD_ALPHA_BLEND_ON);
        break;
    }
    // Zero counts as a given queue: Cutout with -1 ends at 2450, with 2500 at 2500 and with 0 at
    // 0.
    material->set_renderQueue(renderQueue >= 0 ? renderQueue : defaultQueue);
}

} // namespace studio::MW::Shader
