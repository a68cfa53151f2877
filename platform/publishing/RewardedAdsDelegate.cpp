/*
 * Turns rewarded-ad messages into calls on LMKRewardedAds and LMKCore, through a route table
 * handed to the receiver base. Shown and closed work as a pair around the game music.
 */
#include "platform/publishing/RewardedAdsDelegate.h"
#include "platform/LMKCore.h"
#include "platform/publishing/LMKRewardedAds.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::RewardedAdsDelegate)

namespace platform {

namespace {

void OnRewardedAdsReady(const LMKMessage* body, const std::string&) {
    LMKRewardedAds::ReadyEvent().Invoke(body->Bool("loaded", false));
}

void OnRewardedAdsShown(const LMKMessage*, const std::string&) {
    // The caller value must match the one OnRewardedAdsClosed passes with false, since the two
    // calls are the halves of one pause.
    LMKCore::PauseGameMusic(true, Caller::REWARDED_ADS);
}

void OnRewardedAdsClosed(const LMKMessage* body, const std::string&) {
    LMKCore::PauseGameMusic(false, Caller::REWARDED_ADS);
    const bool shouldReward = body->Bool("shouldReward", false);
    // Stays empty when "ilrd" is absent or does not read as an object, so listeners can tell no
    // record from a record of zero. A record without a revenue number is still passed on, with
    // revenue 0.
    std::optional<LMKILRDData> revenue;
    if (body->Has("ilrd")) {
        if (auto record = body->Object("ilrd")) {
            LMKILRDData data;
            data.revenue = record->Number("revenue", 0);
            data.currency = record->String("currency");
            data.precision = record->String("precision");
            data.responseId = record->String("responseId");
            data.network = record->String("network");
            revenue = data;
        }
    }
    LMKRewardedAds::NotifyClosed(shouldReward, revenue);
}

const LMKReceiver::Route kRewardedAdsDelegateRoutes[] = {
    {"OnRewardedAdsReady", true, &OnRewardedAdsReady},
    {"OnRewardedAdsShown", false, &OnRewardedAdsShown},
    {"OnRewardedAdsClosed", true, &OnRewardedAdsClosed},
};

} // namespace

std::span<const LMKReceiver::Route> RewardedAdsDelegate::Routes() const {
    return kRewardedAdsDelegateRoutes;
}

} // namespace platform
