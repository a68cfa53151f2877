#include "platform/native/MirraNativePlugins.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/ShareSheetSdk.h"

#include <filesystem>

namespace platform {

void MirraNativePlugins::ShareFileByNative(const std::string& body, const std::string& filePath,
                                           const std::string& link, const std::string& subject,
                                           const std::string& type, bool chooser, const std::string& chooserTitle) {
    std::error_code ec;
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) {
        engine::Debug::LogError("MirraNativePlugins->ShareFileByNative: no file to share at " + filePath);
        return;
    }
    sdk::ShareSheetSdk::ShareCall call;
    call.path = filePath;
    call.text = body;
    call.type = type;
    call.link = link;
    call.subject = subject;
    call.chooser = chooser;
    call.chooserTitle = chooserTitle;
    sdk::ShareSheetSdk::Current().Share(std::move(call));
}

} // namespace platform
