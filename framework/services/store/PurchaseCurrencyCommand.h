#pragma once
// PurchaseCurrencyCommand: adds a currency item's amounts (its costs list) to the wallet. The game
// binds it where it sells currency this way. Owned by its command run.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/ItemConfigData.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class PurchaseCurrencyCommand : public inject::Command {
    HF_INJECTABLE(PurchaseCurrencyCommand);

public:
    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(ItemConfigData, itemConfigData);

    void Execute() override;
};

} // namespace fw
