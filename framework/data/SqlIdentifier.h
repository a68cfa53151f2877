#pragma once
// Quoting of SQL identifiers that cannot be bound (table and column names). Callers check the name
// against the known tables first; quoting keeps even a checked name from being read as SQL.

#include <string>

namespace fw {

inline std::string QuoteSqlIdentifier(const std::string& identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

} // namespace fw
