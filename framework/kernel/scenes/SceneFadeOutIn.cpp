/*
 * Draws a screen-wide tinted texture whose alpha follows the transition's progress, or stays full
 * in a stage whose fade is switched off.
 */
#include "framework/kernel/scenes/SceneFadeOutIn.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/render/Texture2D.h"

namespace fw {

void SceneFadeOutIn::Start() {
    _texture =
        engine::Ref<engine::Texture2D>(engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false));
    // Measured once here; OnGUI reuses it every time.
    _rect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height()));
}

// At progress 0.3 in the Out stage this gives 0.3 with fadeOut set and 1 with it cleared.
float SceneFadeOutIn::FadeAlpha() const {
    if (!fadeOut && _stage == Stage::Out) {
        return 1.0f;
    }
    if (!fadeIn && _stage == Stage::In) {
        return 1.0f;
    }
    return _progress;
}

void SceneFadeOutIn::OnGUI() {
    const engine::Color previous = engine::GUI::color();
    engine::GUI::set_depth(0);
    // The alpha of fadeColor itself is not used.
    engine::GUI::set_color(engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, FadeAlpha()));
    engine::GUI::DrawTexture(_rect, _texture.get());
    engine::GUI::set_color(previous);
}

void SceneFadeOutIn::OnDestroy() {
    engine::Object::Destroy(_texture.get());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneFadeOutIn)
