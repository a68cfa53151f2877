#pragma once
// CDPControl: the player's progress in the publisher SDK's cross-device store. It keeps a local
// record (saved in the game database) and the remote record last pulled from the store, commits
// the local progress with a new header and pushes it, pulls when another device changed the store,
// and, while cross-device sync is on, raises CDPDataUpdatedSignal when the remote record is another
// commit than the local one (told by the header id alone). Which copy wins is the player's choice.
// Sync is off after every start until the player turns it on. The one live control is Instance();
// a second one destroys itself. An injected view owned by the engine; main thread only.

#include "framework/kernel/injection/GameView.h"
#include "online/save/game/CDPDataHeader.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPStateModel.h"
#include "online/save/game/ICDPBridge.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

// What a CDPControl is given once it is injected; a clone of its template starts without it.
struct CDPControlRun {
    std::shared_ptr<CDPStateModel> StateModel;
    std::shared_ptr<CDPDataUpdatedSignal> DataUpdatedSignal;
};

// What a CDPControl holds once it runs; a clone starts afresh, with a store seam of its own.
struct CDPControlHeld {
    CDPControlHeld();
    CDPControlHeld(CDPControlHeld&&) noexcept = default;

    bool _isListening = false;
    bool _isStoreChangeNotResponded = false;
    std::optional<CDPData> _localData;
    std::optional<CDPData> _remoteData;
    bool _isDataUpdated = false;
    std::shared_ptr<ICDPBridge> _bridge;
    base::EventToken _updateToken = 0;
    base::EventToken _storeChangeToken = 0;
    bool _isDuplicate = false;
};

class CDPControl : public fw::GameView,
                   public base::FreshOnCopyFields<CDPControlRun>,
                   private base::FreshOnCopyFields<CDPControlHeld> {
    HF_COMPONENT(CDPControl, "online::CDPControl")
    HF_INJECTABLE(CDPControl, fw::GameView);

public:
    static constexpr const char* REMOTE_DATA_KEY = "cdpState";
    static constexpr const char* BAAS_DEVICE_ID_KEY = "baasDeviceId";

    CDPControl() = default;
    CDPControl(const CDPControl&) = default;

    // The live control, or none.
    static CDPControl* Instance();

    HF_INJECT_OPTIONAL_HELD(std::shared_ptr<CDPStateModel>, StateModel);
    HF_INJECT_OPTIONAL_HELD(std::shared_ptr<CDPDataUpdatedSignal>, DataUpdatedSignal);

    bool IsSyncEnabled();
    void set_IsSyncEnabled(bool enabled);
    bool IsDataUpdated();
    void set_IsDataUpdated(bool updated) { _isDataUpdated = updated; }

    std::string LocalDataContent() const { return GetDataContent(_localData); }
    std::string RemoteDataContent() const { return GetDataContent(_remoteData); }
    CDPDataHeader LocalDataHeader() const { return GetDataHeader(_localData); }
    CDPDataHeader RemoteDataHeader() const { return GetDataHeader(_remoteData); }
    bool IsLocalDataValid() const { return CDPData::IsValid(_localData); }
    bool IsRemoteDataValid() const { return CDPData::IsValid(_remoteData); }

    void LoadLocalData();
    void SaveLocalData();
    void PullRemoteData();
    void PushRemoteData();
    void CheckDataState();
    void CommitDataContent(const std::string& content, const std::string& headerInfo, bool pushToRemote);
    void ApplyLocalUpdate(const std::string& content, const std::string& headerInfo, bool pushToRemote);
    void ApplyRemoteUpdate();
    void SyncLocalDataToRemote(bool pushToRemote);
    void SyncRemoteDataToLocal();
    // Forgets both records (the stored local one stays); with pushToRemote both store keys become "".
    void ResetData(bool pushToRemote);

    std::string BaaSDeviceId() { return ObjectForKey(BAAS_DEVICE_ID_KEY); }
    void set_BaaSDeviceId(const std::string& id) { SetObjectForKey(id, BAAS_DEVICE_ID_KEY); }
    std::string ObjectForKey(const std::string& key);
    void SetObjectForKey(const std::string& obj, const std::string& key);
    void OnStoreChangeResponse(bool remote);
    void RespondStoreChange();

    void RegisterListener();
    void UnRegisterListener();
    void InitData();

    // The store seam; tests put a scripted one in place before the control is added.
    ICDPBridge& Bridge() { return *_bridge; }
    void set_Bridge(std::shared_ptr<ICDPBridge> bridge);

    void Awake() override;
    void Start() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static std::string GetDataContent(const std::optional<CDPData>& data);
    static CDPDataHeader GetDataHeader(const std::optional<CDPData>& data);
    void OnCDPStoreChange(const std::vector<std::string>& keysChanged, bool serverChange);
    void OnCDPUpdate(const std::vector<std::string>& keysUpdated);
};

} // namespace online
