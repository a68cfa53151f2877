#pragma once
// NakamaForgetMeConfirmPopup: the testers' confirmation of a forget-me. Typing the exact word
// "DELETE" and confirming runs the cloud save's forget-me once; the tip line shows the result, and
// the popup cannot be closed while the request runs. Development builds only. Owned by the engine:
// an object without parent made from the template "layer2_nakama_forgetme_confirmpopup".

#include "online/save/module/RpcResponse.h"
#include "runtime/async/Task.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

namespace online {

// What a NakamaForgetMeConfirmPopup holds once it runs; a clone of its template starts without it.
struct NakamaForgetMeConfirmPopupHeld {
    bool m_InWrite = false;
    bool m_HasForgetMe = false;
};

class NakamaForgetMeConfirmPopup : public engine::MonoBehaviour,
                                   private base::FreshOnCopyFields<NakamaForgetMeConfirmPopupHeld> {
    HF_COMPONENT(NakamaForgetMeConfirmPopup, "online::NakamaForgetMeConfirmPopup")
public:
    static constexpr const char* kTemplatePath = "layer2_nakama_forgetme_confirmpopup";
    static constexpr const char* kConfirmWord = "DELETE";

    NakamaForgetMeConfirmPopup() = default;
    NakamaForgetMeConfirmPopup(const NakamaForgetMeConfirmPopup& other);

    // Null outside development builds or without the template.
    static NakamaForgetMeConfirmPopup* Create();

    void Start() override;
    void OnConfirm();
    void OnClose();
    // None when no usable session could be got.
    async::Task<std::optional<online::RpcResponse>> WriteForgetMe();
    void OnWriteEnd(std::optional<online::RpcResponse> response);

    bool IsInWrite() const { return m_InWrite; }
    bool HasForgetMe() const { return m_HasForgetMe; }

    engine::Ref<engine::InputField> m_Input;
    engine::Ref<engine::Button> m_ConfirmButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_TextTip;
};

} // namespace online
