/*
 * SplitList cuts the text at each separator, and ListHolds compares whole entries from that same
 * split, so both agree on what an entry is.
 */
#include "runtime/base/SplitList.h"

namespace base {

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            entries.emplace_back(text.substr(start, end - start));
        }
        // Steps past the separator; at the last entry this passes size() and ends the loop, even
        // for empty text.
        start = end + 1;
    }
    return entries;
}

bool ListHolds(std::string_view text, std::string_view entry, char separator) {
    if (entry.empty()) {
        return false;
    }
    for (const std::string& held : SplitList(text, separator)) {
        if (held == entry) {
            return true;
        }
    }
    return false;
}

} // namespace base
