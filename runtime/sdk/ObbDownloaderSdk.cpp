/*
 * Records downloader calls, throws scripted failures, and supplies platform paths and names that
 * are worked out on first use unless scripted.
 */
#include "runtime/sdk/ObbDownloaderSdk.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"

#include <filesystem>
#include <stdexcept>

namespace sdk {

ObbDownloaderSdk& ObbDownloaderSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<ObbDownloaderSdk>();
    }
    static ObbDownloaderSdk fallback;
    return fallback;
}

void ObbDownloaderSdk::Call(const std::string& method) {
    calls_.push_back(method);
    // Failures are keyed by bare name: "resumeDownload(true)" looks up "resumeDownload". Without a
    // parenthesis, find gives npos and substr keeps the whole text.
    const std::string name = method.substr(0, method.find('('));
    if (const auto it = failures_.find(name); it != failures_.end()) {
        throw std::runtime_error(it->second);
    }
}

void ObbDownloaderSdk::FailMethod(const std::string& method, const std::string& message) {
    if (message.empty()) {
        failures_.erase(method);
    } else {
        failures_[method] = message;
    }
}

const std::string& ObbDownloaderSdk::ExternalStorageDirectory() const {
    // Empty means not yet known. The derived path is then kept, so later changes to the persistent
    // path are not picked up.
    if (externalStorage_.empty()) {
        externalStorage_ = engine::Application::persistentDataPath() + "/external";
    }
    return externalStorage_;
}

const std::string& ObbDownloaderSdk::PackageName() const {
    if (packageName_.empty()) {
        packageName_ = engine::Application::identifier();
    }
    return packageName_;
}

std::string ObbDownloaderSdk::FindExpansionFile(const std::string& kind, const std::string& path) const {
    const std::string& scripted = kind == "main" ? mainFile_ : kind == "patch" ? patchFile_ : std::string();
    if (!scripted.empty()) {
        return scripted;
    }
    // With an error code, a failed file check gives false instead of throwing, and the answer is
    // then empty.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

} // namespace sdk
