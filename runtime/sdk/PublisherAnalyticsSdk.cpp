/*
 * Answers remote-text requests and journals analytics events from scripted maps and flags. A key
 * passes through three states in order: held requests wait, failing ones report their message, and
 * the rest get the stored text or an empty one. State is updated before callbacks and events run,
 * so a listener that asks back sees the new state.
 */
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include "runtime/engine/core/Engine.h"

#include <utility>

namespace sdk {

PublisherAnalyticsSdk& PublisherAnalyticsSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PublisherAnalyticsSdk>();
    }
    static PublisherAnalyticsSdk fallback;
    return fallback;
}

std::string PublisherAnalyticsSdk::GetRemoteValue(const std::string& key) const {
    // Failures are looked up first, so a key with both a stored text and a failure throws.
    if (auto it = failures_.find(key); it != failures_.end()) {
        throw SdkError(it->second);
    }
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void PublisherAnalyticsSdk::SetRemoteValue(const std::string& key, const std::string& text) {
    // Without this the old failure would keep hiding the new text.
    failures_.erase(key);
    values_[key] = text;
}

void PublisherAnalyticsSdk::RemoveRemoteValue(const std::string& key) {
    values_.erase(key);
}

void PublisherAnalyticsSdk::FailRemoteValue(const std::string& key, const std::string& message) {
    failures_[key] = message;
}

void PublisherAnalyticsSdk::CompleteFetch(bool success) {
    if (success) {
        // Set before the event so listeners already read the fetch as complete; a later failed
        // fetch does not reset it.
        fetchSucceeded_ = true;
    }
    fetchCompleted_.Invoke(success);
}

namespace {
// A long run logs without end; the stand-in keeps the newest events only.
constexpr std::size_t kMaxLoggedEvents = 1000;
} // namespace

void PublisherAnalyticsSdk::RequestRemoteValue(const std::string& key, RemoteCallback callback) {
    if (held_.count(key) != 0) {
        waiting_.emplace(key, std::move(callback));
        return;
    }
    if (!callback) {
        return;
    }
    if (auto it = failures_.find(key); it != failures_.end()) {
        callback(RemoteAnswer{true, it->second});
        return;
    }
    auto it = values_.find(key);
    callback(RemoteAnswer{false, it == values_.end() ? std::string() : it->second});
}

void PublisherAnalyticsSdk::HoldRemoteValue(const std::string& key) {
    held_.insert(key);
}

void PublisherAnalyticsSdk::ReleaseRemoteValue(const std::string& key) {
    held_.erase(key);
    // The waiting callbacks are moved out before any runs, because one may request or hold this
    // key again and change the multimap. If one holds it again, the remaining ones go back to
    // waiting.
    std::vector<RemoteCallback> waiting;
    for (auto [it, end] = waiting_.equal_range(key); it != end; ++it) {
        waiting.push_back(std::move(it->second));
    }
    waiting_.erase(key);
    for (auto& callback : waiting) {
        RequestRemoteValue(key, std::move(callback));
    }
}

void PublisherAnalyticsSdk::LogEvent(std::int64_t targets, const std::string& name, const Parameters& parameters) {
    if (logged_.size() >= kMaxLoggedEvents) {
        // At 1000 entries the oldest goes first, so the size never exceeds 1000.
        logged_.erase(logged_.begin());
    }
    logged_.push_back(LoggedEvent{targets, name, parameters});
    // Bit test, not equality: targets 3 is reported (3 & 2 is 2), while 5 is only kept (5 & 2 is
    // 0).
    if ((targets & TARGET_EVENT_ANALYTICS) != 0) {
        eventLogged_.Invoke(name, parameters);
    }
}

void PublisherAnalyticsSdk::EndLogEvent(const std::string& name, const Parameters& parameters) {
    if (ended_.size() >= kMaxLoggedEvents) {
        ended_.erase(ended_.begin());
    }
    ended_.push_back(LoggedEvent{0, name, parameters});
}

void PublisherAnalyticsSdk::SetUserProperties(const std::map<std::string, std::string>& properties) {
    for (const auto& [key, value] : properties) {
        userProperties_[key] = value;
    }
}

void PublisherAnalyticsSdk::RequestGeoCode(std::function<void(const std::string& geo)> callback) {
    if (geo_) {
        if (callback) {
            callback(*geo_);
        }
        return;
    }
    geoCallback_ = std::move(callback);
}

void PublisherAnalyticsSdk::SetGeoCode(const std::string& geo) {
    geo_ = geo;
    // Emptying the slot before the call makes the callback one-shot: a second SetGeoCode does not
    // call it again.
    if (auto callback = std::exchange(geoCallback_, nullptr)) {
        callback(geo);
    }
}

} // namespace sdk
