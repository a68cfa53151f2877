#include "platform/native/MirraNativePlugins.h"

#include "platform/native/MirraPluginManager.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/sdk/PackageQuerySdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "runtime/sdk/ShareSheetSdk.h"
#include "studio/core/localization/GameLocalization.h"

#include <memory>

#include <filesystem>

namespace platform {

void MirraNativePlugins::ShareFileByNative(const std::string& body, const std::string& filePath,
                                           const std::string& link, const std::string& subject,
                                           const std::string& type, bool chooser,
                                           const std::string& chooserTitle) {
    if (engine::Application::platform() == engine::RuntimePlatform::OSXEditor) {
        return;
    }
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

namespace {
bool MirraNativePluginsInMacEditor() {
    return engine::Application::platform() == engine::RuntimePlatform::OSXEditor;
}
} // namespace

engine::Routine MirraNativePlugins::SaveVideoToGallary(std::string filePath, std::string fileName,
                                                       std::function<void(bool)> endAction) {
    (void)fileName;
    bool saved = false;
    if (filePath.empty()) {
        saved = false;
    } else if (MirraNativePluginsInMacEditor()) {
        co_yield engine::WaitForSeconds{1.0f};
        saved = engine::Random::value() > 0.5f;
    } else {
        const std::string folder = "video";
        const std::string name = "Tintor_" + base::DateTime::Now().ToString("_yyyyMMdd_HHmmss") + ".mp4";
        engine::Debug::LogError("XXXXXX request write ");
        auto granted = std::make_shared<bool>(false);
        std::function<void(bool)> onAnswer = [granted](bool answer) { *granted = answer; };
        co_yield MirraPluginManager::RequestPermission(
            "android.permission.WRITE_EXTERNAL_STORAGE",
            studio::GameLocalization::Get("txt_permission_rationale_save_to_gallery"), onAnswer);
        engine::Debug::LogError(std::string("XXXXXX pass ") + (*granted ? "True" : "False"));
        if (*granted) {
            sdk::PhotoGallerySdk::Current().SaveFileToGallery(filePath, folder, name);
        }
        co_yield engine::WaitForSeconds{1.0f};
        saved = *granted;
    }
    if (endAction) {
        endAction(saved);
    }
}

engine::Routine MirraNativePlugins::SaveImageToGallary(std::string filePath,
                                                       std::function<void(bool)> endAction) {
    engine::Debug::LogWarning("MirraNativePlugins->SaveImageToGallary: pictures are not saved this way (" +
                              filePath + ")");
    if (endAction) {
        endAction(false);
    }
    co_return;
}

bool MirraNativePlugins::isAppAvailable(const std::string& appName) {
    if (MirraNativePluginsInMacEditor()) {
        return false;
    }
    return sdk::PackageQuerySdk::Current().IsPackageInstalled(appName);
}

void MirraNativePlugins::ShareToInstagram(const std::string& shareBody, const std::string& filePath) {
    engine::Debug::LogError("XXXXXX ShareToInstagram ");
    sdk::ShareSheetSdk::ShareCall call;
    call.text = shareBody;
    call.path = filePath;
    call.link = "File://" + filePath;
    call.type = "video/*";
    call.targetPackage = InstagramPackage;
    sdk::ShareSheetSdk::Current().Share(std::move(call));
}

} // namespace platform
