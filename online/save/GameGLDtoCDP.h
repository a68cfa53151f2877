#pragma once
// GameGLDtoCDP: the player's whole progress as one JSON document for the cloud save (the
// GLDtoCDPData blob): the game record, the game save, the building states, the dress purchases and
// the backend save, each as its state model's own JSON text, with the save time and the user ids.
// SaveData is what the game calls after progress worth keeping changed; it hands the document to the
// cloud save as its main data. The blob the player takes from the cloud is applied back onto every
// state model (SyncDataToLocal). One lazily made instance per engine world; main thread only.
//
// A cloud blob is outside input. Before any model is touched every part of it is read and checked
// (ReadBlob); a blob that fails there changes nothing and the cloud save stays pending. A model that
// still fails midway gets the local progress back (taken just before the apply), and the cloud save
// is pending again, so the next save cannot upload a half-applied state over the cloud. The record,
// the game save, the buildings and the wardrobe of a taken blob are written in one commit; the
// backend save, a file of its own, only after it.
//
// The parts that belong to the game's features (the buildings, the land plots, the feed) are read,
// checked and applied through GameGLDtoCDPParts, which the feature layer registers.
//
// The platform cloud is the cross-device store (CDPControl): every save is committed there too,
// unless another device's record waits for the player's choice. Taking that record is checked and
// applied as a cloud blob is, and it stays pending when it cannot be applied. Without a live control
// the platform cloud answers that its sync is off and nothing is pending.

#include "runtime/json/JsonFields.h"

#include <functional>
#include <optional>
#include <string>

namespace online {

class BaaSSaveManager;

// The progress document. The five texts are JSON documents stored as JSON strings.
struct GLDtoCDPData {
    std::string buildingJson = "{}";
    std::string dressJson = "{}";
    std::string plantJson = "{}";
    std::string curDataJson = "{}";
    std::string backendJson = "{}";
    std::string saveTime; // local time, "MM/dd/yyyy HH:mm:ss"
    std::optional<std::string> ddnaUserId;
    std::optional<std::string> baasUserId;

    HF_JSON_FIELDS(GLDtoCDPData, buildingJson, dressJson, plantJson, curDataJson, backendJson, saveTime,
                   ddnaUserId, baasUserId)
};

class GameGLDtoCDP {
public:
    static GameGLDtoCDP* Instance();

    // The document of the current progress. A model that is not there keeps its default text; the
    // building states are the empty text without a building manager.
    GLDtoCDPData GetCurData();
    // Writes the current document as the cloud save's main data. Nothing while a blob is applied.
    void SaveData();
    // Hands the document to the cloud save, which uploads it as its main data.
    void SyncDataToBaaS(const std::string& dataJson);
    void SyncDataToICloud(const std::string& dataJson);

    // Reads a blob and checks each of its parts against its model's format, touching no model. None,
    // with the reason in `why`, when any part is unreadable. An empty building text (a device without
    // a building manager) is accepted and leaves the buildings as they are.
    static std::optional<GLDtoCDPData> ReadBlob(const std::string& json, std::string* why);

    // The cloud-data choice: shows "SyncSelect" with the pending cloud blob and applies the answer.
    // 0 takes the cloud, any other shown answer keeps the local progress. When the popup cannot be
    // shown (it answers -1 before the call returns), or the pending blob is unreadable, nothing is
    // decided and the cloud data stays pending. onTookCloud hears once whether the cloud was taken.
    void ReceiveData(std::function<void(bool)> onTookCloud);
    // remote: applies the pending cloud blob (false when it could not be applied; the local
    // progress is then restored). Otherwise uploads the local progress; true.
    bool ApplyReceiveData(bool remote);
    // Throws when the pending blob is missing or unreadable, or a model refuses its part.
    void ApplyBaaSDataToLocal();
    bool ApplyLocalDataToCloud(bool pushToRemote);
    // Applies every part in order; throws at the first model that refuses its part.
    void SyncDataToLocal(const GLDtoCDPData& data);

    bool IsBaaSSyncEnabled();
    bool IsBaaSDataPending();
    bool IsICloudSyncEnabled();
    void set_IsICloudSyncEnabled(bool enabled);
    bool IsICloudDataPending();
    bool IsICloudRemoteDataValid();
    std::string ICloudRemoteDataContent();
    // Takes the pending platform-cloud record onto every model. Throws, leaving the record pending
    // and the local progress as it was, when nothing is pending, the record is unreadable or a model
    // refuses its part.
    void ApplyICloudDataToLocal();
    // Keeps the local progress over the pending platform-cloud record (pushed when asked); true when
    // a pending record was settled.
    bool ApplyLocalDataToICloud(bool pushToRemote);
    // After a completed, sync-checked start-up, with the platform-cloud sync on: the game-server
    // device id goes to the platform cloud, so the player's other devices find the account.
    void CommitBaaSDeviceIdToICloud();
    // Empty while the platform-cloud sync is off.
    std::string GetBaaSDeviceIdFromICloud();
    std::string GenerateICloudHeadInfo();
    bool ResetICloudData(bool pushToRemote);

    bool IsApplying() const { return _isApplying; }

private:
    // The steps of the choice's answer. OnSyncSelected: true when the cloud save was taken (shown:
    // the popup was on screen). TakeCloudWithWritesHeld: applies it with the writes held, then
    // supersedes the held main save (or, on failure, lets the summary wait for the player again)
    // and releases the writes. UploadAfterTakingCloud: the active record, then the taken save.
    bool OnSyncSelected(int index, bool shown);
    bool TakeCloudWithWritesHeld(BaaSSaveManager& manager, const std::optional<std::string>& taken);
    void UploadAfterTakingCloud(BaaSSaveManager& manager, const std::optional<std::string>& taken);

    // The local progress's document over a pending platform-cloud record.
    void KeepLocalOverICloud(const std::string& json, bool pushToRemote);

    bool _isApplying = false;
    bool _lastApplyFailed = false;
};

} // namespace online
