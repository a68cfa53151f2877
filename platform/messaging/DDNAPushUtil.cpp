/*
 * Gives the push code its log lines and its readers over a parsed payload. The info and warning
 * loggers ask for the debug level on each call, and PayloadForLog prepares the masked text of a
 * payload. The string and integer readers both go through GetValueFromPayload, which folds a
 * missing payload, a non-object, a missing key and a null value into one false.
 */
#include "platform/messaging/DDNAPushUtil.h"

#include "framework/core/logging/SecretMasker.h"
#include "platform/messaging/CouponInfoHandler.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/logging/LogUtil.h"

#include <charconv>
#include <limits>

HF_REGISTER_SETTINGS_MODULE(platform::DDNAPushDebugData)

namespace platform {

const char* PushReceiveTypeName(PushReceiveType type) {
    switch (type) {
    case PushReceiveType::InBackground:
        return "InBackground";
    case PushReceiveType::InForeground:
        return "InForeground";
    case PushReceiveType::InLaunch:
        return "InLaunch";
    }
    return "Unknown";
}

// A message passes when the level is below its bar: 2 for info, 3 for warnings. The fallback 2
// therefore silences info and keeps warnings, while the settings' own default of 1 lets both
// through.
int DDNAPushDebugData::LoggingLevel() {
    const Settings* s = studio::DebugSettings::IsGlobalOn() ? SettingsInstance() : nullptr;
    return s != nullptr ? s->logLevel : 2;
}

std::string DDNAPushUtil::LogTag() {
    return base::Format("[MW DDNAPush] [{0}]", engine::Time::realtimeSinceStartup());
}

std::string DDNAPushUtil::PayloadForLog(const std::string& payload) {
    const std::string length = base::Format("<{0} characters>", static_cast<long long>(payload.size()));
    // Past the size a push may have, only the length: an outside text must not grow a log line.
    if (payload.size() > DDNAPushAdapter::kMaxPayloadBytes) {
        return length;
    }
    auto parsed = json::ParseTree(payload);
    if (!parsed.ok() || !parsed.value().is_object()) {
        return payload.find(CouponInfoHandler::KEY_COUPON) == std::string::npos
                   ? fw::SecretMasker::Mask(payload)
                   : length;
    }
    // The tree is masked in place and dumped again, so spacing in the log can differ from the
    // received text.
    json::Tree& tree = parsed.value();
    fw::SecretMasker::MaskTree(tree);
    return json::Dump(tree);
}

void DDNAPushUtil::LogInfo(const std::string& message) {
    if (DDNAPushDebugData::LoggingLevel() < 2) {
        studio::LogUtil::Log(LogTag(), studio::LogUtil::LogLevel::Info, "", message);
    }
}

void DDNAPushUtil::LogWarning(const std::string& message) {
    if (DDNAPushDebugData::LoggingLevel() < 3) {
        studio::LogUtil::Log(LogTag(), studio::LogUtil::LogLevel::Warning, "", message);
    }
}

// Errors ignore the level and are logged even when it silences warnings.
void DDNAPushUtil::LogError(const std::string& message) {
    studio::LogUtil::Log(LogTag(), studio::LogUtil::LogLevel::Error, "", message);
}

bool DDNAPushUtil::GetValueFromPayload(const json::Tree* payload, const std::string& key, json::Tree& out) {
    // Cleared first, so that a false return never leaves an older value in out.
    out = nullptr;
    if (payload == nullptr || !payload->is_object() || payload->empty()) {
        return false;
    }
    auto it = payload->find(key);
    if (it == payload->end() || it->is_null()) {
        return false;
    }
    out = *it;
    return true;
}

std::string DDNAPushUtil::TextOf(const json::Tree& value) {
    return value.is_string() ? value.get<std::string>() : json::Dump(value);
}

// Changes out only on success; on false it keeps what the caller had in it.
bool DDNAPushUtil::GetStringFromPayload(const json::Tree* payload, const std::string& key, std::string& out) {
    json::Tree v;
    if (!GetValueFromPayload(payload, key, v)) {
        return false;
    }
    out = TextOf(v);
    return true;
}

bool DDNAPushUtil::GetIntFromPayload(const json::Tree* payload, const std::string& key, int& out,
                                     int fallback) {
    out = fallback;
    json::Tree v;
    if (!GetValueFromPayload(payload, key, v)) {
        return false;
    }
    long long n = 0;
    if (v.is_number_integer()) {
        // An unsigned value above the signed 64-bit maximum is pinned to that maximum, so the
        // range check below rejects it; a plain conversion would turn 18446744073709551615 into
        // -1, which would pass.
        n = v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                        std::numeric_limits<long long>::max())
                ? std::numeric_limits<long long>::max()
                : v.get<long long>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // The negated range test makes NaN fail too, and it stands before the cast, which is
        // undefined for a double out of range. 7.0 passes as 7; 7.5 is rejected.
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) ||
            d != static_cast<double>(static_cast<long long>(d))) {
            return false;
        }
        n = static_cast<long long>(d);
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be one decimal number: "12" passes, while "12a", " 12" and "+12" do
        // not.
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) {
            return false;
        }
    } else {
        return false;
    }
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

// The first value added for a key wins, so callers must add the preferred source first.
void DDNAPushUtil::AddEventParams(analytics::MirraFlurry::Parameters& params, const std::string& key,
                                  const std::string& value) {
    if (!value.empty() && params.find(key) == params.end()) {
        params.emplace(key, value);
    }
}

void DDNAPushUtil::AddEventParams(analytics::MirraFlurry::Parameters& params, const std::string& key,
                                  int value) {
    if (params.find(key) == params.end()) {
        params.emplace(key, value);
    }
}

} // namespace platform
