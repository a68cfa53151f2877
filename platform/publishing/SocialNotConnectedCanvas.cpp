/*
 * Lays out the notice's panel once, when it starts, from the screen orientation read at that
 * moment. A later rotation does not reshape it, because nothing here runs again until the close
 * button destroys the object.
 */
#include "platform/publishing/SocialNotConnectedCanvas.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(platform::SocialNotConnectedCanvas)

namespace platform {

namespace {

const char* OrientationName(engine::ScreenOrientation orientation) {
    switch (orientation) {
    case engine::ScreenOrientation::Portrait:
        return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    default:
        // Any value not named above is logged under this name, not just auto-rotation.
        return "AutoRotation";
    }
}

} // namespace

void SocialNotConnectedCanvas::Start() {
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    engine::Debug::Log(std::string("SocialNotConnectedCanvas::Start: screen orientation is ") +
                       OrientationName(orientation));
    engine::RectTransform* panel = mainPanelRectTransform.get();
    if (panel == nullptr) {
        return;
    }
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    // Anchors are fractions of the parent. Portrait runs from 0.1 to 0.9 across and 0.3 to 0.7 up,
    // so 80% by 40%; every other orientation gets 0.2 to 0.8 both ways, 60% by 60%.
    panel->set_anchorMin(portrait ? engine::Vector2{0.1f, 0.3f} : engine::Vector2{0.2f, 0.2f});
    panel->set_anchorMax(portrait ? engine::Vector2{0.9f, 0.7f} : engine::Vector2{0.8f, 0.8f});
    // Zero offsets put the panel's edges exactly on its anchors, whatever offsets the resource was
    // saved with.
    panel->set_offsetMin(engine::Vector2{0.0f, 0.0f});
    panel->set_offsetMax(engine::Vector2{0.0f, 0.0f});
}

void SocialNotConnectedCanvas::OnClickClose() {
    engine::Object::Destroy(gameObject());
}

} // namespace platform
