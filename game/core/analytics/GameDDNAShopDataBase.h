#pragma once
// GameDDNAShopDataBase: the shop context of shop and transaction events. Each shop the player
// enters pushes its id, name and source on the shop stacks; the shop's end (ClearCache) pops them,
// so a shop opened from another shop hands the context back when it closes. The button id is the
// button of the next transaction. The stacks and the button id are class-wide, kept per engine
// world; main thread only. Derived builders are event records carrying that context.

#include "game/core/analytics/GameDDNADataBase.h"

#include <string>

namespace game {

class GameDDNAShopDataBase : public GameDDNADataBase {
public:
    using GameDDNADataBase::GameDDNADataBase;

    // The button id of the next transaction and click events ("None" at start and after ClearCache).
    static std::string& _buttonID();

    static void PushShopData(const std::string& shopID, const std::string& shopName,
                             const std::string& shopSource);
    // Drops the latest shop id, name and source and sets the button id to "None".
    static void ClearCache();

    // The latest shop context; "NA" when no shop is open.
    static std::string CurShopID();
    static std::string CurShopName();
    static std::string CurShopSource();
    static std::size_t ShopDepth();

    // Adds "shopID", "shopName" and "shopSource" of the latest shop.
    GameDDNAShopDataBase& AddShopData();
};

} // namespace game
