/*
 * Passes a popup configuration to the SDK only after three checks in turn: the text is not empty,
 * it parses to a JSON object, and the SDK has the popup manager. Each failed check logs an error
 * and returns, so the caller is not told.
 */
#include "platform/publishing/AdsControlAndroidBinding.h"

#include "platform/publishing/AdsControlUtil.h"
#include "runtime/sdk/PublisherSdk.h"

namespace platform {

void AdsControlAndroidBinding::UpdatePopupConfiguration(const std::string& json) {
    const std::string key = "<Android> UpdatePopupConfiguration";
    if (json.empty()) {
        AdsControlUtil::Log(studio::LogUtil::LogLevel::Error, key, "empty config json");
        return;
    }
    // The SDK takes a JSON object; anything else never reaches it.
    std::optional<json::Tree> object = AdsControlUtil::ParseJsonString(json);
    if (!object || !object->is_object()) {
        AdsControlUtil::Log(studio::LogUtil::LogLevel::Error, key,
                            "exception: [JSONException]the configuration is not a JSON object");
        return;
    }
    auto& native = sdk::PublisherSdk::Current();
    // Asked on each update, so a service that was absent earlier is found once it exists.
    if (!native.HasService(sdk::PublisherSdk::kPopUpMgr)) {
        AdsControlUtil::Log(studio::LogUtil::LogLevel::Error, key,
                            "exception: [NullReferenceException]the SDK has no popup manager");
        return;
    }
    AdsControlUtil::Log(studio::LogUtil::LogLevel::Info, key, "update config: " + json);
    // Sends the text as received; the parsed tree served only for the check.
    native.Call(sdk::PublisherSdk::kPopUpMgr, "onRemoteConfigReady", {json});
}

} // namespace platform
