#pragma once
// ObbDownloaderSdk: the stand-in of the store's expansion-file downloader plug-in. This build ships
// no expansion file, so the plug-in is off (unavailable) unless a test or the program turns it on
// and scripts it: the state number it reports, the byte progress, whether the main file is on
// storage, when it reports finished, and failure states. Calls the game makes ("Check",
// "resumeDownload", "abortDownload", ...) are recorded in order; a method scripted to fail throws
// std::runtime_error as the plug-in's bridge would. The platform side: the external storage
// directory (under the persistent folder unless scripted), the package name (the application's
// identifier) and version code (1). One instance per engine world; main thread only.
//
//     auto& obb = sdk::ObbDownloaderSdk::Current();
//     obb.set_Available(true);
//     obb.SetState(4);                  // downloading
//     obb.SetProgress(512, 1024);
//     obb.SetMainFile("/obb/main.1.app.obb");
//     obb.SetFinished(true);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk {

class ObbDownloaderSdk {
public:
    static ObbDownloaderSdk& Current();

    struct Progress {
        std::int64_t overallTotal = 0;
        std::int64_t overallProgress = 0;
        std::int64_t timeRemaining = 0;
        float currentSpeed = 0.0f;
    };

    // Whether the plug-in can be reached at all (the game runs where the store delivers expansion
    // files). Off by default.
    bool Available() const { return available_; }
    // Whether shared storage is mounted.
    bool StorageMounted() const { return mounted_; }
    // The main expansion file's path when it is on storage; empty otherwise.
    const std::string& MainFile() const { return mainFile_; }
    int State() const { return state_; }
    const Progress& ProgressInfo() const { return progress_; }
    bool IsFinish() const { return finished_; }
    // The plug-in method names called, oldest first, with a flag argument as "(true)"/"(false)".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Records the call; throws the scripted failure of that method (name without arguments).
    void Call(const std::string& method);

    // --- The platform ---
    const std::string& ExternalStorageDirectory() const;
    const std::string& PackageName() const;
    int VersionCode() const { return versionCode_; }
    // The expansion file of that kind ("main" or "patch") at that path: a scripted file of the kind
    // stands for the one the store put there; otherwise the path when a file exists there; "" when
    // there is none.
    std::string FindExpansionFile(const std::string& kind, const std::string& path) const;
    // How often the package name and version were read from the platform.
    int PackageReads() const { return packageReads_; }
    void CountPackageRead() { ++packageReads_; }

    // --- Script ---
    void set_Available(bool on) { available_ = on; }
    void set_StorageMounted(bool on) { mounted_ = on; }
    void SetMainFile(std::string path) { mainFile_ = std::move(path); }
    void SetState(int state) { state_ = state; }
    void SetProgress(std::int64_t done, std::int64_t total) {
        progress_.overallProgress = done;
        progress_.overallTotal = total;
    }
    void SetFinished(bool finished) { finished_ = finished; }
    void SetPatchFile(std::string path) { patchFile_ = std::move(path); }
    void SetSpeed(float bytesPerSecond, std::int64_t timeRemaining) {
        progress_.currentSpeed = bytesPerSecond;
        progress_.timeRemaining = timeRemaining;
    }
    void set_ExternalStorageDirectory(std::string path) { externalStorage_ = std::move(path); }
    void set_PackageName(std::string name) { packageName_ = std::move(name); }
    void set_VersionCode(int code) { versionCode_ = code; }
    // Later calls of the method throw with the message; an empty message mends it.
    void FailMethod(const std::string& method, const std::string& message);

private:
    bool available_ = false;
    bool mounted_ = true;
    std::string mainFile_;
    std::string patchFile_;
    mutable std::string externalStorage_;
    mutable std::string packageName_;
    int versionCode_ = 1;
    int packageReads_ = 0;
    std::map<std::string, std::string> failures_;
    int state_ = 0;
    Progress progress_;
    bool finished_ = false;
    std::vector<std::string> calls_;
};

} // namespace sdk
