#pragma once
// ISO3166: the built-in table of the 249 countries of ISO 3166-1 in the standard's order, with the
// short display names the game shows. Built on the first read and kept for the process; a test or
// tool may replace it. Read on the main thread only.

#include "framework/net/ISO3166Country.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

class ISO3166 {
public:
    static const std::vector<ISO3166Country>& Collection();
    // Replaces the table for every later look-up.
    static void set_Collection(std::vector<ISO3166Country> collection);
    // The first entry whose alpha-2 code is exactly this text (case-sensitive); none when absent.
    static std::optional<ISO3166Country> FromAlpha2(const std::string& alpha2);

private:
    static std::vector<ISO3166Country> BuildCollection();
    static std::optional<std::vector<ISO3166Country>>& Storage();
};

} // namespace fw
