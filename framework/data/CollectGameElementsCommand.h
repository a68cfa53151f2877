#pragma once
// Puts granted game elements where they belong: currencies into the wallet, items into the
// inventory (a currency pack into the wallet, its configured amount once), counters into the
// progress record. Each element saves its record; nothing is rolled back when a later one fails.
// An item the item table lacks is skipped with a log line. Bound to CollectGameElementsSignal by
// the root injection context; created per dispatch.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ProgressStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <vector>

namespace fw {

class CollectGameElementsCommand : public inject::Command {
    HF_INJECTABLE(CollectGameElementsCommand);

public:
    static constexpr const char* Tag = "CollectGameElementsCommand";

    HF_INJECT(std::vector<GameElementData>, gameElements);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(std::shared_ptr<ProgressStateModel>, progressStateModel);
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);

    void Execute() override;
};

} // namespace fw
