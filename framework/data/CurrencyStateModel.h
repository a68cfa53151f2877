#pragma once
// The wallet: amounts held per currency, whether a price is affordable, and the changes that add
// or take currency. Every change saves the whole record and answers the save's result; a change
// that cannot be made (an unaffordable or negative amount) changes nothing and answers false.
// Bound as a cross-context singleton; main thread only.

#include "framework/data/CurrencySignals.h"
#include "framework/data/CurrencyStateData.h"
#include "framework/data/StateModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class CurrencyStateModel : public StateModel<CurrencyStateData> {
    HF_INJECTABLE(CurrencyStateModel, StateModelBase);

public:
    HF_INJECT(std::shared_ptr<CurrencyDecreasingSignal>, currencyDecreasingSignal);
    HF_INJECT(std::shared_ptr<CurrencyIncreasingSignal>, currencyIncreasingSignal);
    HF_INJECT(std::shared_ptr<UpdateCurrencySignal>, updateCurrencySignal);
    HF_INJECT(std::shared_ptr<InsufficientCurrencySignal>, insufficientCurrencySignal);

    // A copy of the wallet entry; none when the wallet has none.
    std::optional<GameElementData> GetCurrency(CurrenciesType key);
    // Position of the first entry with that key; -1 when none.
    int GetIndex(const std::string& key);
    int GetIndex(const GameElementData& currency) { return GetIndex(currency.key); }
    // The amount held; 0 without an entry.
    int GetCurrencyAmount(CurrenciesType key) { return GetCurrencyAmount(CurrenciesTypeName(key)); }
    int GetCurrencyAmount(const std::string& key);

    // Adds the amount (a currency the wallet lacks gets an entry); false for a negative amount.
    bool IncreaseCurrency(const GameElementData& amount);
    bool IncreaseCurrency(CurrenciesType key, int value);
    // Every amount in order, then one more save; false when any of them failed.
    bool IncreaseCurrency(const std::vector<GameElementData>& amounts);

    // Takes the amount when it is affordable; false (nothing changed, nothing saved) otherwise.
    bool DecreaseCurrency(const GameElementData& amount);
    bool DecreaseCurrency(CurrenciesType key, int value);
    // Takes the whole price or nothing: false, with the wallet unchanged, unless every amount (summed
    // per currency) is affordable.
    bool DecreaseCurrency(const std::vector<GameElementData>& amounts);

    // A price of 0 is always affordable; a currency the wallet has no entry for (and a positive
    // price) dispatches InsufficientCurrencySignal.
    bool SufficientCurrency(const GameElementData& amount);
    bool SufficientCurrency(CurrenciesType key, int value);
    // False at the first unaffordable amount (the rest are not looked at); empty is affordable.
    bool SufficientCurrency(const std::vector<GameElementData>& amounts);

    // The amount held of the restriction's key is at least its value (its type is not checked).
    bool VerifyRestriction(const GameElementData& restriction);

private:
    void TakeAmount(const GameElementData& amount);
};

} // namespace fw
