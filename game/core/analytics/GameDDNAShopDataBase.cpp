/*
 * Keeps the stack of open shops and the last button, both in one object per engine world.
 * PushShopData adds a shop, ClearCache removes the newest, and the getters read the top entry for
 * AddShopData to copy into an event.
 */
#include "game/core/analytics/GameDDNAShopDataBase.h"

#include "game/core/analytics/GameDDNAKeys.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <vector>

namespace game {

namespace {

struct ShopEntry {
    std::string id;
    std::string name;
    std::string source;
};

// Id, name and source sit in one entry, so a push or pop cannot leave them out of step.
struct ShopStacks {
    std::vector<ShopEntry> entries;
    std::string buttonID = ddnakeys::kNoButton;
};

ShopStacks& Stacks() {
    return studio::detail::World<ShopStacks>();
}

std::string ShopOrNA(const std::string& text) {
    return text.empty() ? std::string(ddnakeys::kNA) : text;
}

} // namespace

// Returns a reference to the stored text, so assigning to the result changes it for later events.
std::string& GameDDNAShopDataBase::_buttonID() {
    return Stacks().buttonID;
}

void GameDDNAShopDataBase::PushShopData(const std::string& shopID, const std::string& shopName,
                                        const std::string& shopSource) {
    Stacks().entries.push_back(ShopEntry{shopID, shopName, shopSource});
}

// Takes no shop id, so calls must pair with pushes in nested order: push A, push B, clear, and A
// is current again. With no shop open it only resets the button.
void GameDDNAShopDataBase::ClearCache() {
    ShopStacks& s = Stacks();
    if (!s.entries.empty()) {
        s.entries.pop_back();
    }
    s.buttonID = ddnakeys::kNoButton;
}

std::string GameDDNAShopDataBase::CurShopID() {
    const auto& entries = Stacks().entries;
    // The empty test must come first, since back() on an empty vector is undefined. An open shop
    // with an empty id also reads as "NA".
    return entries.empty() ? std::string(ddnakeys::kNA) : ShopOrNA(entries.back().id);
}

std::string GameDDNAShopDataBase::CurShopName() {
    const auto& entries = Stacks().entries;
    return entries.empty() ? std::string(ddnakeys::kNA) : ShopOrNA(entries.back().name);
}

std::string GameDDNAShopDataBase::CurShopSource() {
    const auto& entries = Stacks().entries;
    return entries.empty() ? std::string(ddnakeys::kNA) : ShopOrNA(entries.back().source);
}

std::size_t GameDDNAShopDataBase::ShopDepth() {
    return Stacks().entries.size();
}

GameDDNAShopDataBase& GameDDNAShopDataBase::AddShopData() {
    AddEventData(ddnakeys::kShopID, CurShopID());
    AddEventData(ddnakeys::kShopName, CurShopName());
    AddEventData(ddnakeys::kShopSource, CurShopSource());
    return *this;
}

} // namespace game
