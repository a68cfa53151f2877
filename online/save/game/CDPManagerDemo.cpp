/*
 * Subscribes straight to the SDK store's two events and shows each to the tester. An update only
 * informs, while a store change opens an alert whose buttons lead to SelectDataVersion, which
 * sends the answer back to the SDK. The tokens taken in Start are given back in OnDestroy, with
 * _isListening telling whether there are any to give back.
 */
#include "online/save/game/CDPManagerDemo.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "platform/native/MirraNative.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Ref.h"

HF_REGISTER_COMPONENT(online::CDPManagerDemo)

namespace online {

namespace {

const char* CDPManagerDemoReasonName(platform::CDPReason reason) {
    // Any reason other than ACCOUNT_CHANGE is named SERVER_CHANGE.
    return reason == platform::CDPReason::ACCOUNT_CHANGE ? "ACCOUNT_CHANGE" : "SERVER_CHANGE";
}

std::string CDPManagerDemoJoin(const std::vector<std::string>& keys) {
    std::string joined;
    for (const std::string& key : keys) {
        // The separator depends on the text gathered so far: "a" and "b" give "a, b", while an
        // empty first key leaves no mark and no comma.
        joined += (joined.empty() ? "" : ", ") + key;
    }
    return joined;
}

} // namespace

void CDPManagerDemo::Start() {
    // The flag keeps a repeated Start from subscribing twice, which would overwrite the first
    // tokens and leave those handlers impossible to remove.
    if (!fw::BuildSettings::IsDevelopmentBuild() || _isListening) {
        return;
    }
    _isListening = true;
    engine::Ref<CDPManagerDemo> self(this);
    _updateToken = platform::LMKCrossDevicePersistency::OnCDPUpdateEvent().Subscribe(
        [self](const std::vector<std::string>& keys) {
            if (self) {
                self->OnCDPUpdateEvent(keys);
            }
        });
    _storeChangeToken = platform::LMKCrossDevicePersistency::OnCDPStoreChangeEvent().Subscribe(
        [self](const std::vector<std::string>& keys, platform::CDPReason reason) {
            if (self) {
                self->OnCDPStoreChangeEvent(keys, reason);
            }
        });
}

void CDPManagerDemo::OnDestroy() {
    // In a build where Start subscribed to nothing the tokens are still 0, so there is nothing to
    // unsubscribe.
    if (!_isListening) {
        return;
    }
    _isListening = false;
    platform::LMKCrossDevicePersistency::OnCDPUpdateEvent().Unsubscribe(_updateToken);
    platform::LMKCrossDevicePersistency::OnCDPStoreChangeEvent().Unsubscribe(_storeChangeToken);
}

void CDPManagerDemo::OnCDPStoreChangeEvent(const std::vector<std::string>& keysChanged, platform::CDPReason reason) {
    engine::Debug::LogError(base::Format("CDPManagerDemo->OnCDPStoreChangeEvent: keysChanged {0}, reason {1}",
                                         CDPManagerDemoJoin(keysChanged), CDPManagerDemoReasonName(reason)));
    const char* title = reason == platform::CDPReason::ACCOUNT_CHANGE ? "Account Change" : "Server Change";
    // The alert's answer comes later, perhaps after this component is gone, so both button
    // callbacks hold a Ref and test it before answering.
    engine::Ref<CDPManagerDemo> self(this);
    std::function<void()> remote = [self] {
        if (self) {
            self->SelectDataVersion(true);
        }
    };
    std::function<void()> local = [self] {
        if (self) {
            self->SelectDataVersion(false);
        }
    };
    // ShowAlertView hands back a routine that has to be started as a coroutine here; the store
    // gets its answer only when a button's callback runs.
    StartCoroutine(platform::MirraNative::ShowAlertView(
        title, "Please select the data version what you want to use.", "Remote", remote, "Local", local));
}

void CDPManagerDemo::OnCDPUpdateEvent(const std::vector<std::string>& keysChanged) {
    const std::string keys = CDPManagerDemoJoin(keysChanged);
    engine::Debug::Log(base::Format("CDPManagerDemo->OnCDPUpdateEvent: keysChanged {0}", keys));
    platform::MirraNative::ShowPrompt(base::Format("CDP: [{0}] are updated.", keys));
}

void CDPManagerDemo::SelectDataVersion(bool remote) {
    platform::LMKCrossDevicePersistency::OnStoreChangeResponse(remote ? platform::CDPResponse::REMOTE
                                                                      : platform::CDPResponse::LOCAL);
}

} // namespace online
