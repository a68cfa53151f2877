/*
 * Turns a store row's kind and number, or a gem pack's store id, into a price entry and an icon
 * name, and vets resource names that come from data. The store id overloads first reduce the id to
 * a 0-based gem row and then reuse the overloads by kind and number, so an id that is no gem pack
 * ends in an empty result.
 */
#include "game/store/popup/GameStoreItemConfigData.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace game {

std::string GameStoreItemConfigData::GetIconPath(StoreRewardType type, int n) {
    switch (type) {
    case StoreRewardType::Diamond:
        return base::Format("Gems0{0}", n);
    case StoreRewardType::energy:
        return base::Format("Energy0{0}", n);
    case StoreRewardType::Coin:
        return base::Format("Coins0{0}", n);
    case StoreRewardType::None:
        break;
    }
    return {};
}

std::optional<StorePriceKeyValue> GameStoreItemConfigData::GetPriceData(StoreRewardType type, int index) {
    GameIAPLinkedGLD* table = GameAssetsControl::gameIAPLinkedGLD();
    // The index test also catches the -1 that stands for an id outside the gem packs.
    if (table == nullptr || index < 0) {
        return std::nullopt;
    }
    switch (type) {
    case StoreRewardType::Diamond:
        return table->GetStoreBuyGemsPrice(index);
    case StoreRewardType::energy:
        return table->GetStoreBuyEnergyPrice(index);
    case StoreRewardType::Coin:
        return table->GetStoreBuyCoinPrice(index);
    case StoreRewardType::None:
        break;
    }
    return std::nullopt;
}

StoreRewardType GameStoreItemConfigData::GetStoreRewardType(studio::MirraStoreID storeID) {
    return GetStoreGemsIndex(storeID) >= 0 ? StoreRewardType::Diamond : StoreRewardType::None;
}

int GameStoreItemConfigData::GetStoreGemsIndex(studio::MirraStoreID storeID) {
    return GameIAPLinkedGLD::GetStoreGemsIndex(static_cast<int>(storeID));
}

std::string GameStoreItemConfigData::GetIconPath(studio::MirraStoreID storeID) {
    const int index = GetStoreGemsIndex(storeID);
    // Rows count from 0 but icon names from 1, so index 0 gives "Gems01".
    return index < 0 ? std::string() : GetIconPath(StoreRewardType::Diamond, index + 1);
}

std::optional<StorePriceKeyValue> GameStoreItemConfigData::GetPriceData(studio::MirraStoreID storeID) {
    return GetPriceData(GetStoreRewardType(storeID), GetStoreGemsIndex(storeID));
}

studio::MirraStoreID GameStoreItemConfigData::GemsPackOfRank(int rank) {
    if (rank < 0 || rank > 5) {
        return studio::MirraStoreID::None;
    }
    // Relies on the ids of the six packs being consecutive: rank 5 is GemsPack1's value plus 5.
    return static_cast<studio::MirraStoreID>(static_cast<int>(studio::MirraStoreID::GemsPack1) + rank);
}

bool GameStoreItemConfigData::IsSafeResourceName(std::string_view name, const char* where) {
    bool safe = !name.empty() && name.find('/') == std::string_view::npos &&
                name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would count
        // as control characters and accented names would be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            safe = false;
        }
    }
    if (!safe) {
        std::string shown;
        // The log gets at most 40 characters, with control characters as '?', so a refused name
        // can't break up or flood it.
        for (char c : name.substr(0, 40)) {
            shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        }
        engine::Debug::LogError(std::string(where) + ": refused the resource name [" + shown + "]");
    }
    return safe;
}

} // namespace game
