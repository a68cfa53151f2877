/*
 * Fades a grid background in to full opacity over 0.3 seconds when it is enabled, and back out
 * over the same time on request, without deactivating it.
 */
#include "game/care/CleanStableBgEffectControl.h"

#include "game/care/StableTweens.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"

HF_REGISTER_COMPONENT(game::CleanStableBgEffectControl)

namespace game {

namespace {

// Adds the canvas group on first use, so the object needs none set up beforehand.
engine::CanvasGroup* Group(engine::GameObject* go) {
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : go->AddComponent<engine::CanvasGroup>();
}

} // namespace

void CleanStableBgEffectControl::OnEnable() {
    engine::CanvasGroup* group = Group(gameObject());
    group->set_alpha(0.0f);
    stabletween::Alpha(group, 1.0f, 0.3f);
}

void CleanStableBgEffectControl::SetBgDisapper() { stabletween::Alpha(Group(gameObject()), 0.0f, 0.3f); }

} // namespace game
