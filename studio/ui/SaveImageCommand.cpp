#include "studio/ui/SaveImageCommand.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/util/MirraData.h"

namespace studio {

void SaveImageCommand::Execute() {
    mProcessResult = ProcessResult::None;
    mProcessResultInfo.clear();
    if (!MirraData::IsWritablePath(ImagePath) || !engine::File::Exists(ImagePath)) {
        engine::Debug::LogError(
            "SaveImageCommand->Execute: [" + ImagePath +
            "] is not a file in the cache or persistent folder; nothing saved or deleted");
        mProcessResult = ProcessResult::ProcessFailed;
        Finish(false);
        return;
    }
    MirraMainController* host = MirraMainController::Instance();
    if (host == nullptr) {
        engine::Debug::LogError("SaveImageCommand->Execute: no main controller to run the save on; [" +
                                ImagePath + "] kept");
        mProcessResult = ProcessResult::ProcessFailed;
        Finish(false);
        return;
    }
    Retain();
    host->StartCoroutine(SaveRoutine(std::static_pointer_cast<SaveImageCommand>(shared_from_this())),
                         "SaveImageCommand");
}

engine::Routine SaveImageCommand::SaveRoutine(std::shared_ptr<SaveImageCommand> self) {
    if (engine::Application::platform() == engine::RuntimePlatform::OSXEditor) {
        co_yield engine::WaitForSeconds{1.0f};
        self->mProcessResult = ProcessResult::ProcessSucceed;
    } else {
        // Filled by the permission request's callback.
        auto granted = std::make_shared<bool>(false);
        // Built before the yield: temporaries inside a co_yield expression are not reliably
        // destroyed once by this compiler.
        const std::string rationale = GameLocalization::Get("txt_permission_rationale_save_to_gallery");
        std::function<void(bool)> onAnswer = [granted](bool answer) { *granted = answer; };
        INativeServices* native = base::Provided<INativeServices>::Get();
        if (native == nullptr) {
            engine::Debug::LogWarning("SaveImageCommand: no native services; the picture is not saved");
        } else {
            engine::Routine request = native->RequestPermission(kStoragePermission, rationale, onAnswer);
            co_yield std::move(request);
        }
        const bool saved = *granted && native != nullptr &&
                           native->SaveImageToPhotoAlbum(
                               self->ImagePath, engine::Path::GetFileNameWithoutExtension(self->ImagePath));
        self->mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
    }
    self->Finish(true);
}

void SaveImageCommand::Finish(bool deleteFile) {
    const bool succeeded = mProcessResult == ProcessResult::ProcessSucceed;
    const std::string message =
        succeeded
            ? GameLocalization::Get("txt_prompt_info_share_photo_album_succeed")
            : GameLocalization::Get("txt_prompt_info_share_photo_album_failed") + "\n" + mProcessResultInfo;
    ShowPromptMessage(message, 1.5f);
    if (deleteFile) {
        engine::File::Delete(ImagePath);
    }
    // The completion may drop the last reference to this command.
    std::function<void(bool)> done = endAction;
    Release();
    if (done) {
        done(succeeded);
    }
}

void SaveImageCommand::PhotoAlbumSaveImageSucceed() {
    engine::Debug::Log("GamePluginManager->PhotoAlbumSaveImageSucceed. ");
    mProcessResult = ProcessResult::ProcessSucceed;
}

void SaveImageCommand::PhotoAlbumSaveImageFailed(const std::string& pError) {
    engine::Debug::Log("GamePluginManager->PhotoAlbumSaveImageFailed: " + pError);
    mProcessResult = ProcessResult::ProcessFailed;
    mProcessResultInfo = pError;
}

void SaveImageCommand::ShowPromptMessage(const std::string& pMsg, float) {
    if (INativeServices* native = base::Provided<INativeServices>::Get()) {
        native->ShowToast(pMsg, true);
    }
}

} // namespace studio
