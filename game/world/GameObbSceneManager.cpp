/*
 * Runs the first scene as one coroutine that ends by loading the init scene. Awake prepares the
 * language and the modules, and Start launches CheckObb, which either downloads the expansion file
 * through PollDownload or skips that part, then waits for the mode switch and calls ChangeScene.
 * The status text and progress are written along the way for the loading screen to read.
 */
#include "game/world/GameObbSceneManager.h"

#include "studio/core/debug/DebugToolHooks.h"
#include "game/core/GameModuleManager.h"
#include "platform/GooglePlayObbDownloadManager.h"
#include "platform/GooglePlayObbDownloader.h"
#include "platform/OBBDownloadStateExcention.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/localization/MirraLocalization.h"

namespace game {

namespace {
constexpr float kPollSeconds = 0.2f;
constexpr const char* kObbLog = "GameObbSceneManager->";
} // namespace

void GameObbSceneManager::Awake() {
    GameGenericSceneBase::Awake();
    GameModuleManager* modules = GameModuleManager::Instance();
    if (modules != nullptr) {
        modules->OnTrackStepStartupStart();
    }
    // The language is loaded whether or not there is a module manager, and before Startup, so the
    // modules started there find it in place.
    studio::MirraLanguageSetting::LoadLanguage();
    if (modules != nullptr) {
        modules->Startup();
    }
}

void GameObbSceneManager::Start() {
    GameGenericSceneBase::Start();
    StartCoroutine(CheckObb(), "CheckObb");
}

void GameObbSceneManager::ShowStatus(const std::string& key) {
    m_StatusText = studio::MirraLocalization::Get(key);
    engine::Debug::Log(std::string(kObbLog) + "ShowStatus: " + key);
}

engine::Routine GameObbSceneManager::CheckObb() {
    if (m_UseObb) {
        platform::IGooglePlayObbDownloader* downloader =
            platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
        if (downloader == nullptr) {
            ShowStatus("txt_obb_connecting_server_failed");
            // Without a downloader the routine ends here: the message stays and ChangeScene is not
            // reached.
            co_return;
        }
        ShowStatus(platform::OBBDownloadStateExcention::GetOBBDownloadStateStr(downloader->GetDownloadState()));
        if (!downloader->GetMainOBBPath()) {
            downloader->FetchOBB();
            engine::Routine poll = PollDownload(downloader);
            // Yielding the inner routine holds CheckObb here until PollDownload returns, which it
            // does only once the file is in place.
            co_yield std::move(poll);
        } else {
            co_yield engine::WaitForSeconds{1.0f};
        }
    } else {
        engine::Debug::Log(std::string(kObbLog) + "CheckObb: the build ships no expansion file");
    }
    // The predicate captures its own copy of the reference, so it does not reach back into this
    // component while it is polled.
    engine::Ref<debugtools::ProductionModeSwitch> modeSwitch = m_ModeSwitch;
    engine::WaitWhile switchRunning{
        [modeSwitch] { return studio::DebugToolHooks::ModeSwitchRunning(modeSwitch); }};
    co_yield std::move(switchRunning);
    ChangeScene();
}

engine::Routine GameObbSceneManager::PollDownload(platform::IGooglePlayObbDownloader* downloader) {
    // The downloader lives for the process; only this scene's routine polls it.
    while (true) {
        co_yield engine::WaitForSeconds{kPollSeconds};
        const int state = downloader->GetDownloadState();
        ShowStatus(platform::OBBDownloadStateExcention::GetOBBDownloadStateStr(state));
        // States 8 to 11, both included, ask for a resume at every poll, so about every 0.2 s for
        // as long as the state lasts.
        if (state >= 8 && state <= 11) {
            downloader->OnResumeDownload(true);
        }
        const platform::DownloadProgressInfo& info = downloader->GetDownloadProgressInfo();
        // The total can still be 0 before sizes are known, and the guard avoids dividing by it; 50
        // of 200 gives 0.25.
        m_Progress = info.OverallTotal > 0
                         ? static_cast<float>(info.OverallProgress) / static_cast<float>(info.OverallTotal)
                         : 0.0f;
        // Replaces the state text set a few lines above, so during the download the player sees
        // the label first and then the counts, as in "label 50 / 200".
        m_StatusText = base::Format("{2} {0} / {1}", info.OverallProgress, info.OverallTotal,
                                    studio::MirraLocalization::Get("txt_obb_downloading_assets"));
        if (downloader->GetMainOBBPath() && downloader->GetIsFinish()) {
            ShowStatus("txt_obb_extracting_files");
            co_yield engine::WaitForSeconds{1.0f};
            co_return;
        }
    }
}

void GameObbSceneManager::ChangeScene() {
    if (m_ChangedScene) {
        return;
    }
    // Set before the load is asked for, so a second call cannot mark the step end or load the
    // scene twice.
    m_ChangedScene = true;
    if (GameModuleManager* modules = GameModuleManager::Instance()) {
        modules->OnTrackStepStartupEnd();
    }
    if (platform::IGooglePlayObbDownloader* downloader =
            m_UseObb ? platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader() : nullptr) {
        downloader->Destory();
    }
    engine::Debug::Log(std::string(kObbLog) + "ChangeScene: loading the init scene " + initSceneName);
    engine::SceneManager::LoadScene(initSceneName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameObbSceneManager)
