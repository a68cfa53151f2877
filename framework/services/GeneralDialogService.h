#pragma once
// GeneralDialogService: opens general dialogs (UGuiGeneralDialog). Each Show builds a modal handle
// for the template "GamePopups/GenericDialog" carrying the dialog's record and adds it to the
// modality manager, which shows it. A service component of the kernel: its start-up takes the
// modality manager from the service resolver. The kernel uses NullGeneralDialogService until this
// provider is resolved. Owned by the engine.
#include "framework/kernel/boot/Module.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>

namespace fw {

// What a GeneralDialogService holds once it runs; a clone of its template starts without it.
struct GeneralDialogServiceHeld {
    std::shared_ptr<IModalityManager> _modalityManager;
};

class GeneralDialogService : public MonoService,
                             public IGeneralDialogService,
                             private base::FreshOnCopyFields<GeneralDialogServiceHeld> {
    HF_COMPONENT(GeneralDialogService, "fw::GeneralDialogService")
public:
    static constexpr const char* TemplatePath = "GamePopups/GenericDialog";

    GeneralDialogService() = default;
    GeneralDialogService(const GeneralDialogService&) = default;

    using MonoService::GetInitializer;
    engine::Routine InitService(IServiceResolver& resolver) override;
    // Used where the modality manager comes from elsewhere than the resolver.
    void set_modalityManager(std::shared_ptr<IModalityManager> manager) {
        _modalityManager = std::move(manager);
    }

    // The handle added to the modality manager (an AppModalHandle<GeneralDialogData>), masked or
    // closing on a tap outside; null when there is no modality manager (logged).
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding,
                                       bool isCloseOnOutSideTap, bool stacking) override;
};

} // namespace fw
