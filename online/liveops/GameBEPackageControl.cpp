/*
 * Asks the goods inventory whether the player owns a package; both of its grant lists must be
 * owned.
 */
#include "online/liveops/GameBEPackageControl.h"

#include "game/core/GameGoodsControl.h"
#include "online/liveops/BESalePackageData.h"

namespace online {

bool GameBEPackageControl::IsPurchasedPackageData(const BESalePackageData* package) {
    if (package == nullptr) {
        return true;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        // Ownership cannot be checked here, so the package counts as not owned.
        return false;
    }
    return goods->IsPurchasedGrantDatas(package->grants) && goods->IsPurchasedGrantDatas(package->extraGrants);
}

} // namespace online
