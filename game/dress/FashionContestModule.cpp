/*
 * Keeps a typed contest record in step with the JSON tree held by the game save, keeps a second
 * record in the preferences, and sends decision-point requests one at a time under a game-wide
 * lock. Models are looked up in the root context on each call and may be null. InitDatas publishes
 * the running module, which Instance and the wardrobe callbacks depend on; InitDataCache then
 * loads the design values and makes a missing contest record. Edits made through saveData stay in
 * memory until StoreSaveData or Save writes them back.
 */
#include "game/dress/FashionContestModule.h"
#include "game/dress/GameProfileWardrobeTool.h"
#include "online/contest/game/GameMPSupportAdapter.h"

#include "analytics/BaseCampaign.h"
#include "analytics/CampaignManager.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/dress/FCUpdateRoleTextureSingal.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiXpControl.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <exception>
#include <string>

namespace game {

namespace {

struct FashionContestWorld {
    bool isBackFromContest = false;
    FashionContestStanding standing;
};

FashionContestWorld& State() {
    return studio::detail::World<FashionContestWorld>();
}

// Longer than the campaign engine's own time-out (its bridge gives up after 4 s), so the engine's
// single callback normally ends a request; this only frees the game-wide lock should it never come.
constexpr float kDecisionPointGuardSeconds = 10.0f;

// Shared by the routine, its wait condition and the engine's callback. Each holds a shared_ptr, so
// an answer that comes after the routine has gone still finds valid flags.
struct FashionContestDecisionState {
    bool resultArrived = false;
    // The routine ended without an answer (its guard ran out or its host went): a later answer
    // reaches no caller.
    bool abandoned = false;
};

// Hands the decision-point slot back however the request routine ends, also when it is destroyed
// with its host.
struct FashionContestLockRelease {
    online::BEDDNARequestLock::LockPtr lock;
    std::shared_ptr<FashionContestDecisionState> state;
    // Marks an unanswered request as abandoned before the slot goes back, so a late answer is
    // already refused by the time another request can hold the slot.
    ~FashionContestLockRelease() {
        if (state && !state->resultArrived) {
            state->abandoned = true;
        }
        if (lock) {
            online::BEDDNARequestLock::Release(lock);
        }
    }
};

// Waits for the campaign engine, then for the lock, sends the request, then waits for an answer or
// the guard. The arguments are taken by value because the coroutine outlives the call that created
// it.
engine::Routine RunDecisionPoint(std::string decisionPoint,
                                 std::optional<json::Tree> parameters,
                                 FashionContestModule::DecisionCallback callback) {
    auto state = std::make_shared<FashionContestDecisionState>();
    // A key of its own: the lock lets a key that already holds the slot pass, so two requests of
    // this module sharing one key would both reach the engine at once.
    online::BEDDNARequestLock::LockPtr lock =
        online::BEDDNARequestLock::CreateLock(FashionContestModule::kRequestLockId);
    // This wait comes before the one for the lock, so an engine that is slow to start does not
    // make this request sit on the slot.
    engine::WaitUntil engineReady{[] { return analytics::CampaignManager::Instance()->IsInitialized(); }};
    co_yield std::move(engineReady);
    engine::Routine retain = online::BEDDNARequestLock::WaitForRetain(lock);
    co_yield std::move(retain);
    // Built only once the wait for the slot is over, so its destructor gives back a slot this
    // request has waited for.
    FashionContestLockRelease release{lock, state};

    state->resultArrived = false;
    engine::Debug::Log("FashionContestModule::RequestDecisionPoint::start " + decisionPoint);
    auto campaign = std::make_shared<analytics::BaseCampaign>(decisionPoint, std::move(parameters));
    // Captures by value, because the engine may call this when the routine and its locals no
    // longer exist.
    analytics::CampaignManager::Callback onResponse =
        [state, decisionPoint, callback](std::shared_ptr<analytics::BaseCampaign> response) {
            if (state->abandoned) {
                engine::Debug::LogWarning("FashionContestModule::RequestDecisionPoint: a late answer for " +
                                          decisionPoint + " is ignored");
                return;
            }
            // Set before the answer is judged: a failed answer or one with another name also ends
            // the wait and frees the slot, though the caller's callback stays silent.
            state->resultArrived = true;
            const bool answered = response && response->HasResponse();
            const std::string name = response ? response->DecisionPoint() : std::string();
            // A response that is not an object becomes an empty object, so the lookup below finds
            // nothing instead of working on the wrong kind of value.
            const json::Tree map = answered && response->Response().is_object() ? response->Response()
                                                                                 : json::Tree::object();
            // The answer itself stays out of the log: its name and size say enough.
            engine::Debug::Log("FashionContestModule::RequestDecisionPoint::Response2 " + name + " :: " +
                               std::to_string(map.size()) + " members" +
                               (response && !response->ErrorText().empty() ? " (" + response->ErrorText() + ")"
                                                                           : std::string()));
            if (!answered || name != decisionPoint) {
                return;
            }
            auto found = map.find("parameters");
            std::optional<json::Tree> value;
            // Only an object counts: {"parameters": {"a": 1}} hands over {"a": 1}, while
            // {"parameters": 5} or a missing member calls the callback with no value.
            if (found != map.end() && found->is_object()) {
                value = *found;
            }
            if (callback) {
                callback(std::move(value));
            }
        };
    analytics::CampaignManager::Instance()->RequestDecisionPoint(campaign, onResponse, true);

    // Counted from the moment of sending, so time spent queueing does not use up the guard: a
    // request sent at 120 s gives up at 130 s. Unscaled time keeps running when the game's time
    // scale is zero.
    const float deadline = engine::Time::unscaledTime() + kDecisionPointGuardSeconds;
    engine::WaitUntil answered{
        [state, deadline] { return state->resultArrived || engine::Time::unscaledTime() >= deadline; }};
    co_yield std::move(answered);
    // Nothing more is done for a time-out here; as the routine ends, the destructor of release
    // marks the state abandoned and returns the slot.
    if (!state->resultArrived) {
        engine::Debug::LogWarning("FashionContestModule::RequestDecisionPoint: no answer for " + decisionPoint +
                                  "; the request lock is released");
    }
}

} // namespace

// The lower layer keeps the module as its interface type. The cast gives null when none runs and
// also when the running one is of another type, so callers have to check.
FashionContestModule* FashionContestModule::Instance() {
    return dynamic_cast<FashionContestModule*>(online::IFashionContestModule::Running());
}

int FashionContestModule::CurrentGems() {
    FashionContestModule* module = Instance();
    auto record = module ? module->recordStateModel() : nullptr;
    return record ? record->diamond() : 0;
}

bool FashionContestModule::IsBackFromContest() {
    return State().isBackFromContest;
}

void FashionContestModule::set_IsBackFromContest(bool back) {
    State().isBackFromContest = back;
}

// The forget-me state is asked on each call and never written into the stored switch, so the
// answer can change without set_ABTestEnable being called.
bool FashionContestModule::ABTestEnable() {
    return online::IFashionContestModule::ABTestRecordEnabled() && !online::BaaSSaveManager::IsForgetMe();
}

void FashionContestModule::set_ABTestEnable(bool enabled) {
    online::IFashionContestModule::set_ABTestRecordEnabled(enabled);
}

FashionContestStanding& FashionContestModule::Standing() {
    return State().standing;
}

std::shared_ptr<GameSaveModule> FashionContestModule::SaveModule() const {
    return studio::MirraRoot::TryGetInstance<GameSaveModule>();
}

std::shared_ptr<GameDressStateModel> FashionContestModule::DressStateModel() const {
    return studio::MirraRoot::TryGetInstance<GameDressStateModel>();
}

std::shared_ptr<GameRecordStateModel> FashionContestModule::recordStateModel() const {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

std::shared_ptr<LevelInfoManager> FashionContestModule::levelInfoManager() const {
    return studio::MirraRoot::TryGetInstance<LevelInfoManager>();
}

std::shared_ptr<GameGlobalData> FashionContestModule::GlobalData() const {
    return studio::MirraRoot::TryGetInstance<GameGlobalData>();
}

// Parses again only when the save's tree differs from _savedTree. Edits through the returned
// pointer touch neither tree, so they survive repeated calls; when the save's tree has been
// replaced, the new one is read over them and unstored edits are lost. The pointer leads into
// _saveData, so fetch it again instead of keeping it.
online::FashionContestSaveData* FashionContestModule::saveData() {
    auto save = SaveModule();
    if (!save) {
        // Without a bound game save the last record read is still served, if there is one.
        return _saveData ? &*_saveData : nullptr;
    }
    const json::Tree& tree = save->FashionContestSaveData();
    if (tree.is_null()) {
        // A null tree means the save has no contest record. The cached one is dropped with it, so
        // a record from an earlier save cannot live on in a new one.
        _saveData.reset();
        _savedTree = json::Tree();
        return nullptr;
    }
    if (!_saveData || tree != _savedTree) {
        auto read = json::FromTree<online::FashionContestSaveData>(tree);
        if (read.ok()) {
            _saveData = std::move(read.value());
        } else {
            // The stored text stays in the game save until a save writes this record over it.
            engine::Debug::LogError("FashionContestModule->saveData: the contest record is unreadable (" +
                                    read.error().ToString() + "); a new one is used");
            _saveData = online::FashionContestSaveData{};
            // The starting energy is 0 when this runs before InitDataCache has loaded the design
            // values.
            _saveData->Init(_gldData ? _gldData->blue_energy_default : 0);
        }
        // Remembered for an unreadable tree too. Otherwise each call would find a difference, log
        // the error again and replace the new record together with its edits.
        _savedTree = tree;
    }
    return &*_saveData;
}

online::FashioncontestNakamaData& FashionContestModule::nakamaData() {
    if (!_nakamaData) {
        // The empty record exists before the read, so absent or unreadable text leaves the
        // defaults in place and the preferences are not read again on later calls.
        _nakamaData.emplace();
        const std::string text = engine::PlayerPrefs::GetString(online::FashioncontestNakamaData::kPrefKey);
        if (!text.empty()) {
            auto read = json::FromJson<online::FashioncontestNakamaData>(text);
            if (read.ok()) {
                _nakamaData = std::move(read.value());
            } else {
                engine::Debug::LogError("FashionContestModule->nakamaData: the stored contest record (" +
                                        std::to_string(text.size()) + " bytes) is unreadable: " +
                                        read.error().ToString());
            }
        }
    }
    return *_nakamaData;
}

void FashionContestModule::SaveNakamaData() {
    // Going through nakamaData loads the stored record first if nobody has yet, so an early save
    // does not write an empty record over it.
    engine::PlayerPrefs::SetString(online::FashioncontestNakamaData::kPrefKey, json::ToJson(nakamaData()));
}

base::DateTime FashionContestModule::Now() const {
    if (auto record = recordStateModel()) {
        return record->nowTime();
    }
    return base::DateTime::Now();
}

// The design values have to be read before the record is made, because a new record takes its blue
// energy from them. Running this again replaces the leaderboard object, so pointers from
// LeaderBoardData do not outlive it.
void FashionContestModule::InitDataCache() {
    _leaderBoardData = std::make_unique<online::FCLeaderBoardData>();
    _gldData.emplace();
    try {
        _gldData->Init();
    } catch (const std::exception& e) {
        // A value that is not a number or is past its member's range. The values are read in order:
        // those from the one that did not read on keep their defaults, and the contest's start goes on.
        engine::Debug::LogError(std::string("FashionContestModule->InitDataCache: a contest setting does not "
                                            "read (") +
                                e.what() + "); it and the settings after it keep their defaults");
    }
    auto save = SaveModule();
    if (!save) {
        engine::Debug::LogError("FashionContestModule->InitDataCache: no game save is bound");
    } else if (saveData() == nullptr) {
        // Reached when the save's tree is null; saveData has cleared the cache by then, so the new
        // record is built separately and moved in before it is stored.
        online::FashionContestSaveData fresh;
        fresh.Init(_gldData->blue_energy_default);
        _saveData = std::move(fresh);
        StoreSaveData();
    }
    _leaderBoardData->ClearErrorLeaderboard();
}

void FashionContestModule::StoreSaveData() {
    auto save = SaveModule();
    if (!save || !_saveData) {
        return;
    }
    // Keeping the very tree that is written makes the next saveData find no difference and keep
    // the live record instead of parsing it back.
    _savedTree = json::ToTree(*_saveData);
    save->set_FashionContestSaveData(_savedTree);
}

void FashionContestModule::Save() {
    auto save = SaveModule();
    if (!save) {
        engine::Debug::LogError("FashionContestModule->Save: no game save is bound");
        return;
    }
    // A record changed through saveData since it was read goes into the game save first.
    if (_saveData && saveData() != nullptr) {
        // The saveData call in the condition matters: if the game save was replaced meanwhile, it
        // re-reads the cache from the new tree, so this store cannot put the old record over the
        // restored one.
        StoreSaveData();
    }
    save->SaveState();
    if (online::GameGLDtoCDP* copy = online::GameGLDtoCDP::Instance()) {
        copy->SaveData();
    }
}

engine::Routine FashionContestModule::RequestDecisionPoint(std::string decisionPoint,
                                                           std::optional<json::Tree> parameters,
                                                           DecisionCallback callback) {
    // The routine takes nothing from this object, so a request under way does not depend on the
    // module staying alive.
    return RunDecisionPoint(std::move(decisionPoint), std::move(parameters),
                            std::move(callback));
}

void FashionContestModule::OnLevelUp(int /*level*/) {
    online::FCPlayerDataControl::UploadProfileRoleData();
}

void FashionContestModule::UpdateServerProfileData() {
    online::MPProfileBridge::UpdateProfileData();
}

void FashionContestModule::InitSignals() {
    studio::MirraModuleBase::InitSignals();
    Bind<online::FCShowContestButtonSingal>();
    Bind<FCUpdateRoleSingal>();
    Bind<FCUpdateRoleTextureSingal>();
    // The listener id doubles as the registration flag, 0 meaning none, so a second InitSignals
    // does not add a second upload per level. The listener captures this and must be removed
    // before the module goes.
    if (_levelUpListener == 0) {
        _levelUpListener = UiXpControl::LevelUpSignal().AddListener([this](int level) { OnLevelUp(level); });
    }
}

void FashionContestModule::CleanSignals() {
    Unbind<online::FCShowContestButtonSingal>();
    Unbind<FCUpdateRoleSingal>();
    Unbind<FCUpdateRoleTextureSingal>();
    if (_levelUpListener != 0) {
        UiXpControl::LevelUpSignal().RemoveListener(_levelUpListener);
        _levelUpListener = 0;
    }
    studio::MirraModuleBase::CleanSignals();
}

void FashionContestModule::InitDatas() {
    studio::MirraModuleBase::InitDatas();
    // From here on Instance finds this module. The two sources set below capture nothing and look
    // the module up when they are called.
    online::IFashionContestModule::set_Running(this);
    // The multiplayer adapter publishes the wardrobe the tool reads from this module's models.
    online::GameMPSupportAdapter::set_ClothesIdsSource([] { return GameProfileWardrobeTool::GetClothesIds(); });
    online::GameMPSupportAdapter::set_WardrobeScoreSource(
        [] { return static_cast<std::int64_t>(GameProfileWardrobeTool::GetScore()); });
}

// Removes the listener for a module destroyed without CleanSignals. Whichever of the two runs
// first resets the id to 0, so the removal happens once.
void FashionContestModule::OnDestroy() {
    if (_levelUpListener != 0) {
        UiXpControl::LevelUpSignal().RemoveListener(_levelUpListener);
        _levelUpListener = 0;
    }
    studio::MirraModuleBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::FashionContestModule)
