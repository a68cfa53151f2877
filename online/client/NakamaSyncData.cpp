/*
 * Reads an RPC answer into a code, a message and data. Both constructors lead to Sync, which
 * parses the payload, requires an object with a "code", converts that code through ToCode and only
 * then touches the message and the data. The helpers hand problems back as a failed Result; Sync
 * adds its own prefix, stores the text and logs it.
 */
#include "online/client/NakamaSyncData.h"

#include "runtime/base/Result.h"
#include "runtime/engine/core/Debug.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace online {

namespace {

// Shared by JSON integers and integer texts, so both get the same range check before the narrowing
// cast.
base::Result<std::int32_t> FromInt64(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return base::Fail("the \"code\" " + std::to_string(value) + " is out of the range of a 32-bit integer");
    }
    return static_cast<std::int32_t>(value);
}

// A decimal integer with an optional sign, blanks around it allowed.
base::Result<std::int32_t> FromText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return base::Fail("the \"code\" is an empty text");
    }
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes a minus sign but no plus sign, so the plus is stepped over here.
    if (*begin == '+') {
        ++begin;
    }
    std::int64_t value = 0;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // The rest must reach the end, or "12abc" would pass as 12. A number too large for 64 bits
    // also fails here, before the 32-bit check.
    if (error != std::errc() || rest != end) {
        return base::Fail("the \"code\" text \"" + text + "\" is no decimal integer");
    }
    return FromInt64(value);
}

base::Result<std::int32_t> ToCode(const json::Value& value) {
    switch (value.kind()) {
    case json::Value::Kind::Int64:
        return FromInt64(value.AsInt64().value());
    case json::Value::Kind::Double: {
        const double number = value.AsDouble().value();
        // The bounds are those of the rounded result. 2147483647.5 is a tie that would round up to
        // 2147483648, so the upper bound is excluded; -2147483648.5 rounds to -2147483648, which
        // fits. NaN passes both comparisons, hence the isfinite test first.
        if (!std::isfinite(number) || number < std::numeric_limits<std::int32_t>::min() - 0.5 ||
            number >= std::numeric_limits<std::int32_t>::max() + 0.5) {
            return base::Fail("the \"code\" " + std::to_string(number) + " is out of the range of a 32-bit integer");
        }
        return static_cast<std::int32_t>(std::nearbyint(number)); // to nearest, ties to even
    }
    case json::Value::Kind::String:
        return FromText(value.AsString().value());
    case json::Value::Kind::Bool:
        return value.AsBool().value() ? 1 : 0;
    default:
        return base::Fail(std::string("the \"code\" is ") + json::KindName(value.kind()) + ", not a number");
    }
}

} // namespace

NakamaSyncData::NakamaSyncData(const std::shared_ptr<IServerRpcInfo>& info) {
    if (!info) {
        return;
    }
    if (info->Status() != ResultStatus::Completed) {
        message = info->Message();
        return;
    }
    // A missing payload goes on as empty text and so takes the same path as any other. Called from
    // a constructor, Sync is this class's own version, even when a derived class overrides it.
    Sync(info->Payload().value_or(std::string()));
}

NakamaSyncData::NakamaSyncData(const std::string& payload) {
    Sync(payload);
}

void NakamaSyncData::Sync(const std::string& payload) {
    // Leaves data untouched, so after a second Sync that fails, the data of the first is still
    // there.
    auto fail = [this](const std::string& why) {
        code = -1;
        message = why;
        engine::Debug::LogError(why);
    };
    auto parsed = json::Value::Parse(payload);
    if (!parsed.ok()) {
        fail("NakamaSyncData->Sync: the payload is no JSON: " + parsed.error().ToString());
        return;
    }
    const json::Value& tree = parsed.value();
    if (!tree.IsObject()) {
        fail(std::string("NakamaSyncData->Sync: the payload is ") + json::KindName(tree.kind()) + ", not an object");
        return;
    }
    const json::Value* codeMember = tree.Find("code");
    if (codeMember == nullptr) {
        fail("NakamaSyncData->Sync: the payload has no \"code\"");
        return;
    }
    auto converted = ToCode(*codeMember);
    if (!converted.ok()) {
        fail("NakamaSyncData->Sync: " + converted.error());
        return;
    }
    // From here on nothing fails. A payload without "message" or "data" leaves that field as it
    // was.
    code = converted.value();
    if (const json::Value* messageMember = tree.Find("message")) {
        message = messageMember->ToJson();
    }
    if (const json::Value* dataMember = tree.Find("data")) {
        data = *dataMember;
    }
}

} // namespace online
