/*
 * Keeps a local and a remote copy of one save and lets a listener settle any difference. The local
 * copy is stored through StateModel; the remote one is JSON under REMOTE_DATA_KEY, reached through
 * the bridge. Enabling sync or an update event pulls the remote copy, CheckDataState() compares
 * the two and dispatches DataUpdatedSignal, and ApplyLocalUpdate() or ApplyRemoteUpdate() then
 * makes them equal and clears the flag. A store change that arrives while sync is off waits for
 * its answer until sync is enabled.
 */
#include "online/save/game/CDPControl.h"

#include "online/save/game/CDPLmkBridge.h"
#include "platform/native/MirraNative.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/base/Guid.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

HF_REGISTER_COMPONENT(online::CDPControl)

namespace online {

namespace {

// Holds the control that Instance() answers: set in Awake(), emptied in RemoveListeners().
struct LiveControl {
    engine::Ref<CDPControl> live;
};

LiveControl& Live() {
    return studio::detail::World<LiveControl>();
}

bool HasKey(const std::vector<std::string>& keys, const char* key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Log(const std::string& message) {
    engine::Debug::Log(message);
}

// A record's content is a whole save, which never goes to the log: its size stands in for it.
std::string CDPControlSize(const std::string& content) {
    return "<" + std::to_string(content.size()) + " bytes>";
}

} // namespace

// Each control, a copy too, gets its own seam, not the template's.
CDPControlHeld::CDPControlHeld() : _bridge(std::make_shared<CDPLmkBridge>()) {}

CDPControl* CDPControl::Instance() {
    return Live().live.get();
}

void CDPControl::set_Bridge(std::shared_ptr<ICDPBridge> bridge) {
    if (!bridge) {
        return;
    }
    const bool listening = _isListening;
    if (listening) {
        // The tokens belong to the bridge that issued them, so the old bridge must be left before
        // it is replaced. The new one is joined only if the control was listening.
        UnRegisterListener();
    }
    _bridge = std::move(bridge);
    if (listening) {
        RegisterListener();
    }
}

void CDPControl::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        engine::Debug::LogWarning("CDPControl->Awake: another control is live; this one goes");
        // Start() tests this, so a duplicate that is still started loads nothing and leaves the
        // sync switch alone.
        _isDuplicate = true;
        engine::Object::Destroy(this);
        return;
    }
    // Set before the base Awake(), so whatever that runs already finds this control through
    // Instance().
    Live().live = engine::Ref<CDPControl>(this);
    fw::GameView::Awake();
}

void CDPControl::Start() {
    if (_isDuplicate) {
        return;
    }
    fw::GameView::Start();
    InitData();
}

void CDPControl::InitData() {
    LoadLocalData();
    // StateModel may still say enabled. Switching it off here makes the next
    // set_IsSyncEnabled(true) count as a change; otherwise its early return would skip the first
    // pull.
    set_IsSyncEnabled(false);
}

void CDPControl::AddListeners() {
    fw::GameView::AddListeners();
    RegisterListener();
}

void CDPControl::RemoveListeners() {
    UnRegisterListener();
    // A duplicate passing through here must not clear the reference to the live control.
    if (Instance() == this) {
        Live().live = engine::Ref<CDPControl>();
    }
    fw::GameView::RemoveListeners();
}

void CDPControl::RegisterListener() {
    // A second subscription would overwrite the tokens, and the first callbacks, which capture
    // this control, could no longer be removed.
    if (_isListening) {
        return;
    }
    _isListening = true;
    _updateToken = _bridge->AddOnCDPUpdateEvent([this](const std::vector<std::string>& keys) { OnCDPUpdate(keys); });
    _storeChangeToken = _bridge->AddOnCDPStoreChangeEvent(
        [this](const std::vector<std::string>& keys, bool serverChange) { OnCDPStoreChange(keys, serverChange); });
}

void CDPControl::UnRegisterListener() {
    if (!_isListening) {
        return;
    }
    _isListening = false;
    _bridge->RemoveOnCDPUpdateEvent(_updateToken);
    _bridge->RemoveOnCDPStoreChangeEvent(_storeChangeToken);
    _updateToken = 0;
    _storeChangeToken = 0;
}

bool CDPControl::IsSyncEnabled() {
    return StateModel && StateModel->IsSyncEnabled();
}

void CDPControl::set_IsSyncEnabled(bool enabled) {
    if (!StateModel || StateModel->IsSyncEnabled() == enabled) {
        return;
    }
    StateModel->set_IsSyncEnabled(enabled);
    if (!enabled) {
        return;
    }
    // A waiting store change is answered instead of pulling at once; the remote copy is then read
    // by OnCDPUpdate() when the bridge reports the key.
    if (_isStoreChangeNotResponded) {
        RespondStoreChange();
        return;
    }
    PullRemoteData();
    CheckDataState();
}

bool CDPControl::IsDataUpdated() {
    // The flag keeps its value when sync is switched off, so the switch is tested too.
    return IsSyncEnabled() && _isDataUpdated;
}

std::string CDPControl::GetDataContent(const std::optional<CDPData>& data) {
    return CDPData::IsValid(data) ? data->Content : std::string();
}

CDPDataHeader CDPControl::GetDataHeader(const std::optional<CDPData>& data) {
    return CDPData::IsValid(data) ? data->Header : CDPDataHeader{};
}

void CDPControl::LoadLocalData() {
    _localData = StateModel ? StateModel->Data() : std::nullopt;
}

void CDPControl::SaveLocalData() {
    if (StateModel) {
        StateModel->set_Data(_localData);
    }
}

void CDPControl::PullRemoteData() {
    // Cleared first, so that empty text or unreadable JSON leaves no remote copy instead of a
    // stale one from an earlier pull.
    _remoteData.reset();
    const std::string json = ObjectForKey(REMOTE_DATA_KEY);
    if (json.empty()) {
        return;
    }
    auto read = json::FromJson<CDPData>(json);
    if (!read.ok()) {
        engine::Debug::LogError(base::Format(
            "CDPControl->PullRemoteData: convert json to data failed ! json = {0}", CDPControlSize(json)));
        return;
    }
    _remoteData = read.value();
}

void CDPControl::PushRemoteData() {
    if (!CDPData::IsValid(_remoteData)) {
        return;
    }
    const std::string json = json::ToJson(*_remoteData);
    Log(base::Format("CDPControl->PushRemoteData: json = {0}", _remoteData->ToString()));
    SetObjectForKey(json, REMOTE_DATA_KEY);
}

void CDPControl::CheckDataState() {
    _isDataUpdated = false;
    const bool hasLocal = IsLocalDataValid();
    const bool hasRemote = IsRemoteDataValid();
    Log(base::Format("CDPControl->CheckDataState: hasLocal {0}, hasRemote {1}", hasLocal, hasRemote));
    if (hasLocal) {
        Log(base::Format("CDPControl->CheckDataState: local data {0}", _localData->ToString()));
    }
    if (hasRemote) {
        Log(base::Format("CDPControl->CheckDataState: remote data {0}", _remoteData->ToString()));
    }
    // Only headers are compared, not contents. A remote copy alone counts as an update, as do two
    // copies whose headers differ; a local copy alone does not, so a missing remote save raises no
    // signal.
    _isDataUpdated = hasRemote && (!hasLocal || !CDPDataHeader::IsMatched(_localData->Header, _remoteData->Header));
    if (IsSyncEnabled() && _isDataUpdated) {
        Log("CDPControl->CheckDataState: data updated !");
        if (DataUpdatedSignal) {
            // The flag is set before this and not touched after it, so a listener may apply an
            // update from within the dispatch and its clearing of the flag stands.
            DataUpdatedSignal->Dispatch();
        }
    }
}

void CDPControl::CommitDataContent(const std::string& content, const std::string& headerInfo, bool pushToRemote) {
    if (!_localData) {
        _localData = CDPData{};
    }
    _localData->Content = content;
    CDPDataHeader header;
    // Each commit gets a new id and time, even for unchanged content, because the header is what
    // CheckDataState() goes by.
    header.Id = base::Guid::NewGuid().ToString();
    header.Timestamp = base::DateTime::Now().ToString();
    header.CustomInfo = headerInfo;
    _localData->Header = header;
    Log(base::Format("CDPControl->CommitDataContent: json = {0}", _localData->ToString()));
    // Stored locally before any push and also while sync is off; in that case the remote copy is
    // left as it was.
    SaveLocalData();
    if (IsSyncEnabled()) {
        SyncLocalDataToRemote(pushToRemote);
    }
    _isDataUpdated = false;
}

void CDPControl::ApplyLocalUpdate(const std::string& content, const std::string& headerInfo, bool pushToRemote) {
    if (!IsSyncEnabled() || !_isDataUpdated) {
        return;
    }
    Log(base::Format("CDPControl->ApplyLocalUpdate: push {0},  content {1}, headerInfo {2}", pushToRemote,
                     CDPControlSize(content), headerInfo));
    // Empty content means "keep the stored local save": it is sent with its existing header, while
    // given content becomes a new commit with a new id.
    if (content.empty()) {
        if (!IsLocalDataValid()) {
            engine::Debug::LogError("CDPControl->ApplyLocalUpdate: FAILED because local data invalid !");
            // Leaves _isDataUpdated set, so the difference stays open and can still be settled.
            return;
        }
        SyncLocalDataToRemote(pushToRemote);
        _isDataUpdated = false;
        return;
    }
    CommitDataContent(content, headerInfo, pushToRemote);
}

void CDPControl::ApplyRemoteUpdate() {
    if (!IsSyncEnabled() || !_isDataUpdated) {
        return;
    }
    Log("CDPControl->ApplyRemoteUpdate");
    SyncRemoteDataToLocal();
    _isDataUpdated = false;
}

void CDPControl::SyncLocalDataToRemote(bool pushToRemote) {
    _remoteData = _localData;
    // Without the push only the copy in memory changes, and the next PullRemoteData() replaces it
    // with what the bridge holds.
    if (pushToRemote) {
        PushRemoteData();
    }
}

void CDPControl::SyncRemoteDataToLocal() {
    // The header comes along with the content, so both copies carry the same id afterwards.
    _localData = _remoteData;
    SaveLocalData();
}

void CDPControl::ResetData(bool pushToRemote) {
    _isDataUpdated = false;
    _localData.reset();
    _remoteData.reset();
    if (pushToRemote) {
        // Written directly because PushRemoteData() sends nothing without a valid remote copy, and
        // that was just dropped.
        SetObjectForKey("", REMOTE_DATA_KEY);
        SetObjectForKey("", BAAS_DEVICE_ID_KEY);
    }
}

std::string CDPControl::ObjectForKey(const std::string& key) {
    return _bridge->ObjectForKey(key);
}

void CDPControl::SetObjectForKey(const std::string& obj, const std::string& key) {
    _bridge->SetObjectForKey(obj, key);
}

void CDPControl::OnStoreChangeResponse(bool remote) {
    _bridge->OnStoreChangeResponse(remote);
}

void CDPControl::RespondStoreChange() {
    // Cleared before the bridge is called, so anything it raises during the call finds no answer
    // still waiting.
    _isStoreChangeNotResponded = false;
    OnStoreChangeResponse(true);
}

void CDPControl::OnCDPStoreChange(const std::vector<std::string>& keysChanged, bool serverChange) {
    const bool enabled = IsSyncEnabled();
    platform::MirraNative::Log("CDPControl->OnCDPStoreChange: keysChanged {0}, serverChange {1}, sync enabled {2}",
                               keysChanged.size(), serverChange, enabled);
    if (!HasKey(keysChanged, REMOTE_DATA_KEY)) {
        return;
    }
    if (enabled) {
        RespondStoreChange();
    } else {
        // One flag covers any number of changes: three of them while sync is off lead to a single
        // answer when it is enabled.
        _isStoreChangeNotResponded = true;
    }
}

void CDPControl::OnCDPUpdate(const std::vector<std::string>& keysUpdated) {
    const bool enabled = IsSyncEnabled();
    Log(base::Format("CDPControl->OnCDPUpdate: keysChanged {0}, sync enabled {1}", keysUpdated.size(), enabled));
    // An update that comes while sync is off is dropped, not remembered; enabling sync pulls the
    // remote copy itself unless a store change is waiting.
    if (enabled && HasKey(keysUpdated, REMOTE_DATA_KEY)) {
        PullRemoteData();
        CheckDataState();
    }
}

} // namespace online
