/*
 * Redirects the main camera into a texture when the out stage starts, then draws that texture over
 * the screen with an alpha chosen by stage.
 */
#include "framework/kernel/scenes/SceneCrossfade.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/render/RenderTexture.h"

namespace fw {

void SceneCrossfade::OnActivate() {
    // Sized once at activation, and created before the base class activates so that it is there
    // for the camera.
    _targetTexture = engine::Ref<engine::RenderTexture>(
        engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(), 24));
    SceneTransition::OnActivate();
}

void SceneCrossfade::OnStartTransitionOut() {
    if (engine::Camera* main = engine::Camera::main()) {
        main->set_targetTexture(_targetTexture.get());
    }
}

// Opaque through Out and Limbo; in the In stage the alpha is the progress, so 0.25 draws a
// quarter-strength picture. Other stages give -1, which makes OnGUI skip drawing.
float SceneCrossfade::CrossfadeAlpha() const {
    switch (_stage) {
    case Stage::Out:
    case Stage::Limbo:
        return 1.0f;
    case Stage::In:
        return _progress;
    default:
        return -1.0f;
    }
}

void SceneCrossfade::OnGUI() {
    const float alpha = CrossfadeAlpha();
    if (alpha < 0.0f) {
        return;
    }
    const engine::Color previous = engine::GUI::color();
    engine::Color tinted = previous;
    tinted.a = alpha;
    engine::GUI::set_depth(0);
    engine::GUI::set_color(tinted);
    engine::GUI::DrawTexture(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())),
                             _targetTexture.get());
    // The GUI colour is shared state, so later drawing would otherwise stay tinted.
    engine::GUI::set_color(previous);
}

void SceneCrossfade::OnDestroy() {
    engine::Object::Destroy(_targetTexture.get());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneCrossfade)
