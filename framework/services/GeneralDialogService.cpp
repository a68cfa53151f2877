#include "framework/services/GeneralDialogService.h"

#include "framework/kernel/boot/IServiceResolver.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

TaskPtr GeneralDialogService::GetInitializer(IServiceResolver& resolver) {
    InitService(resolver);
    return NullService::GetInitializer(resolver);
}

void GeneralDialogService::InitService(IServiceResolver& resolver) {
    _modalityManager = resolver.Get<IModalityManager>();
}

std::shared_ptr<IModalHandle> GeneralDialogService::Show(const GeneralDialogData& data, bool isOverriding,
                                                         bool isCloseOnOutSideTap, bool stacking) {
    if (!_modalityManager) {
        engine::Debug::LogError("GeneralDialogService->Show: no modality manager; the dialog \"" +
                                data.title + "\" is not shown");
        return nullptr;
    }
    auto handle = std::make_shared<GeneralDialogHandle>(data);
    handle->maskType = isCloseOnOutSideTap ? IModalMaskType::CloseOnOutSideTap : IModalMaskType::Masked;
    handle->isOverriding = isOverriding;
    handle->stacking = stacking;
    return _modalityManager->Add(handle);
}

std::shared_ptr<IModalHandle> GeneralDialogService::Show(const std::string& title, const std::string& body) {
    GeneralDialogData data;
    data.title = title;
    data.message = body;
    return Show(data, false, false, false);
}

} // namespace fw
