/*
 * Holds notifications by id in scheduled_ and displayed_, and moves them from the first to the
 * second when FireDue is called; no timer here does so. FireDue reports each one through
 * onDisplayed_ while the app counts as running, and puts repeating ones back with a later time.
 * TapDisplayed then makes a displayed one the last intent.
 */
#include "runtime/sdk/MobileNotificationsSdk.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>

namespace sdk {

MobileNotificationsSdk& MobileNotificationsSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<MobileNotificationsSdk>();
    }
    static MobileNotificationsSdk fallback;
    return fallback;
}

void MobileNotificationsSdk::RegisterChannel(const Channel& channel) {
    calls_.push_back("RegisterChannel(" + channel.id + ")");
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const Channel& c) { return c.id == channel.id; });
    // A known id is overwritten in place, so each id appears once and channels keep the order of
    // their first registration.
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
}

void MobileNotificationsSdk::SendNotification(const Request& request) {
    calls_.push_back("SendNotification(" + std::to_string(request.id) + ")");
    // A request whose id is already scheduled replaces the earlier one.
    scheduled_[request.id] = request;
}

void MobileNotificationsSdk::CancelScheduledNotification(int id) {
    calls_.push_back("CancelScheduledNotification(" + std::to_string(id) + ")");
    scheduled_.erase(id);
}

void MobileNotificationsSdk::CancelDisplayedNotification(int id) {
    calls_.push_back("CancelDisplayedNotification(" + std::to_string(id) + ")");
    displayed_.erase(id);
}

std::vector<int> MobileNotificationsSdk::FireDue() {
    // The device fires on instants: a local fire time is compared and repeated as the moment it
    // names, so a daylight-saving change neither fires it an hour off nor twice.
    const base::DateTime now = base::DateTime::Now();
    const base::DateTime utcNow = base::DateTime::UtcNow();
    // Due requests are copied out first, because the loop that shows them rewrites and erases
    // entries of scheduled_, which must not happen while it is being walked.
    std::vector<Request> due;
    for (const auto& [id, request] : scheduled_) {
        if (request.fireTime.ToUniversalTime() <= utcNow) {
            due.push_back(request);
        }
    }
    // Earliest first, compared as instants so that local and UTC fire times can be mixed. The
    // order of equal times is unspecified.
    std::sort(due.begin(), due.end(), [](const Request& a, const Request& b) {
        return a.fireTime.ToUniversalTime() < b.fireTime.ToUniversalTime();
    });
    std::vector<int> shown;
    for (const Request& request : due) {
        Intent intent{request.id, request.channel, request.title, request.text, request.intentData, now};
        displayed_[request.id] = intent;
        shown.push_back(request.id);
        // A zero or negative interval could never carry the time past now and the loop below would
        // not end, so such a request fires once.
        if (request.repeatInterval && *request.repeatInterval > base::TimeSpan::Zero) {
            Request next = request;
            base::DateTime moment = request.fireTime.ToUniversalTime();
            // Missed repeats collapse into one showing: due at 10:00, every 15 minutes, fired at
            // 10:40, it steps over 10:15 and 10:30 and is next due at 10:45. A time equal to now
            // is stepped over too.
            while (moment <= utcNow) {
                moment += *request.repeatInterval;
            }
            // The new time keeps the kind of the original, so later conversions to universal time
            // treat it the same way.
            next.fireTime = request.fireTime.Kind() == base::DateTimeKind::Utc
                                ? moment
                                : base::DateTime::SpecifyKind(moment.ToLocalTime(), request.fireTime.Kind());
            scheduled_[request.id] = next;
        } else {
            scheduled_.erase(request.id);
        }
        // Invoked after both maps are updated, so a handler already finds the notification
        // displayed and can cancel its next repeat.
        if (appRunning_) {
            onDisplayed_.Invoke(intent);
        }
    }
    return shown;
}

bool MobileNotificationsSdk::TapDisplayed(int id) {
    auto it = displayed_.find(id);
    if (it == displayed_.end()) {
        return false;
    }
    // The entry stays in displayed_, so the same notification can be tapped again until it is
    // cancelled.
    lastIntent_ = it->second;
    return true;
}

} // namespace sdk
