/*
 * Picks what to tint once, in a fixed order, and wraps it in a pair of closures, so callers read
 * and write a colour without knowing which component holds it.
 */
#include "studio/ui/MirraTintTarget.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace studio {

// go must not be null.
std::optional<MirraTintTarget> MirraTintTarget::Find(engine::GameObject* go) {
    engine::Graphic* graphic = go->GetComponent<engine::Image>();
    if (graphic == nullptr) {
        graphic = go->GetComponent<engine::Text>();
    }
    if (graphic != nullptr) {
        // Both closures copy the reference, not the raw pointer, so they can outlive this call and
        // the component.
        engine::Ref<engine::Graphic> g(graphic);
        return MirraTintTarget{[g] { return g.get() ? g->color() : engine::Color::white(); },
                               [g](engine::Color c) {
                                   if (engine::Graphic* live = g.get()) {
                                       live->set_color(c);
                                   }
                               }};
    }
    auto* renderer = go->GetComponent<engine::Renderer>();
    if (renderer == nullptr || renderer->material() == nullptr) {
        return std::nullopt;
    }
    engine::Ref<engine::Renderer> r(renderer);
    // The material is fetched again on each call, so a renderer that has since lost it reads as
    // white and ignores writes.
    return MirraTintTarget{[r] { return r.get() && r->material() ? r->material()->color() : engine::Color::white(); },
                           [r](engine::Color c) {
                               if (r.get() && r->material()) {
                                   r->material()->set_color(c);
                               }
                           }};
}

} // namespace studio
