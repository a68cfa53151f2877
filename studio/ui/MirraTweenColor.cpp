#include "studio/ui/MirraTweenColor.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenColor)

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

void MirraTweenColor::TweenInit(bool reversed) {
    const engine::Color color = reversed ? colorRange.To() : colorRange.From();
    if (engine::Graphic* graphic = TintedGraphic(gameObject())) {
        graphic->set_color(color);
    } else if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) {
        if (renderer->material()) {
            renderer->material()->set_color(color);
        }
    }
}

std::optional<tween::TweenHandle> MirraTweenColor::TweenRun(bool reversed, float time) {
    const engine::Color color = reversed ? colorRange.To() : colorRange.From();
    if (engine::Graphic* graphic = TintedGraphic(gameObject())) {
        engine::Ref<engine::Graphic> g(graphic);
        return Bind(tween::Tween::To([g] { return g.get() ? g->color() : engine::Color::white(); },
                                     [g](engine::Color c) {
                                         if (engine::Graphic* live = g.get()) {
                                             live->set_color(c);
                                         }
                                     },
                                     color, time));
    }
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) {
        if (renderer->material() == nullptr) {
            return std::nullopt;
        }
        engine::Ref<engine::Renderer> r(renderer);
        return Bind(tween::Tween::To(
            [r] { return r.get() && r->material() ? r->material()->color() : engine::Color::white(); },
            [r](engine::Color c) {
                if (r.get() && r->material()) {
                    r->material()->set_color(c);
                }
            },
            color, time));
    }
    return std::nullopt;
}

} // namespace studio
