#pragma once
// PushReceiveType: how a push was opened (the cloud-messaging numbering). DDNAPushUtil: the push
// module's logging, gated by DDNAPushDebugData's level, and its payload readers over the parsed
// payload (a JSON object). DDNAPushDebugData: the push module of the debug settings.

#include "analytics/MirraFlurry.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/settings/DebugSettings.h"

#include <any>
#include <cstdint>
#include <string>

namespace platform {

enum class PushReceiveType : std::int32_t { InBackground = 0, InForeground = 1, InLaunch = 2 };
HF_JSON_ENUM(PushReceiveType, InBackground, InForeground, InLaunch)
const char* PushReceiveTypeName(PushReceiveType type);

struct DDNAPushDebugSettings : studio::SettingsModule::SettingsBase {
    int logLevel = 1;

    HF_JSON_FIELDS(DDNAPushDebugSettings, logLevel)
};

class DDNAPushDebugData : public studio::ModuleDebugData<DDNAPushDebugData, DDNAPushDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("platform::DDNAPushDebugData")
public:
    using Settings = DDNAPushDebugSettings;
    // The settings' level while the debug settings are on and hold the module, else 2.
    static int LoggingLevel();
};

class DDNAPushUtil {
public:
    static std::string LogTag();
    static void LogInfo(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // A push payload as the log shows it: the coupon code and every other secret (by the one list)
    // masked; a text longer than a push may be, or one that is no JSON object but names the coupon
    // key, shows only its length.
    static std::string PayloadForLog(const std::string& payload);

    // The value at the key of an object payload; false (and the default) when missing or null.
    static bool GetValueFromPayload(const json::Tree* payload, const std::string& key, json::Tree& out);
    static bool GetStringFromPayload(const json::Tree* payload, const std::string& key, std::string& out);
    // Integers and numeric texts that fit 32 bits; false and the default otherwise.
    static bool GetIntFromPayload(const json::Tree* payload, const std::string& key, int& out,
                                  int fallback = 0);
    // A value's text form: a text as it is, anything else as compact JSON.
    static std::string TextOf(const json::Tree& value);

    // Skips an empty text; never replaces an existing key.
    static void AddEventParams(analytics::MirraFlurry::Parameters& params, const std::string& key,
                               const std::string& value);
    static void AddEventParams(analytics::MirraFlurry::Parameters& params, const std::string& key, int value);
};

} // namespace platform
