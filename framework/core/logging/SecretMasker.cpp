#include "framework/core/logging/SecretMasker.h"

#include "runtime/engine/app/SystemInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace fw {

namespace {
bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-';
}

// Whether the lower-cased name ends in one of the secret words ("accessToken", "api_key").
bool IsSecretName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 10> words{
        "token", "key", "secret", "password", "passwd", "pwd", "auth", "session", "deviceid", "device_id"};
    for (std::string_view w : words) {
        if (name.size() >= w.size() && name.compare(name.size() - w.size(), w.size(), w) == 0) {
            return true;
        }
    }
    return false;
}

bool IsValueEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == ',' || c == ';' ||
           c == '&' || c == '|' || c == '}' || c == ')' || c == ']';
}
} // namespace

std::string SecretMasker::Mask(const std::string& text) {
    return MaskValuesAfter(text, [](const std::string& name) { return IsSecretName(name); });
}

std::string SecretMasker::MaskValuesAfter(const std::string& text, NameTest isMaskedName) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t nameEnd = i;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd])) {
            ++nameEnd;
        }
        const std::string name = text.substr(i, nameEnd - i);
        std::size_t j = nameEnd;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            ++j;
        }
        while (j < text.size() && text[j] == ' ') {
            ++j;
        }
        if (j >= text.size() || (text[j] != '=' && text[j] != ':') || !isMaskedName(name)) {
            out.append(text, i, nameEnd - i);
            i = nameEnd;
            continue;
        }
        ++j;
        while (j < text.size() && text[j] == ' ') {
            ++j;
        }
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            ++j;
        }
        std::size_t valueEnd = j;
        while (valueEnd < text.size() && !IsValueEnd(text[valueEnd])) {
            ++valueEnd;
        }
        out.append(text, i, j - i);
        if (valueEnd > j) {
            out += engine::SystemInfo::MaskSecret(text.substr(j, valueEnd - j));
        }
        i = valueEnd;
    }
    return out;
}

} // namespace fw
