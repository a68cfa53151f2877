/*
 * Keeps a UI rectangle on the anchor point chosen in anchorPos. Every frame Update pushes that
 * field into a detectable value, whose change event calls Apply, and Apply writes the anchors, the
 * size and the object's name. EnsureValue builds the value on first use, from Update or from the
 * setter, whichever comes first.
 */
#include "studio/ui/MirraUIAnchor.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(studio::MirraUIAnchor)

namespace studio {

std::string MirraUIAnchor::PositionName(AnchorPos pos) {
    switch (pos) {
    case AnchorPos::TopLeft:
        return "TopLeft";
    case AnchorPos::Top:
        return "Top";
    case AnchorPos::TopRight:
        return "TopRight";
    case AnchorPos::MiddleLeft:
        return "MiddleLeft";
    case AnchorPos::Middle:
        return "Middle";
    case AnchorPos::MiddleRight:
        return "MiddleRight";
    case AnchorPos::BottomLeft:
        return "BottomLeft";
    case AnchorPos::Bottom:
        return "Bottom";
    case AnchorPos::BottomRight:
        return "BottomRight";
    }
    // A number outside the nine positions is returned as text, for example 12 as "12".
    return std::to_string(static_cast<std::int32_t>(pos));
}

MirraUIAnchor::AnchorPos MirraUIAnchor::UIAnchorPos() const {
    return (*m_DetectableAnchorPos) ? (*m_DetectableAnchorPos)->Value() : anchorPos;
}

void MirraUIAnchor::set_UIAnchorPos(AnchorPos pos) {
    // Before the first frame this applies anchorPos first, and the requested position follows
    // through the subscription.
    EnsureValue();
    (*m_DetectableAnchorPos)->set_Value(pos);
}

void MirraUIAnchor::EnsureValue() {
    if ((*m_DetectableAnchorPos)) {
        return;
    }
    // Applied directly because the subscription does not exist yet, so the initial position would
    // otherwise reach the rectangle through no event.
    Apply(anchorPos);
    (*m_DetectableAnchorPos) = std::make_unique<MirraDetectableValue<AnchorPos>>(anchorPos);
    (*m_DetectableAnchorPos)->onValueChanged.Subscribe([this](AnchorPos pos) { Apply(pos); });
}

void MirraUIAnchor::Update() {
    EnsureValue();
    (*m_DetectableAnchorPos)->set_Value(anchorPos);
}

void MirraUIAnchor::Apply(AnchorPos pos) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // Without a RectTransform nothing is changed, not even the object's name.
    if (rect == nullptr) {
        return;
    }
    // The centre also serves a value outside the enumeration, which is then named by its number,
    // as in "Anchor_12".
    engine::Vector2 point(0.5f, 0.5f);
    switch (pos) {
    case AnchorPos::TopLeft:
        point = {0.0f, 1.0f};
        break;
    case AnchorPos::Top:
        point = {0.5f, 1.0f};
        break;
    case AnchorPos::TopRight:
        point = {1.0f, 1.0f};
        break;
    case AnchorPos::MiddleLeft:
        point = {0.0f, 0.5f};
        break;
    case AnchorPos::Middle:
        point = {0.5f, 0.5f};
        break;
    case AnchorPos::MiddleRight:
        point = {1.0f, 0.5f};
        break;
    case AnchorPos::BottomLeft:
        point = {0.0f, 0.0f};
        break;
    case AnchorPos::Bottom:
        point = {0.5f, 0.0f};
        break;
    case AnchorPos::BottomRight:
        point = {1.0f, 0.0f};
        break;
    }
    // Both anchors take the same point, so TopRight gives (1, 1) twice; with no stretch between
    // them, the zero size delta leaves a rectangle without extent at that point.
    rect->set_anchorMin(point);
    rect->set_anchorMax(point);
    rect->set_sizeDelta(engine::Vector2(0.0f, 0.0f));
    gameObject()->set_name("Anchor_" + PositionName(pos));
}

} // namespace studio
