#pragma once
// MirraUIAnchor: pins its UI rectangle to one of nine anchor points of its parent and names its
// object after the point ("Anchor_TopLeft"...). Scene data may change the point at run time; the
// next frame applies it. Owned by the engine; it lives with its object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "studio/ui/MirraDetectableValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace studio {

class MirraUIAnchor : public engine::MonoBehaviour {
    HF_COMPONENT(MirraUIAnchor, "studio::MirraUIAnchor")
public:
    enum class AnchorPos : std::int32_t {
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        MiddleLeft = 4,
        Middle = 5,
        MiddleRight = 6,
        BottomLeft = 7,
        Bottom = 8,
        BottomRight = 9,
    };

    MirraUIAnchor() = default;
    MirraUIAnchor(const MirraUIAnchor&) = default;

    AnchorPos anchorPos = AnchorPos::Middle;
    // Created on the first frame; a clone of a template makes its own on its first frame.
    base::FreshOnCopy<std::unique_ptr<MirraDetectableValue<AnchorPos>>> m_DetectableAnchorPos;

    // The position last written into the detectable value (anchorPos before the first frame).
    AnchorPos UIAnchorPos() const;
    // Applies through the detectable value; the next frame writes anchorPos again.
    void set_UIAnchorPos(AnchorPos pos);

    // The position's name, or its number when it has none.
    static std::string PositionName(AnchorPos pos);

    // Engine callbacks.
    void Update() override;

private:
    void EnsureValue();
    void Apply(AnchorPos pos);
};

} // namespace studio
