#pragma once
// The player's wallet (state "currencyState"): one Currency element per currency held, keyed by the
// currency's name. Owned by CurrencyStateModel, which hands out clones.

#include "framework/data/GameElementData.h"
#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

// The framework's currencies; the names are the wallet keys.
enum class CurrenciesType { energy = 0, hard = 1, soft = 2 };

// "energy", "hard", "soft", or the number for any other value.
std::string CurrenciesTypeName(CurrenciesType type);

struct CurrencyStateData : IStateData {
    std::vector<GameElementData> currencies;

    std::string GetStateName() const override { return "currencyState"; }
    // "CurrencyStateData: Currencies:[...]".
    std::string ToLogString() const override;
    CurrencyStateData Clone() const { return *this; }

    HF_JSON_FIELDS(CurrencyStateData, currencies)
};

} // namespace fw
