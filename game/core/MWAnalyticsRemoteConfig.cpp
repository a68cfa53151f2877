/*
 * Holds the remote configuration as one JSON object and answers typed reads from it. Data moves in
 * two separate steps: a successful fetch writes the SDK's texts, parsed key by key, into one
 * preference, and LoadCache reads that preference back into m_RemoteConfigDict, which the getters
 * search. Saving therefore leaves the values in use alone until LoadCache runs again, for example
 * from a listener of the completion event. The key list is applied on both sides, as the set of
 * keys to save and as a filter on load.
 */
#include "game/core/MWAnalyticsRemoteConfig.h"

#include "studio/core/debug/DebugToolHooks.h"
#include "game/core/JSONObjectTool.h"
#include "game/core/MWAnalyticsRemoteConfigKeys.h"
#include "platform/LMKAnalytics.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

void MWAnalyticsRemoteConfigLogError(const std::string& message) {
    engine::Debug::LogError(message);
}

// Whole numbers are 64-bit integers and other numbers doubles, as the cache is read back: a whole
// number beyond the signed range becomes a double.
void Normalize(json::Tree& value) {
    // A parsed non-negative integer is unsigned, so 42 is rewritten as a signed 42.
    // 9223372036854775807 still fits; 9223372036854775808 takes the double branch.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            value = static_cast<std::int64_t>(v);
        } else {
            value = static_cast<double>(v);
        }
    } else if (value.is_object() || value.is_array()) {
        // The items are taken by reference, so nested numbers are rewritten inside the same tree.
        for (auto& item : value) {
            Normalize(item);
        }
    }
}

// The remote text as a value: its JSON when it is JSON, else the text itself.
json::Tree ParseRemoteText(const std::string& text) {
    // The text 12 becomes a number and {"a":1} an object, while hello does not parse and stays a
    // string, so a plain text needs no quotes on the remote side.
    auto parsed = json::ParseTree(text);
    if (!parsed.ok()) {
        return json::Tree(text);
    }
    json::Tree value = std::move(parsed).value();
    Normalize(value);
    return value;
}

// Levels of arrays and objects in a value (0 for a plain value); only called on values the
// depth-limited reader produced, so the recursion is bounded.
int NestingDepth(const json::Tree& value) {
    if (!value.is_object() && !value.is_array()) {
        return 0;
    }
    // An empty array still counts as 1. For {"a":[1,2]} the array gives 1 and the object around it
    // makes 2.
    int deepest = 0;
    for (const auto& item : value) {
        deepest = std::max(deepest, NestingDepth(item));
    }
    return deepest + 1;
}

} // namespace

MWAnalyticsRemoteConfig& MWAnalyticsRemoteConfig::Instance() {
    return studio::detail::World<MWAnalyticsRemoteConfig>();
}

void MWAnalyticsRemoteConfig::Init() {
    studio::DebugToolHooks::RegisterRemoteConfigTests();
    if (platform::LMKAnalytics::IsRemoteFetchComplete()) {
        // Only the completion is known on this path, so _fetchSuccess keeps its value.
        _fetchCompleted = true;
        LoadCache();
        return;
    }
    // Loading comes before the subscription, so the getters already have the last saved values
    // while the fetch is still running.
    LoadCache();
    if (!m_FetchSubscription.active()) {
        m_FetchSubscription = platform::LMKAnalytics::OnRemoteFetchCompletedEvent().SubscribeScoped(
            [this](bool success) { OnRemoteFetchCompleted(success); });
    }
}

// The order matters: flags, then cache, then event, so that a listener calling LoadCache reads the
// values of this fetch. A failed fetch leaves the cache alone but still raises the event, with
// false.
void MWAnalyticsRemoteConfig::OnRemoteFetchCompleted(bool success) {
    MWAnalyticsRemoteConfigLogError(base::Format("RemoteConfigTest - OnRemoteFetchCompletedEvent : {0}", success));
    _fetchCompleted = true;
    if (success) {
        _fetchSuccess = true;
        // Without a key list the old cache is kept instead of being replaced by an empty one; the
        // event still reports success.
        if (auto keys = MWAnalyticsRemoteConfigKeys::LoadKeys()) {
            SaveToCache(*keys);
        }
    }
    if (m_RemoteFetchCompletedEvent.HasListeners()) {
        m_RemoteFetchCompletedEvent.Invoke(success);
    }
}

// Builds a complete new object and stores it in one write, without merging: a key that is no
// longer listed, or whose value fails here, is gone from the cache even if the old one had it.
// Each key has its own try block, so one bad value does not cost the others.
void MWAnalyticsRemoteConfig::SaveToCache(const Keys& keys) {
    MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : use GetRemoteValue to get all config");
    json::Tree cache = json::Tree::object();
    for (const auto& key : keys) {
        MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : GetRemoteValue Key =  " + key);
        try {
            // A repeated key throws into the handler below, so the first value stays and the
            // repetition is logged.
            if (cache.contains(key)) {
                throw std::invalid_argument("the key is listed twice");
            }
            json::Tree value = ParseRemoteText(platform::LMKAnalytics::GetStringValue(key));
            // The cache object adds one level; a value the next load could not read is left out.
            if (NestingDepth(value) + 1 > json::MaxDepth) {
                // A value of exactly MaxDepth levels already ends up here, because the cache
                // object makes it MaxDepth + 1; one level less is kept.
                throw std::length_error(base::Format("the value nests deeper than {0} levels inside the cache",
                                                     json::MaxDepth));
            }
            cache[key] = std::move(value);
        } catch (const std::exception& e) {
            MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : GetRemoteValue Key = " + key +
                     ", lost, error : " + e.what());
        }
    }
    const std::string text = json::Dump(cache);
    try {
        engine::PlayerPrefs::SetString(SaveKey, text);
    } catch (const engine::PlayerPrefsException& e) {
        MWAnalyticsRemoteConfigLogError(std::string(
                     "MWAnalyticsRemoteConfig RemoteConfigTest : Save Cache failed, the old cache stays: ") +
                 e.what());
        return;
    }
    engine::PlayerPrefs::Save();
    MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : Save Cache " + text);
}

void MWAnalyticsRemoteConfig::LoadCache() {
    MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest :  load Cache start");
    // Without a stored cache the dictionary stays as it is; on a first start that is the empty
    // object, so reads give their defaults.
    if (!engine::PlayerPrefs::HasKey(SaveKey)) {
        return;
    }
    auto parsed = json::ParseTree(engine::PlayerPrefs::GetString(SaveKey));
    if (!parsed.ok() || !parsed.value().is_object()) {
        MWAnalyticsRemoteConfigLogError(
            "MWAnalyticsRemoteConfig RemoteConfigTest : the cache is not a JSON object; no value is in use");
        // Null instead of an empty object lets users of RemoteConfigDict tell an unreadable cache
        // from an empty one.
        m_RemoteConfigDict = nullptr;
    } else {
        // A missing key list counts as an empty one: every stored entry is then left out and the
        // dictionary becomes an empty object.
        const Keys keys = MWAnalyticsRemoteConfigKeys::LoadKeys().value_or(Keys{});
        json::Tree values = json::Tree::object();
        for (auto& [key, value] : parsed.value().items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : the cache's key " + key +
                         " is not a listed key; it is left out");
                continue;
            }
            // Parsing the stored text makes non-negative integers unsigned again, so the
            // conversion done before saving has to be repeated here.
            Normalize(value);
            values[key] = std::move(value);
        }
        m_RemoteConfigDict = std::move(values);
    }
    MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest :  load Cache " + json::Dump(m_RemoteConfigDict));
}

std::optional<std::string> MWAnalyticsRemoteConfig::GetString(const Keys& path,
                                                              const std::string& defaultValue) const {
    // The default is set first and only a call of the callback replaces it. The callback can also
    // bring an empty optional, which then wins over the default.
    std::optional<std::string> result = defaultValue;
    JSONObjectTool::TryGetString(&m_RemoteConfigDict, path,
                                 [&result](std::optional<std::string> value) { result = std::move(value); });
    return result;
}

std::int64_t MWAnalyticsRemoteConfig::GetLong(const Keys& path, std::int64_t defaultValue) const {
    std::int64_t result = defaultValue;
    JSONObjectTool::TryGetLong(&m_RemoteConfigDict, path, [&result](std::int64_t value) { result = value; });
    return result;
}

bool MWAnalyticsRemoteConfig::GetBool(const Keys& path, bool defaultValue) const {
    bool result = defaultValue;
    JSONObjectTool::TryGetBool(&m_RemoteConfigDict, path, [&result](bool value) { result = value; });
    return result;
}

std::optional<json::Tree> MWAnalyticsRemoteConfig::GetTopLevelObject(const std::string& key) const {
    if (const json::Tree* value = JSONObjectTool::GetObject(&m_RemoteConfigDict, key)) {
        // Returns a copy, because the pointer leads into the dictionary that the next LoadCache
        // replaces.
        return *value;
    }
    MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : GetObject _default - null");
    return std::nullopt;
}

std::optional<json::Tree> MWAnalyticsRemoteConfig::GetObject(const Keys& path) const {
    if (const json::Tree* value = JSONObjectTool::GetObject(&m_RemoteConfigDict, path)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::string> MWAnalyticsRemoteConfig::GetJson(const Keys& path) const {
    // There is no default here, so an optional that is still empty means the callback did not run.
    std::optional<std::string> result;
    JSONObjectTool::TryGetJson(&m_RemoteConfigDict, path,
                               [&result](std::string text) { result = std::move(text); });
    if (!result) {
        MWAnalyticsRemoteConfigLogError("MWAnalyticsRemoteConfig RemoteConfigTest : GetJson _default - null");
    }
    return result;
}

std::string MWAnalyticsRemoteConfig::GetConfigString() const {
    return json::Dump(m_RemoteConfigDict);
}

} // namespace game
