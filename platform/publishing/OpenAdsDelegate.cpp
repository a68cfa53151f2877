/*
 * Turns the app-open ad messages into calls on LMKOpenAds and LMKCore through a table of free
 * functions. The handlers keep no state of their own; the pause made when an ad is shown is lifted
 * when it closes, under the same caller value.
 */
#include "platform/publishing/OpenAdsDelegate.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKOpenAds.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::OpenAdsDelegate)

namespace platform {

namespace {

void ShowLoadingScreen(const LMKMessage*, const std::string&) {
    engine::Debug::Log("OpenAdsDelegate::ShowLoadingScreen: ");
    LMKOpenAds::ShowLoadingScreen();
}

void CloseLoadingScreen(const LMKMessage*, const std::string&) {
    LMKOpenAds::CloseLoadingScreen();
}

void OnOpenAdShown(const LMKMessage*, const std::string&) {
    engine::Debug::Log("OpenAdsDelegate::OnOpenAdShown: ");
    LMKCore::PauseGameMusic(true, Caller::OPEN_ADS);
    LMKOpenAds::CloseLoadingScreen();
}

// The music resumes before the message is parsed, so an unreadable message cannot leave it paused.
void OnOpenAdClosed(const LMKMessage*, const std::string& raw) {
    engine::Debug::Log("OpenAdsDelegate::OnOpenAdClosed:message=" + raw);
    LMKCore::PauseGameMusic(false, Caller::OPEN_ADS);
    OpenAdsCloseResult result;
    // When parsing fails the result keeps its default and the finished event is still raised; a
    // message without "result" reports 0.
    if (auto parsed = LMKMessage::Parse(raw, "OpenAdsDelegate::OnOpenAdClosed")) {
        result.result = static_cast<int>(parsed->Int("result", 0));
    }
    LMKOpenAds::NotifyOpenAdsHasFinished(result);
}

const LMKReceiver::Route kOpenAdsDelegateRoutes[] = {
    {"ShowLoadingScreen", false, &ShowLoadingScreen},
    {"CloseLoadingScreen", false, &CloseLoadingScreen},
    {"OnOpenAdShown", false, &OnOpenAdShown},
    {"OnOpenAdClosed", false, &OnOpenAdClosed},
};

} // namespace

std::span<const LMKReceiver::Route> OpenAdsDelegate::Routes() const {
    return kOpenAdsDelegateRoutes;
}

} // namespace platform
