// The game's values the platform's services read (platform::IGameValues): the game record, the
// competition's saved medals, the current scene, the game-server client's ids and the cloud save's
// sign-in links.

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "online/client/BaaSManager.h"
#include "online/client/IServerAuthInfo.h"
#include "online/save/BaaSSaveBridge.h"
#include "platform/IGameValues.h"
#include "runtime/base/Provided.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

namespace game {

namespace {

// Per engine world. Weak: the models belong to the game context, which may go before the world does.
struct GameValueModels {
    // Filled by ValuesRecord on first use. This cache is separate from the one behind the
    // analytics event values, so each is looked up on its own.
    std::weak_ptr<GameRecordStateModel> recordStateModel;
    std::weak_ptr<GameGlobalData> globalData;
};

// Tries the cached pointer first and goes to MirraRoot when it is empty or expired. A null result
// is stored too, which leaves the cache empty and makes the next call search again.
std::shared_ptr<GameRecordStateModel> ValuesRecord() {
    GameValueModels& models = studio::detail::World<GameValueModels>();
    std::shared_ptr<GameRecordStateModel> record = models.recordStateModel.lock();
    if (!record) {
        record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        models.recordStateModel = record;
    }
    return record;
}

class GameValues final : public platform::IGameValues {
public:
    // As with the balances below, 0 stands both for a real zero and for no record.
    int UserLevel() override {
        const auto record = ValuesRecord();
        return record ? record->level() : 0;
    }
    int HardCurrencyBalance() override {
        const auto record = ValuesRecord();
        return record ? record->diamond() : 0;
    }
    int SoftCurrencyBalance() override {
        const auto record = ValuesRecord();
        return record ? record->coinNum() : 0;
    }
    int EnergyBalance() override {
        const auto record = ValuesRecord();
        return record ? record->energy() : 0;
    }
    // Reads the competition's save data and never touches the record; no save data gives 0.
    int MedalsBalance() override {
        const auto dressage = DressageCompetitionDataManager::CurSaveData();
        return dressage ? dressage->curMedalCount() : 0;
    }
    // Two cases give nullopt: there is no record, or its clock throws. A caller must therefore be
    // ready to go without a time.
    std::optional<base::DateTime> NowTime() override {
        if (const auto record = ValuesRecord()) {
            try {
                // Exceptions derived from std::exception stop here, so a failing clock does not
                // reach the platform service that asked. Other thrown types would pass through.
                return record->nowTime();
            } catch (const std::exception&) {
            }
        }
        return std::nullopt;
    }
    std::optional<std::string> LocationSource() override {
        GameValueModels& models = studio::detail::World<GameValueModels>();
        std::shared_ptr<GameGlobalData> global = models.globalData.lock();
        if (!global) {
            global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
            models.globalData = global;
        }
        // Tested after the fresh lookup, so nullopt means that neither the cache nor MirraRoot had
        // the global data.
        if (!global) {
            return std::nullopt;
        }
        // The scene id is read on each call and not cached, so the name follows scene changes.
        return studio::SceneName(global->CurSceneID());
    }
    std::string AnonymousDeviceId() override {
        online::BaaSManager* baas = online::BaaSManager::Instance();
        return baas ? baas->AnonymousDeviceId() : std::string();
    }
    std::optional<std::string> ServerUserId() override {
        online::BaaSManager* baas = online::BaaSManager::Instance();
        if (!baas) {
            return std::nullopt;
        }
        const auto auth = baas->PreferredAuthInfo();
        // An empty id counts as no id; callers that get a value can use it without a further test.
        if (!auth || auth->UserId().empty()) {
            return std::nullopt;
        }
        return auth->UserId();
    }
    // True for LinkSelf alone; every other link status reads as false.
    bool IsFacebookLinkedToSelf() override {
        return online::BaaSSaveBridge::GetSignLinkStatus(online::SignMode::Facebook) ==
               online::LinkStatus::LinkSelf;
    }
    // Null without a record. Otherwise the pointer leads to data the record gives out by
    // reference, so it must not be kept beyond the model's life.
    json::Tree* MissionEventRecord() override {
        const auto record = ValuesRecord();
        return record ? &record->missionEventRecord() : nullptr;
    }
    void SetMissionEventRecord(json::Tree value) override {
        // With no record the new tree is discarded silently.
        if (const auto record = ValuesRecord()) {
            record->set_missionEventRecord(std::move(value));
        }
    }
};

// Declared before the registrar because that one is built from it; swapping the two lines would
// hand over an object not yet constructed.
GameValues kGameValues;
const base::Provided<platform::IGameValues>::Registrar kGameValuesRow{kGameValues};

} // namespace

} // namespace game
