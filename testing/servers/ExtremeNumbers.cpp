/*
 * Maps a mode's name to the mode and sets the numbers in a JSON answer to that mode's extreme.
 * WithExtremeNumbers takes the answer by value and Rewrite walks it in place, going down into
 * arrays, objects and texts that themselves hold JSON. A text stays a text: its new content is
 * written back as a string. Object keys, booleans and null are left alone.
 */
#include "testing/servers/ExtremeNumbers.h"

#include "runtime/gameserver/Base64.h"

#include <cstdint>
#include <limits>

namespace hftest {

namespace {

using nlohmann::json;

// Decimal text as a 64-bit number travels: an optional sign and digits only.
bool IsDecimalText(const std::string& text) {
    // The sign is skipped only when something follows it, so a lone "-" reaches the loop and fails
    // there, while "-5" passes.
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

void Rewrite(json& value, ExtremeNumbers mode, Base64Json base64) {
    const bool huge = mode == ExtremeNumbers::Huge;
    if (value.is_number_integer()) {
        if (huge) {
            value = std::numeric_limits<std::int64_t>::max();
        } else {
            value = std::numeric_limits<std::int64_t>::min();
        }
    } else if (value.is_number_float()) {
        // min() of a double is its smallest positive normal value, so the negative end has to be
        // the negated max().
        value = huge ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (IsDecimalText(text)) {
            value = std::to_string(huge ? std::numeric_limits<std::int64_t>::max()
                                        : std::numeric_limits<std::int64_t>::min());
        } else if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
            json inner = json::parse(text, nullptr, false);
            if (!inner.is_discarded()) {
                Rewrite(inner, mode, base64);
                value = inner.dump();
            }
        } else if (base64 == Base64Json::Rewritten && !text.empty()) {
            if (const auto decoded = gameserver::Base64Decode(text)) {
                json inner = json::parse(*decoded, nullptr, false);
                // Ordinary text can happen to decode: "MTIz" gives 123, which is valid JSON but no
                // object or array, so that text is kept.
                if (!inner.is_discarded() && inner.is_structured()) {
                    Rewrite(inner, mode, base64);
                    value = gameserver::Base64Encode(inner.dump());
                }
            }
        }
    } else if (value.is_structured()) {
        for (auto& item : value) {
            Rewrite(item, mode, base64);
        }
    }
}

} // namespace

std::optional<ExtremeNumbers> ParseExtremeNumbers(const std::string& text) {
    if (text == "off") {
        return ExtremeNumbers::Off;
    }
    if (text == "huge") {
        return ExtremeNumbers::Huge;
    }
    if (text == "negative") {
        return ExtremeNumbers::HugeNegative;
    }
    return std::nullopt;
}

json WithExtremeNumbers(json answer, ExtremeNumbers mode, Base64Json base64) {
    if (mode != ExtremeNumbers::Off) {
        Rewrite(answer, mode, base64);
    }
    return answer;
}

} // namespace hftest
