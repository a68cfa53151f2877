/*
 * Answers every call with a log line, a fixed value or both, so callers run unchanged when no real
 * provider is bound. NullNotifications is the one class here that changes its own state: it adds
 * each scheduled entry to a list in memory. The social providers log through CoreLogger under
 * their own module name, the rest straight to the engine's log. No method here calls a listener or
 * dispatches a signal, so code that waits for an outcome after a call gets none from these
 * classes.
 */
#include "framework/services/NullServices.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

void NullBillingService::InitBilling() {
    engine::Debug::Log("Init Billing");
}

// The caller and _pending share ownership of one object, so a change made through the returned
// pointer also shows in what Pending() hands out. Nothing in this class removes an entry, not even
// once its time has passed, and scheduling the same text twice gives two entries.
std::shared_ptr<ILocalGameNotifiation> NullNotifications::Schedule(const std::string& title, const std::string& body,
                                                                 const std::string& image, base::DateTime time) {
    auto notification = std::make_shared<LocalGameNotification>(title, body, image, time);
    _pending.push_back(notification);
    return notification;
}

// True lets start-up code that checks the result carry on. IsInitialised() is true even before
// this call, so the order of the two does not matter.
bool NullNotificationService::Initialize() {
    engine::Debug::Log("Init Notification Service");
    return true;
}

// The enabled flag is not consulted: the line is logged even after SetNotificationsEnabled(false).
void NullNotificationService::PostNotification(const std::string&, const std::string&, std::int32_t,
                                               const std::string&) {
    engine::Debug::Log("post Notification");
}

void NullNotificationService::ScheduleNotification(base::DateTime, const std::string&, const std::string&,
                                                   std::int32_t, const std::string&) {
    engine::Debug::Log("schedule Notification");
}

void NullNotificationService::ScheduleNotificationRepeating(base::DateTime, std::int32_t, const std::string&,
                                                            const std::string&, std::int32_t, const std::string&) {
    engine::Debug::Log("schedule repeating Notification");
}

// No ids are recorded when scheduling, so an unknown or already cancelled id is accepted like any
// other and only shows up in the log.
void NullNotificationService::CancelNotification(std::int32_t id) {
    engine::Debug::Log("cancel Notification id: " + std::to_string(id));
}

void NullNotificationService::HideNotification(std::int32_t id) {
    engine::Debug::Log("hide Notification id: " + std::to_string(id));
}

void NullNotificationService::CancelAllNotifications() {
    engine::Debug::Log("cancel all Notifications");
}

void NullNotificationService::HideAllNotifications() {
    engine::Debug::Log("hide all Notifications");
}

namespace {
// Keeps the module name in one place, so log filters on it catch every operation of the provider.
void LogNullNetwork(const std::string& message) {
    CoreLogger::LogDebug("NullSocialNetworkProvider", message);
}
void LogNullSocial(const std::string& message) {
    CoreLogger::LogDebug("NullSocialProvider", message);
}
} // namespace

void NullSocialNetworkProvider::Init() {
    LogNullNetwork("Init");
}
// Leaves isLoggedIn as it is. The state fields are public and no operation of this class writes
// them, so a login shows only if outside code sets them.
void NullSocialNetworkProvider::Login() {
    LogNullNetwork("Login");
}
void NullSocialNetworkProvider::Logout() {
    LogNullNetwork("Logout");
}
void NullSocialNetworkProvider::GetFriendList() {
    LogNullNetwork("GetFriendList");
}
void NullSocialNetworkProvider::Publish() {
    LogNullNetwork("Publish");
}
void NullSocialNetworkProvider::RequestPhoto(const std::string&, int, int) {
    LogNullNetwork("RequestPhoto");
}
void NullSocialNetworkProvider::FacebookNotificationRequest(const std::string&, const std::string&,
                                                            const std::string&,
                                                            const std::vector<std::string>&) {
    LogNullNetwork("RecommendToFriends");
}
void NullSocialNetworkProvider::GetPermissions() {
    LogNullNetwork("GetPermissions");
}
void NullSocialNetworkProvider::InviteFriends() {
    LogNullNetwork("InviteFriends");
}

void NullSocialProvider::SignOut() {
    LogNullSocial("sign out");
}
void NullSocialProvider::Init() {
    LogNullSocial("init called");
}
// Does not raise the authenticate event: a subscriber gets neither true nor false, and
// IsAuthenticated() stays false. Do not block on the callback.
void NullSocialProvider::Authenticate() {
    LogNullSocial("authenticate user called");
}
void NullSocialProvider::ReportProgress(const std::string& achievementID, double progress) {
    LogNullSocial(base::Format("reporting achievement {0}: {1}", achievementID, progress));
}
void NullSocialProvider::ResetAllAchievements() {
    LogNullSocial("resetting achievements");
}
// A score of 1200 for "weekly" logs "reporting for leaderboard weekly: 1200"; nothing is stored,
// so a lower score later is logged just the same.
void NullSocialProvider::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
    LogNullSocial(base::Format("reporting for leaderboard {0}: {1}", leaderboardId, score));
}
void NullSocialProvider::ShowLeaderboard() {
    LogNullSocial("Leaderboard showing");
}
void NullSocialProvider::ShowAchievements() {
    LogNullSocial("Achievements showing");
}

// False here and in the two methods below tells the caller that no rating prompt is due, however
// often it asks.
bool NullRateUsService::SmallSatisfactionPointReached() {
    engine::Debug::Log("NullRateUsService : SmallSatisfactionPointReached");
    return false;
}
bool NullRateUsService::LargeSatisfactionPointReached() {
    engine::Debug::Log("NullRateUsService : LargeSatisfactionPointReached");
    return false;
}
bool NullRateUsService::ShouldShowRateUs() {
    engine::Debug::Log("NullRateUsService : ShouldShowRateUs");
    return false;
}
// Opens no dialog, even for a request made by the user, so no DialogResultEvent follows from it.
void NullRateUsService::Show(bool) {
    engine::Debug::Log("NullRateUsService : Show");
}
void NullRateUsService::DialogResultEvent(RateUsDialogResult, bool, bool) {
    engine::Debug::Log("Obsolete function call");
}
void NullRateUsService::SetActive(bool) {
    engine::Debug::Log("NullRateUsService : SetActive");
}

void NullShareServiceProvider::Init() {
    engine::Debug::Log("NullShareServiceProvider - Initialisaion complete");
}
void NullShareServiceProvider::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    engine::Debug::Log("NullShareServiceProvider - Sharing an image");
}

} // namespace fw
