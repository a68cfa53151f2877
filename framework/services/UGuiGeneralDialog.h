#pragma once
// UGuiGeneralDialog: the view of the framework's general dialog (template
// "GamePopups/GenericDialog"): a title, a message, an optional picture and a row of buttons, each
// running its entry's action and then closing the dialog. It receives its record from the modal
// handle before it opens. Unlike other modal views it never takes the back key. Owned by the
// engine; the modal handle destroys or recycles it once it is closed.
#include "framework/services/GeneralDialogData.h"
#include "framework/services/modality/BaseModalView.h"
#include "framework/services/modality/IModalDataReceiver.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace engine {
class Text;
}

namespace fw {

class IAssetManager;

class UGuiGeneralDialog : public BaseModalView, public IModalDataReceiver<GeneralDialogData> {
    HF_COMPONENT(UGuiGeneralDialog, "fw::UGuiGeneralDialog")
    HF_INJECTABLE(UGuiGeneralDialog, BaseModalView);

public:
    UGuiGeneralDialog() = default;
    UGuiGeneralDialog(const UGuiGeneralDialog& other)
        : BaseModalView(other), closeBtn(other.closeBtn), titleContainer(other.titleContainer),
          messageContainer(other.messageContainer), imageContainer(other.imageContainer),
          buttonsContainer(other.buttonsContainer), buttonsLayeout(other.buttonsLayeout),
          buttonPrefab(other.buttonPrefab) {}

    void Awake() override;

    // Stores the record and fills the dialog with it.
    void SetData(const GeneralDialogData& data) override;
    void Close();
    // The close button's click.
    void OnCloseClick();
    bool HandleBackButtonPress() override;
    // The general dialog does not register with the back-button service.
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}

    const GeneralDialogData& Data() const { return _data; }

    // Template fields.
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> titleContainer;
    engine::Ref<engine::GameObject> messageContainer;
    engine::Ref<engine::GameObject> imageContainer;
    engine::Ref<engine::GameObject> buttonsContainer;
    engine::Ref<engine::GameObject> buttonsLayeout;
    engine::Ref<engine::GameObject> buttonPrefab;

private:
    void InsertImage(const std::string& path);
    void AddButton(const std::shared_ptr<BasicDialogButtonData>& button);
    static void DestroyChildren(engine::GameObject* parent);

    engine::Ref<AppModalView> _appModal;
    GeneralDialogData _data;
    std::shared_ptr<IAssetManager> _assetManager;
    engine::Ref<engine::Text> _titleTxt;
    engine::Ref<engine::Text> _messageTxt;
};

} // namespace fw
