/*
 * Asks the save manager for the forget-me once the confirm word has been typed. OnConfirm starts
 * WriteForgetMe, and a coroutine waits for its task and passes the response to OnWriteEnd, which
 * shows the outcome. The two flags are shared by these steps: both block a further request, and
 * m_InWrite also keeps the popup open while one is under way.
 */
#include "online/save/game/NakamaForgetMeConfirmPopup.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/util/MirraLoad.h"

namespace online {

NakamaForgetMeConfirmPopup::NakamaForgetMeConfirmPopup(const NakamaForgetMeConfirmPopup&) = default;

NakamaForgetMeConfirmPopup* NakamaForgetMeConfirmPopup::Create() {
    // Callers get null outside development builds and must not use the result unchecked.
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return nullptr;
    }
    return studio::MirraLoad::Instantiate<NakamaForgetMeConfirmPopup>(kTemplatePath, nullptr,
                                                                      studio::MirraLoad::TransStayOption::Non);
}

void NakamaForgetMeConfirmPopup::Start() {
    // Starts from the saved state, so an installation already forgotten cannot send the request
    // again.
    m_HasForgetMe = BaaSSaveManager::IsForgetMe();
    if (m_TextTip) {
        m_TextTip->set_text(m_HasForgetMe ? "Already foreget me." : "");
    }
    engine::Ref<NakamaForgetMeConfirmPopup> self(this);
    if (m_ConfirmButton) {
        m_ConfirmButton->onClick().AddListener([self] {
            if (self) {
                self->OnConfirm();
            }
        });
    }
    if (m_CloseButton) {
        m_CloseButton->onClick().AddListener([self] {
            if (self) {
                self->OnClose();
            }
        });
    }
}

void NakamaForgetMeConfirmPopup::OnConfirm() {
    // The word must match exactly, including case and spaces; otherwise the click is ignored
    // without a message.
    if (m_HasForgetMe || m_InWrite || !m_Input || m_Input->text() != kConfirmWord) {
        return;
    }
    async::Task<std::optional<online::RpcResponse>> write = WriteForgetMe();
    engine::Ref<NakamaForgetMeConfirmPopup> self(this);
    std::function<void(std::optional<online::RpcResponse>)> onEnd = [self](std::optional<online::RpcResponse> response) {
        if (self) {
            self->OnWriteEnd(std::move(response));
        }
    };
    StartCoroutine(BaaSWaiter::WaitForTask(write, onEnd), "WriteForgetMe");
}

async::Task<std::optional<online::RpcResponse>> NakamaForgetMeConfirmPopup::WriteForgetMe() {
    m_InWrite = true;
    // Taken before the wait, because the popup may be destroyed during it. After the wait, members
    // are reached only through this reference.
    engine::Ref<NakamaForgetMeConfirmPopup> self(this);
    std::optional<online::RpcResponse> response;
    // Without a manager the response stays empty, which OnWriteEnd reports like a lack of session.
    if (auto* manager = BaaSSaveManager::Instance()) {
        async::Task<std::optional<online::RpcResponse>> forget = manager->ForgetMeAsync();
        response = co_await forget;
    }
    if (self) {
        // Any outcome but Completed leaves this false, so the tester can try again.
        self->m_HasForgetMe = response.has_value() && response->Status() == online::ResultStatus::Completed;
        self->m_InWrite = false;
    }
    co_return response;
}

void NakamaForgetMeConfirmPopup::OnWriteEnd(std::optional<online::RpcResponse> response) {
    if (!m_TextTip) {
        return;
    }
    if (!response) {
        // No usable session: nothing was sent; the popup is usable again.
        m_TextTip->set_text("Forget me NOT sent: no session.");
        return;
    }
    if (response->Status() == online::ResultStatus::Completed) {
        m_TextTip->set_text("Forget me success!");
        if (auto* bridge = BaaSMPBridge::Instance()) {
            bridge->SupportAdapter().SetForgetMe();
        }
        return;
    }
    // A gRPC status of 14 with the message "down" shows as "[14], down".
    m_TextTip->set_text(
        base::Format("[{0}], {1}", static_cast<int>(response->GrpcStatusCode()), response->Message()));
}

void NakamaForgetMeConfirmPopup::OnClose() {
    if (m_InWrite) {
        return;
    }
    engine::Object::Destroy(gameObject());
}

} // namespace online

HF_REGISTER_COMPONENT(online::NakamaForgetMeConfirmPopup)

HF_TEMPLATE(online::NakamaForgetMeConfirmPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("NakamaForgetMeConfirmPopup");
    // A field left unset here fails silently: without m_Input nothing can be confirmed, and
    // without m_TextTip no outcome is shown.
    auto* popup = root->AddComponent<online::NakamaForgetMeConfirmPopup>();
    popup->m_Input = engine::GameObject::Create("Input", root->transform())->AddComponent<engine::InputField>();
    popup->m_ConfirmButton = engine::GameObject::Create("ConfirmBtn", root->transform())->AddComponent<engine::Button>();
    popup->m_CloseButton = engine::GameObject::Create("CloseBtn", root->transform())->AddComponent<engine::Button>();
    popup->m_TextTip = engine::GameObject::Create("TextTip", root->transform())->AddComponent<engine::Text>();
    return root;
})
