/*
 * Tests the preferences store through its public calls against real files in a temporary folder
 * made for each test. A process restart is played by dropping the in-memory store, so that the
 * next call reads the file again, and failures are armed through one-shot hooks. Checks compare
 * what the getters answer, what the file and its folder hold, and what was logged. The store is
 * static and shared by the whole test process, so the fixture resets it after each test.
 */
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Keeps log lines in memory, so a test can search them for a message or require that there were
// none.
class RecordingLog : public ILogHandler {
public:
    void LogFormat(LogType type, const Object*, const std::string& message) override {
        lines.push_back(std::string(LogTypeName(type)) + ": " + message);
    }
    void LogException(const std::exception& e, const Object*) override { lines.push_back(e.what()); }
    std::string All() const {
        std::string out;
        for (const auto& l : lines) {
            out += l + "\n";
        }
        return out;
    }
    std::vector<std::string> lines;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folders.
        root_ =
            (fs::temp_directory_path() / ("hf_prefs_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .generic_string();
        // Process ids are reused, so a run that ended before its TearDown may have left a folder
        // of this name.
        fs::remove_all(root_);
        // Must come before the first use of the store, which takes its default folder from
        // Application.
        Application::ConfigureForTests(root_);
        log_ = std::make_shared<RecordingLog>();
        Debug::set_logHandler(log_);
    }
    void TearDown() override {
        Debug::set_logHandler(nullptr);
        // Also clears armed failures and the folder setting, so nothing carries over into the next
        // test.
        PlayerPrefs::ResetForTests();
        fs::remove_all(root_);
    }
    std::string PrefsFile() const { return PlayerPrefs::FilePath(); }
    // Sorted because directory iteration has no fixed order. Comparing the complete list exposes a
    // leftover temporary file that a check of the main file would miss.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(Application::persistentDataPath())) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Replaces only the file. A store that is already loaded keeps its values until
    // ReloadFromDiskForTests. A failed copy ends this helper, not the test that called it.
    void InstallFixture(const char* name) {
        ASSERT_TRUE(File::Copy(Path::Combine(HF_TEST_DATA_DIR, name), PrefsFile(), true));
    }
    std::string root_;
    std::shared_ptr<RecordingLog> log_;
};

TEST_F(PlayerPrefsTest, LivesInThePersistentFolder) {
    EXPECT_EQ(PrefsFile(), Path::Combine({root_, "persistent", "playerprefs.json"}));
}

TEST_F(PlayerPrefsTest, ReadingAKeyOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "text");

    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 7);
    // The default of -1 differs both from the stored values and from the built-in default 0, so a
    // converted 2.5 or a plain zero would be noticed.
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "text");
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");

    // A new type under a key replaces the old value.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");

    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReloadFromDiskExactly) {
    const float third = 1.0f / 3.0f;
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("third", third);
    // JSON has no number for this or for the infinity below, so both pass through the file as
    // texts.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetFloat("inf", -INFINITY);
    // The bytes C3 A9 are valid UTF-8, so the writer's replacement of bad bytes must leave them
    // alone; the quotes, newline and tab have to survive escaping.
    PlayerPrefs::SetString("utf8", "caf\xC3\xA9 \"quoted\"\n\t");
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), third);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct value.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetString("utf8"), "caf\xC3\xA9 \"quoted\"\n\t");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    // The stored form is the {type, value} object other tools read.
    const auto stored = nlohmann::json::parse(*File::ReadAllText(PrefsFile()));
    EXPECT_EQ(stored["max"], (nlohmann::json{{"type", "int"}, {"value", 2147483647}}));
    EXPECT_EQ(stored["utf8"]["type"], "string");
    EXPECT_EQ(stored["third"]["type"], "float");
    // Load logs each entry it skips, so an empty log shows that the whole file was accepted.
    EXPECT_TRUE(log_->lines.empty()) << log_->All();
}

TEST_F(PlayerPrefsTest, FlushWritesOnlyChangedStores) {
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::ReloadFromDiskForTests(); // a crash before the quit: unsaved values are lost
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    // The HasKey above loaded an empty, unchanged store, so Flush returns before Save. A direct
    // Save would have created the file here.
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_FALSE(File::Exists(PrefsFile())); // nothing changed, nothing written

    PlayerPrefs::SetInt("coins", 6);
    EXPECT_TRUE(PlayerPrefs::Flush()); // the engine's quit
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    PlayerPrefs::SetString("save", "v1");
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto before = File::ReadAllText(PrefsFile());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"playerprefs.json"});

    PlayerPrefs::SetString("save", "v2");
    PlayerPrefs::FailNextWriteForTests();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_THAT(log_->All(), HasSubstr("could not save to '" + PrefsFile() + "'"));
    EXPECT_EQ(File::ReadAllText(PrefsFile()), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"playerprefs.json"});
    EXPECT_EQ(PlayerPrefs::GetString("save"), "v2"); // memory keeps the newer value

    // The store stays changed, so the quit's flush tries again, and the hook fired only once.
    EXPECT_TRUE(PlayerPrefs::Flush());
    // Without the reload the check would pass from memory alone, whether or not the flush reached
    // the disk.
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetString("save"), "v2");
}

// A Save with nothing to change leaves the file as it is (each write costs two syncs); one with a
// change, a torn or partly unreadable file, or a missing file writes.
TEST_F(PlayerPrefsTest, ASaveWritesOnlyWhenTheFileDiffersFromTheStore) {
    // A write renames a new file over the old one, so a changed inode number reveals a write even
    // when the content is the same. Zero stands for a missing file.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(PrefsFile().c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    PlayerPrefs::SetString("name", "Star");
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto written = inode();
    PlayerPrefs::SetString("name", "Star"); // the value it has
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(inode(), written);
    // Here the file is known to be current because Load read every entry, not because this store
    // wrote it.
    PlayerPrefs::ReloadFromDiskForTests(); // read back whole
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(inode(), written);

    // Store compares with the value in memory, not with the file: Comet marks the store dirty, and
    // going back to Star does not undo that.
    PlayerPrefs::SetString("name", "Comet");
    PlayerPrefs::SetString("name", "Star"); // changed and changed back: still written
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(inode(), written);

    fs::remove(PrefsFile());
    // Save goes by its flags and does not look for the file, so the reload is what makes it notice
    // the removal.
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(File::Exists(PrefsFile())) << "a missing file is made";

    InstallFixture("torn_prefs.json");
    PlayerPrefs::ReloadFromDiskForTests();
    // The failed load left the store clean but the file not current, which is enough for Save to
    // write, though Flush would not. The second Save, after a reload, finds an empty object read
    // whole and has nothing to do.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::json::parse(*File::ReadAllText(PrefsFile())), nlohmann::json::object())
        << "the torn file is replaced";
}

TEST_F(PlayerPrefsTest, AFailedSetRaisesAndKeepsTheEarlierValue) {
    PlayerPrefs::SetString("name", "Star");
    PlayerPrefs::FailNextSetForTests();
    EXPECT_THROW(PlayerPrefs::SetString("name", "Comet"), PlayerPrefsException);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Star");
    // The hook disarms itself before throwing, so the same call now succeeds.
    PlayerPrefs::SetString("name", "Comet");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Comet");
}

TEST_F(PlayerPrefsTest, ATornFileIsLoggedAndKeptUntilTheNextSuccessfulSave) {
    InstallFixture("torn_prefs.json");
    const auto torn = File::ReadAllText(PrefsFile());

    // This first getter triggers the load, and with it the log line and the copy checked below.
    EXPECT_EQ(PlayerPrefs::GetInt("firstTimer", 0), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    EXPECT_THAT(log_->All(), HasSubstr("'" + PrefsFile() + "' is not a JSON object"));
    EXPECT_EQ(File::ReadAllText(PrefsFile() + ".bad"), torn);

    // Quitting without a change must not replace the file, nor may a failed save.
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(File::ReadAllText(PrefsFile()), torn);
    // The change makes the store dirty, so Save reaches the write and the armed failure. The
    // failed write must leave the torn file in place.
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::FailNextWriteForTests();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(File::ReadAllText(PrefsFile()), torn);

    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    // Nothing is salvaged from a torn file: the new one holds only what was set after the failed
    // load.
    EXPECT_FALSE(PlayerPrefs::HasKey("firstTimer"));
}

TEST_F(PlayerPrefsTest, BadEntriesOfAStoredFileAreSkippedOneByOne) {
    InstallFixture("stored_prefs.json");
    EXPECT_EQ(PlayerPrefs::GetInt("firstTimer"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Japanese");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    // The message quotes the key, so each bad entry must have its own log line, while the good
    // entries beside it still load.
    for (const char* bad : {"broken", "huge", "odd"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(bad)) << bad;
        EXPECT_THAT(log_->All(), HasSubstr(std::string("\"") + bad + "\" is not a valid"));
    }
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingFolder) {
    // The store is first loaded with its folder absent, and Save has to create the folder before
    // it can write.
    fs::remove_all(Application::persistentDataPath());
    PlayerPrefs::SetInt("x", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(File::Exists(PrefsFile()));
}

TEST_F(PlayerPrefsTest, EachUnreadableFileKeepsItsOwnCopy) {
    const std::string first = "{\"firstTimer\": {\"type\": \"int\", \"val";
    const std::string second = "garbage \x01\x02";
    ASSERT_TRUE(File::WriteAllText(PrefsFile(), first));
    // The first use loads the damaged text and sets its copy aside, before the Save below replaces
    // the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("firstTimer"));
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    ASSERT_TRUE(File::WriteAllText(PrefsFile(), second));
    PlayerPrefs::ReloadFromDiskForTests();
    // coins was in the file just overwritten, so its absence shows that the reload kept nothing
    // from memory.
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(File::ReadAllText(PrefsFile() + ".bad"), second) << "the newest damaged file";
    // The newest copy takes the plain .bad name and the earlier one is found under .bad.1.
    EXPECT_EQ(File::ReadAllText(PrefsFile() + ".bad.1"), first) << "the first one is still kept";
    EXPECT_THAT(log_->All(), HasSubstr("kept in '" + PrefsFile() + ".bad'"));
}

// Static storage lets the observer, which captures nothing, add to the list; the test clears it
// before use.
std::vector<std::string>& PrefsSyncSteps() {
    static std::vector<std::string> steps;
    return steps;
}

TEST_F(PlayerPrefsTest, ASaveSyncsTheFolderAfterRenamingTheNewFileIn) {
    PrefsSyncSteps().clear();
    File::SetSyncObserverForTests([](const std::string& step) { PrefsSyncSteps().push_back(step); });
    PlayerPrefs::SetInt("coins", 4);
    const bool saved = PlayerPrefs::Save();
    // The observer is removed before the result is asserted, because a failing ASSERT_TRUE returns
    // at once and would leave it installed for later tests.
    File::SetSyncObserverForTests(nullptr);
    ASSERT_TRUE(saved);
    // ElementsAre demands exactly these steps in this order. The content is synced before the
    // rename, so the final name does not point at unwritten data after a power cut, and the folder
    // after it, so the rename itself lasts.
    EXPECT_THAT(PrefsSyncSteps(),
                ::testing::ElementsAre(HasSubstr("sync-file "), "rename " + PrefsFile(),
                                       "sync-folder " + Path::GetDirectoryName(PrefsFile())));
}

} // namespace
} // namespace engine
