// Feeds arbitrary bytes to the dress state's cloud-copy reader. Whatever it accepts must write back
// to text that it reads again as the same ids.

#include "game/core/GameDressStateModel.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto ids = game::GameDressStateModel::ReadCloudIds(text);
    if (!ids) {
        return 0;
    }
    const auto again = game::GameDressStateModel::ReadCloudIds(json::ToJson(*ids));
    if (!again || *again != *ids) {
        std::abort();
    }
    return 0;
}
