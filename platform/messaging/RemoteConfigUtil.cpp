/*
 * Builds the text forms of remote-configuration answers and times, keeping no state between calls.
 */
#include "platform/messaging/RemoteConfigUtil.h"

#include "runtime/base/Format.h"
#include "runtime/json/JsonMapper.h"

namespace platform {

std::string RemoteConfigUtil::ResponseText(ResultStatus status, const std::string& message,
                                           const std::string& data) {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Status", ResultStatusName(status), "Message", message,
                        "Data", data);
}

std::string RemoteConfigUtil::ValuesJson(const ConfigValues& values) {
    json::Tree tree = json::Tree::object();
    for (const auto& [key, value] : values) {
        tree[key] = value;
    }
    return json::Dump(tree);
}

std::string RemoteConfigUtil::SecondsText(float seconds) {
    std::string text = std::to_string(seconds);
    // std::to_string writes six decimals: 2.500000 becomes 2.5, and 4.000000 becomes "4." and
    // loses its point below. The point also stops the erase, so 10.000000 ends as 10, not 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace platform
