// Backend documents come from the network, the cache file and the shipped default: any text must
// either read into a document whose ids were checked, or be refused with a reason; nothing may
// crash, and a document that was read must keep no event whose window ends before it starts.

#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto document = online::BERawDataLoader::Parse(text, 1 << 20, error);
    if (!document) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& event : document->parentEvents) {
        if (event.endTime <= event.startTime) {
            std::abort();
        }
    }
    return 0;
}
