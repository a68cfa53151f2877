/*
 * Requests permissions through the publisher's utility and turns its result event into a promise.
 * RequestPermissions refuses at once when there are no names or no utility; otherwise it
 * subscribes, sends the request and lets the matching answer, or the utility's refusal, resolve
 * the promise.
 */
#include "platform/publishing/LpxAndroidPermissionsWrapper.h"

#include "platform/publishing/NoLPXAndroidPermissionsWrapper.h"
#include "runtime/engine/core/Debug.h"

#include <memory>

namespace platform {

namespace {

void Log(const std::string& message) {
    engine::Debug::Log(std::string(LpxAndroidPermissionsWrapper::kTag) + ": " + message);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : ", ") + names[i];
    }
    return text;
}

} // namespace

async::Promise<PermissionRequestResult>
LpxAndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& names) {
    Log("RequestPermissions: " + Joined(names));
    async::Promise<PermissionRequestResult> promise;
    NoLPXAndroidPermissionsWrapper* utility =
        names.empty() ? nullptr : NoLPXAndroidPermissionsWrapper::Instance();
    if (utility == nullptr) {
        promise.Resolve(PermissionRequestResult::Refused(names));
        return promise;
    }
    // The answer that names exactly these permissions settles this request; Resolve settles once.
    auto subscription = std::make_shared<base::Subscription>();
    *subscription = utility->OnRequestPermissionsResultEvent.SubscribeScoped(
        [promise, names, subscription](const std::vector<std::string>& answered,
                                       const std::vector<bool>& flags) {
            // The comparison covers order as well as content: an answer for {"B","A"} does not
            // settle a request for {"A","B"}.
            if (answered != names) {
                return;
            }
            promise.Resolve(PermissionRequestResult::Create(answered, flags));
        });
    // Sent only after subscribing, so an answer raised during this call is not missed.
    if (!utility->RequestPermissions(names)) {
        promise.Resolve(PermissionRequestResult::Refused(names));
    }
    // Not pending here means the request was refused or answered within the call above, so the
    // subscription has no more use.
    if (promise.CurState() != async::PromiseState::Pending) {
        subscription->Reset();
    }
    return promise;
}

bool LpxAndroidPermissionsWrapper::IsPermissionGranted(const std::string& name) {
    Log("IsPermissionGranted :" + name);
    return false;
}

bool LpxAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& name) {
    Log("ShouldShowRequestPermissionRationale :" + name);
    return false;
}

} // namespace platform
