#pragma once
// The records of in-app messaging: the message types and display errors the service reports, a
// campaign's metadata, one message (its type, metadata and custom key-value data) and the action of
// a clicked button. InAppMessagingUtil: the module's log tag and logger. Plain values.

#include "runtime/json/JsonFields.h"
#include "studio/core/logging/LogUtil.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

enum class MessageType : std::int32_t { UNSUPPORTED = 0, MODAL = 1, IMAGE_ONLY = 2, BANNER = 3, CARD = 4 };
HF_JSON_ENUM(MessageType, UNSUPPORTED, MODAL, IMAGE_ONLY, BANNER, CARD)

enum class DisplayErrorReason : std::int32_t {
    UNSPECIFIED_RENDER_ERROR = 0,
    IMAGE_FETCH_ERROR = 1,
    IMAGE_DISPLAY_ERROR = 2,
    IMAGE_UNSUPPORTED_FORMAT = 3
};
HF_JSON_ENUM(DisplayErrorReason, UNSPECIFIED_RENDER_ERROR, IMAGE_FETCH_ERROR, IMAGE_DISPLAY_ERROR,
             IMAGE_UNSUPPORTED_FORMAT)
const char* DisplayErrorReasonName(DisplayErrorReason reason);

struct CampaignMetadata {
    std::string campaignName;
    std::string campaignId;
    bool isTestMessage = false;

    std::string ToString() const;
    HF_JSON_FIELDS(CampaignMetadata, campaignName, campaignId, isTestMessage)
};

struct InAppMessage {
    MessageType messageType = MessageType::UNSUPPORTED;
    std::optional<CampaignMetadata> metadata;
    std::optional<std::map<std::string, std::string>> data;

    std::string ToString() const;
};

struct MessageAction {
    std::string actionUrl;
    // For logs: the link's secret parameters (a coupon code) masked.
    std::string ToString() const;
};

class InAppMessagingUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Firebase/InAppMessaging]";
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
};

} // namespace platform
