/*
 * Builds a dialog plane from its template and connects it to the line player that runs the dialog.
 * Create loads the dialog, instantiates the template, hooks up the tap and then starts the player
 * with two callbacks, one for a picked choice and one for the end. Taps travel from the root's
 * button through OnTap to the player. The template registered at the bottom supplies the object
 * tree that Create looks for.
 */
#include "game/ui/ComDialogPlane.h"

#include "game/ui/ComDialogPopup.h"
#include "game/ui/DialogConfig.h"
#include "game/ui/DialogTextControl.h"
#include "game/ui/DialogUnit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"

namespace game {

namespace {
constexpr const char* kCaller = "ComDialogPlane->Create";
}

ComDialogPlane* ComDialogPlane::Create(engine::Transform* parent, const std::string& dialogName,
                                       std::function<void()> endAction) {
    // Loaded before anything is instantiated, so a bad dialog leaves no object behind in the
    // scene.
    std::optional<DialogConfig> config = DialogConfig::Load(dialogName, kCaller);
    if (!config) {
        return nullptr;
    }
    auto* templ = engine::Resources::Load<engine::GameObject>(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string(kCaller) + ": no template [" + kTemplatePath + "]");
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    auto* plane = go->GetComponent<ComDialogPlane>();
    DialogTextControl* control = plane != nullptr ? plane->textControl.get() : nullptr;
    // Covers both a template without the component and one without a player; the fresh object is
    // destroyed so that it does not stay under the parent.
    if (control == nullptr) {
        engine::Debug::LogError(std::string(kCaller) + ": the template has no dialog player");
        engine::Object::Destroy(go);
        return nullptr;
    }
    plane->m_DialogName = dialogName;
    // The callbacks hold a Ref instead of the raw pointer: once the plane is gone it gives null,
    // and a late tap does nothing.
    const engine::Ref<ComDialogPlane> self(plane);
    if (auto* tap = go->GetComponent<engine::Button>()) {
        tap->onClick().AddListener([self] {
            if (ComDialogPlane* shown = self.get()) {
                shown->OnTap();
            }
        });
    }
    control->Play(
        std::move(*config), [](const DialogChoice& choice) { ComDialogPopup::selectChoiceEvent().Invoke(choice); },
        [self, endAction = std::move(endAction)] {
            // Runs even if the plane is already gone. The plane is looked up only afterwards,
            // because the end action may itself destroy it; one already awaiting destruction is
            // not destroyed again.
            if (endAction) {
                endAction();
            }
            if (ComDialogPlane* shown = self.get(); shown != nullptr && !shown->IsDestroyPending()) {
                engine::Object::Destroy(shown->gameObject());
            }
        });
    return plane;
}

void ComDialogPlane::OnTap() {
    if (DialogTextControl* control = textControl.get(); control != nullptr && !IsDestroyPending()) {
        control->OnTap();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComDialogPlane)

HF_TEMPLATE(game::ComDialogPlane::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComDialogPlane::kTemplatePath);
    auto* plane = root->AddComponent<game::ComDialogPlane>();
    // Create looks for this button on the root; without it the dialog would still start, but no
    // tap would reach OnTap.
    root->AddComponent<engine::Button>();
    auto* content = engine::GameObject::Create("ContentRoot", root->transform());
    plane->ContentRoot = content->transform();
    plane->textControl = content->AddComponent<game::DialogTextControl>();
    plane->textControl->dialogUnit = game::DialogUnit::Build(content->transform());
    return root;
})
