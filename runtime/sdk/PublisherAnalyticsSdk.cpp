#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

PublisherAnalyticsSdk& PublisherAnalyticsSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PublisherAnalyticsSdk>();
    }
    static PublisherAnalyticsSdk fallback;
    return fallback;
}

std::string PublisherAnalyticsSdk::GetRemoteValue(const std::string& key) const {
    if (auto it = failures_.find(key); it != failures_.end()) {
        throw SdkError(it->second);
    }
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void PublisherAnalyticsSdk::SetRemoteValue(const std::string& key, const std::string& text) {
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
        fetchSucceeded_ = true;
    }
    fetchCompleted_.Invoke(success);
}

} // namespace sdk
