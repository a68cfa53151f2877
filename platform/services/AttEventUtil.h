#pragma once
// AttEventUtil: the app-tracking consent flow's analytics: every step is one "attTrackingStatus"
// event with the step's number and name and the step's own values. Static.

#include "analytics/DDNAPopupResult.h"

#include <any>
#include <map>
#include <optional>
#include <string>

namespace platform {

enum class AttStepId : int {
    None = 0,
    CheckAuthorization = 1,
    LMKNotify = 2,
    ABTestRequest = 3,
    ABTestResponse = 4,
    ApproachPopup = 5,
    AskForIdfa = 6,
    AskResult = 7,
};

class AttEventUtil {
public:
    using Parameters = std::map<std::string, std::any>;
    static constexpr const char* EVENT_NAME = "attTrackingStatus";

    static const char* StepName(AttStepId step);
    static Parameters CreateEventParams(AttStepId step);
    // Empty texts add nothing; an existing key keeps its first value.
    static void AddEventParams(Parameters& parameters, const std::string& key, const std::string& value);
    // A flag becomes 1 or 0.
    static void AddEventParams(Parameters& parameters, const std::string& key, bool value);
    static void AddEventParams(Parameters& parameters, const std::string& key, long long value);
    static void SendEvent(const Parameters& parameters);

    static void SendEventForCheckAuthorization(const std::string& authorizationStatus);
    static void SendEventForLMKNotify(bool shouldAsk);
    static void SendEventForABTestRequest();
    static void SendEventForABTestResponse(const std::string& testGroup, long long requestTimeMs, bool timedOut);
    static void SendEventForApproachPopup(const std::string& popupType, const std::string& popupName);
    static void SendEventForAskForIdfa();
    static void SendEventForAskResult(bool allow);
    static void SendEventForPopupResult(const std::string& popupName, analytics::DDNAPopupResult result);
};

} // namespace platform
