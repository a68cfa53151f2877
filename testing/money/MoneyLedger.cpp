/*
 * Turns a stored game record into a Wallet and checks it against the start plus a running sum of
 * declared changes. FromRecordJson and += both end by dropping goods whose count is zero, so ==
 * compares what is owned and not which names were once touched. After and CommittedPrefix replay
 * the entries in declaration order from the same start.
 */
#include "testing/money/MoneyLedger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace moneytest {

namespace {
// A missing field, a fraction or a string reads as 0, so a record without the field equals one
// that stores 0 there.
long long Number(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

void DropZeroGoods(Wallet& w) {
    for (auto it = w.goods.begin(); it != w.goods.end();) {
        it = it->second == 0 ? w.goods.erase(it) : std::next(it);
    }
}
} // namespace

std::optional<Wallet> Wallet::FromRecordJson(const std::string& json) {
    const auto record = nlohmann::json::parse(json, nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is no object either.
    if (!record.is_object()) {
        return std::nullopt;
    }
    Wallet w;
    w.coins = Number(record, "coinNum");
    w.gems = Number(record, "diamond");
    w.energy = Number(record, "energy");
    w.riderPower = Number(record, "riderPower");
    w.horsePower = Number(record, "horsePower");
    if (auto goods = record.find("_GameGoods"); goods != record.end() && goods->is_object()) {
        for (const auto& [name, entry] : goods->items()) {
            if (entry.is_object()) {
                w.goods[name] = Number(entry, "count");
            }
        }
    }
    DropZeroGoods(w);
    return w;
}

Wallet& Wallet::operator+=(const Wallet& delta) {
    coins += delta.coins;
    gems += delta.gems;
    energy += delta.energy;
    riderPower += delta.riderPower;
    horsePower += delta.horsePower;
    for (const auto& [name, count] : delta.goods) {
        // A name new to this wallet starts at 0, so a spend can leave a negative count, which is
        // kept.
        goods[name] += count;
    }
    DropZeroGoods(*this);
    return *this;
}

bool Wallet::operator==(const Wallet& other) const {
    return coins == other.coins && gems == other.gems && energy == other.energy &&
           riderPower == other.riderPower && horsePower == other.horsePower && goods == other.goods;
}

std::string Wallet::ToString() const {
    std::ostringstream out;
    out << "coins " << coins << ", gems " << gems << ", energy " << energy << ", rider power " << riderPower
        << ", horse power " << horsePower;
    for (const auto& [name, count] : goods) {
        out << ", " << name << " " << count;
    }
    return out.str();
}

void MoneyLedger::Declare(std::string cause, Wallet delta, size_t step) {
    entries_.push_back(LedgerEntry{std::move(cause), std::move(delta), step});
}

Wallet MoneyLedger::After(size_t count) const {
    Wallet w = start_;
    for (size_t i = 0; i < std::min(count, entries_.size()); ++i) {
        w += entries_[i].delta;
    }
    return w;
}

std::optional<size_t> MoneyLedger::CommittedPrefix(const Wallet& stored, size_t maxEntries) const {
    Wallet w = start_;
    const size_t last = std::min(maxEntries, entries_.size());
    for (size_t n = 0;; ++n) {
        // Compared before the bound is checked, so the last prefix is tried too: with 2 entries
        // and maxEntries 5, n runs 0, 1, 2.
        if (w == stored) {
            return n;
        }
        if (n >= last) {
            return std::nullopt;
        }
        w += entries_[n].delta;
    }
}

} // namespace moneytest
