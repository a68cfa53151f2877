// Feeds bytes to the localisation readers: as a comma-separated table (record by record, quoted
// fields over lines included) and as key=value lines, then uses every text read as a composite
// format pattern, as the localized views do. Nothing may crash or hang; bad patterns only report.

#include "runtime/base/Format.h"
#include "studio/core/localization/GameByteReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    studio::GameByteReader table(text);
    while (const auto* record = table.ReadCSV()) {
        for (const auto& field : *record) {
            (void)base::TryFormat(field, "a", 1, 2.5);
        }
    }

    studio::GameByteReader lines(text);
    for (const auto& [key, value] : lines.ReadDictionary()) {
        (void)base::TryFormat(value, key);
    }
    return 0;
}
