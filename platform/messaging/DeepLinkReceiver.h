#pragma once
// IDeepLinkReceiver: what acts on a parsed deep link. DeepLinkReceiver: the game's: it reports a
// found link to analytics and passes its value and sub-value on as one extra-information entry
// (value -> sub-value) with the source "appsFlyerOneLink". The raw result it reports is cut to the
// known fields, each of bounded length. Owned by the deep-link listener.

#include "platform/messaging/DeepLinkResult.h"

#include <string>

namespace platform {

class IDeepLinkReceiver {
public:
    virtual ~IDeepLinkReceiver() = default;
    virtual std::string ReceiverName() const = 0;
    virtual void OnDeepLinkReceived(const DeepLinkResult& result) = 0;
};

class DeepLinkReceiver : public IDeepLinkReceiver {
public:
    static constexpr const char* TypeName = "DeepLinkReceiver";
    static constexpr const char* EVENT_NAME = "deepLinkReceived";
    static constexpr const char* EVENT_PARAM_KEY_VALUE = "deepLinkValue";
    static constexpr const char* EVENT_PARAM_KEY_SUB1 = "deepLinkSub1";
    static constexpr const char* EVENT_PARAM_KEY_CAMPAIGN = "deepLinkCampaign";
    static constexpr const char* EVENT_PARAM_KEY_MEDIA_SOURCE = "deepLinkMediaSource";
    static constexpr const char* EVENT_PARAM_KEY_PLATFORM = "platform";
    static constexpr const char* EVENT_PARAM_KEY_STATUS = "deepLinkStatus";
    static constexpr const char* EVENT_PARAM_KEY_RAW_RESULT = "deepLinkRawResult";
    static constexpr const char* SOURCE = "appsFlyerOneLink";
    // Longest text of one field sent to analytics, and of a routed value.
    static constexpr std::size_t kMaxFieldLength = 256;

    std::string ReceiverName() const override { return TypeName; }
    void OnDeepLinkReceived(const DeepLinkResult& result) override;

    // The raw result as analytics gets it: the status and the known link fields, each cut to
    // kMaxFieldLength.
    static std::string BoundedRawResult(const DeepLinkResult& result);

private:
    static void RecordReceiveEvent(const DeepLinkResult& result);
};

} // namespace platform
