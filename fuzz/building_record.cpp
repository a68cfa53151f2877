// Feeds arbitrary bytes to the building states' cloud-copy reader. Whatever it accepts must write
// back to text that it accepts again and that writes back the same.

#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const base::DateTime now = base::DateTime::Now();
    std::string why;
    const auto record = game::BuildingStateManager::ReadCloudCopy(text, now, &why);
    if (!record) {
        if (why.empty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    const std::string written = json::ToJson(*record);
    const auto again = game::BuildingStateManager::ReadCloudCopy(written, now, &why);
    if (!again || json::ToJson(*again) != written) {
        std::abort();
    }
    return 0;
}
