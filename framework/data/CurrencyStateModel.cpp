/*
 * Keeps the wallet's entries and announces their changes through signals. The enum overloads turn
 * their key into a Currency element and call the element overloads, which do the work. An increase
 * or decrease first checks the amount, then signals the coming change, edits the entry, signals
 * the updated wallet and saves. Listeners of the update therefore run before the save, with the
 * new amounts already in place.
 */
#include "framework/data/CurrencyStateModel.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/data/GameElementListExtensions.h"
#include "framework/data/LooseCommit.h"

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace fw {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kCurrencyCountsAsOwned = fw::CountAsOwned("currencyState");
} // namespace

std::string CurrenciesTypeName(CurrenciesType type) {
    switch (type) {
    case CurrenciesType::energy:
        return "energy";
    case CurrenciesType::hard:
        return "hard";
    case CurrenciesType::soft:
        return "soft";
    }
    return std::to_string(static_cast<int>(type));
}

std::string CurrencyStateData::ToLogString() const {
    return "CurrencyStateData: Currencies:" + ICollectionExtensions::ArrayString(currencies);
}

std::optional<GameElementData> CurrencyStateModel::GetCurrency(CurrenciesType key) {
    const int index = GetIndex(CurrenciesTypeName(key));
    return index < 0 ? std::nullopt : std::optional<GameElementData>(Data().currencies[index]);
}

// Builds a Currency element as a probe, so a lookup by name follows the same key and type match as
// a lookup by element; its value of 0 is only a filler.
int CurrencyStateModel::GetIndex(const std::string& key) {
    return GetIndex(GameElementData::CreateCurrency(key, 0));
}

int CurrencyStateModel::GetIndex(const GameElementData& currency) {
    return GameElementListExtensions::GetIndexOfSame(Data().currencies, currency);
}

int CurrencyStateModel::GetCurrencyAmount(const std::string& key) {
    const int index = GetIndex(key);
    return index < 0 ? 0 : Data().currencies[index].value;
}

bool CurrencyStateModel::IncreaseCurrency(const GameElementData& amount) {
    if (amount.value < 0) {
        engine::Debug::LogError("CurrencyStateModel.IncreaseCurrency: Value cannot be negative: " +
                                amount.ToString());
        return false;
    }
    // Sent before the list changes, so a listener that reads the wallet still sees the old amount.
    // An amount of 0 passes the check above and goes through the signals and the save as well.
    if (currencyIncreasingSignal) {
        currencyIncreasingSignal->Dispatch(amount);
    }
    // The wallet keeps its own copy of the amount.
    GameElementListExtensions::Increase(Data().currencies, amount);
    if (updateCurrencySignal) {
        updateCurrencySignal->Dispatch(Data());
    }
    return Save();
}

bool CurrencyStateModel::IncreaseCurrency(CurrenciesType key, int value) {
    return IncreaseCurrency(GameElementData::CreateCurrency(CurrenciesTypeName(key), value));
}

bool CurrencyStateModel::IncreaseCurrency(const std::vector<GameElementData>& amounts) {
    bool all = true;
    for (const auto& amount : amounts) {
        // The call stands left of && so that it runs even after a failure: if the second of three
        // amounts is refused, the third is still added.
        all = IncreaseCurrency(amount) && all;
    }
    return Save() && all;
}

// Needs an existing entry, because an index of -1 would be cast to a huge position; both callers
// check for it first. Saving is left to them.
void CurrencyStateModel::TakeAmount(const GameElementData& amount) {
    if (currencyDecreasingSignal) {
        currencyDecreasingSignal->Dispatch(amount);
    }
    // The index is looked up after the dispatch, so a listener that moved entries cannot leave it
    // stale.
    Data().currencies[static_cast<std::size_t>(GetIndex(amount))] -= amount;
    if (updateCurrencySignal) {
        updateCurrencySignal->Dispatch(Data());
    }
}

bool CurrencyStateModel::DecreaseCurrency(const GameElementData& amount) {
    if (amount.value < 0) {
        engine::Debug::LogError("CurrencyStateModel.DecreaseCurrency: Value cannot be negative: " +
                                amount.ToString());
        return false;
    }
    if (!SufficientCurrency(amount)) {
        return false;
    }
    if (GetIndex(amount) < 0) {
        return Save(); // a price of 0 for a currency never held takes nothing
    }
    TakeAmount(amount);
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(CurrenciesType key, int value) {
    return DecreaseCurrency(GameElementData::CreateCurrency(CurrenciesTypeName(key), value));
}

// Adds up the amounts per type and key before anything is taken. With 100 soft held, prices of 60
// and 50 pass one by one, but their total of 110 is refused and the wallet stays whole.
bool CurrencyStateModel::DecreaseCurrency(const std::vector<GameElementData>& amounts) {
    std::map<std::pair<GameElementType, std::string>, GameElementData> totals;
    for (const auto& amount : amounts) {
        if (amount.value < 0) {
            engine::Debug::LogError("CurrencyStateModel.DecreaseCurrency: Value cannot be negative: " +
                                    amount.ToString());
            return false;
        }
        // The first amount of a currency is stored with its value, so only repeats are added
        // below.
        auto [it, added] = totals.try_emplace(std::make_pair(amount.type, amount.key), amount);
        if (!added) {
            // Compares against the room left instead of adding first, which would overflow. With a
            // total of 2147483000 the room is 647, so another 1000 is refused.
            if (amount.value > std::numeric_limits<std::int32_t>::max() - it->second.value) {
                // More than any wallet entry can hold.
                engine::Debug::LogError("CurrencyStateModel.DecreaseCurrency: the price of " + amount.key +
                                        " passes the largest amount; it is not affordable");
                return false;
            }
            it->second.value += amount.value;
        }
    }
    for (const auto& amount : amounts) {
        if (!SufficientCurrency(totals.at(std::make_pair(amount.type, amount.key)))) {
            return false;
        }
    }
    for (const auto& amount : amounts) {
        // A zero price for a currency without an entry passed the check above, but TakeAmount
        // needs an entry, so it is skipped.
        if (GetIndex(amount) >= 0) {
            TakeAmount(amount);
            Save();
        }
    }
    return Save();
}

bool CurrencyStateModel::SufficientCurrency(const GameElementData& amount) {
    const int index = GetIndex(amount);
    if (index < 0) {
        if (amount.value <= 0) {
            return true;
        }
        if (insufficientCurrencySignal) {
            insufficientCurrencySignal->Dispatch(Data());
        }
        return false;
    }
    // An entry that holds too little answers false without a signal; the signal above is for a
    // missing entry only.
    return Data().currencies[static_cast<std::size_t>(index)].value >= amount.value;
}

bool CurrencyStateModel::SufficientCurrency(CurrenciesType key, int value) {
    return SufficientCurrency(GameElementData::CreateCurrency(CurrenciesTypeName(key), value));
}

bool CurrencyStateModel::SufficientCurrency(const std::vector<GameElementData>& amounts) {
    for (const auto& amount : amounts) {
        if (!SufficientCurrency(amount)) {
            return false;
        }
    }
    return true;
}

// A currency without an entry counts as 0, so a restriction of 0 or less is met by an empty
// wallet.
bool CurrencyStateModel::VerifyRestriction(const GameElementData& restriction) {
    return GetCurrencyAmount(restriction.key) >= restriction.value;
}

} // namespace fw
