#include "framework/core/logging/SecretMasker.h"

#include "runtime/base/Utf8.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace fw {

namespace {

// The last word of a secret name.
constexpr std::array<std::string_view, 30> kSecretWords{
    "token",  "tokens",  "key",        "keys",      "secret",   "secrets", "password", "passwords",
    "passwd", "pwd",     "auth",       "session",   "sessions", "email",   "emails",   "mail",
    "id",     "ids",     "identifier", "uuid",      "udid",     "idfa",    "idfv",     "gaid",
    "adid",   "receipt", "receipts",   "signature", "coupon",   "sub1"};

// The end of a secret name written without separators or case ("accesstoken", "userid").
constexpr std::array<std::string_view, 16> kSecretEndings{
    "token",    "secret", "password", "passwd",  "email",     "userid",    "playerid",  "deviceid",
    "clientid", "apikey", "appkey",   "authkey", "secretkey", "couponkey", "sessionid", "rawresult"};

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsLower(c) || IsUpper(c) || IsDigit(c);
}
char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The last word of a name: "accessToken" -> "token", "playerID" -> "id", "deep_link_sub1" -> "sub1".
std::string LastWord(std::string_view name) {
    std::string word;
    std::string last;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!IsAlnum(c)) {
            if (!word.empty()) {
                last = std::move(word);
                word.clear();
            }
            continue;
        }
        if (IsUpper(c) && !word.empty()) {
            const char prev = name[i - 1];
            const bool nextLower = i + 1 < name.size() && IsLower(name[i + 1]);
            // "accessToken" and "URLToken" start a word at "T"; "ID" stays one word.
            if (IsLower(prev) || IsDigit(prev) || (IsUpper(prev) && nextLower)) {
                last = std::move(word);
                word.clear();
            }
        }
        word += Lower(c);
    }
    return word.empty() ? last : word;
}

bool IsNameChar(char c) {
    return IsAlnum(c) || c == '_' || c == '-';
}

bool IsValueEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == ',' || c == ';' ||
           c == '&' || c == '|' || c == '}' || c == ')' || c == ']';
}

// The end (one past the bracket) of the object or list opening at `open`, quotes respected; the
// text's end when it is not closed.
std::size_t ClosingBracket(const std::string& text, std::size_t open) {
    int depth = 0;
    char quote = 0;
    for (std::size_t k = open; k < text.size(); ++k) {
        const char c = text[k];
        if (quote != 0) {
            if (c == '\\') {
                ++k;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"') {
            quote = c;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return k + 1;
        }
    }
    return text.size();
}

// A JSON value under a secret name, masked member by member; any other text as one secret.
std::string MaskedWhole(std::string_view value) {
    auto parsed = json::ParseTree(value);
    if (!parsed.ok()) {
        return engine::SystemInfo::MaskSecret(std::string(value));
    }
    SecretMasker::MaskTree(parsed.value(), true);
    return json::Dump(parsed.value());
}

// A query parameter's name as a link's reader decodes it ("%4B" is "K", "+" a space).
std::string DecodedName(std::string_view name) {
    return engine::WebRequest::UnEscapeURL(name);
}

} // namespace

bool SecretMasker::IsSecretName(std::string_view name) {
    const std::string last = LastWord(name);
    for (std::string_view w : kSecretWords) {
        if (last == w) {
            return true;
        }
    }
    std::string flat;
    for (const char c : name) {
        if (IsAlnum(c)) {
            flat += Lower(c);
        }
    }
    for (std::string_view e : kSecretEndings) {
        if (flat.size() >= e.size() && flat.compare(flat.size() - e.size(), e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

std::string SecretMasker::Mask(const std::string& text) {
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
        const std::string_view name(text.data() + i, nameEnd - i);
        std::size_t j = nameEnd;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            ++j;
        }
        while (j < text.size() && text[j] == ' ') {
            ++j;
        }
        if (j >= text.size() || (text[j] != '=' && text[j] != ':') || !IsSecretName(name)) {
            out.append(text, i, nameEnd - i);
            i = nameEnd;
            continue;
        }
        ++j;
        while (j < text.size() && text[j] == ' ') {
            ++j;
        }
        char quote = 0;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            quote = text[j];
            ++j;
        }
        std::size_t valueEnd = j;
        if (quote == 0 && j < text.size() && (text[j] == '{' || text[j] == '[')) {
            // An object or a list under a secret name: every value inside it is masked.
            const std::size_t close = ClosingBracket(text, j);
            out.append(text, i, j - i);
            out += MaskedWhole(std::string_view(text).substr(j, close - j));
            i = close;
            continue;
        }
        if (quote != 0) {
            while (valueEnd < text.size() && text[valueEnd] != quote) {
                valueEnd += text[valueEnd] == '\\' && valueEnd + 1 < text.size() ? 2 : 1;
            }
        } else {
            while (valueEnd < text.size() && !IsValueEnd(text[valueEnd])) {
                ++valueEnd;
            }
        }
        valueEnd = std::min(valueEnd, text.size());
        out.append(text, i, j - i);
        if (valueEnd > j) {
            out += engine::SystemInfo::MaskSecret(text.substr(j, valueEnd - j));
        }
        i = valueEnd;
    }
    return base::ValidUtf8(out);
}

std::string SecretMasker::MaskJsonText(std::string_view text) {
    auto parsed = json::ParseTree(text);
    if (!parsed.ok()) {
        return Mask(std::string(text));
    }
    MaskTree(parsed.value());
    return json::Dump(parsed.value());
}

std::string SecretMasker::MaskUrl(const std::string& url) {
    // The parameters of the query and those a fragment may carry: a value ends at "&" or "#".
    const std::size_t query = url.find_first_of("?#");
    if (query == std::string::npos) {
        return base::ValidUtf8(url);
    }
    std::string out = url.substr(0, query + 1);
    std::size_t at = query + 1;
    while (at <= url.size()) {
        const std::size_t end = std::min(url.find_first_of("&#", at), url.size());
        const std::string pair = url.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        // A link's reader decodes the name ("coupon%4Bey" is "couponKey"): the list is asked both ways.
        if (eq != std::string::npos && eq + 1 < pair.size() &&
            (IsSecretName(pair.substr(0, eq)) || IsSecretName(DecodedName(pair.substr(0, eq))))) {
            out += pair.substr(0, eq + 1) + engine::SystemInfo::MaskSecret(pair.substr(eq + 1));
        } else {
            out += pair;
        }
        if (end < url.size()) {
            out += url[end];
        }
        at = end + 1;
    }
    return base::ValidUtf8(out);
}

std::string SecretMasker::MaskOutsideText(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        return "<" + std::to_string(text.size()) + " characters>";
    }
    return MaskJsonText(text);
}

} // namespace fw
