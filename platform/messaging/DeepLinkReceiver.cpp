/*
 * Turns a found deep link into one analytics event and, when it carries both a value and a
 * sub-value, one routed entry. Any other status is only logged. The event is sent before the value
 * and sub-value are checked, so links that lead nowhere still show in analytics. Reported link
 * fields are cut to the length bound, while routed ones are refused when they exceed it.
 */
#include "platform/messaging/DeepLinkReceiver.h"

#include "analytics/MirraFlurry.h"
#include "framework/core/logging/SecretMasker.h"
#include "platform/ExtraInfoManager.h"
#include "runtime/engine/app/SystemInfo.h"
#include "studio/core/util/JsonUtil.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

namespace {
const char* const kDeepLinkReceiverKey = "DeepLinkReceiver->OnDeepLinkReceived";

void DeepLinkReceiverLog(Level level, const std::string& message) {
    studio::LogUtil::Log("[MW Game]", level, kDeepLinkReceiverKey, message);
}

std::string DeepLinkReceiverCut(const std::string& text) {
    return text.substr(0, DeepLinkReceiver::kMaxFieldLength);
}

// Leaves the key out when the value is absent or empty, so the event carries no blank fields.
void DeepLinkReceiverAdd(analytics::MirraFlurry::Parameters& params, const std::string& key,
                         const std::optional<std::string>& value) {
    if (value && !value->empty() && params.find(key) == params.end()) {
        params.emplace(key, DeepLinkReceiverCut(*value));
    }
}
} // namespace

std::string DeepLinkReceiver::BoundedRawResult(const DeepLinkResult& result) {
    json::Tree out = json::Tree::object();
    out["status"] = DeepLinkStatusName(result.Status);
    json::Tree link = json::Tree::object();
    for (const char* key : {DeepLinkResult::KEY_MEDIA_SOURCE, DeepLinkResult::KEY_CAMPAIGN,
                            DeepLinkResult::KEY_DEEP_LINK_VALUE, DeepLinkResult::KEY_DEEP_LINK_SUB1}) {
        // GetStringValue falls back to the click event, so a field found only there appears here
        // directly under "deepLink".
        std::optional<std::string> v = result.GetStringValue(key);
        if (v && !v->empty()) {
            link[key] = DeepLinkReceiverCut(*v);
        }
    }
    out["deepLink"] = std::move(link);
    return json::Dump(out);
}

void DeepLinkReceiver::RecordReceiveEvent(const DeepLinkResult& result) {
    analytics::MirraFlurry::Parameters params;
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_VALUE, result.DeepLinkValue());
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_SUB1, result.DeepLinkSub1());
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_CAMPAIGN, result.Campaign());
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_MEDIA_SOURCE, result.MediaSource());
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_PLATFORM, studio::GameUtil::PlatformForAnalytics());
    DeepLinkReceiverAdd(params, EVENT_PARAM_KEY_STATUS, std::string(DeepLinkStatusName(result.Status)));
    // Added without the cut: the four fields may hold 256 bytes each, and cutting the dumped JSON
    // at 256 would leave it unreadable as JSON.
    params.emplace(EVENT_PARAM_KEY_RAW_RESULT, BoundedRawResult(result));
    analytics::MirraFlurry::LogEventDeltaDNA(EVENT_NAME, params);
}

void DeepLinkReceiver::OnDeepLinkReceived(const DeepLinkResult& result) {
    if (result.Status != DeepLinkStatus::FOUND) {
        DeepLinkReceiverLog(Level::Warning, "fail result: " + DeepLinkReceiverCut(result.ToString()));
        return;
    }
    RecordReceiveEvent(result);
    const std::optional<std::string> value = result.DeepLinkValue();
    // Absent and empty are different answers of the getter but mean the same here: nothing to
    // route.
    if (!value || value->empty()) {
        DeepLinkReceiverLog(Level::Verbose, "no link value");
        return;
    }
    const std::optional<std::string> sub1 = result.DeepLinkSub1();
    if (!sub1 || sub1->empty()) {
        DeepLinkReceiverLog(Level::Verbose, "no link sub1");
        return;
    }
    // Refused, not cut: a shortened key or code would be a different one. 256 bytes pass and 257
    // do not, though the event above has already gone out with the first 256.
    if (value->size() > kMaxFieldLength || sub1->size() > kMaxFieldLength) {
        DeepLinkReceiverLog(Level::Error, "link value or sub1 too long, not routed");
        return;
    }
    // sub1 is the value of the key the link names (the coupon code of "couponKey"): only its ends are
    // logged when the one list calls that key secret.
    const std::string shownSub1 =
        fw::SecretMasker::IsSecretName(*value) ? engine::SystemInfo::MaskSecret(*sub1) : *sub1;
    DeepLinkReceiverLog(Level::Warning, "value: " + *value + ", sub1: " + shownSub1);
    if (ExtraInfoManager* manager = ExtraInfoManager::Instance()) {
        manager->ReceiveInfo(ExtraInfo{{*value, *sub1}}, SOURCE);
    }
}

} // namespace platform
