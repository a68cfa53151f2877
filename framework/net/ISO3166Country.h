#pragma once
// ISO3166Country: one entry of the built-in country table (ISO3166): the display name and the
// ISO 3166-1 alpha-2, alpha-3 and numeric codes. A plain value; the table owns its entries.

#include <cstdint>
#include <string>

namespace fw {

struct ISO3166Country {
    std::string Name;
    std::string Alpha2;
    std::string Alpha3;
    // As a number: 4 for Afghanistan, not "004".
    std::int32_t NumericCode = 0;

    ISO3166Country() = default;
    ISO3166Country(std::string name, std::string alpha2, std::string alpha3, std::int32_t numericCode)
        : Name(std::move(name)), Alpha2(std::move(alpha2)), Alpha3(std::move(alpha3)),
          NumericCode(numericCode) {}
};

} // namespace fw
