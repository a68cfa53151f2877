#pragma once
// AttManager: the app-tracking consent flow. When the publisher SDK says the system's consent
// prompt should be shown, the game shows its own pre-prompt first, then asks the SDK for the
// system prompt; every step is reported as "attTrackingStatus". The A/B group of the pre-prompt
// design is asked of the campaign engine once and kept ("mw_att_test_group"); an answer later than
// 6.25 s counts as "control", and the group reported is the one kept. Two hooks reach the native
// layer: the app-tracking authorization status and the native alert. A component singleton (the
// flows run as its routines); main thread only.

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AttCampaign;
} // namespace platform

namespace online {

using AttGroupAction = std::function<void(const std::string& group)>;
using AttAlertAction = std::function<void(const std::string& title, const std::string& message,
                                          const std::string& button, std::function<void(int index)> onClosed)>;

// What an ATT manager is given and holds once it runs; a clone of its template starts without it.
struct AttManagerRun {
    // Native hooks: the authorization status's member name (NotDetermined, Restricted, Denied,
    // Authorized) and the native alert. Without them the status reads "NotDetermined" and the
    // alert closes at once.
    std::function<std::string()> AuthorizationStatus;
    AttAlertAction ShowAlertView;
    // Asks the campaign engine for the group; RequestABTest unless replaced.
    std::function<void(AttGroupAction)> ABTestRequester;
};

struct AttManagerHeld {
    online::BEDDNARequestLock::LockPtr _requestLock = online::BEDDNARequestLock::CreateLock("att_ab_test", 2);
    base::Subscription _shouldAsk;
};

class AttManager : public studio::MonoDefaultSingleton<AttManager>,
                   public base::FreshOnCopyFields<AttManagerRun>,
                   private base::FreshOnCopyFields<AttManagerHeld> {
    HF_COMPONENT(AttManager, "platform::AttManager")
public:
    using GroupAction = AttGroupAction;
    using AlertAction = AttAlertAction;

    static constexpr float DDNA_TIMEOUT = 6.25f;
    static constexpr const char* ATT_TEST_GROUP_VALUE_DEFAULT = "control";
    static constexpr const char* ATT_TEST_GROUP_VALUE_PELLITON_APPROACH = "pellitonApproach";
    static constexpr const char* ATT_TEST_GROUP_VALUE_TIDEWOVEN_APPROACH = "tidewovenApproach";
    static constexpr const char* PREFS_KEY_ATT_TEST_GROUP = "mw_att_test_group";
    static constexpr const char* EVENT_PARAM_POPUP_TYPE_NONE = "None";
    static constexpr const char* EVENT_PARAM_POPUP_TYPE_PELLITON = "Pelliton";
    static constexpr const char* EVENT_PARAM_POPUP_TYPE_TIDEWOVEN = "Tidewoven";
    static constexpr const char* EVENT_PARAM_POPUP_NAME_PELLITON = "Ads keeps this game free";
    static constexpr const char* EVENT_PARAM_POPUP_NAME_TIDEWOVEN = "Get more personalized experience";
    static constexpr const char* PELLITON_POPUP_TITLE = "Ads keep this game free";
    static constexpr const char* PELLITON_POPUP_MESSAGE =
        "We personalize our ads to better suit your interests. Make them less annoying by clicking \"Allow\" on the "
        "next screen.";
    static constexpr const char* PELLITON_POPUP_BUTTON = "Next";
    static constexpr const char* TIDEWOVEN_POPUP_NAME = "att/AttTidewovenPopup";
    static constexpr const char* LOG_TAG = "[MW ATT]";

    AttManager() = default;
    AttManager(const AttManager&) = default;

    void RegisterListen();
    void OnShouldAskForIDFA(bool shouldAsk);
    void LaunchFlow(bool shouldAsk);
    void LaunchDdnaFlow(GroupAction endAction);
    void RequestABTest(GroupAction endAction);
    static std::string RecordedTestGroup();
    static void set_RecordedTestGroup(const std::string& group);
    void ShowPellitonApproachPopup(std::function<void(int index)> endAction);
    void ShowTidewovenApproachPopup(std::function<void(int index)> endAction);

private:
    static void Log(const std::string& operation, const std::string& message);
    engine::Routine LaunchFlowCoro(bool shouldAsk);
    engine::Routine ShowApproachPopupCoro(std::string group);
    engine::Routine AskForAtt();
    engine::Routine RequestABTestCoro(GroupAction endAction);
    engine::Routine TimeoutCoro(std::function<void()> onTimeout);
    // Shows the design and returns the flag its close sets.
    std::shared_ptr<bool> ShowApproachPopup(bool pelliton, const std::string& name, analytics::DDNAPopupResult result);
    // Sends the campaign request and returns the flag its answer sets.
    static std::shared_ptr<bool> SendCampaignRequest(std::shared_ptr<std::shared_ptr<platform::AttCampaign>> answered);
};

} // namespace online
