/*
 * Turns reward text into amounts by key and answers questions about the resulting bundle.
 * SetRewerdContent splits the text into entries, checks each one and, when asked, rolls its chance
 * before adding it to rewardDic. The query methods only read that map and the clothing lists.
 * Since rewardDic keeps insertion order, the first entry that was accepted is the one
 * GetOnlyCurrencyData reports.
 */
#include "game/core/GameRewardData.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"

namespace game {

namespace {

// Keeps empty parts and returns at least one part even for empty text: "a;b;" gives "a", "b" and
// "". Callers can therefore read the first part without a size check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

void SkipEntry(const std::string& entry, const char* why) {
    engine::Debug::LogError("GameRewardData->SetRewerdContent: the reward entry \"" + entry + "\" " + why +
                            "; it is skipped");
}

} // namespace

// Adds to rewardDic without clearing it, so several texts can be gathered in one bundle, while
// rewardContent holds just the latest.
void GameRewardData::SetRewerdContent(const std::string& text, bool rollChances) {
    rewardContent = text;
    for (const std::string& entry : Split(text, ';')) {
        // A trailing or doubled ";" yields an empty entry, which is passed over without a log
        // line.
        if (entry.empty()) {
            continue;
        }
        const std::vector<std::string> items = Split(entry, ',');
        const std::string& name = items[0];
        // Checked before the other fields, so a repeated name is dropped silently even if the rest
        // of it is malformed. Only accepted entries block a name: in "Coin,100,50;Coin,20,100" a
        // draw of 70 rejects the first entry, and the second then adds 20.
        if (rewardDic.contains(name)) {
            continue;
        }
        if (name.empty()) {
            SkipEntry(entry, "has no name");
            continue;
        }
        if (items.size() < 2 || items[1].empty()) {
            SkipEntry(entry, "has no amount");
            continue;
        }
        int amount = 0;
        if (!base::TryParseInt(items[1], amount)) {
            SkipEntry(entry, "has an amount that is not a whole number");
            continue;
        }
        // A reward only ever gives: a negative amount would take currency or goods away.
        if (amount < 0) {
            SkipEntry(entry, "has a negative amount");
            continue;
        }
        // Without rolling, the chance field is neither needed nor read, and an amount of 0 is
        // stored as an entry.
        if (!rollChances) {
            rewardDic.insert({name, amount});
            continue;
        }
        if (items.size() < 3 || items[2].empty()) {
            SkipEntry(entry, "has no chance");
            continue;
        }
        float chance = 0.0f;
        // The exception is caught per entry, so one unreadable chance does not stop the entries
        // after it.
        try {
            chance = GameAssetsControl::ParseToFloat(items[2]);
        } catch (const base::FormatException&) {
            SkipEntry(entry, "has a chance that is not a number");
            continue;
        }
        // Leaving before the draw means a zero amount uses no random number and does not shift the
        // results of later entries.
        if (amount < 1) {
            continue;
        }
        // The upper bound is exclusive, so the draw is 1 to 100. A chance of 25 wins on draws 1 to
        // 25, a chance of 100 wins on every draw and a chance of 0 on none.
        const int draw = engine::Random::Range(1, 101);
        if (chance >= static_cast<float>(draw)) {
            rewardDic.insert({name, amount});
        }
    }
}

int GameRewardData::GetRewardCount(const std::string& key) const {
    const int* amount = rewardDic.get(key);
    return amount == nullptr ? 0 : *amount;
}

// The match is exact and case-sensitive: "coin" gives None.
StoreRewardType GameRewardData::GetRewardType(const std::string& key) {
    if (key == "Gem") {
        return StoreRewardType::Diamond;
    }
    if (key == "Energy") {
        return StoreRewardType::energy;
    }
    if (key == "Coin") {
        return StoreRewardType::Coin;
    }
    return StoreRewardType::None;
}

bool GameRewardData::IsCurrency(const std::string& key) {
    return GetRewardType(key) != StoreRewardType::None;
}

bool GameRewardData::IsOnlyCurrency() const {
    // The size test has to come before begin() is dereferenced, because the map may be empty.
    return gainCoinClotheData.empty() && gainDiamondClotheData.empty() && rewardDic.size() == 1 &&
           IsCurrency(rewardDic.begin()->first);
}

std::optional<fw::Pair<StoreRewardType, int>> GameRewardData::GetOnlyCurrencyData() const {
    if (rewardDic.empty()) {
        return std::nullopt;
    }
    // The entry need not be a currency: for a goods name the kind is None. Callers that need a
    // real currency check IsOnlyCurrency first.
    const auto& first = *rewardDic.begin();
    return fw::Pair<StoreRewardType, int>(GetRewardType(first.first), first.second);
}

} // namespace game
