#pragma once
// ActionInfo: a clicked message's link and its query parameters. ActionInfoParser: reads the query
// of an absolute link by the standard query-string rules (a name given several times has its
// values joined by ","); a pair without "=" has no name and is skipped. Links and queries from
// outside are bounded: longer ones are refused. Plain values.

#include <map>
#include <optional>
#include <string>

namespace platform {

struct ActionInfo {
    std::string Url;
    std::optional<std::map<std::string, std::string>> Infos;
};

class ActionInfoParser {
public:
    static constexpr std::size_t kMaxUrlLength = 4096;

    // None for an empty or white-space link; an info without parameters when the link is not an
    // absolute URI or is too long.
    std::optional<ActionInfo> ParseInfo(const std::optional<std::string>& url) const;
    // The link's query with its "?": from the first "?" to the first "#" (or the end); empty when
    // there is no "?" or a "#" comes before it.
    static std::string QueryOf(const std::string& url);
    // None for an empty or white-space query.
    static std::optional<std::map<std::string, std::string>> ParseUrlQuery(const std::string& query);
};

} // namespace platform
