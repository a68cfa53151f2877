#pragma once
// SplitList: the entries of a list kept as one text with a separator ("noads;gems_1;"), as the
// billing agent's settings and its kept purchases write them. Empty entries (a trailing separator,
// two in a row) are left out; entries are whole, so "gems1" is not an entry of "gems10".

#include <string>
#include <string_view>
#include <vector>

namespace base {

std::vector<std::string> SplitList(std::string_view text, char separator = ';');

// Whether `entry` (not empty) is one of the list's entries.
bool ListHolds(std::string_view text, std::string_view entry, char separator = ';');

} // namespace base
