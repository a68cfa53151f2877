/*
 * Computes a scale factor from the screen and its settings, and pushes it to the canvas on the
 * same object. Handle is the single path for this: it does nothing while the scaler is disabled,
 * so settings changed then are only stored, and OnEnable applies them.
 */
#include "runtime/engine/ui/CanvasScaler.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(engine::CanvasScaler)

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
        // Guards the divisions and the logarithms below, which need positive ratios.
        if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || w <= 0.0f || h <= 0.0f) {
            return 1.0f;
        }
        const float rw = w / referenceResolution_.x;
        const float rh = h / referenceResolution_.y;
        switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference on both axes;
            // Shrink takes the larger and keeps it no larger.
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Interpolated in log space so that halfway between is the geometric mean.
            const float logW = std::log2(rw);
            const float logH = std::log2(rh);
            // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1; a match of
            // 0.5 gives 2^0.5, about 1.41.
            return std::pow(2.0f, logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight_));
        }
        }
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI_;
        float perInch = 72.0f;
        switch (physicalUnit_) {
        case Unit::Centimeters:
            perInch = 2.54f;
            break;
        case Unit::Millimeters:
            perInch = 25.4f;
            break;
        case Unit::Inches:
            perInch = 1.0f;
            break;
        case Unit::Points:
            perInch = 72.0f;
            break;
        case Unit::Picas:
            perInch = 6.0f;
            break;
        }
        // Pixels per chosen unit: 96 dpi in points gives 96 / 72, about 1.33.
        return dpi / perInch;
    }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        canvas->set_referencePixelsPerUnit(referencePixelsPerUnit_);
        const float f = ComputeScaleFactor();
        // Setting the factor places the canvas again, so an unchanged one is not passed on.
        if (f != canvas->scaleFactor()) {
            canvas->set_scaleFactor(f);
        }
    }
}

void CanvasScaler::OnEnable() {
    Handle();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->set_scaleFactor(1.0f);
    }
}

} // namespace engine
