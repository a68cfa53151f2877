/*
 * Keeps a light's settings in plain fields behind inline accessors. Setters store what they get
 * without clamping or checking, so a negative intensity reads back as it was given. A new light is
 * a white point light without shadows.
 */
#pragma once
// Light: a light source. Nothing is lit here; it holds its values. Owned like every component by
// the engine's registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/math/Color.h"

namespace engine {

// The numbers are written out, so reordering the names doesn't change the value of any kind.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
    HF_COMPONENT(Light, "engine::Light")
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type() const { return type_; }
    void set_type(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v) { intensity_ = v; }
    float range() const { return range_; }
    void set_range(float v) { range_ = v; }
    float spotAngle() const { return spotAngle_; }
    void set_spotAngle(float v) { spotAngle_ = v; }
    LightShadows shadows() const { return shadows_; }
    void set_shadows(LightShadows s) { shadows_ = s; }
    float shadowStrength() const { return shadowStrength_; }
    void set_shadowStrength(float v) { shadowStrength_ = v; }
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    // -1 has all bits set, so the default mask includes every layer.
    int cullingMask_ = -1;
};

} // namespace engine
