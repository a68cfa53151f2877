#pragma once
// FarmEconomyRoad: what the farm panel shows of the farm's economy on the headless run: the goods
// inventory as the start refreshed it (with the silo's used room), one run of the A/B tests as the
// cover page will start it, a daily gift granted into the wallet, logged before and after, and two
// buys in the framework store (gems for money through the billing stand-in, then a brush for
// gems), each logged with its result code and the store's wallet.
// Class-level steps over the game's live objects; each does nothing (logged) where its objects are
// missing (a scene without the game's start module).

#include "runtime/base/Event.h"

namespace app {

class FarmEconomyRoad {
public:
    static void LogInventory();
    // Starts the A/B run and logs every result and the end of the run; the subscription keeps the
    // end listener.
    static base::Subscription StartABRun();
    static void GrantDailyGift();
    // Stocks the billing stand-in with the store's products and buys the in-app item, then the
    // currency item once the first purchase has been answered.
    static void BuyInStore();
};

} // namespace app
