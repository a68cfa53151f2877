#pragma once
// MirraVCSInfo: which build is running, as the build writes it into "mirra_vcsinfo.json" among the
// streaming assets: the commit id and the build time ("dd-MM-yyyy HH:mm", universal time). Also
// the screen anchors of the version-info overlay (MirraVCSInfoDisplayer), bit-coded so that an
// anchor is a horizontal part ORed with a vertical part, and the overlay's load states. Plain
// values.

#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace studio {

enum class MirraVCSAlignX : std::int32_t { None = 0, Left = 1, Center = 2, Right = 4 };
enum class MirraVCSAlignY : std::int32_t { None = 0, Upper = 16, Middle = 32, Lower = 64 };
enum class MirraVCSAnchor : std::int32_t {
    None = 0,
    UpperLeft = 17,
    UpperCenter = 18,
    UpperRight = 20,
    MiddleLeft = 33,
    MiddleCenter = 34,
    MiddleRight = 36,
    LowerLeft = 65,
    LowerCenter = 66,
    LowerRight = 68
};
enum class LoadStatus : std::int32_t { None = 0, Loading = 1, Loaded = 2, LoadFailed = 3 };

inline MirraVCSAlignX GetAlignX(MirraVCSAnchor anchor) {
    return static_cast<MirraVCSAlignX>(static_cast<std::int32_t>(anchor) & 15);
}
inline MirraVCSAlignY GetAlignY(MirraVCSAnchor anchor) {
    return static_cast<MirraVCSAlignY>(static_cast<std::int32_t>(anchor) & 240);
}
inline MirraVCSAnchor GetAnchor(MirraVCSAlignX x, MirraVCSAlignY y) {
    return static_cast<MirraVCSAnchor>(static_cast<std::int32_t>(x) | static_cast<std::int32_t>(y));
}

struct MirraVCSInfo {
    static constexpr const char* INFO_FILE_NAME = "mirra_vcsinfo.json";
    static constexpr const char* INFO_TIME_FORMAT = "dd-MM-yyyy HH:mm";

    std::string CommitId;
    std::string LoadTime;

    // The record of the file's text, read as the engine's JSON utility reads it; none when the
    // text is not a JSON object of this record (`error` receives why).
    static std::optional<MirraVCSInfo> Read(std::string_view text, std::string* error = nullptr);

    HF_JSON_FIELDS(MirraVCSInfo, CommitId, LoadTime)
};

} // namespace studio
