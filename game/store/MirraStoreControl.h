#pragma once
// MirraStoreControl: which store items the player owns. The store layer marks purchases and
// restores here; everybody asks IsPurchased through Instance(). One control per engine world; main
// thread only.

#include "studio/core/singleton/GeneralSingleton.h"
#include "studio/core/store/MirraStoreID.h"

#include <set>

namespace game {

class MirraStoreControl : public studio::GeneralDefaultSingleton<MirraStoreControl> {
public:
    using MirraStoreID = studio::MirraStoreID;

    bool IsPurchased(MirraStoreID id) const { return _purchased.count(id) > 0; }
    // Marks an item as owned (a purchase or a restore) or as not owned (a refund).
    void SetPurchased(MirraStoreID id, bool purchased) {
        if (purchased) {
            _purchased.insert(id);
        } else {
            _purchased.erase(id);
        }
    }

private:
    std::set<MirraStoreID> _purchased;
};

} // namespace game
