/*
 * Exercises the static state of Application, SystemInfo, Screen and GUIUtility, which outlives a
 * single test. The fixture therefore configures a folder of its own before and after each test and
 * swaps in a log handler that records text, so tests can check values, files and messages alike.
 * Where a test needs a second run of the program, it empties the cached values with ResetForTests
 * and asks again.
 */
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Keeps message texts only, one per line, and drops the type and the object. Tests can compare the
// whole text or search it.
class RecordingLog : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, const std::string& message) override { text += message + "\n"; }
    void LogException(const std::exception& e, const Object*) override {
        text += std::string(e.what()) + "\n";
    }
    std::string text;
};

class ApplicationTest : public ::testing::Test {
protected:
    // The recorder goes in after configuring, so anything logged by the set-up is not part of the
    // text a test sees.
    void SetUp() override {
        root_ =
            (fs::temp_directory_path() / ("hf_app_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .generic_string();
        fs::remove_all(root_);
        Application::ConfigureForTests(root_);
        log_ = std::make_shared<RecordingLog>();
        Debug::set_logHandler(log_);
    }
    void TearDown() override {
        Debug::set_logHandler(nullptr);
        // Configuring makes the folders again, so the removal has to come after it; the other way
        // round would leave them on disk.
        Application::ConfigureForTests(root_);
        fs::remove_all(root_);
    }
    std::string root_;
    std::shared_ptr<RecordingLog> log_;
};

// Changes a value in each of several classes, configures the same root again and expects the
// defaults back.
TEST_F(ApplicationTest, TestConfigurationMakesTheFoldersAndResetsEveryValue) {
    EXPECT_EQ(Application::persistentDataPath(), root_ + "/persistent");
    EXPECT_EQ(Application::temporaryCachePath(), root_ + "/cache");
    EXPECT_TRUE(Directory::Exists(Application::persistentDataPath()));
    EXPECT_TRUE(Directory::Exists(Application::temporaryCachePath()));

    // Each value set here differs from the default checked below, so one that is not reset makes
    // the test fail.
    Application::set_platform(RuntimePlatform::Android);
    Application::set_systemLanguage(SystemLanguage::Japanese);
    Application::set_internetReachability(NetworkReachability::NotReachable);
    Application::set_targetFrameRate(30);
    // Only records a request: the process keeps running, and the test with it.
    Application::Quit(3);
    Application::OpenURL("https://example.com/store");
    GUIUtility::set_systemCopyBuffer("copied");
    SystemInfo::set_deviceModel("Pixel 7");
    Screen::SetResolution(800, 600, false);
    // Never saved, so its absence later shows that configuring also drops preferences held in
    // memory.
    PlayerPrefs::SetInt("unsaved", 1);

    Application::ConfigureForTests(root_);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "");
    // "PC" is what the getter fills into an emptied slot, so this shows that the device values
    // were reset too.
    EXPECT_EQ(SystemInfo::deviceModel(), "PC");
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::FilePath(), root_ + "/persistent/playerprefs.json");
}

// Runs through the platforms in a table: the editors are not mobile, the phones are not editors,
// and the desktop players are neither.
TEST_F(ApplicationTest, PlatformDecidesEditorAndMobile) {
    struct Case {
        RuntimePlatform platform;
        const char* name;
        bool editor;
        bool mobile;
    };
    for (const Case& c : {Case{RuntimePlatform::LinuxPlayer, "LinuxPlayer", false, false},
                          Case{RuntimePlatform::Android, "Android", false, true},
                          Case{RuntimePlatform::IPhonePlayer, "IPhonePlayer", false, true},
                          Case{RuntimePlatform::WindowsEditor, "WindowsEditor", true, false},
                          Case{RuntimePlatform::OSXEditor, "OSXEditor", true, false},
                          Case{RuntimePlatform::LinuxEditor, "LinuxEditor", true, false},
                          Case{RuntimePlatform::WindowsPlayer, "WindowsPlayer", false, false}}) {
        Application::set_platform(c.platform);
        // The name in the message tells which row failed, since all rows share these lines.
        EXPECT_EQ(Application::isEditor(), c.editor) << c.name;
        EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << c.name;
        EXPECT_STREQ(RuntimePlatformName(c.platform), c.name);
    }
    // Pins the numbers behind the enumerators, so inserting one ahead of them or reordering the
    // list shows up here.
    EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Hungarian), "Hugarian");
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST_F(ApplicationTest, QuitAndOpenUrlAreRecorded) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit(2);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::quitExitCode(), 2);
    // Clearing takes back the request, so quitRequested is false again without configuring anew.
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());

    Application::OpenURL("market://details?id=a");
    Application::OpenURL("https://b");
    // The list keeps the order of the calls and the full text, whatever the scheme.
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"market://details?id=a", "https://b"}));
}

// The logged address ends at the first "?" or "#", whichever comes first, because what follows can
// carry a token. The list of opened addresses still holds the full text.
TEST_F(ApplicationTest, OpenUrlLogsTheAddressWithoutQueryOrFragment) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"https://farm.example/help", "https://farm.example/help"},
        {"https://farm.example/cb?token=q-secret-1", "https://farm.example/cb"},
        {"https://farm.example/cb#access_token=f-secret-2", "https://farm.example/cb"},
        {"https://farm.example/cb?a=q-secret-1#access_token=f-secret-2", "https://farm.example/cb"},
        {"https://farm.example/cb#x?access_token=f-secret-2", "https://farm.example/cb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied on each round, so the comparison below sees exactly the one line of this call.
        // It would also catch an extra line.
        log_->text.clear();
        Application::OpenURL(c.url);
        EXPECT_EQ(log_->text, std::string("Application.OpenURL: ") + c.logged + "\n");
        EXPECT_EQ(Application::openedURLs().back(), c.url) << "opened in full";
    }
}

// Fields left empty in ApplicationPaths do not overwrite what is configured, except that the
// streaming folder is derived again from the new data folder.
TEST_F(ApplicationTest, ConfiguringTheDataFolderMovesStreamingAssetsWithIt) {
    ApplicationPaths p;
    p.dataPath = root_ + "/app/assets";
    Application::Configure(p);
    EXPECT_EQ(Application::dataPath(), root_ + "/app/assets");
    EXPECT_EQ(Application::streamingAssetsPath(), root_ + "/app/assets/StreamingAssets");
    EXPECT_EQ(Application::persistentDataPath(), root_ + "/persistent"); // untouched

    // A data root, unlike a data path, moves the persistent and cache folders, and makes them.
    Application::ConfigureDataRoot(root_ + "/data");
    EXPECT_EQ(Application::persistentDataPath(), root_ + "/data/persistent");
    EXPECT_EQ(Application::temporaryCachePath(), root_ + "/data/cache");
    EXPECT_TRUE(Directory::Exists(root_ + "/data/persistent"));
}

TEST_F(ApplicationTest, DefaultFoldersFollowTheUsersDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once because setenv may invalidate the pointer from getenv. The pointer itself is
    // later used only to tell "was not set" from "was empty".
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    const ApplicationPaths p = Application::DefaultPaths();
    EXPECT_EQ(p.persistentDataPath, "/xdg/data/horsefarm/persistent");
    EXPECT_EQ(p.temporaryCachePath, "/xdg/data/horsefarm/cache");
    // Only the last part is checked, so the test does not depend on where the data folder lies.
    EXPECT_EQ(Path::GetFileName(p.dataPath), "assets");
    EXPECT_EQ(p.streamingAssetsPath, p.dataPath + "/StreamingAssets");
    // Configuring other folders leaves the user's data folder alone.
    ::setenv("XDG_DATA_HOME", (root_ + "/xdg").c_str(), 1);
    // Starts from an unconfigured state, so a default folder made as a side effect of Configure
    // would appear under the test's own "xdg" folder and be noticed below.
    Application::ResetForTests();
    Application::Configure({root_ + "/p", root_ + "/c", "", ""});
    EXPECT_EQ(Application::persistentDataPath(), root_ + "/p");
    EXPECT_FALSE(Directory::Exists(root_ + "/xdg"));
    ::unsetenv("XDG_DATA_HOME");
    // With the variable removed, the default falls back to the home folder. Without a usable HOME
    // there is nothing to compare, so the check is skipped.
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        EXPECT_EQ(Application::DefaultPaths().persistentDataPath,
                  std::string(home) + "/.local/share/horsefarm/persistent");
    }
    // If the variable was not set at the start, the unsetenv above has already restored that. The
    // checks are EXPECTs, so a failed one still reaches this point.
    if (old != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    }
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKeptAcrossRuns) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    // The fixed 4 and the [89ab] match the bits that NewUuid forces into bytes 6 and 8.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(SystemInfo::DeviceIdFilePath(), root_ + "/persistent/device_id.txt");
    EXPECT_TRUE(File::Exists(SystemInfo::DeviceIdFilePath()));

    SystemInfo::ResetForTests(); // the next run of the program
    // The slot is empty by now, so the same identifier must have come from the file.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // A device id is a secret: the log shows its ends only.
    EXPECT_THAT(log_->text, Not(HasSubstr(id)));
    // The masked form is logged when a new identifier is stored, so its presence proves that the
    // message was written and the check above did not pass on an empty log.
    EXPECT_THAT(log_->text, HasSubstr(SystemInfo::MaskSecret(id)));

    // Another install (another persistent folder) is another device.
    Application::ConfigureForTests(root_ + "/other");
    // Configuring also emptied the cached slot; otherwise the getter would return the old
    // identifier without looking into the new folder.
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationTest, StoredDeviceIdentifierIsTrimmedAndAnUnusableOneReplaced) {
    // Written before the first getter call, because a filled slot would hide the file. The text is
    // no UUID but passes UsableId once trimmed.
    ASSERT_TRUE(File::WriteAllText(SystemInfo::DeviceIdFilePath(), "  ABCDEF0123456789\n"));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "ABCDEF0123456789");

    SystemInfo::ResetForTests();
    // Trims to an empty string, which UsableId refuses, so the getter logs an error and makes a
    // new identifier.
    ASSERT_TRUE(File::WriteAllText(SystemInfo::DeviceIdFilePath(), "\n\n"));
    const std::string fresh = SystemInfo::deviceUniqueIdentifier();
    // 32 hex digits and 4 hyphens: the length of a new UUID.
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_THAT(log_->text, HasSubstr("unreadable"));
    SystemInfo::ResetForTests();
    // Read from the file again, which shows that the replacement was stored and not just returned.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), fresh);
}

TEST_F(ApplicationTest, DeviceValuesComeFromTheHostAndCanBeSet) {
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_THAT(SystemInfo::operatingSystem(), HasSubstr("Linux"));
    // 0 is the getter's answer when the host gives no memory figures, so this also checks that the
    // query worked.
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    SystemInfo::set_deviceModel("iPhone14,2");
    SystemInfo::set_systemMemorySize(3072);
    // Set before any read in this test; an earlier read would have made the file that the last
    // check expects to be missing.
    SystemInfo::set_deviceUniqueIdentifier("fixed-id");
    EXPECT_EQ(SystemInfo::deviceModel(), "iPhone14,2");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed-id");
    EXPECT_FALSE(File::Exists(SystemInfo::DeviceIdFilePath())); // a set id is not stored
}

TEST(MaskSecret, ShowsOnlyTheEnds) {
    EXPECT_EQ(SystemInfo::MaskSecret("0123456789abcdef"), "0123...cdef");
    // Nine characters is the shortest text that shows its ends; with eight, the two ends would
    // make up the whole of it.
    EXPECT_EQ(SystemInfo::MaskSecret("123456789"), "1234...6789");
    EXPECT_EQ(SystemInfo::MaskSecret("12345678"), "***");
    EXPECT_EQ(SystemInfo::MaskSecret(""), "***");
}

// Until a safe area is set, it is the full screen and follows each resolution change.
TEST_F(ApplicationTest, SafeAreaFollowsTheScreenUntilSet) {
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1920, 1080}));
    Screen::SetResolution(2400, 1080, true);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 2400, 1080}));
    // Leaves 88 pixels on either side of a width of 2400: 88 + 2224 + 88.
    Screen::set_safeArea({88, 0, 2224, 1080});
    Screen::SetResolution(2400, 1000, true);
    // The height stays 1080 although the screen is now 1000 high: a set area is neither recomputed
    // nor cut to the screen.
    EXPECT_EQ(Screen::safeArea(), (Rect{88, 0, 2224, 1080}));
    Screen::set_orientation(ScreenOrientation::Portrait);
    Screen::set_sleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}

} // namespace
} // namespace engine
