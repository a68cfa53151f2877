#pragma once
// OpenShopCommand: opens the shop modal ("GamePopups/ShopModal") over whatever is shown. The game
// binds it where it opens the shop. Owned by its command run.

#include "framework/services/KernelServices.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class OpenShopCommand : public inject::Command {
    HF_INJECTABLE(OpenShopCommand);

public:
    static constexpr const char* ShopModal = "GamePopups/ShopModal";

    HF_INJECT(std::shared_ptr<IModalityManager>, modalityManager);

    void Execute() override;
};

} // namespace fw
