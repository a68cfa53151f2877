/*
 * Builds the ready tip from its registered template and fills in the level name. Create makes the
 * instance, and ShowTip then sets the text.
 */
#include "game/competition/ReadySelectTip.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

// Returns null after logging when the template is missing, so callers must check. The new object
// is attached to the given parent.
ReadySelectTip* ReadySelectTip::Create(engine::Transform* parent) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("ReadySelectTip->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    return go->GetComponent<ReadySelectTip>();
}

void ReadySelectTip::ShowTip(const LevelData& data) {
    // The result is OK from the moment the tip is shown, even if there is no text to fill.
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    if (engine::Text* tip = _tipText.get()) {
        tip->set_text(studio::GameLocalization::Format("txt_select_tip_ready", data.LeveName));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ReadySelectTip)

HF_TEMPLATE(game::ReadySelectTip::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("SelectTip_Ready");
    auto* tip = root->AddComponent<game::ReadySelectTip>();
    tip->m_DDNAPopupName = "Ready";
    game::SelectTip::BuildTemplateParts(*tip);
    // Must follow BuildTemplateParts, because the text is parented under scaleCanvas, which has to
    // exist by now.
    tip->_tipText = engine::Ref<engine::Text>(
        engine::GameObject::Create("TipText", tip->scaleCanvas->transform())->AddComponent<engine::Text>());
    return root;
})
