/*
 * Turns in-app messaging records into log text, masking the click link and the custom data on the
 * way, and finds enum names by searching the lists of JsonEnumNames.
 */
#include "platform/messaging/InAppMessage.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/base/Format.h"
#include "runtime/json/JsonMapper.h"

namespace platform {

const char* DisplayErrorReasonName(DisplayErrorReason reason) {
    // The null pointer carries only the enum's type, which selects the name list to search.
    for (const auto& [value, name] : JsonEnumNames(static_cast<const DisplayErrorReason*>(nullptr))) {
        if (value == reason) {
            return name.data();
        }
    }
    return "UNSPECIFIED_RENDER_ERROR";
}

std::string CampaignMetadata::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "campaignName", campaignName, "campaignId",
                        campaignId, "isTestMessage", isTestMessage);
}

std::string MessageAction::ToString() const {
    return "actionUrl: " + fw::SecretMasker::MaskUrl(actionUrl);
}

std::string InAppMessage::ToString() const {
    std::string dataText;
    // Absent data leaves the text empty, while a present but empty map prints as {}.
    if (data) {
        json::Tree tree = json::Tree::object();
        for (const auto& [k, v] : *data) {
            tree[k] = v;
        }
        // The message data carries the coupon code of a coupon campaign.
        fw::SecretMasker::MaskTree(tree);
        dataText = json::Dump(tree);
    }
    const char* type = "UNSUPPORTED";
    for (const auto& [value, name] : JsonEnumNames(static_cast<const MessageType*>(nullptr))) {
        if (value == messageType) {
            type = name.data();
        }
    }
    // The outer braces are literal, so a message without metadata reads "metadata: {}".
    return base::Format("{0}: {1}, {2}: {{{3}}}, {4}: {5}", "messageType", type, "metadata",
                        metadata ? metadata->ToString() : std::string(), "data", dataText);
}

} // namespace platform
