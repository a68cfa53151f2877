/*
 * Starts the contest backend through the native SDK and spends the energy held in the contest
 * module's save record. The bridge keeps no count of its own, so reading and spending work on the
 * same record.
 */
#include "online/contest/BaaSMPBridge.h"

#include "game/dress/FashionContestModule.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(online::BaaSMPBridge)

namespace online {

void BaaSMPBridge::Initialize() {
    sdk::NativeSdk::Current().Call("BaaSMPBridge", "Initialize");
    // The contest screens' data: the leaderboard object, the design values, the contest record.
    if (game::FashionContestModule* module = game::FashionContestModule::Instance()) {
        module->InitDataCache();
    }
}

int BaaSMPBridge::CurrEnergyCount() const {
    game::FashionContestModule* module = game::FashionContestModule::Instance();
    game::FashionContestSaveData* save = module ? module->saveData() : nullptr;
    return save && save->votingData ? save->votingData->EnergyCount : 0;
}

bool BaaSMPBridge::ConsumeEnergy() {
    game::FashionContestModule* module = game::FashionContestModule::Instance();
    game::FashionContestSaveData* save = module ? module->saveData() : nullptr;
    if (save == nullptr || !save->votingData) {
        engine::Debug::LogError("BaaSMPBridge->ConsumeEnergy: no contest record");
        return false;
    }
    // A count below zero is refused like an empty wallet, so spending never lowers it further.
    if (save->votingData->EnergyCount <= 0) {
        return false;
    }
    --save->votingData->EnergyCount;
    // Saving comes after the decrement, so that the new count is what gets stored.
    module->Save();
    return true;
}

} // namespace online
