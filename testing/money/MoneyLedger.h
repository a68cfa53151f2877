#pragma once
// MoneyLedger: the money invariant of the tests. A scripted sequence declares, before each step
// acts, the changes the step must make to what the player owns (coins, gems, energy, the two
// powers, goods), each with its cause; changes that must reach the file together are one entry.
// A stored record is sound when it equals the start plus the first n entries for some n: every
// change then was stored once or not at all, in order, and no step left half of one entry behind.
// Owned by the test.

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace moneytest {

struct Wallet {
    long long coins = 0;
    long long gems = 0;
    long long energy = 0;
    long long riderPower = 0;
    long long horsePower = 0;
    std::map<std::string, long long> goods;

    // What the stored game record (its JSON text) holds; none when the text is not a record.
    static std::optional<Wallet> FromRecordJson(const std::string& json);
    Wallet& operator+=(const Wallet& delta);
    bool operator==(const Wallet& other) const;
    std::string ToString() const;
};

// How test failures show a wallet.
inline void PrintTo(const Wallet& w, std::ostream* out) {
    *out << w.ToString();
}

struct LedgerEntry {
    std::string cause;
    Wallet delta;
    // The script step that declared it.
    size_t step = 0;
};

class MoneyLedger {
public:
    explicit MoneyLedger(Wallet start) : start_(std::move(start)) {}

    void Declare(std::string cause, Wallet delta, size_t step);
    const std::vector<LedgerEntry>& entries() const { return entries_; }
    const Wallet& start() const { return start_; }
    // The start plus the first `count` entries.
    Wallet After(size_t count) const;
    // The smallest n <= maxEntries with After(n) equal to the stored wallet; none when no prefix
    // gives it (a change stored twice, half an entry, or one nobody declared).
    std::optional<size_t> CommittedPrefix(const Wallet& stored, size_t maxEntries) const;

private:
    Wallet start_;
    std::vector<LedgerEntry> entries_;
};

} // namespace moneytest
