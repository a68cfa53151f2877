// The build's version-info file ("mirra_vcsinfo.json" among the streaming assets), read by the
// version-info overlay: any text must give a record or none, and the record's build time must
// parse or fail as a result; nothing may crash.

#include "runtime/base/DateTime.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/vcsinfo/MirraVCSInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto info = studio::MirraVCSInfo::Read(text, &error);
    const std::string& time = info ? info->LoadTime : text;
    auto parsed = base::DateTime::ParseExactResult(
        time, studio::MirraVCSInfo::INFO_TIME_FORMAT,
        base::DateTimeStyles::AssumeUniversal | base::DateTimeStyles::AdjustToUniversal);
    if (parsed) {
        (void)parsed.value().ToLocalTime().ToString(studio::MirraVCSInfo::INFO_TIME_FORMAT);
    }
    return 0;
}
