#pragma once
// ObbDownloaderSdk: the stand-in of the store's expansion-file downloader plug-in. This build ships
// no expansion file, so the plug-in is off (unavailable) unless a test or the program turns it on
// and scripts it: the state number it reports, the byte progress, whether the main file is on
// storage, when it reports finished, and failure states. Calls the game makes ("Check",
// "resumeDownload", "abortDownload", ...) are recorded in order. One instance per engine world;
// main thread only.
//
//     auto& obb = sdk::ObbDownloaderSdk::Current();
//     obb.set_Available(true);
//     obb.SetState(4);                  // downloading
//     obb.SetProgress(512, 1024);
//     obb.SetMainFile("/obb/main.1.app.obb");
//     obb.SetFinished(true);

#include <cstdint>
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
    void Call(const std::string& method) { calls_.push_back(method); }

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

private:
    bool available_ = false;
    bool mounted_ = true;
    std::string mainFile_;
    int state_ = 0;
    Progress progress_;
    bool finished_ = false;
    std::vector<std::string> calls_;
};

} // namespace sdk
