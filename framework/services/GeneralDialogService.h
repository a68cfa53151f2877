#pragma once
// Opens general dialogs: each Show builds a modal handle for the template "GamePopups/GenericDialog"
// carrying the dialog's record and hands it to the modality manager, which shows it. The modality
// manager is taken from the service resolver when the service initialises. The kernel uses
// NullGeneralDialogService until this provider is resolved.

#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"

#include <memory>
#include <string>

namespace fw {

// How a modal popup treats the screen behind it.
enum class IModalMaskType { Masked = 0, CloseOnOutSideTap = 1, NonMasked = 2 };

// The handle of one general dialog as the modality manager receives it.
class GeneralDialogHandle : public IModalHandle {
public:
    static constexpr const char* TemplatePath = "GamePopups/GenericDialog";

    explicit GeneralDialogHandle(GeneralDialogData data_) : data(std::move(data_)) {}

    std::string templatePath = TemplatePath;
    GeneralDialogData data;
    IModalMaskType maskType = IModalMaskType::Masked;
    bool isOverriding = false;
    bool stacking = false;
};

class GeneralDialogService : public IGeneralDialogService, public NullService {
public:
    TaskPtr GetInitializer(IServiceResolver& resolver) override;
    void InitService(IServiceResolver& resolver);
    // Used when the modality manager comes from elsewhere than the resolver.
    void set_modalityManager(std::shared_ptr<IModalityManager> manager) {
        _modalityManager = std::move(manager);
    }

    // The handle given to the modality manager; null when there is no modality manager.
    virtual std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding,
                                               bool isCloseOnOutSideTap, bool stacking);
    // A dialog with that title and message, no picture and no buttons.
    std::shared_ptr<IModalHandle> Show(const std::string& title, const std::string& body) override;

private:
    std::shared_ptr<IModalityManager> _modalityManager;
};

} // namespace fw
