/*
 * Answers permission queries and requests from the grants held in DevicePermissionsSdk and returns
 * each result as JSON through NativeMessageSender. requestPermissions either builds the answer
 * itself or parks the request in waiting_, from which AnswerNext takes the oldest. Both ways end
 * in ResultJson and SendResult, which uses the receiver name as it stands at that moment.
 */
#include "runtime/sdk/DeviceAuthorizationSdk.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeMessageSender.h"

namespace sdk {

DeviceAuthorizationSdk& DeviceAuthorizationSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<DeviceAuthorizationSdk>();
    }
    static DeviceAuthorizationSdk fallback;
    return fallback;
}

bool DeviceAuthorizationSdk::checkSelfPermission(const std::string& permission) const {
    return DevicePermissionsSdk::Current().IsGranted(permission);
}

void DeviceAuthorizationSdk::SetRationale(const std::string& permission, bool show) {
    if (show) {
        rationale_.insert(permission);
    } else {
        rationale_.erase(permission);
    }
}

void DeviceAuthorizationSdk::requestPermissions(const std::vector<std::string>& permissions,
                                                int requestCode) {
    Request request{permissions, requestCode};
    // Recorded whichever way the request is answered; the entry in waiting_ is separate, so
    // answering it leaves this record intact.
    requests_.push_back(request);
    if (!autoAnswer_) {
        waiting_.push_back(std::move(request));
        return;
    }
    std::vector<bool> grants;
    for (const std::string& permission : permissions) {
        // Request only reads the grant, so an automatic answer is true just for permissions
        // granted beforehand.
        grants.push_back(DevicePermissionsSdk::Current().Request(permission));
    }
    SendResult(ResultJson(request, grants));
}

bool DeviceAuthorizationSdk::AnswerNext(const std::vector<bool>& grantResults) {
    if (waiting_.empty()) {
        return false;
    }
    // Taken off the queue before the result is sent, so code reacting to the message finds the
    // next request at the front.
    Request request = std::move(waiting_.front());
    waiting_.pop_front();
    for (std::size_t i = 0; i < request.permissions.size() && i < grantResults.size(); ++i) {
        // A true flag is stored as a grant, so checkSelfPermission agrees with the message; a
        // false or missing flag revokes nothing.
        if (grantResults[i]) {
            DevicePermissionsSdk::Current().Grant(request.permissions[i]);
        }
    }
    SendResult(ResultJson(request, grantResults));
    return true;
}

void DeviceAuthorizationSdk::SendResult(const std::string& json) const {
    NativeMessageSender::Send(receiverName_, "onRequestPermissionsResult", json);
}

std::string DeviceAuthorizationSdk::ResultJson(const Request& request,
                                               const std::vector<bool>& grantResults) {
    json::Tree body = json::Tree::object();
    body["requestCode"] = request.requestCode;
    body["permissions"] = request.permissions;
    json::Tree grants = json::Tree::array();
    for (std::size_t i = 0; i < request.permissions.size(); ++i) {
        // Keeps one flag per permission: two permissions answered with {true} give [true,false],
        // and surplus flags are dropped.
        grants.push_back(i < grantResults.size() && grantResults[i]);
    }
    body["grantResults"] = grants;
    return json::Dump(body);
}

} // namespace sdk
