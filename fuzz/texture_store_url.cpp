// Feeds bytes to the texture store's URL reading as a picture URL from the contest server. Nothing
// may crash; a name it accepts is always a plain file name (so a cache file never leaves the cache
// folder), and the logged form of a URL never keeps its query.

#include "game/core/TextureStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto name = game::TextureStore::GetName(url, &error)) {
        if (name->empty() || *name == "." || *name == ".." ||
            name->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-") !=
                std::string::npos) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    if (game::TextureStore::LoggableUrl(url).find('?') != std::string::npos) {
        std::abort();
    }
    return 0;
}
