/*
 * Gives code that inspects or changes these materials one set of names and one way to ask which
 * properties matter. A caller picks a feature's group, passes the material to its
 * GetEnabledSubNames and gets the sub-property names for the keyword that is on, or null. The
 * groups only read a material; SetupMaterialWithRenderingMode is the part that writes to one. The
 * name constants are defined in the class itself, while the group tables are built from them in
 * the .cpp.
 */
#pragma once
// MWShaderUtil: the names of the properties and keywords of the studio's lit shader family, its
// features as property groups, and switching a material between opaque, cut-out and transparent
// blending. Static; the groups are constant tables made on first use.

#include "studio/ui/MWKeywordPropertyGroup.h"
#include "studio/ui/MWTogglePropertyGroup.h"

namespace engine {
class Material;
}

namespace studio::MW::Shader {

// Opaque has no case label of its own in SetupMaterialWithRenderingMode: it is handled by the
// default branch, so a new mode added here without a case there would be set up as opaque.
enum class MWShaderRenderingMode { Opaque = 0, Cutout = 1, Transparent = 2 };
enum class MWShaderDiscolorMode { None = 0, HslBlend = 1, HueReplace = 2 };

// A new feature needs its names among the constants, an accessor declared here and a table in the
// .cpp; the accessor's return type depends on whether one keyword or several switch it.
class MWShaderUtil {
public:
    // The string is what reaches the material, and it does not always follow the constant's name:
    // PROPERTY_RENDING_MODE is "_Mode", PROPERTY_DECAL_LAYER is "_Decal". These are plain char
    // pointers, so compare them by content and not with ==.
    static constexpr const char* PROPERTY_MAIN_TEX = "_MainTex";
    static constexpr const char* PROPERTY_MAIN_COLOR = "_Color";
    static constexpr const char* PROPERTY_COLOR_FACTOR = "_ColorFactor";
    // SetupMaterialWithRenderingMode does not write this property; it sets only the state that
    // follows from the mode it is given.
    static constexpr const char* PROPERTY_RENDING_MODE = "_Mode";
    static constexpr const char* PROPERTY_CUTOFF = "_Cutoff";
    // A feature's main property, which becomes the MainName of its group; the constants after it,
    // up to the next main property, are that group's sub-names.
    static constexpr const char* PROPERTY_SPECULAR = "_Specular";
    static constexpr const char* PROPERTY_SPEC_COLOR = "_SpecColor";
    static constexpr const char* PROPERTY_SHININESS = "_Shininess";
    static constexpr const char* PROPERTY_REFLECTION = "_Reflection";
    static constexpr const char* PROPERTY_REFLECT_COLOR = "_ReflectColor";
    static constexpr const char* PROPERTY_REFLECT_CUBE = "_ReflectCube";
    static constexpr const char* PROPERTY_RIM_WRAP = "_RimWrap";
    static constexpr const char* PROPERTY_RIM_COLOR = "_RimColor";
    static constexpr const char* PROPERTY_RIM_POWER = "_RimPower";
    static constexpr const char* PROPERTY_WRAP_POWER = "_WrapPower";
    static constexpr const char* PROPERTY_LIGHT_POWER = "_LightPower";
    static constexpr const char* PROPERTY_NORMALMAP = "_Normalmap";
    static constexpr const char* PROPERTY_NORMAL_BUMP_MAP = "_BumpMap";
    static constexpr const char* PROPERTY_TOONMAP = "_Toonmap";
    static constexpr const char* PROPERTY_TOONMAP_CUBE = "_ToonCube";
    static constexpr const char* PROPERTY_DISCOLOR = "_Discolor";
    // The names from here to PROPERTY_MIXING_FACTOR go with the HSL blend keyword, those from
    // PROPERTY_HUE_COLOR to PROPERTY_LIGHT_ADD with the hue replacement keyword.
    static constexpr const char* PROPERTY_HUE = "_Hue";
    static constexpr const char* PROPERTY_SATURATION = "_Saturation";
    static constexpr const char* PROPERTY_LIGHTNESS = "_Lightness";
    static constexpr const char* PROPERTY_MIXING_FACTOR = "_MixingFactor";
    static constexpr const char* PROPERTY_HUE_COLOR = "_HueColor";
    static constexpr const char* PROPERTY_SATUR_MIN = "_SaturMin";
    static constexpr const char* PROPERTY_SATUR_RATIO = "_SaturRatio";
    static constexpr const char* PROPERTY_SATUR_ADD = "_SaturAdd";
    static constexpr const char* PROPERTY_LIGHT_MAX = "_LightMax";
    static constexpr const char* PROPERTY_LIGHT_RATIO = "_LightRatio";
    static constexpr const char* PROPERTY_LIGHT_ADD = "_LightAdd";
    static constexpr const char* PROPERTY_BOTTOM_LAYER = "_BottomLayer";
    static constexpr const char* PROPERTY_BOTTOM_TEX = "_BottomTex";
    static constexpr const char* PROPERTY_DECAL_LAYER = "_Decal";
    // Each decal texture is listed together with its UV2 property, so one more layer adds two
    // names to the group's answer.
    static constexpr const char* PROPERTY_DECAL_TEX1 = "_DecalTex1";
    static constexpr const char* PROPERTY_DECAL_TEX1_UV2 = "_DecalTex1UV2";
    static constexpr const char* PROPERTY_DECAL_TEX2 = "_DecalTex2";
    static constexpr const char* PROPERTY_DECAL_TEX2_UV2 = "_DecalTex2UV2";
    static constexpr const char* PROPERTY_DECAL_TEX3 = "_DecalTex3";
    static constexpr const char* PROPERTY_DECAL_TEX3_UV2 = "_DecalTex3UV2";
    static constexpr const char* PROPERTY_FOG = "_Fog";
    static constexpr const char* PROPERTY_FACTOR_TEX = "_PropertyFactorTex";

    // This keyword and the next are a pair kept by SetupMaterialWithRenderingMode: Cutout leaves
    // only the first on, Transparent only the second, Opaque neither.
    static constexpr const char* KEYWORD_ALPHA_TEST_ON = "_ALPHATEST_ON";
    static constexpr const char* KEYWORD_ALPHA_BLEND_ON = "_ALPHABLEND_ON";
    static constexpr const char* KEYWORD_SPECULAR_ON = "_SPECULAR_ON";
    static constexpr const char* KEYWORD_REFLECTION_ON = "_REFLECTION_ON";
    static constexpr const char* KEYWORD_RIM_WRAP_ON = "_RIM_WRAP_ON";
    static constexpr const char* KEYWORD_NORMALMAP_ON = "_NORMALMAP_ON";
    static constexpr const char* KEYWORD_TOONMAP_ON = "_TOONMAP_ON";
    static constexpr const char* KEYWORD_DISCOLOR_HSL_BLEND = "_DISCOLOR_HSL_BLEND";
    static constexpr const char* KEYWORD_DISCOLOR_HUE_REPLACE = "_DISCOLOR_HUE_REPLACE";
    static constexpr const char* KEYWORD_BOTTOM_LAYER_ON = "_BOTTOM_LAYER_ON";
    // The level keywords are alternatives, not flags to combine: level 3 by itself already covers
    // the textures of levels 1 and 2.
    static constexpr const char* KEYWORD_DECAL_LAYER_1 = "_DECAL_LAYER_1";
    static constexpr const char* KEYWORD_DECAL_LAYER_2 = "_DECAL_LAYER_2";
    static constexpr const char* KEYWORD_DECAL_LAYER_3 = "_DECAL_LAYER_3";
    static constexpr const char* KEYWORD_DECAL_LAYER_1_UV2_ON = "_DECAL_LAYER_1_UV2_ON";
    static constexpr const char* KEYWORD_DECAL_LAYER_2_UV2_ON = "_DECAL_LAYER_2_UV2_ON";
    static constexpr const char* KEYWORD_DECAL_LAYER_3_UV2_ON = "_DECAL_LAYER_3_UV2_ON";
    static constexpr const char* KEYWORD_FOG_ON = "_FOG_ON";

    // The accessors return references to constant objects that are shared by all callers; keep the
    // reference rather than copying the group, whose name lists would be copied with it.
    static const MWTogglePropertyGroup& AlphaTestPropertyGroup();
    static const MWTogglePropertyGroup& SpecularPropertyGroup();
    static const MWTogglePropertyGroup& ReflectionPropertyGroup();
    static const MWTogglePropertyGroup& RimWrapPropertyGroup();
    static const MWTogglePropertyGroup& NormalmapPropertyGroup();
    static const MWTogglePropertyGroup& ToonmapPropertyGroup();
    // A keyword group because two variants exclude each other; its non-null answer also tells
    // which variant is on.
    static const MWKeywordPropertyGroup& DiscolorPropertyGroup();
    static const MWTogglePropertyGroup& BottomLayerPropertyGroup();
    static const MWKeywordPropertyGroup& DecalLayerPropertyGroup();
    static const MWTogglePropertyGroup& FogPropertyGroup();

    // The engine's ids of "_SrcBlend", "_DstBlend" and "_ZWrite".
    static int _srcBlend();
    static int _dstBlend();
    static int _zWrite();

    // Blend factors, depth write, keywords and the "RenderType" tag of the mode; the render queue
    // becomes `renderQueue` when it is 0 or more, else the mode's own (-1 for opaque: the shader's).
    static void SetupMaterialWithRenderingMode(engine::Material* material, MWShaderRenderingMode mode,
                                               int renderQueue);
};

} // namespace studio::MW::Shader
