/*
 * Collects the name and values of one analytics event in a map and launches a copy of them on the
 * launch signal. The builder methods return the record itself, so calls chain and edit one map.
 * Order matters: AddEventData and the pack timers overwrite a key, while the base parameters fill
 * in just the keys still absent.
 */
#include "game/core/analytics/GameDDNADataBase.h"

#include "game/core/analytics/GameDDNAKeys.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraDDNASignals.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"

#include <cmath>

namespace game {

namespace {

// The offer step key the start-up flow keeps in the record.
constexpr const char* kSpecialOfferStepKey = "specialOfferStepKey";
// The festival's own pack (the store's hohoHorseSpecialOfferTag) and its name in the timers.
constexpr const char* kHoHoHorsePackTag = "Ho Ho Horse";
constexpr const char* kHoHoHorseTimerName = "P05";

// Rounds down, so 90.7 seconds give 90 and 0.9 give 0, which the callers below treat as run out;
// an end already past gives a negative number.
int WholeSecondsLeft(base::DateTime end, base::DateTime now) {
    return static_cast<int>(std::floor((end - now).TotalSeconds()));
}

} // namespace

GameDDNADataBase& GameDDNADataBase::AddEventData(const Parameters& parameters) {
    for (const auto& [key, value] : parameters) {
        _parameters[key] = value;
    }
    return *this;
}

GameDDNADataBase& GameDDNADataBase::AddEventData(const std::string& key, std::any value) {
    // The std::any keeps the exact type handed in, so a bare literal would be held as const char*
    // and not as std::string.
    _parameters[key] = std::move(value);
    return *this;
}

GameDDNADataBase& GameDDNADataBase::AddBaseParameters() {
    if (GameDDNAManager* manager = GameDDNAManager::Instance()) {
        manager->AddBaseParaments(_parameters);
    }
    return *this;
}

GameDDNADataBase& GameDDNADataBase::AddPackTimerParameter() {
    AddPackTimerParameter(_parameters);
    return *this;
}

void GameDDNADataBase::AddPackTimerParameter(Parameters& parameters) {
    std::string sale;
    int starter = -1;
    GameDDNAManager* manager = GameDDNAManager::Instance();
    if (auto record = manager ? manager->recordStateModel() : nullptr) {
        // One reading of the clock serves the suit packs and the starter offer, so their times in
        // one event can be compared.
        const base::DateTime now = record->nowTime();
        for (const auto& [tag, end] : record->suitPackTimes()) {
            const int left = WholeSecondsLeft(end, now);
            if (left <= 0) {
                continue;
            }
            auto pack = game::GameAssetsControl::GetSpecialOfferPackData(tag);
            // A pack without data or without a ddnaName appears under its tag.
            const std::string name = pack && !pack->ddnaName.empty() ? pack->ddnaName : tag;
            // Packs named A with 3600 seconds left and B with 90 give "A_3600_B_90"; the first
            // entry gets no leading "_".
            sale += (sale.empty() ? "" : "_") + name + "_" + std::to_string(left);
        }
        if (!record->IsSpecialOfferPackPurches(kHoHoHorsePackTag)) {
            if (const int left = HoHoHorseFestivalSecondsLeft(); left > 0) {
                sale +=
                    (sale.empty() ? "" : "_") + std::string(kHoHoHorseTimerName) + "_" + std::to_string(left);
            }
        }
        const int step = record->GetInt(kSpecialOfferStepKey);
        if (step > 0 && step != 4) {
            const int left = WholeSecondsLeft(record->specialOfferTime(), now);
            starter = left > 0 ? left : -1;
        }
    }
    // Both keys are written on every call, so a consumer finds them even when no timer runs.
    parameters[ddnakeys::kSaleOptionTimer] = sale.empty() ? std::string(ddnakeys::kNA) : sale;
    parameters[ddnakeys::kStarterPackTimer] = starter;
}

analytics::GameDDNAServerData GameDDNADataBase::GetServerData() const {
    return analytics::GameDDNAServerData{_eventName, _parameters};
}

void GameDDNADataBase::AddOriginData(const std::string& key, std::any value) {
    _parameters[key] = std::move(value);
}

void GameDDNADataBase::Send() const {
    if (_eventName.empty()) {
        return;
    }
    // The manager listens on the launch signal from its creation on.
    if (GameDDNAManager::Instance() == nullptr) {
        // Without a manager the event is dropped, not kept for later.
        return;
    }
    // The shared copy does not depend on the builder, often a local about to end. It is copied as
    // the base type, so a derived builder's own fields would not travel.
    analytics::MirraDDNASignals::LaunchSignal().Dispatch(std::make_shared<GameDDNADataBase>(*this));
}

} // namespace game
