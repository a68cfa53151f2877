#include "studio/ui/MirraTweenAlpha.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenAlpha)

namespace studio {

namespace {

// The UI image, else the UI text (as a graphic); null when neither is there.
engine::Graphic* TintedGraphic(engine::GameObject* go) {
    if (auto* image = go->GetComponent<engine::Image>()) {
        return image;
    }
    return go->GetComponent<engine::Text>();
}

} // namespace

void MirraTweenAlpha::TweenInit(bool reversed) {
    const float alpha = engine::Mathf::Clamp01(reversed ? alphaRange.To() : alphaRange.From());
    if (engine::Graphic* graphic = TintedGraphic(gameObject())) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->set_color(c);
    } else if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) {
        engine::Color c = renderer->material() ? renderer->material()->color() : engine::Color::white();
        c.a = alpha;
        if (renderer->material()) {
            renderer->material()->set_color(c);
        }
    }
}

std::optional<tween::TweenHandle> MirraTweenAlpha::TweenRun(bool reversed, float time) {
    const float alpha = engine::Mathf::Clamp01(reversed ? alphaRange.To() : alphaRange.From());
    if (engine::Graphic* graphic = TintedGraphic(gameObject())) {
        engine::Ref<engine::Graphic> g(graphic);
        return Bind(tween::Tween::ToAlpha([g] { return g.get() ? g->color() : engine::Color::white(); },
                                          [g](engine::Color c) {
                                              if (engine::Graphic* live = g.get()) {
                                                  live->set_color(c);
                                              }
                                          },
                                          alpha, time));
    }
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) {
        if (renderer->material() == nullptr) {
            return std::nullopt;
        }
        engine::Ref<engine::Renderer> r(renderer);
        return Bind(tween::Tween::ToAlpha(
            [r] { return r.get() && r->material() ? r->material()->color() : engine::Color::white(); },
            [r](engine::Color c) {
                if (r.get() && r->material()) {
                    r->material()->set_color(c);
                }
            },
            alpha, time));
    }
    return std::nullopt;
}

} // namespace studio
