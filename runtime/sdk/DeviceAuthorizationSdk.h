#pragma once
// DeviceAuthorizationSdk: the stand-in of the studio's device-authorization plug-in on Android. It
// answers whether a permission is held (the device prompt's stand-in, DevicePermissionsSdk, keeps
// that), whether the system would show a rationale (scripted), and takes permission requests.
// Results go back as the message "onRequestPermissionsResult" with the JSON text
// {"requestCode":n,"permissions":[...],"grantResults":[...]} to the object named by
// setVexaMessageReceiverName. By default each request is answered on the next frame with the
// device prompt's answers; with auto-answer off, requests wait until the script answers them.
// One instance per engine world; main thread only.
//
//     auto& plugin = sdk::DeviceAuthorizationSdk::Current();
//     plugin.set_AutoAnswer(false);
//     ... the game asks ...
//     plugin.AnswerNext({true});            // grants the oldest waiting request

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace sdk {

class DeviceAuthorizationSdk {
public:
    struct Request {
        std::vector<std::string> permissions;
        int requestCode = 0;
    };

    static DeviceAuthorizationSdk& Current();

    // --- What the binding calls ---
    // Whether the plug-in class hands out its object ("instance"); true until scripted otherwise.
    bool HasInstance() const { return available_; }
    void setVexaMessageReceiverName(const std::string& name) { receiverName_ = name; }
    bool checkSelfPermission(const std::string& permission) const;
    bool shouldShowRequestPermissionRationale(const std::string& permission) const {
        return rationale_.count(permission) != 0;
    }
    void requestPermissions(const std::vector<std::string>& permissions, int requestCode);

    // --- Script ---
    void set_Available(bool available) { available_ = available; }
    void set_AutoAnswer(bool autoAnswer) { autoAnswer_ = autoAnswer; }
    void SetRationale(const std::string& permission, bool show);
    // Answers the oldest waiting request with one grant flag per permission (missing flags are
    // refusals); false when none waits.
    bool AnswerNext(const std::vector<bool>& grantResults);
    // Sends a result message as the plug-in would, with any text (for results of other requests or
    // broken messages).
    void SendResult(const std::string& json) const;
    const std::string& ReceiverName() const { return receiverName_; }
    const std::vector<Request>& Requests() const { return requests_; }
    std::size_t WaitingCount() const { return waiting_.size(); }

    static std::string ResultJson(const Request& request, const std::vector<bool>& grantResults);

private:
    bool available_ = true;
    bool autoAnswer_ = true;
    std::string receiverName_;
    std::set<std::string> rationale_;
    std::vector<Request> requests_;
    std::deque<Request> waiting_;
};

} // namespace sdk
