/*
 * Gathers the progress of several state models into one JSON document, sends it to both clouds,
 * and applies a taken document back. Saving runs from GetCurData through SaveData to the two sync
 * calls. Taking starts at ReceiveData: the answer goes to OnSyncSelected, which checks the blob
 * and applies it with the writes held, and SyncDataToLocal then changes the models. Two flags tie
 * the paths together: _isApplying silences SaveData during an apply, and _lastApplyFailed carries
 * a failure from ApplyReceiveData back to TakeCloudWithWritesHeld.
 */
#include "online/save/GameGLDtoCDP.h"

#include "online/save/GamePopupUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/PopupShowOptions.h"

#include "analytics/CampaignManager.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "framework/data/IGameDB.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameHooks.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameDressStateModel.h"
#include "game/ui/ComUiBarBase.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BESaveData.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalPackLinkStoreData.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDPParts.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/PopupShowOptions.h"
#include "platform/messaging/DDNAPushManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace online {

namespace {

// Writes are held while a cloud blob is applied, so nothing half-applied leaves the device.
constexpr const char* kDisableKeyApply = "SYNC_APPLY";
// Seconds after an apply before the device registers for push messages.
constexpr float kPushRegisterDelay = 2.0f;

Logger& GameGLDtoCDPLog() { return BaaSManager::Instance()->Logger(); }

// Does not return: the exception leaves SyncDataToLocal at once, and its callers answer it by
// putting the local progress back.
void Refused(const char* part) {
    throw std::runtime_error(std::string("GameGLDtoCDP->SyncDataToLocal: the ") + part + " was refused");
}

// Tests the text of the document, not the live record, so later corrections to the record cannot
// change the answer. The match is exact: "0.0.1" is old, while "0.0.10", a missing field, a number
// or unreadable JSON all count as not old.
bool IsOldVersion(const std::string& curDataJson) {
    auto tree = json::ParseTree(curDataJson);
    if (!tree.ok() || !tree.value().is_object()) {
        return false;
    }
    auto it = tree.value().find("appVersion");
    return it != tree.value().end() && it->is_string() && it->get<std::string>() == "0.0.1";
}

// Clears the flag on every way out of the scope, exceptions included; a flag left set would make
// SaveData skip each later save. It resets to false and not to the earlier value, so guards must
// not be nested: the inner one would end the hold too early. The restore after a failed apply
// starts only when the first guard is gone.
struct ApplyingGuard {
    explicit ApplyingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~ApplyingGuard() { flag_ = false; }
    bool& flag_;
};

} // namespace

GameGLDtoCDP* GameGLDtoCDP::Instance() {
    return &studio::detail::World<GameGLDtoCDP>();
}

namespace {
// The heads-up bars write the copy after a wallet change on the map.
const base::Hook<void()>::Registrar kBarsSaveCrossDevice{game::ComUiBarBase::CrossDeviceSaveHook, [] {
    // Looked up at each call and not at registration, because the instance belongs to the engine
    // world running at that moment.
    if (GameGLDtoCDP* copy = GameGLDtoCDP::Instance()) {
        copy->SaveData();
    }
}};
} // namespace

GLDtoCDPData GameGLDtoCDP::GetCurData() {
    // Starts empty and later replaces the field's default "{}", so a document made without the
    // parts provider has an empty building text. ReadBlob and SyncDataToLocal both skip the
    // buildings on that empty text.
    std::string buildingJson;
    if (GameGLDtoCDPParts* parts = base::Provided<GameGLDtoCDPParts>::Get()) {
        buildingJson = parts->BuildingJson();
    }
    GLDtoCDPData data;
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        data.curDataJson = record->cdpJson();
    }
    if (auto dress = studio::MirraRoot::TryGetInstance<game::GameDressStateModel>()) {
        data.dressJson = dress->cdpJson();
    }
    if (auto save = studio::MirraRoot::TryGetInstance<game::GameSaveModule>()) {
        data.plantJson = save->cdpJson();
    }
    data.buildingJson = buildingJson;
    data.backendJson = BESaveData::Instance().Json();
    data.saveTime = base::DateTime::Now().ToString();
    data.ddnaUserId = analytics::CampaignManager::Instance()->CurrUserId();
    if (BaaSSaveManager* manager = BaaSSaveManager::Instance()) {
        std::optional<std::string> userId = manager->AccountUserId();
        if (userId && !userId->empty()) {
            // An empty account id is treated like no id: the field stays unset.
            data.baasUserId = std::move(userId);
        }
    }
    return data;
}

void GameGLDtoCDP::SaveData() {
    if (_isApplying) {
        // The models save one by one while a blob is applied; the state is whole only at the end.
        return;
    }
    // Both clouds get the same text from one snapshot, so their copies agree in content and in
    // save time.
    const std::string json = json::ToJson(GetCurData());
    SyncDataToBaaS(json);
    SyncDataToICloud(json);
}

void GameGLDtoCDP::SyncDataToBaaS(const std::string& dataJson) {
    BaaSSaveBridge::WriteMainData(dataJson);
}

std::optional<GLDtoCDPData> GameGLDtoCDP::ReadBlob(const std::string& json, std::string* why) {
    // Stores the reason only when the caller passed a place for it, and gives the empty result
    // that each failed check returns.
    auto fail = [why](std::string reason) -> std::optional<GLDtoCDPData> {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return std::nullopt;
    };
    auto read = json::FromJson<GLDtoCDPData>(json);
    if (!read.ok()) {
        return fail("the blob is not a progress document: " + read.error().ToString());
    }
    const GLDtoCDPData& data = read.value();

    auto record = json::ParseTree(data.curDataJson);
    // Being valid JSON is not enough. The default text "{}" parses to an object but has no
    // "appVersion", so it is refused here, and a document gathered without a record model cannot
    // be taken.
    if (!record.ok() || !record.value().is_object() || record.value().find("appVersion") == record.value().end()) {
        return fail("curDataJson is not a game record");
    }
    // A scratch object: parsing into it shows whether the fields fit the record's format while the
    // live record stays untouched.
    game::GameRecordData recordData;
    if (auto parsed = json::FromTreeOverwrite(record.value(), recordData); !parsed.ok()) {
        return fail("curDataJson: " + parsed.error().ToString());
    }
    auto save = json::ParseTree(data.plantJson);
    // The same marker test as for the record, with "inited" as the required key: a plantJson of
    // "{}" is refused.
    if (!save.ok() || !save.value().is_object() || save.value().find("inited") == save.value().end()) {
        return fail("plantJson is not a game save");
    }
    game::GameSaveData saveData;
    if (auto parsed = json::FromTreeOverwrite(save.value(), saveData); !parsed.ok()) {
        return fail("plantJson: " + parsed.error().ToString());
    }
    GameGLDtoCDPParts* parts = base::Provided<GameGLDtoCDPParts>::Get();
    if (parts != nullptr) {
        // No land record, or one of an older version, is a field that starts anew on that device;
        // a record that is there but not a sound field would be thrown away when applied.
        std::string landWhy;
        // A search limited to position 0 tests how the reason begins. These two beginnings are
        // therefore an agreement with ReadLandRecord: rewording them there would turn an
        // acceptable missing or outdated field into a refusal of the whole blob.
        if (!parts->ReadLandRecord(saveData.LandSaveData, &landWhy) &&
            landWhy.rfind("no land record", 0) != 0 && landWhy.rfind("outdated", 0) != 0) {
            return fail("plantJson: land plots: " + landWhy);
        }
    }
    if (parts != nullptr && !data.buildingJson.empty()) {
        std::string buildingWhy;
        if (!parts->ReadBuildingJson(data.buildingJson, base::DateTime::Now(), &buildingWhy)) {
            return fail("buildingJson: " + buildingWhy);
        }
    }
    if (!game::GameDressStateModel::ReadCloudIds(data.dressJson)) {
        return fail("dressJson is not a list of item ids");
    }
    // The parsed save is dropped, since only its readability matters here; SyncDataToLocal hands
    // the text to BESaveData itself.
    if (!json::FromJson<BESaveRecord>(data.backendJson).ok()) {
        return fail("backendJson is not a backend save");
    }
    return data;
}

void GameGLDtoCDP::ReceiveData(std::function<void(bool)> onTookCloud) {
    const std::string pending = BaaSSaveBridge::PendingCloudDataJson();
    auto extraInfo = std::make_shared<PopupExtraInfo>(SignMode::None, pending);
    // Shared with the callback because the answer may come after this function has returned. It
    // turns true only after the popup call returns, so an answer given inside that call still sees
    // false.
    auto shown = std::make_shared<bool>(false);
    std::function<void(int)> endAction = [this, shown, onTookCloud](int index) {
        const bool tookCloud = OnSyncSelected(index, *shown);
        if (onTookCloud) {
            onTookCloud(tookCloud);
        }
    };
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    IBaaSSaveAdapter* adapter = manager != nullptr ? manager->Adapter() : nullptr;
    if (adapter == nullptr) {
        // With no adapter there can be no popup, so the answer is given here as "not shown" and
        // onTookCloud still hears its false.
        endAction(-1);
        return;
    }
    adapter->ShowSelectionPopup(PopupType::SyncSelect, nullptr, extraInfo, endAction);
    *shown = true;
}

bool GameGLDtoCDP::OnSyncSelected(int index, bool shown) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (index < 0 && !shown) {
        // Answered before the popup could be on screen: it was never shown, so the player
        // decided nothing and the cloud save waits for the next chance.
        GameGLDtoCDPLog().LogWarning(
            "GameGLDtoCDP->ReceiveData: the sync selection could not be shown; the cloud data stays pending");
        return false;
    }
    if (manager == nullptr || !manager->DataUnit().CloudSummaryInfo()) {
        GameGLDtoCDPLog().LogWarning("GameGLDtoCDP->ReceiveData: no cloud summary; nothing to decide");
        return false;
    }
    // A negative answer from a popup that was on screen also lands here. For example, -1 with
    // shown true keeps the local progress, while -1 with shown false was turned away above and
    // decided nothing.
    if (index != 0) {
        manager->ApplySyncSelection(false, false);
        return false;
    }
    std::string why;
    // Checked before the selection is applied, because an unreadable blob must leave the choice
    // open. The parsed result is dropped; ApplyBaaSDataToLocal reads the blob again.
    if (!ReadBlob(BaaSSaveBridge::PendingCloudDataJson(), &why)) {
        GameGLDtoCDPLog().LogError("GameGLDtoCDP->ReceiveData: the cloud data cannot be applied (" + why +
                                   "); nothing is changed and it stays pending");
        return false;
    }
    // Copied before the selection is applied, since the text is needed again after the choice is
    // settled, to replace the held save and for the upload.
    const std::optional<std::string> taken = BaaSSaveBridge::PendingCloudDataJson();
    if (!TakeCloudWithWritesHeld(*manager, taken)) {
        return false;
    }
    UploadAfterTakingCloud(*manager, taken);
    return true;
}

bool GameGLDtoCDP::TakeCloudWithWritesHeld(BaaSSaveManager& manager,
                                           const std::optional<std::string>& taken) {
    // Read before the selection is applied, so that a failed apply can put the same summary back.
    const std::optional<SummaryInfo> summary = manager.DataUnit().CloudSummaryInfo();
    manager.DataUnit().DisableDataWrite(kDisableKeyApply);
    // ApplyReceiveData only ever raises this flag. Without the reset, one failed attempt would
    // make each later choice look failed too.
    _lastApplyFailed = false;
    manager.ApplySyncSelection(true, false);
    if (_lastApplyFailed && summary) {
        // The local progress is back; the cloud save must wait for the player again, with the
        // writes held as before the choice.
        manager.DataUnit().UpdateSummaryInfo(*summary);
    } else if (!_lastApplyFailed && taken) {
        manager.DataUnit().SupersedeHeldMainData(*taken);
    }
    // Released last: the held main save must first be superseded, or the summary put back, before
    // writes may leave the device again.
    manager.DataUnit().EnableDataWrite(kDisableKeyApply);
    return !_lastApplyFailed;
}

void GameGLDtoCDP::UploadAfterTakingCloud(BaaSSaveManager& manager, const std::optional<std::string>& taken) {
    // The choice asked for the active record while writes were held, so it never left: it goes up
    // now, which signs the other installation out without waiting for a save.
    manager.DataUnit().MarkActiveInfoChanged(true);
    // The taken save goes back up unchanged after it: the version the server answers is then this
    // installation's, so a start before the next save finds nothing to decide.
    if (taken) {
        SyncDataToBaaS(*taken);
    }
}

bool GameGLDtoCDP::ApplyReceiveData(bool remote) {
    if (!remote) {
        return ApplyLocalDataToCloud(true);
    }
    // Taken before any model changes, as it is the only source for the restore below.
    const GLDtoCDPData local = GetCurData();
    try {
        ApplyBaaSDataToLocal();
        return true;
    } catch (const std::exception& error) {
        GameGLDtoCDPLog().LogError(std::string("[") + typeid(error).name() + "]" + error.what());
    } catch (...) {
        GameGLDtoCDPLog().LogError("[unknown]" + base::ExceptionText(std::current_exception()));
    }
    // Raised before the restore, so the failure is reported whether or not the restore succeeds.
    _lastApplyFailed = true;
    try {
        // The restore uses the same path as the apply but skips ReadBlob, so the snapshot is not
        // checked first.
        SyncDataToLocal(local);
        GameGLDtoCDPLog().LogWarning("GameGLDtoCDP->ApplyReceiveData: the local progress was restored");
    } catch (...) {
        GameGLDtoCDPLog().LogError("GameGLDtoCDP->ApplyReceiveData: restoring the local progress failed: " +
                       base::ExceptionText(std::current_exception()));
    }
    return false;
}

void GameGLDtoCDP::ApplyBaaSDataToLocal() {
    const std::string pending = BaaSSaveBridge::PendingCloudDataJson();
    // The content is a whole save: only its size goes to the log.
    GameGLDtoCDPLog().LogVerbose("GameGLDtoCDP->ApplyBaaSDataToLocal: sync content: " + std::to_string(pending.size()) +
                     " bytes");
    std::string why;
    std::optional<GLDtoCDPData> data = ReadBlob(pending, &why);
    if (!data) {
        throw std::runtime_error("GameGLDtoCDP->ApplyBaaSDataToLocal: " + why);
    }
    SyncDataToLocal(*data);
}

bool GameGLDtoCDP::ApplyLocalDataToCloud(bool pushToRemote) {
    // Unlike SaveData, this also settles a pending platform-cloud record: KeepLocalOverICloud
    // writes over it, where SyncDataToICloud would step back and wait for the choice.
    const std::string json = json::ToJson(GetCurData());
    SyncDataToBaaS(json);
    KeepLocalOverICloud(json, pushToRemote);
    return true;
}

void GameGLDtoCDP::SyncDataToLocal(const GLDtoCDPData& data) {
    ApplyingGuard applying(_isApplying);
    // Set before any part can be refused. When one is, the restore run sets the id again from the
    // local snapshot.
    analytics::CampaignManager::Instance()->set_CustomUserId(data.ddnaUserId.value_or(""));

    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto dress = studio::MirraRoot::TryGetInstance<game::GameDressStateModel>();
    const bool oldVersion = IsOldVersion(data.curDataJson);
    // The record, the game save, the buildings and the wardrobe are one commit: a kill leaves the
    // device with all of the taken save or none of it. On failure the caller puts the records back.
    const auto storeParts = [&] {
        // A part that cannot be written (its stored row unreadable) fails the whole commit.
        bool written = true;
        // The record is the one required model: without it the apply is refused, while a missing
        // game save or wardrobe is passed over. Later uses of the record rely on this check.
        if (record == nullptr || !record->ResumeDataByJson(data.curDataJson)) {
            Refused("game record");
        }
        if (oldVersion) {
            engine::Debug::Log("CDP Correct Missions ");
        }
        record->CheckErrorMissions();
        record->CorrectMissions();
        written = record->SaveState() && written;
        game::GameHooks::ResumeSatisfaction();

        auto save = studio::MirraRoot::TryGetInstance<game::GameSaveModule>();
        if (save != nullptr) {
            if (!save->ResumeDataByJson(data.plantJson)) {
                Refused("game save");
            }
            // The save call stands left of && so that it runs even when an earlier write failed.
            // If the record's write gave false and this one gives true, the result stays false and
            // the whole commit fails.
            written = save->SaveState() && written;
        }

        GameGLDtoCDPParts* parts = base::Provided<GameGLDtoCDPParts>::Get();
        if (parts != nullptr && !data.buildingJson.empty() && !parts->ResumeBuildings(data.buildingJson)) {
            Refused("building states");
        }
        if (parts != nullptr) {
            // Must follow the game save's resume, because the land record is part of that save.
            parts->ReloadLand();
        }
        if (game::GameGoodsControl* goods = game::GameGoodsControl::Instance()) {
            goods->InitGoods();
        }
        if (parts != nullptr) {
            parts->ReloadFeed();
        }

        if (dress != nullptr) {
            if (!dress->ResumeDataByJson(data.dressJson)) {
                Refused("dress purchases");
            }
            // Adds a worn body item that the taken purchases lack. At step 11 nothing happens, at
            // step 12 the check runs. If the horse wears horse_body_a, which is owned, and
            // horse_body_b, which is not, the second is purchased and the loop ends, so one apply
            // adds at most one item.
            if (record->FlowStep() > 11 && record->horse0()) {
                for (const std::string& id : record->horse0()->curCloths) {
                    if (id.find("horse_body_") == std::string::npos) {
                        continue;
                    }
                    const auto& owned = dress->purchasedItemIds();
                    if (std::find(owned.begin(), owned.end(), id) == owned.end()) {
                        dress->PurchaseItem(id);
                        break;
                    }
                }
            }
        }

        if (dress != nullptr) {
            // Saved after the correction above, so an added item is part of the same commit.
            written = dress->Save() && written;
        }
        return written;
    };
    auto db = studio::MirraRoot::TryGetInstance<fw::IGameDB>();
    // Without a database the parts are still applied and saved, but one by one, with no commit
    // around them.
    const bool stored = db != nullptr ? db->SaveTogether(storeParts) : storeParts();
    if (!stored) {
        throw std::runtime_error(
            "GameGLDtoCDP->SyncDataToLocal: the taken save could not be stored; none of it is kept");
    }
    // The backend save is a file of its own: written once the commit holds.
    if (!BESaveData::ResetFromJson(data.backendJson)) {
        // The commit already holds at this point, so a refusal here is undone only by the caller's
        // restore run.
        Refused("backend save");
    }
    if (BEEventControl* events = BEEventControl::Instance()) {
        events->UpdateCloudEventActive();
    }

    // Runs after the commit, on a record that is already stored. The event name comes out as
    // CDPSync_ResetUserLevel_4, with the same 4 that ResetUserProgress receives.
    if (oldVersion) {
        if (auto* ddna = game::GameDDNAManager::Instance()) {
            ddna->SendGameProgressDDNA(base::Format("CDPSync_ResetUserLevel_{0}", 4));
        }
        record->set_needResetProgress(2);
        record->CorrectVersion();
        if (GameGLDtoCDPParts* parts = base::Provided<GameGLDtoCDPParts>::Get()) {
            parts->ResetUserProgress(4);
        }
    }
    if (auto festivals = studio::MirraRoot::TryGetInstance<FestivalControl>()) {
        festivals->ForceInitData();
    }
    if (FestivalPackLinkStoreData* links = FestivalPackLinkStoreData::ExistingInstance()) {
        links->InitStoreLinkData();
    }
    // Features that keep what they read of the game save (the dressage tournament) load it again.
    game::GameSaveModule::DataResumedSignal().Dispatch();

    // Read after the old-version reset, so the event and the asset packs use the level the player
    // ends up with. Level 7 gives CDPSync_ResetAssetsRecord_7.
    const int level = record->level();
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendGameProgressDDNA(base::Format("CDPSync_ResetAssetsRecord_{0}", level));
    }
    if (game::GameAssetsControl* assets = game::GameAssetsControl::Instance()) {
        assets->ForcePreparePacksToLv(level);
        assets->ProcessOdrAssets(level);
    }
    MPProfileBridge::UpdateProfileData();
    // Not waited for: the apply returns at once and the registration follows about two seconds
    // later. The callback captures nothing, so it does not depend on this call's data.
    async::Task<void> push = BaaSWaiter::WaitForTimeAsync(
        kPushRegisterDelay, [] { platform::DDNAPushManager::Instance()->RegisterForPush(); });
    (void)push;
}

// Asked from the bridge on each call; no copy is kept here that could go stale once a choice is
// made.
bool GameGLDtoCDP::IsBaaSSyncEnabled() { return BaaSSaveBridge::IsCloudSyncEnabled(); }

bool GameGLDtoCDP::IsBaaSDataPending() { return BaaSSaveBridge::IsCloudDataPending(); }

} // namespace online
