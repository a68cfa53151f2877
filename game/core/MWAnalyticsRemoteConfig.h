#pragma once
// MWAnalyticsRemoteConfig: typed reads of the publisher's remote configuration along a path of keys
// into nested JSON objects, each with a default. The values in use come from a cache in the
// preference "MWAnalyticsRemoteConfig_Save", so the last fetched values are there from the first
// moment of the next start; a successful fetch rewrites the cache from the SDK's values of the keys
// listed in the asset "MWAnalyticsRemoteConfigKeys", and the start module's listener then loads it.
//
// Remote values are outside input: each is read with the non-throwing JSON reader (a text that does
// not parse is kept as text), and the cache holds only the listed keys, also when a stored cache
// holds others. Reads never fail; a miss gives the caller's default.
//
// One instance per engine world (Instance); main thread only.

#include "runtime/base/Event.h"
#include "runtime/json/JsonMapper.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MWAnalyticsRemoteConfig {
public:
    static constexpr const char* SaveKey = "MWAnalyticsRemoteConfig_Save";
    using Keys = std::vector<std::string>;
    // A single key (a braced list of keys goes to the path overloads).
    template <class K>
    static constexpr bool IsKey = std::is_convertible_v<const K&, std::string> && !std::is_same_v<K, Keys>;

    static MWAnalyticsRemoteConfig& Instance();

    // Lets the debug test panel hook in; then, when the SDK's fetch already completed, marks it and
    // loads the cache (no event, the cache is not rewritten); otherwise loads the cache and listens
    // for the end of the fetch. A second Init does not listen twice.
    void Init();
    // The values in use become the cache's (the listed keys only); nothing changes without a cache.
    void LoadCache();
    // Rewrites the cache from the SDK's current values of the keys and flushes the preferences. A key
    // whose value cannot be read is left out (logged). The values in use do not change.
    void SaveToCache(const Keys& keys);

    // The text at the path; none for a value of another kind; the default when nothing is there.
    std::optional<std::string> GetString(const Keys& path, const std::string& defaultValue = "") const;
    // A 64-bit integer or a bool (1 or 0) at the path, else the default.
    std::int64_t GetLong(const Keys& path, std::int64_t defaultValue = 0) const;
    // A bool at the path, else the default.
    bool GetBool(const Keys& path, bool defaultValue = false) const;
    // The value at the path, or none.
    std::optional<json::Tree> GetObject(const Keys& path) const;
    // The value at the path as compact JSON text; none (logged) when nothing is there.
    std::optional<std::string> GetJson(const Keys& path) const;
    // All values in use as compact JSON text.
    std::string GetConfigString() const;

    template <class K>
    requires IsKey<K> std::optional<std::string> GetString(const K& key, const std::string& defaultValue = "")
    const { return GetString(Keys{std::string(key)}, defaultValue); }
    template <class K>
    requires IsKey<K> std::int64_t GetLong(const K& key, std::int64_t defaultValue = 0)
    const { return GetLong(Keys{std::string(key)}, defaultValue); }
    template <class K>
    requires IsKey<K>
    bool GetBool(const K& key, bool defaultValue = false) const {
        return GetBool(Keys{std::string(key)}, defaultValue);
    }
    // The top-level value of the key; none (logged) when it is missing.
    template <class K>
    requires IsKey<K> std::optional<json::Tree> GetObject(const K& key)
    const { return GetTopLevelObject(std::string(key)); }
    template <class K>
    requires IsKey<K> std::optional<std::string> GetJson(const K& key)
    const { return GetJson(Keys{std::string(key)}); }

    // Raised with the success flag when the SDK reports the end of a fetch (after the cache was
    // rewritten on success).
    base::Event<bool>& RemoteFetchCompletedEvent() { return m_RemoteFetchCompletedEvent; }
    // The SDK reported a fetch as completed; only ever turns true.
    bool FetchCompleted() const { return _fetchCompleted; }
    // A fetch completed successfully; only ever turns true.
    bool FetchSuccess() const { return _fetchSuccess; }
    // The values in use: a JSON object, or null after a cache that was not one.
    const json::Tree& RemoteConfigDict() const { return m_RemoteConfigDict; }

private:
    void OnRemoteFetchCompleted(bool success);
    std::optional<json::Tree> GetTopLevelObject(const std::string& key) const;

    json::Tree m_RemoteConfigDict = json::Tree::object();
    base::Event<bool> m_RemoteFetchCompletedEvent;
    bool _fetchCompleted = false;
    bool _fetchSuccess = false;
    base::Subscription m_FetchSubscription;
};

} // namespace game
