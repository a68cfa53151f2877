#pragma once
// Decides whether the player meets a list of restrictions before a purchase or a reward: each
// restriction is tested by the model its element type names (wallet, inventory, progress), every
// one is tested, and the failed ones go out together on RestrictionsNotMetSignal. A cross-context
// singleton; keeps no state between calls.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ProgressStateModel.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <vector>

namespace fw {

class RestrictionsNotMetSignal : public inject::Signal<std::vector<GameElementData>> {};

class RestrictionVerifier {
    HF_INJECTABLE(RestrictionVerifier);

public:
    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<ProgressStateModel>, progressStateModel);
    HF_INJECT(std::shared_ptr<RestrictionsNotMetSignal>, restrictionsNotMetSignal);

    virtual ~RestrictionVerifier() = default;

    // True when every restriction holds (an empty list does); otherwise the failed ones are sent.
    virtual bool VerifyRestrictions(const std::vector<GameElementData>& restrictions);
};

} // namespace fw
