// The gallery save as the player sees it: the toast, the picture file gone afterwards, the
// completion's answer, and the native calls in the order they happen.
#include "studio/ui/SaveImageCommand.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeToastSdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/SaveImageSignal.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using studio::SaveImageCommand;
using studio::SaveImageSignal;

// Runs the save command by dispatching its signal and checks the trace it leaves. The fixture
// binds the signal to the command in a fresh injection context, then puts a fake gallery and a
// toast listener in place of the native side. Both fakes and the completion passed by Save append
// a line to events_, and each line notes whether the picture file exists at that moment. A test
// sets the platform and the permission, calls Save, steps frames or seconds and compares the whole
// vector, so a changed order fails just as a missing call does.
class SaveImageCommandTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context_ = std::make_unique<inject::Context>(engine::GameObject::Create("ContextRoot"));
        context_->injectionBinder().Bind<SaveImageSignal>().ToSingleton();
        context_->commandBinder().Bind<SaveImageSignal>().To<SaveImageCommand>();
        studio::MirraRoot::set_Context(context_.get());
        auto* main =
            engine::GameObject::Create("MirraMainController")->AddComponent<studio::MirraMainController>();
        main->startModuleType = "studio::MirraStartModule";
        main->startModuleAssetPath = "";
        // The frame gives the controller a chance to start before the instance is checked. If the
        // assertion fails, gtest skips the test body but still runs TearDown.
        StepFrames(1);
        ASSERT_EQ(studio::MirraMainController::Instance(), main);

        // The handler reads galleryAnswer_ through this when the gallery is called, so a test can
        // change the answer between saves. The title is recorded as received: for photo_1.png the
        // tests expect photo_1, without the extension.
        sdk::PhotoGallerySdk::Current().SetHandler([this](const std::string& path, const std::string& title) {
            events_.push_back("gallery " + title +
                              (engine::File::Exists(path) ? " (file there)" : " (no file)"));
            return galleryAnswer_;
        });
        // A toast carries no path, so the file check has to use current_, which Save sets
        // beforehand.
        sdk::NativeToastSdk::Current().SetListener([this](const sdk::NativeToastSdk::Toast& toast) {
            events_.push_back(std::string("toast ") + (toast.shortDuration ? "short: " : "long: ") +
                              toast.text + (engine::File::Exists(current_) ? " (file there)" : ""));
        });
        // Drops whatever the setup logged, so the log checks see lines from the test itself.
        ClearLog();
    }
    void TearDown() override {
        // MirraRoot was given a raw pointer, so it is cleared before the context is destroyed; the
        // other order would leave it pointing at a dead object.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        EngineFixture::TearDown();
    }

    // Creates the picture in the cache folder, one of the places the command accepts. The check is
    // an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string Picture(const std::string& name) {
        const std::string path = engine::Application::temporaryCachePath() + "/" + name;
        EXPECT_TRUE(engine::File::WriteAllText(path, "png bytes"));
        return path;
    }
    // Dispatches the save; the completion records its answer and whether the file was still there.
    void Save(const std::string& path) {
        // Must come before the dispatch, since the toast listener reads it while the save is
        // running.
        current_ = path;
        // The completion can run frames after Save has returned, so it captures its own copy of
        // the path rather than a reference to the argument.
        context_->injectionBinder().GetInstance<SaveImageSignal>()->Dispatch(path, [this, path](bool ok) {
            events_.push_back(std::string("done ") + (ok ? "true" : "false") +
                              (engine::File::Exists(path) ? " (file there)" : " (no file)"));
            result_ = ok;
        });
    }
    // The toasts, shown while the picture file is still there.
    static std::string Succeeded() {
        return "toast short: " + studio::GameLocalization::Get("txt_prompt_info_share_photo_album_succeed") +
               " (file there)";
    }
    // The expected failure text has a line break after the localized message, which the success
    // text does not; the file marker follows that break.
    static std::string Failed() {
        return "toast short: " + studio::GameLocalization::Get("txt_prompt_info_share_photo_album_failed") +
               "\n (file there)";
    }

    std::unique_ptr<inject::Context> context_;
    std::vector<std::string> events_;
    // Empty until the completion runs, which keeps "not answered yet" apart from "answered false".
    std::optional<bool> result_;
    std::string current_; // the picture being saved
    bool galleryAnswer_ = true;
};

TEST_F(SaveImageCommandTest,
       OnAPhoneThePermissionThenTheGalleryThenTheToastThenTheDeletionThenTheCompletion) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    struct Case {
        const char* what;
        bool granted;
        bool galleryAnswer;
        std::vector<std::string> events;
    };
    // In the refused case the gallery would have answered true, yet no gallery line is expected:
    // the refusal alone has to end the save. The picture is expected to be deleted in all three
    // cases, failures included.
    const std::vector<Case> cases{
        {"saved", true, true, {"gallery photo_1 (file there)", Succeeded(), "done true (no file)"}},
        {"the gallery fails",
         true,
         false,
         {"gallery photo_1 (file there)", Failed(), "done false (no file)"}},
        {"permission refused", false, true, {Failed(), "done false (no file)"}},
    };
    for (const Case& c : cases) {
        // The three cases share one fixture, so the trace and the answer of the previous case are
        // cleared first.
        events_.clear();
        result_.reset();
        galleryAnswer_ = c.galleryAnswer;
        auto& permissions = sdk::DevicePermissionsSdk::Current();
        if (c.granted) {
            permissions.Grant(SaveImageCommand::kStoragePermission);
        } else {
            permissions.Revoke(SaveImageCommand::kStoragePermission);
        }
        // Written anew for each case because the save before it deleted the file.
        const std::string path = Picture("photo_1.png");
        Save(path);
        EXPECT_TRUE(events_.empty()) << c.what << ": the permission is asked over a frame";
        StepFrames(2);
        EXPECT_EQ(events_, c.events) << c.what;
        // Comparing the optional with a bool also fails when it is empty, so a completion that was
        // not called cannot pass as false.
        EXPECT_EQ(result_, c.galleryAnswer && c.granted) << c.what;
        EXPECT_FALSE(engine::File::Exists(path)) << c.what;
        // Spelled out instead of using kStoragePermission, so that a changed constant is noticed
        // here.
        EXPECT_EQ(permissions.requests().back(), "android.permission.WRITE_EXTERNAL_STORAGE");
        ExpectLogContains("RequestPermission: [android.permission.WRITE_EXTERNAL_STORAGE] " +
                          studio::GameLocalization::Get("txt_permission_rationale_save_to_gallery"));
    }
}

TEST_F(SaveImageCommandTest, InTheEditorTheSaveSucceedsAfterASecondWithoutTheGallery) {
    engine::Application::set_platform(engine::RuntimePlatform::OSXEditor);
    const std::string path = Picture("editor.png");
    Save(path);
    // Stops just short of the one second wait; the second step brings the total to 1.1 s and past
    // it. In between, neither toast nor completion may have come and the file must still exist.
    StepSeconds(0.9f);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(engine::File::Exists(path));
    StepSeconds(0.2f);
    EXPECT_EQ(events_, (std::vector<std::string>{Succeeded(), "done true (no file)"}));
    EXPECT_TRUE(sdk::PhotoGallerySdk::Current().calls().empty());
}

TEST_F(SaveImageCommandTest, APathOutsideTheAppsFoldersIsRefusedAndNothingIsDeleted) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    // With the permission granted, a refusal in this test has to come from the path.
    sdk::DevicePermissionsSdk::Current().Grant(SaveImageCommand::kStoragePermission);
    const std::string outside = (tempRoot() / "keep.png").string();
    ASSERT_TRUE(engine::File::WriteAllText(outside, "not ours"));
    const std::string inCache = Picture("x.png");
    // Five ways for a path to be unacceptable: an existing file elsewhere, a climb out of the
    // cache folder with "..", a folder instead of a file, a file that does not exist, and no path.
    for (const std::string& path :
         std::vector<std::string>{outside, engine::Application::temporaryCachePath() + "/../keep.png",
                                  engine::Application::persistentDataPath(),
                                  engine::Application::temporaryCachePath() + "/missing.png", ""}) {
        events_.clear();
        result_.reset();
        ClearLog();
        Save(path);
        StepFrames(2);
        // Some of these paths exist and others do not, so the expected markers follow what is on
        // disk. The toast and the completion must agree on it, which also shows that nothing was
        // removed between them.
        const bool there = engine::File::Exists(path);
        const std::string failed =
            "toast short: " + studio::GameLocalization::Get("txt_prompt_info_share_photo_album_failed") +
            "\n" + (there ? " (file there)" : "");
        EXPECT_EQ(events_, (std::vector<std::string>{failed, std::string("done false") +
                                                                 (there ? " (file there)" : " (no file)")}))
            << path;
        // The log was cleared at the start of this pass, so an error logged for an earlier path
        // cannot satisfy the check.
        EXPECT_FALSE(LogMessages(engine::LogType::Error).empty()) << path;
    }
    // If the file were gone, value_or would supply a text that differs from the content, and the
    // check would fail without an exception.
    EXPECT_EQ(engine::File::ReadAllText(outside).value_or(""), "not ours");
    // A valid picture lying in the cache during the refusals must survive them.
    EXPECT_TRUE(engine::File::Exists(inCache));
    EXPECT_TRUE(sdk::PhotoGallerySdk::Current().calls().empty());
}

TEST_F(SaveImageCommandTest, ThePlatformCallbacksSetTheResultAndKeepTheError) {
    // Built directly, without the binder: the two callbacks are called on a bare object, and the
    // checks read its fields and the log.
    SaveImageCommand command;
    command.PhotoAlbumSaveImageFailed("disk full");
    EXPECT_EQ(command.mProcessResult, studio::ProcessResult::ProcessFailed);
    EXPECT_EQ(command.mProcessResultInfo, "disk full");
    ExpectLogContains("GamePluginManager->PhotoAlbumSaveImageFailed: disk full");
    // Called on the same object after the failure, so the success has to replace the earlier
    // result.
    command.PhotoAlbumSaveImageSucceed();
    EXPECT_EQ(command.mProcessResult, studio::ProcessResult::ProcessSucceed);
    ExpectLogContains("GamePluginManager->PhotoAlbumSaveImageSucceed. ");
}

} // namespace
