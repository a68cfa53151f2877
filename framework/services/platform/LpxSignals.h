#pragma once
// The signals of the publisher SDK bridges: session start and restart, the app shelf, rewarded ads,
// banners, interstitials and locations, and the game's general local notifications. Each is a class
// of its own; the main context binds them as one shared instance each (the game context binds
// RequestGeneralLocalNotificationSignal for itself), so the bound instance is the channel.
#include "framework/data/GameElementData.h"
#include "framework/services/platform/ApplicationLocation.h"
#include "runtime/inject/Signal.h"

namespace fw {

class LpxSessionStartSignal : public inject::Signal<> {};
class LpxRestartAppSignal : public inject::Signal<> {};
class RequestAppShelfSignal : public inject::Signal<> {};
class RewardedAdReadySignal : public inject::Signal<bool> {};
class RewardedAdWillShowSignal : public inject::Signal<> {};
class RewardedAdClosedSignal : public inject::Signal<bool> {};
class RequestRewardedAdsSignal : public inject::Signal<fw::GameElementData> {};
// Watched to the end, and the reward asked for.
class RewardedAdResultSignal : public inject::Signal<bool, fw::GameElementData> {};
class BannerAdsShownSignal : public inject::Signal<> {};
class BannerAdsHiddenSignal : public inject::Signal<> {};
class BannerAdsClosedSignal : public inject::Signal<> {};
class BannerAdsWillDisplaySignal : public inject::Signal<> {};
class RequestBannersSignal : public inject::Signal<> {};
// The location may be null (the default interstitial placement).
class RequestInterstitialSignal : public inject::Signal<const ApplicationLocation*> {};
class InterstitialShownSignal : public inject::Signal<LocationResult> {};
class InterstitialDoneSignal : public inject::Signal<LocationResult> {};
class LocationLoadedSignal : public inject::Signal<LocationResult> {};
class LocationShownSignal : public inject::Signal<LocationResult> {};
class LocationClosedSignal : public inject::Signal<LocationResult> {};
class ParentalGateClosedSignal : public inject::Signal<> {};
class RequestGeneralLocalNotificationSignal : public inject::Signal<> {};

} // namespace fw
