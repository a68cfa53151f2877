#pragma once
// SaveImageCommand: copies a picture file into the device's photo gallery. Made by the command
// binder for each SaveImageSignal; it retains itself and runs a frame-stepped routine on the studio
// main controller: on the desktop editor it just waits a second and succeeds; elsewhere it asks for
// the storage permission and, once granted, hands the file to the gallery plug-in. The player then
// sees the outcome in a toast, the file is deleted and the completion hears whether it worked.
//
// The path must lie inside the temporary-cache or persistent-data folder: any other path is refused
// with a log line, the failure toast and a false completion, and nothing is saved or deleted.

#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <functional>
#include <memory>
#include <string>

namespace studio {

enum class ProcessResult { None = 0, ProcessSucceed = 1, ProcessFailed = 2, ProcessCancelled = 3 };

class SaveImageCommand : public inject::Command {
    HF_INJECTABLE(SaveImageCommand, inject::Command);

public:
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    // From the signal: the picture file, and the completion (may be empty).
    HF_INJECT(std::string, ImagePath);
    HF_INJECT(std::function<void(bool)>, endAction);

    ProcessResult mProcessResult = ProcessResult::None;
    // Shown after the failure message.
    std::string mProcessResultInfo;

    void Execute() override;

    // Result setters for a platform callback.
    void PhotoAlbumSaveImageSucceed();
    void PhotoAlbumSaveImageFailed(const std::string& pError);
    // A short native toast; the duration is not used.
    void ShowPromptMessage(const std::string& pMsg, float pDuration);

private:
    static engine::Routine SaveRoutine(std::shared_ptr<SaveImageCommand> self);
    // Toast, deletion (when allowed), release and completion.
    void Finish(bool deleteFile);
};

} // namespace studio
