#pragma once
// CanvasScaler: sets the scale factor of the canvas on its object from the screen: constant
// pixel size (scaleFactor as given), scale with screen size (against referenceResolution, matched
// by width, height or between, expanded or shrunk), or constant physical size (by dpi). It applies
// when enabled, when a setting changes and once per frame before input is dispatched. Owned by
// the registry.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
    HF_COMPONENT(CanvasScaler, "engine::CanvasScaler")
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode m) {
        uiScaleMode_ = m;
        Handle();
    }
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float f) {
        scaleFactor_ = f;
        Handle();
    }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 r) {
        referenceResolution_ = r;
        Handle();
    }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode m) {
        screenMatchMode_ = m;
        Handle();
    }
    // 0: match width, 1: match height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float m) {
        matchWidthOrHeight_ = m;
        Handle();
    }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) {
        referencePixelsPerUnit_ = v;
        Handle();
    }
    Unit physicalUnit() const { return physicalUnit_; }
    void set_physicalUnit(Unit u) {
        physicalUnit_ = u;
        Handle();
    }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void set_fallbackScreenDPI(float v) {
        fallbackScreenDPI_ = v;
        Handle();
    }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void set_defaultSpriteDPI(float v) {
        defaultSpriteDPI_ = v;
        Handle();
    }

    // The scale factor the current screen gives.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on this object.
    void Handle();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
};

} // namespace engine
