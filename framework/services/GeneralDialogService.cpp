/*
 * Wraps a dialog record in a modal handle and passes it to the modality manager, which decides
 * when the popup opens. InitService or the header's setter must supply that manager before Show
 * can succeed.
 */
#include "framework/services/GeneralDialogService.h"

#include "framework/kernel/boot/IServiceResolver.h"
#include "framework/services/modality/AppModalHandle.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

engine::Routine GeneralDialogService::InitService(IServiceResolver& resolver) {
    _modalityManager = resolver.Get<IModalityManager>();
    co_return;
}

std::shared_ptr<IModalHandle> GeneralDialogService::Show(const GeneralDialogData& data, bool isOverriding,
                                                         bool isCloseOnOutSideTap, bool stacking) {
    if (!_modalityManager) {
        engine::Debug::LogError("GeneralDialogService->Show: no modality manager; the dialog \"" +
                                data.title + "\" is not shown");
        return nullptr;
    }
    auto handle = std::make_shared<AppModalHandle<GeneralDialogData>>(std::string(TemplatePath), data);
    // The mask is set before Add because the manager may open the popup during that call.
    // NonMasked is never chosen here.
    handle->set_MaskType(isCloseOnOutSideTap ? IModalMaskType::CloseOnOutSideTap : IModalMaskType::Masked);
    return _modalityManager->Add(handle, isOverriding, stacking);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GeneralDialogService)
