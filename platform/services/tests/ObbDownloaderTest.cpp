// The expansion-file downloader: state numbers to loading-screen texts, the files found only once
// they are on storage (at the store's path), unmounted storage, one check per downloader, the
// progress record, failing plug-in calls, and the manager's one downloader.
#include "platform/GooglePlayObbDownloadManager.h"
#include "platform/GooglePlayObbDownloader.h"
#include "platform/OBBDownloadStateExcention.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/ObbDownloaderSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace obbtest {
namespace {

// Points the simulated plug-in at a folder under the test's temporary root, so expansion files can
// be real files. The package name and version code set here lead to names such as
// main.42.com.studio.farm.obb.
class ObbDownloaderTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        plugin().set_Available(true);
        plugin().set_ExternalStorageDirectory((tempRoot() / "sdcard").string());
        plugin().set_PackageName("com.studio.farm");
        plugin().set_VersionCode(42);
    }
    static sdk::ObbDownloaderSdk& plugin() { return sdk::ObbDownloaderSdk::Current(); }
    // Counts exact matches in the plug-in's call log. An entry can include its argument, so a
    // resume has to be looked up as "resumeDownload(true)".
    static int CallCount(const std::string& method) {
        const auto& calls = plugin().Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }
    static void PutOnStorage(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk when the method returns. Its content does not matter to the path
        // checks.
        std::ofstream(path) << "obb";
    }
    // Constructed before SetUp runs, so it can follow the settings made there only by reading them
    // later, when it is asked.
    platform::GooglePlayObbDownloader downloader;
};

TEST_F(ObbDownloaderTest, EveryStateNumberHasItsLoadingText) {
    // 1 to 14 and 16 to 19 have texts of their own; the other numbers tried, -1, 0, 15 and 20,
    // give the start text. The keys are compared letter for letter, so their unusual spellings
    // have to stay as they are.
    const std::vector<std::pair<int, const char*>> cases = {
        {-1, "txt_obb_state_start"},
        {0, "txt_obb_state_start"},
        {1, "txt_obb_state_idle"},
        {2, "txt_obb_state_fetching_url"},
        {3, "txt_obb_state_connecting"},
        {4, "txt_obb_state_downloading"},
        {5, "txt_obb_state_completed"},
        {6, "txt_obb_state_pause_net_unavial"},
        {7, "txt_obb_state_pase_by_request"},
        {8, "txt_obb_state_pause_wifi_disable_need_permis"},
        {9, "txt_obb_state_pause_need_ce_permis"},
        {10, "txt_obb_state_pause_wifi_disable"},
        {11, "txt_obb_state_pause_need_wifi"},
        {12, "txt_obb_state_pause_roaming"},
        {13, "txt_obb_state_pause_net_setup_fail"},
        {14, "txt_obb_state_pause_sdcard_unavail"},
        {15, "txt_obb_state_start"},
        {16, "txt_obb_state_failed_fetch_url"},
        {17, "txt_obb_state_failed_sdcard_full"},
        {18, "txt_obb_state_failed_canceled"},
        {19, "txt_obb_state_failed_failed"},
        {20, "txt_obb_state_start"},
    };
    for (const auto& [state, key] : cases) {
        EXPECT_EQ(platform::OBBDownloadStateExcention::GetOBBDownloadStateStr(state), key) << state;
    }
}

TEST_F(ObbDownloaderTest, TheFilesAreFoundOnlyOnceTheyAreOnStorage) {
    const std::string folder = (tempRoot() / "sdcard").string() + "/Android/obb/com.studio.farm";
    // Expected before the folder exists: the path is put together from the storage root and the
    // package name, not searched for.
    EXPECT_EQ(downloader.GetExpansionFilePath(), folder);
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(downloader.GetMainOBBPath()) << "the folder alone is no file";
    PutOnStorage(folder + "/main.42.com.studio.farm.obb");
    EXPECT_EQ(downloader.GetMainOBBPath(), folder + "/main.42.com.studio.farm.obb");
    EXPECT_FALSE(downloader.GetPatchOBBPath());
    PutOnStorage(folder + "/patch.42.com.studio.farm.obb");
    EXPECT_EQ(downloader.GetPatchOBBPath(), folder + "/patch.42.com.studio.farm.obb");
    // Five path queries have been made by now, so the package details must be kept after the first
    // read.
    EXPECT_EQ(plugin().PackageReads(), 1) << "the package is read once";

    plugin().set_StorageMounted(false);
    EXPECT_FALSE(downloader.GetExpansionFilePath());
    EXPECT_FALSE(downloader.GetMainOBBPath());
    // The root changes while storage is unmounted. A folder kept from before would still lead to
    // sdcard after the mount returns.
    plugin().set_ExternalStorageDirectory((tempRoot() / "other").string());
    plugin().set_StorageMounted(true);
    EXPECT_EQ(downloader.GetExpansionFilePath(),
              (tempRoot() / "other").string() + "/Android/obb/com.studio.farm")
        << "the folder found earlier was forgotten";
}

TEST_F(ObbDownloaderTest, BeforeTheCheckEverythingAnswersItsDefaultAndTheCheckRunsOnce) {
    // The plug-in already has a state, progress and a finished flag, so the defaults below prove
    // that the downloader does not pass them on before FetchOBB.
    plugin().SetState(4);
    plugin().SetProgress(300, 1000);
    plugin().SetFinished(true);
    const platform::DownloadProgressInfo& before = downloader.GetDownloadProgressInfo();
    EXPECT_EQ(before.OverallTotal, 0);
    EXPECT_EQ(downloader.GetDownloadState(), 0);
    EXPECT_FALSE(downloader.GetIsFinish());
    // There is no client yet, so the pause has to be dropped without reaching the plug-in.
    downloader.OnPauseDownload();
    EXPECT_TRUE(plugin().Calls().empty());

    downloader.FetchOBB();
    // The second call finds the client made by the first and must not start another check.
    downloader.FetchOBB();
    EXPECT_EQ(CallCount("Check"), 1);
    // Set after the check, so the record has to be filled again when it is asked for.
    plugin().SetSpeed(512.0f, 90);
    const platform::DownloadProgressInfo& after = downloader.GetDownloadProgressInfo();
    EXPECT_EQ(&after, &before) << "one record";
    EXPECT_EQ(after.OverallProgress, 300);
    EXPECT_EQ(after.OverallTotal, 1000);
    EXPECT_EQ(after.TimeRemaining, 90);
    EXPECT_FLOAT_EQ(after.CurrentSpeed, 512.0f);
    EXPECT_EQ(downloader.GetDownloadState(), 4);
    EXPECT_TRUE(downloader.GetIsFinish());
    downloader.OnResumeDownload(true);
    downloader.OnAppStop();
    downloader.OnAppResume();

    // The plug-in is still in state 4, so the 0 below shows that the client is really gone.
    downloader.Destory();
    EXPECT_FALSE(downloader.HasClient());
    EXPECT_EQ(downloader.GetDownloadState(), 0);
    downloader.FetchOBB();
    EXPECT_EQ(CallCount("Check"), 2) << "a new client after Destory";
    // The single abortDownload comes from Destory, the other three from the calls just before it.
    for (const char* call : {"resumeDownload(true)", "onStop", "onResume", "abortDownload"}) {
        EXPECT_EQ(CallCount(call), 1) << call;
    }
}

TEST_F(ObbDownloaderTest, AFailingPluginCallIsLoggedAndAnswersItsDefault) {
    plugin().FailMethod("Check", "no activity service");
    plugin().FailMethod("getDownloadState", "binder died");
    plugin().SetState(4);
    // The failing check must not throw out of FetchOBB, or the test would stop here.
    downloader.FetchOBB();
    EXPECT_TRUE(downloader.HasClient()) << "the client stays after a failed check";
    // The plug-in holds state 4, so this 0 is the default for a failed call and not a state that
    // was read.
    EXPECT_EQ(downloader.GetDownloadState(), 0);
    ExpectLogContains("no activity service");
    ExpectLogContains("binder died");
    plugin().FailMethod("getDownloadState", "");
    // The same client answers correctly once the call works again, so an earlier failure does not
    // stick.
    EXPECT_EQ(downloader.GetDownloadState(), 4);
}

TEST_F(ObbDownloaderTest, TheManagerKeepsOneDownloaderWhereThePluginIsThere) {
    // A downloader is expected because SetUp marks the plug-in as available. The manager owns it,
    // so the test keeps a plain pointer and does not delete it.
    platform::IGooglePlayObbDownloader* first =
        platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::GooglePlayObbDownloadManager::GetGooglePlayObbDownloader(), first);
}

} // namespace
} // namespace obbtest
