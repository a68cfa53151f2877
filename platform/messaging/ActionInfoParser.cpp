/*
 * Turns the link of a message action into the link itself plus the names and values of its query.
 * ParseInfo checks the link, QueryOf cuts out the query and ParseUrlQuery splits and unescapes it.
 * A blank link gives no result at all, while a refused one still gives a result that holds just
 * the link. Nothing is kept between calls.
 */
#include "platform/messaging/ActionInfoParser.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/SecretMasker.h"
#include "platform/messaging/InAppMessage.h"
#include "runtime/engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace platform {

using Level = studio::LogUtil::LogLevel;

namespace {
// Also true for an empty text. The unsigned char matters, as std::isspace is undefined for
// negative values.
bool ActionInfoParserBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// scheme ":" with a scheme of a letter then letters, digits, "+", "-", ".".
bool ActionInfoParserAbsolute(const std::string& url) {
    // The first colon ends the scheme, so in "shop/x:1" the slash before it makes the link not
    // absolute.
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    // White space anywhere in the link refuses it, not only in the scheme.
    return url.find_first_of(" \t\r\n") == std::string::npos;
}
} // namespace

std::optional<ActionInfo> ActionInfoParser::ParseInfo(const std::optional<std::string>& url) const {
    if (!url || url->empty() || ActionInfoParserBlank(*url)) {
        InAppMessagingUtil::Log(Level::Warning, "ActionInfoParser->ParseInfo", "empty url");
        return std::nullopt;
    }
    ActionInfo info;
    info.Url = *url;
    if (url->size() > kMaxUrlLength || !ActionInfoParserAbsolute(*url)) {
        // A refused link may still carry a coupon: masked before it is cut for the log.
        InAppMessagingUtil::Log(Level::Warning, "ActionInfoParser->ParseInfo",
                                "exception: not an absolute URI: " +
                                    fw::StringExtensions::SSubstring(fw::SecretMasker::MaskUrl(*url), 200));
        return info;
    }
    // A link without a query is still accepted; its Infos are then nullopt.
    info.Infos = ParseUrlQuery(QueryOf(*url));
    return info;
}

std::string ActionInfoParser::QueryOf(const std::string& url) {
    // The fragment starts at the first "#": a "?" inside it opens no query.
    const std::size_t hash = url.find('#');
    const std::size_t q = url.find('?');
    if (q == std::string::npos || (hash != std::string::npos && hash < q)) {
        return {};
    }
    return url.substr(q, hash == std::string::npos ? std::string::npos : hash - q);
}

// For "?a=1&b&a=2" the result is a single entry, a with "1,2"; the part "b" is logged and skipped.
// A lone "?" gives an empty map, not nullopt.
std::optional<std::map<std::string, std::string>> ActionInfoParser::ParseUrlQuery(const std::string& query) {
    if (query.empty() || ActionInfoParserBlank(query)) {
        InAppMessagingUtil::Log(Level::Warning, "ActionInfoParser->ParseUrlQuery", "empty query");
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    std::size_t start = query[0] == '?' ? 1 : 0;
    // start may equal the size after a trailing "&"; that last, empty part is passed over
    // silently.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (eq == std::string::npos) {
            if (!pair.empty()) {
                InAppMessagingUtil::Log(Level::Warning, "ActionInfoParser->ParseUrlQuery",
                                        "skip query part without name: " + pair.substr(0, 100));
            }
        } else {
            // Unescaped only after the split, so an escaped "&" or "=" stays part of its name or
            // value. The first "=" divides: "a=b=c" gives "b=c".
            const std::string name = engine::WebRequest::UnEscapeURL(pair.substr(0, eq));
            const std::string value = engine::WebRequest::UnEscapeURL(pair.substr(eq + 1));
            auto it = out.find(name);
            if (it == out.end()) {
                out.emplace(name, value);
            } else {
                it->second += "," + value;
            }
        }
        start = end + 1;
    }
    return out;
}

} // namespace platform
