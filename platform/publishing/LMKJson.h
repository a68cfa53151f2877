#pragma once
// LMKJson: the bridge's small JSON utility. Deserialize turns an SDK text into a tree of
// dictionaries, lists, texts, numbers and flags (std::any), safely: a text over the size cap or
// not JSON gives an empty value and a log line. Stateless.

#include <any>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LMKJson {
public:
    using Dictionary = std::map<std::string, std::any>;
    using List = std::vector<std::any>;

    // Native messages and SDK texts larger than this are refused unread.
    static constexpr std::size_t kMaxMessageSize = 64 * 1024;

    // The parsed tree; an empty std::any for a null, empty, oversized or broken text.
    static std::any Deserialize(const std::optional<std::string>& text);
    // The parsed text when it is a JSON object; std::nullopt otherwise.
    static std::optional<Dictionary> DeserializeObject(const std::string& text);
};

} // namespace platform
