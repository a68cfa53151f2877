/*
 * Checks that the file exists, then hands it to the share sheet.
 */
#include "platform/MirraNativePlugins.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/ShareSheetSdk.h"

#include <filesystem>

namespace platform {

void MirraNativePlugins::ShareFileByNative(const std::string& path, const std::string& text,
                                           const std::string& type) {
    std::error_code ec;
    // The overload with the error code reports failure as false instead of throwing, so an
    // unreadable path is refused like a missing one. A directory is refused too.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        engine::Debug::LogError("MirraNativePlugins->ShareFileByNative: no file to share at " + path);
        return;
    }
    sdk::ShareSheetSdk::Current().ShareFile(path, text, type);
}

} // namespace platform
