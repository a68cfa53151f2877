// The player's values and the started-mission store the analytics event migration reads: the game
// record, the competition's saved medals, the current scene and the game-server client's ids.

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "online/client/BaaSManager.h"
#include "online/client/IServerAuthInfo.h"
#include "platform/analytics/IEventGameValues.h"
#include "runtime/base/Provided.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

namespace game {

namespace {

// Per engine world. Weak: the models belong to the game context, which may go before the world does.
struct EventGameModels {
    // Empty until EventRecord first finds the record; a failed lookup leaves it empty, so the next
    // call tries again.
    std::weak_ptr<GameRecordStateModel> recordStateModel;
    std::weak_ptr<GameGlobalData> globalData;
};

// Returns the cached model while it is alive and asks MirraRoot again once it has expired, so a
// new game context is picked up without any reset call. The result may be null, and each caller
// here tests it.
std::shared_ptr<GameRecordStateModel> EventRecord() {
    EventGameModels& models = studio::detail::World<EventGameModels>();
    std::shared_ptr<GameRecordStateModel> record = models.recordStateModel.lock();
    if (!record) {
        record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        models.recordStateModel = record;
    }
    return record;
}

class EventGameValues final : public platform::IEventGameValues {
public:
    // The level and the three balances read from the record fall back to 0, so a caller cannot
    // tell a missing record from a real zero.
    int UserLevel() override {
        const auto record = EventRecord();
        return record ? record->level() : 0;
    }
    int HardCurrencyBalance() override {
        const auto record = EventRecord();
        return record ? record->diamond() : 0;
    }
    int SoftCurrencyBalance() override {
        const auto record = EventRecord();
        return record ? record->coinNum() : 0;
    }
    int EnergyBalance() override {
        const auto record = EventRecord();
        return record ? record->energy() : 0;
    }
    // Medals come from the competition's save data, not the record, so this value can be present
    // while the others fall back to 0.
    int MedalsBalance() override {
        const auto dressage = DressageCompetitionDataManager::CurSaveData();
        return dressage ? dressage->curMedalCount() : 0;
    }
    std::optional<std::string> LocationSource() override {
        EventGameModels& models = studio::detail::World<EventGameModels>();
        std::shared_ptr<GameGlobalData> global = models.globalData.lock();
        // Same lookup as EventRecord: the locked shared pointer keeps the model alive until the
        // scene id has been read.
        if (!global) {
            global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
            models.globalData = global;
        }
        if (!global) {
            return std::nullopt;
        }
        return studio::SceneName(global->CurSceneID());
    }
    std::string AnonymousDeviceId() override {
        online::BaaSManager* baas = online::BaaSManager::Instance();
        return baas ? baas->AnonymousDeviceId() : std::string();
    }
    // No client, no auth info and an empty user id all end as nullopt, so a returned id is never
    // empty. AnonymousDeviceId differs: it gives an empty string when there is no client.
    std::optional<std::string> ServerUserId() override {
        online::BaaSManager* baas = online::BaaSManager::Instance();
        if (!baas) {
            return std::nullopt;
        }
        const auto auth = baas->PreferredAuthInfo();
        if (!auth || auth->UserId().empty()) {
            return std::nullopt;
        }
        return auth->UserId();
    }
    // The tree stays with the record and the local shared pointer ends on return, so use the
    // pointer at once and do not store it.
    json::Tree* MissionEventRecord() override {
        const auto record = EventRecord();
        return record ? &record->missionEventRecord() : nullptr;
    }
    void SetMissionEventRecord(json::Tree value) override {
        // Without a record the value is dropped and the caller is not told.
        if (const auto record = EventRecord()) {
            record->set_missionEventRecord(std::move(value));
        }
    }
};

// Must stay above the registrar: statics of one source file are built in the order they are
// declared, and the registrar is given this object. It holds no state itself.
EventGameValues kEventGameValues;
const base::Provided<platform::IEventGameValues>::Registrar kEventGameValuesRow{kEventGameValues};

} // namespace

} // namespace game
