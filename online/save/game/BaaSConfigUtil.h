#pragma once
// BaaSConfigUtil: the remote configuration's log tag and the parser of its value lists ("Authentication,
// DataSync"), shared by the campaign answer and the stored record. Static.

#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

class BaaSConfigUtil {
public:
    static constexpr const char* LOG_TAG = "[RemoteConfig]";

    // Splits at separator, drops empty pieces, trims each and reads it as an exact value name or the
    // value's decimal number; pieces that read as neither are dropped. Absent content: no list.
    template <class E>
    static std::optional<std::vector<E>> ParseEnumString(const std::optional<std::string>& content,
                                                         const std::string& separator);
};

// The value of one trimmed piece; none when it names no value.
std::optional<BaaSSaveFeature> ParseConfigValue(const std::string& piece, const BaaSSaveFeature*);
std::optional<SignMode> ParseConfigValue(const std::string& piece, const SignMode*);
std::vector<std::string> SplitConfigList(const std::string& content, const std::string& separator);

template <class E>
std::optional<std::vector<E>> BaaSConfigUtil::ParseEnumString(const std::optional<std::string>& content,
                                                               const std::string& separator) {
    if (!content) {
        return std::nullopt;
    }
    std::vector<E> values;
    for (const std::string& piece : SplitConfigList(*content, separator)) {
        if (auto value = ParseConfigValue(piece, static_cast<const E*>(nullptr))) {
            values.push_back(*value);
        }
    }
    return values;
}

} // namespace online
