// The template of the waiting modal shown while the store handles a purchase: a plain modal view
// with a line of text, which takes the back key so that it cannot be dismissed before the answer.
#include "framework/services/modality/AppModalView.h"
#include "framework/services/store/PurchaseInAppItemCommand.h"
#include "framework/services/store/PurchaseModalBackButtonListener.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

HF_TEMPLATE(fw::PurchaseInAppItemCommand::WaitingModal, [] {
    auto* root = engine::GameObject::Create("WaitForPurchaseModal");
    root->AddComponent<fw::AppModalView>();
    root->AddComponent<fw::PurchaseModalBackButtonListener>();
    engine::GameObject::Create("Message", root->transform())
        ->AddComponent<engine::Text>()
        ->set_text("Please wait");
    return root;
})
