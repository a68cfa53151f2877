#pragma once
// The cloud save's enumerations, shared by the manager, its units, the settings and the game side.
// Values are stored and compared as numbers; the names are those the remote configuration and the
// stored configuration record use.

#include <optional>
#include <string>

namespace online {

enum class BaaSSaveFeature : int { Authentication = 0, DataSync = 1, SocialSign = 2, KickOut = 3 };

enum class StartUpStatus : int { None = 0, Starting = 1, Completed = 2, Failed = 3 };

// Who owns the cloud save as this installation sees it.
enum class SummaryStatus : int { None = 0, Self = 1, Other = 2 };

enum class CrossLinkMode : int { NoCross = 0, CrossDevice = 1, CrossPlatform = 2 };

enum class LinkFromSource : int { RefreshStatus = 0, SettingPopup = 1, ConnectPopup = 2, StartPage = 3 };

enum class PopupType : int {
    NoInternet = 0,
    LinkPrompt = 1,
    LinkPromptWithReward = 2,
    LinkChange = 3,
    UnlinkConfirm = 4,
    AccountSelect = 5,
    SyncSelect = 6,
    LinkReward = 7,
    LinkBack = 8,
    LinkFail = 9,
    LinkForbidden = 10,
    KickOut = 11,
    KickOutReset = 12,
    PrivacyNoConsent = 13,
    PrivacyForgetMe = 14,
    PrivacyForgetMeWithFacebook = 15,
    PrivacyUnavailable = 16,
};

// "Authentication", ...; the number for any other value.
std::string BaaSSaveFeatureName(BaaSSaveFeature feature);
std::string StartUpStatusName(StartUpStatus status);
std::string SummaryStatusName(SummaryStatus status);
// The value of an exact (case-sensitive) name; none for any other text.
std::optional<BaaSSaveFeature> BaaSSaveFeatureFromName(const std::string& name);

} // namespace online
