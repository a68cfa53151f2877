#pragma once
// The wallet: amounts held per currency, whether a price is affordable, and the changes that add
// or take currency. Every change saves the whole record and answers the save's result; a change
// that cannot be made (an unaffordable or negative amount) changes nothing and answers false.
// Every operation finds the wallet entry of an amount by its key and its type, so the entry a check
// or a lookup reads is the one an increase or a decrease changes (an entry of another type under the
// same key, as a sync may write, is never read for it); keys alone name Currency entries.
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
    // Position of the first Currency entry with that key; -1 when none.
    int GetIndex(const std::string& key);
    // Position of the first entry with the currency's key and type; -1 when none.
    int GetIndex(const GameElementData& currency);
    // The amount held in the Currency entry of that key; 0 without one.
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
