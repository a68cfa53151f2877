// Feeds arbitrary bytes to both readers of the stable's progress files. Whatever they accept holds
// only indices in range, none twice, and writes back to text that reads back the same.

#include "game/care/StableProgressFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

void CheckIndices(const std::vector<int>& indices, int limit, std::set<int>& seen) {
    for (int index : indices) {
        if (index < 0 || index >= limit || !seen.insert(index).second) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using game::StableProgressFile;
    if (const auto shoes = StableProgressFile::ParseHorseShoes(text)) {
        std::set<int> seen;
        CheckIndices(shoes->requireList, StableProgressFile::kHoofCount, seen);
        CheckIndices(shoes->fixedList, StableProgressFile::kHoofCount, seen);
        const std::string written = StableProgressFile::WriteHorseShoes(*shoes);
        const auto again = StableProgressFile::ParseHorseShoes(written);
        if (!again || StableProgressFile::WriteHorseShoes(*again) != written) {
            std::abort();
        }
    }
    if (const auto slots = StableProgressFile::ParseStack(text)) {
        std::set<int> seen;
        CheckIndices(*slots, StableProgressFile::kSlotCount, seen);
        const std::string written = StableProgressFile::WriteStack(*slots);
        const auto again = StableProgressFile::ParseStack(written);
        if (!again || StableProgressFile::WriteStack(*again) != written) {
            std::abort();
        }
    }
    return 0;
}
