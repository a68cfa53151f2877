/*
 * Turns the text of a server answer into an error value, and that value into a log line.
 * FromAnswer gives up with no value until it has found an "error" object, then reads each member
 * on its own, so one bad member doesn't lose the others.
 */
#include "framework/net/ServerErrorData.h"

#include "framework/net/ServerAnswer.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace fw {

namespace {

std::string Text(const nlohmann::json& error, const char* key) {
    const auto it = error.find(key);
    return it != error.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::optional<ServerErrorData> ServerErrorData::FromAnswer(const std::string& answer) {
    const nlohmann::json parsed = ReadServerAnswer(answer);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    const auto member = parsed.find("error");
    if (member == parsed.end() || !member->is_object()) {
        return std::nullopt;
    }
    ServerErrorData data;
    data.message = Text(*member, "message");
    data.type = Text(*member, "type");
    data.title = Text(*member, "title");
    data.when = Text(*member, "when");
    const auto code = member->find("code");
    if (code != member->end() && code->is_number_integer()) {
        const auto value = code->get<std::int64_t>();
        // The code is read as 64 bits and then range-checked: 3000000000 doesn't fit 32 bits, so
        // data.code stays 0 instead of taking a cut-off number.
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            data.code = static_cast<std::int32_t>(value);
        }
    }
    return data;
}

std::string ServerErrorData::ToString() const {
    return "ServerErrorData: message=" + message + " type=" + type + " code=" + std::to_string(code) +
           " title=" + title + " when=" + when;
}

} // namespace fw
