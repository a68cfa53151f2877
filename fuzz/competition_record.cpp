// Feeds arbitrary bytes, read as JSON, to the reader of the saved competition record (it travels
// with the cloud save). Whatever it accepts names only level photos ("Level_{n}.png", found under
// the persistent folder and nowhere else) and writes back to a record that reads back the same.

#include "game/core/LevelSaveData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const json::Tree tree = json::Tree::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        return 0;
    }
    const game::LevelSaveData record = game::LevelSaveData::Read(tree);
    const std::string folder = "/persistent";
    for (const auto& [level, info] : record.CompleteComRecordData) {
        if (info.ImagePath.empty()) {
            continue;
        }
        const auto path = game::LevelSaveData::PhotoPath(folder, info.ImagePath);
        if (!path || path->rfind(folder + "/Level_", 0) != 0 || path->find("..") != std::string::npos ||
            info.ImagePath.find_first_of("/\\") != std::string::npos) {
            std::abort();
        }
    }
    json::Tree written = json::Tree::object();
    record.Write(written);
    json::Tree again = json::Tree::object();
    game::LevelSaveData::Read(written).Write(again);
    if (again != written) {
        std::abort();
    }
    return 0;
}
