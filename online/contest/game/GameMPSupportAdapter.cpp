/*
 * Answers the multiplayer bridge's questions about the game. Module-backed answers look up the
 * running fashion-contest module anew on each call, so no pointer to it is kept here; without one
 * they are empty, zero or null, except that the clock falls back to DateTime::Now. The wardrobe's
 * ids and score come instead from two functions installed through the static setters, which the
 * adapters of one engine world share.
 */
#include "online/contest/game/GameMPSupportAdapter.h"

#include "online/contest/game/FCPlayerDataControl.h"

#include "online/contest/game/FCShowContestButtonSingal.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/game/IFashionContestModule.h"
#include "game/core/FashionContestGLDData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/ui/RoleData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
// Either function may be unset on its own; the getters check each before calling it and answer
// with an empty list or 0.
struct WardrobeSources {
    GameMPSupportAdapter::ClothesIdsSource ids;
    GameMPSupportAdapter::WardrobeScoreSource score;
};
WardrobeSources& Sources() { return studio::detail::World<WardrobeSources>(); }
} // namespace

online::FashionContestSaveData* GameMPSupportAdapter::SaveData() {
    IFashionContestModule* module = IFashionContestModule::Running();
    return module ? module->saveData() : nullptr;
}

FashioncontestNakamaData* GameMPSupportAdapter::NakamaData() {
    IFashionContestModule* module = IFashionContestModule::Running();
    return module ? &module->nakamaData() : nullptr;
}

base::DateTime GameMPSupportAdapter::Now() {
    IFashionContestModule* module = IFashionContestModule::Running();
    return module ? module->Now() : base::DateTime::Now();
}

void GameMPSupportAdapter::Save() {
    if (IFashionContestModule* module = IFashionContestModule::Running()) {
        module->Save();
    }
}

void GameMPSupportAdapter::InitDataCache() {
    if (IFashionContestModule* module = IFashionContestModule::Running()) {
        module->InitDataCache();
    }
}

engine::Routine GameMPSupportAdapter::RequestDecisionPoint(std::string decisionPoint,
                                                           std::optional<json::Tree> parameters,
                                                           DecisionCallback callback) {
    IFashionContestModule* module = IFashionContestModule::Running();
    // The callback is not called in this case, so a caller must not wait for it when it gets the
    // empty routine.
    if (module == nullptr) {
        return engine::Routine();
    }
    return module->RequestDecisionPoint(std::move(decisionPoint), std::move(parameters), std::move(callback));
}

int GameMPSupportAdapter::GetGLDDefaultBlueEnergy() {
    IFashionContestModule* module = IFashionContestModule::Running();
    // Zero stands both for no module and for design values not read yet, so a caller cannot tell
    // these from a configured 0.
    return module && module->gldData() ? module->gldData()->blue_energy_default : 0;
}

void GameMPSupportAdapter::SetForgetMe() {
    if (auto signal = studio::MirraRoot::GetInstance<online::FCShowContestButtonSingal>()) {
        signal->Dispatch(false);
    }
}

std::vector<std::string> GameMPSupportAdapter::GetClothesIDs() {
    return Sources().ids ? Sources().ids() : std::vector<std::string>();
}

int GameMPSupportAdapter::GetPurchasedClothesCount() {
    IFashionContestModule* module = IFashionContestModule::Running();
    // The shared pointer is held in a local, so the dress state stays alive while its ids are
    // counted.
    std::shared_ptr<game::GameDressStateModel> dress = module != nullptr ? module->DressStateModel() : nullptr;
    return dress ? static_cast<int>(dress->purchasedItemIds().size()) : 0;
}

std::string GameMPSupportAdapter::GetPlayerName() {
    IFashionContestModule* module = IFashionContestModule::Running();
    std::shared_ptr<game::GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    // An empty name can mean no module, no game record or no first rider in it; the checks stop at
    // the first one missing.
    return record && record->girl0() ? record->girl0()->name : std::string();
}

int GameMPSupportAdapter::GetGameLevel() {
    IFashionContestModule* module = IFashionContestModule::Running();
    std::shared_ptr<game::GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    return record ? record->level() : 0;
}

GameProfileMainData GameMPSupportAdapter::GetOwnProfileMainData() {
    return FCPlayerDataControl::CreateProfileMainData();
}

std::int64_t GameMPSupportAdapter::GetWardrobeScore() { return Sources().score ? Sources().score() : 0; }

// Replaces the earlier source; installing an empty function takes the wardrobe back to having no
// ids.
void GameMPSupportAdapter::set_ClothesIdsSource(ClothesIdsSource source) { Sources().ids = std::move(source); }

void GameMPSupportAdapter::set_WardrobeScoreSource(WardrobeScoreSource source) {
    Sources().score = std::move(source);
}

} // namespace online
