/*
 * Asks the modality manager to show the example shop popup and registers the template that builds
 * it.
 */
#include "framework/services/modality/ExampleShopButtonCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/modality/BaseModalView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

namespace fw {

void ExampleShopButtonCommand::Execute() {
    fw::CoreLogger::LogDebug("ExampleShopButtonCommand", "Execute");
    if (modalityManager) {
        // Overriding without stacking opens the handle at once instead of queueing it; a popup
        // already showing waits among the sustained modals until this one closes.
        modalityManager->Add(
            std::make_shared<fw::AppModalHandle<>>(kTemplatePath, fw::IModalMaskType::Masked), true, false);
    }
}

} // namespace fw

// The example shop's popup: a plain modal that the back key closes.
HF_TEMPLATE(fw::ExampleShopButtonCommand::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ExampleShopModal");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Image>();
    root->AddComponent<fw::AppModalView>();
    // BaseModalView looks for an AppModalView on its own object in Awake, so both belong on the
    // root.
    root->AddComponent<fw::BaseModalView>();
    return root;
})
