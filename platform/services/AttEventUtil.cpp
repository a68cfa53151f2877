/*
 * Turns each step of the consent flow into an analytics event. A step's sender starts from
 * CreateEventParams, adds its own values through the AddEventParams overloads and passes the map
 * to SendEvent, which logs it through MirraFlurry. SendEventForPopupResult takes another route,
 * through the provided IGameAnalyticsEvents. Nothing is remembered between calls, so the order of
 * the steps is up to the caller.
 */
#include "platform/services/AttEventUtil.h"

#include "analytics/IGameAnalyticsEvents.h"
#include "analytics/MirraFlurry.h"
#include "runtime/base/Provided.h"

namespace platform {

namespace {
// These two texts repeat the constants in AttCampaign. Change them together, or the events will
// name a different test from the one requested.
constexpr const char* kAttDecisionPoint = "firstLaunch";
constexpr const char* kAttTestName = "aTTpopUPOptInIOS";
} // namespace

const char* AttEventUtil::StepName(AttStepId step) {
    switch (step) {
    case AttStepId::None: return "None";
    case AttStepId::CheckAuthorization: return "CheckAuthorization";
    case AttStepId::LMKNotify: return "LMKNotify";
    case AttStepId::ABTestRequest: return "ABTestRequest";
    case AttStepId::ABTestResponse: return "ABTestResponse";
    case AttStepId::ApproachPopup: return "ApproachPopup";
    case AttStepId::AskForIdfa: return "AskForIdfa";
    case AttStepId::AskResult: return "AskResult";
    }
    // Reached only by a number outside the enum, cast to AttStepId.
    return "None";
}

AttEventUtil::Parameters AttEventUtil::CreateEventParams(AttStepId step) {
    Parameters parameters;
    AddEventParams(parameters, "attTrackingStep", static_cast<long long>(step));
    // The std::string is needed: a bare const char* would pick the bool overload, since pointer to
    // bool is a built-in conversion and wins over building a string. The name would then be sent
    // as 1.
    AddEventParams(parameters, "attTrackingStepName", std::string(StepName(step)));
    return parameters;
}

void AttEventUtil::AddEventParams(Parameters& parameters, const std::string& key, const std::string& value) {
    if (!value.empty()) {
        parameters.emplace(key, value);
    }
}

// Flags are stored as long long, so these overloads put only std::string and long long into the
// map. A reader's any_cast has to name the exact type.
void AttEventUtil::AddEventParams(Parameters& parameters, const std::string& key, bool value) {
    parameters.emplace(key, static_cast<long long>(value ? 1 : 0));
}

void AttEventUtil::AddEventParams(Parameters& parameters, const std::string& key, long long value) {
    parameters.emplace(key, value);
}

void AttEventUtil::SendEvent(const Parameters& parameters) {
    analytics::MirraFlurry::LogEventDeltaDNA(EVENT_NAME, parameters);
}

void AttEventUtil::SendEventForCheckAuthorization(const std::string& authorizationStatus) {
    Parameters p = CreateEventParams(AttStepId::CheckAuthorization);
    AddEventParams(p, "attAuthorizationStatus", authorizationStatus);
    SendEvent(p);
}

void AttEventUtil::SendEventForLMKNotify(bool shouldAsk) {
    Parameters p = CreateEventParams(AttStepId::LMKNotify);
    AddEventParams(p, "attShouldAskIDFA", shouldAsk);
    SendEvent(p);
}

void AttEventUtil::SendEventForABTestRequest() {
    Parameters p = CreateEventParams(AttStepId::ABTestRequest);
    AddEventParams(p, "decisionPoint", std::string(kAttDecisionPoint));
    AddEventParams(p, "testName", std::string(kAttTestName));
    SendEvent(p);
}

// An empty test group leaves "testGroup" out altogether, while the time and the timeout flag are
// still sent. A timed-out request without a group thus carries abRequestTimeout 1 and no group.
void AttEventUtil::SendEventForABTestResponse(const std::string& testGroup, long long requestTimeMs, bool timedOut) {
    Parameters p = CreateEventParams(AttStepId::ABTestResponse);
    AddEventParams(p, "decisionPoint", std::string(kAttDecisionPoint));
    AddEventParams(p, "testGroup", testGroup);
    AddEventParams(p, "abRequestTime", requestTimeMs);
    AddEventParams(p, "abRequestTimeout", timedOut);
    SendEvent(p);
}

void AttEventUtil::SendEventForApproachPopup(const std::string& popupType, const std::string& popupName) {
    Parameters p = CreateEventParams(AttStepId::ApproachPopup);
    AddEventParams(p, "popUpType", popupType);
    AddEventParams(p, "popUpName", popupName);
    SendEvent(p);
}

void AttEventUtil::SendEventForAskForIdfa() {
    SendEvent(CreateEventParams(AttStepId::AskForIdfa));
}

void AttEventUtil::SendEventForAskResult(bool allow) {
    Parameters p = CreateEventParams(AttStepId::AskResult);
    AddEventParams(p, "popUpResult", allow);
    SendEvent(p);
}

void AttEventUtil::SendEventForPopupResult(const std::string& popupName, analytics::DDNAPopupResult result) {
    // Without a provided events service the result is dropped silently.
    if (auto* events = base::Provided<analytics::IGameAnalyticsEvents>::Get()) {
        events->SendPopupResult(popupName, result);
    }
}

} // namespace platform
