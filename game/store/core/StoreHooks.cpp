// The game's base asks the store through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/store/core/MirraStoreControl.h"

namespace game {

namespace {

const base::Hook<bool(studio::MirraStoreID)>::Registrar kStoreHookIsPurchased{
    GameHooks::IsStorePurchased, [](studio::MirraStoreID id) {
        MirraStoreControl* store = MirraStoreControl::Instance();
        return store != nullptr && store->IsPurchased(id);
    }};

} // namespace

} // namespace game
