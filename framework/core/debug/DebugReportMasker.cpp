#include "framework/core/debug/DebugReportMasker.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/SystemInfo.h"

#include <cctype>

namespace fw {

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool IsValueEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == ',' || c == ';' ||
           c == '&' || c == '|' || c == '}' || c == ')' || c == ']';
}

// "id", "Id"/"ID" at the end of a camel-case name, or "_id"/"-id": not "valid" or "paid".
bool IsIdName(const std::string& name) {
    const std::size_t n = name.size();
    if (n < 2) {
        return false;
    }
    const char i = name[n - 2];
    const char d = name[n - 1];
    if (n == 2) {
        return (i == 'i' || i == 'I') && (d == 'd' || d == 'D');
    }
    if (i == 'I' && (d == 'd' || d == 'D')) {
        return true;
    }
    return i == 'i' && d == 'd' && (name[n - 3] == '_' || name[n - 3] == '-');
}

std::string MaskIdValues(const std::string& text) {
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
        if (j >= text.size() || (text[j] != '=' && text[j] != ':') || !IsIdName(name)) {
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

} // namespace

std::string DebugReportMasker::Mask(const std::string& text, const std::vector<std::string>& knownIds) {
    std::string out = text;
    for (const std::string& id : knownIds) {
        // Very short ids ("0", "42") would mask ordinary numbers all over the log.
        if (id.size() < 6) {
            continue;
        }
        const std::string masked = engine::SystemInfo::MaskSecret(id);
        for (std::size_t at = out.find(id); at != std::string::npos; at = out.find(id, at + masked.size())) {
            out.replace(at, id.size(), masked);
        }
    }
    return MaskIdValues(SecretMasker::Mask(out));
}

} // namespace fw
