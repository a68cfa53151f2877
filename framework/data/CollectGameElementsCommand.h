#pragma once
// Puts granted game elements where they belong: currencies into the wallet, items into the
// inventory (a currency pack into the wallet, its configured amount once), counters into the
// progress record. Dispatched plainly, each element saves its record, nothing is rolled back when a
// later one fails, and an item the item table lacks is skipped with a log line. Dispatched as a
// grant (CollectGameElementsSignal::DispatchGrant), the records take part in the open grant: every
// element is added before anything is written, and an element that cannot be granted fails the
// grant, which then undoes all of it. Bound to CollectGameElementsSignal by the root injection
// context; created per dispatch.

#include "framework/data/CollectGameElementsSignal.h"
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
    HF_INJECT(std::shared_ptr<CollectGameElementsSignal>, collectGameElementsSignal);

    void Execute() override;

private:
    // Adds one element; false when it could not be added.
    bool Collect(const GameElementData& element, bool inGrant);
};

} // namespace fw
