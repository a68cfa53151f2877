/*
 * Checks the file, folder and path helpers against a real file system, with each disk test working
 * in a fresh folder that its fixture creates and removes. Most tests write files through File,
 * then look at the result through File, Directory or std::filesystem directly. The order of disk
 * operations can't be seen in the result, so a second fixture records the steps that File reports
 * to its observer. The wildcard and path text tests are tables of cases and need no folder.
 */
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder of its own. The folder's name holds the process id and the test's
// name, so tests running side by side in separate processes do not touch each other's files.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            (fs::temp_directory_path() / ("hf_io_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .generic_string();
        // Process ids get reused, so a run that ended before TearDown may have left a folder of
        // this name; its files would upset the tests that compare whole listings.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // Pass a relative path: Combine restarts at an absolute part, so a leading "/" would lead out
    // of the test's folder.
    std::string At(std::string_view rel) const { return Path::Combine(root_, rel); }
    std::string root_;
};

TEST_F(TempFolder, WholeFileRoundTripsAndReadingDropsTheByteOrderMark) {
    // The three escaped bytes are the UTF-8 byte-order mark. The last escape ends at "h" because
    // that is not a hex digit; a text starting with a to f would be swallowed into it and would
    // need a split literal.
    ASSERT_TRUE(File::WriteAllText(At("a.txt"), "\xEF\xBB\xBFhello"));
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "hello");
    // The mark is dropped on reading text only. On disk it is still there: 3 bytes and the 5 of
    // "hello" make 8.
    EXPECT_EQ(File::ReadAllBytes(At("a.txt"))->size(), 8u);
    EXPECT_EQ(File::GetLength(At("a.txt")), 8u);

    // Zero and 255 show that the bytes pass through unchanged, with no end at a zero byte and no
    // text conversion.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(File::WriteAllBytes(At("b.bin"), bytes));
    EXPECT_EQ(File::ReadAllBytes(At("b.bin")), bytes);

    ASSERT_TRUE(File::AppendAllText(At("log.txt"), "one\n"));
    ASSERT_TRUE(File::AppendAllText(At("log.txt"), "two\n"));
    EXPECT_EQ(File::ReadAllText(At("log.txt")), "one\ntwo\n");
    // A missing file and an empty one must stay distinguishable: the first gives an empty
    // optional, the second an optional holding an empty string.
    EXPECT_EQ(File::ReadAllText(At("empty.txt")), std::nullopt);
    ASSERT_TRUE(File::WriteAllText(At("empty.txt"), ""));
    EXPECT_EQ(File::ReadAllText(At("empty.txt")), "");
}

TEST_F(TempFolder, FailedAtomicWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(File::WriteAllText(At("save.json"), "old"));
    ASSERT_TRUE(File::WriteAllText(At("save.json"), "new"));
    EXPECT_EQ(File::ReadAllText(At("save.json")), "new");

    EXPECT_FALSE(File::WriteAtomically(At("save.json"), "broken", /*failBeforeRename=*/true));
    EXPECT_EQ(File::ReadAllText(At("save.json")), "new");
    // Lists the folder through std::filesystem, which also returns names starting with a dot, so a
    // leftover temporary file would show up here.
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(root_)) {
        all.push_back(e.path().filename().string());
    }
    EXPECT_EQ(all, std::vector<std::string>{"save.json"});

    // A write does not create missing folders; the caller has to do that first.
    EXPECT_FALSE(File::WriteAllText(At("missing/dir/x.txt"), "x"));
}

TEST_F(TempFolder, CopyMoveAndDeleteRefuseToClobber) {
    ASSERT_TRUE(File::WriteAllText(At("a"), "A"));
    ASSERT_TRUE(File::WriteAllText(At("b"), "B"));
    EXPECT_FALSE(File::Copy(At("a"), At("b")));
    EXPECT_EQ(File::ReadAllText(At("b")), "B");
    EXPECT_TRUE(File::Copy(At("a"), At("b"), true));
    EXPECT_EQ(File::ReadAllText(At("b")), "A");

    EXPECT_FALSE(File::Move(At("a"), At("b")));
    EXPECT_TRUE(File::Move(At("a"), At("c")));
    EXPECT_FALSE(File::Exists(At("a")));
    EXPECT_EQ(File::ReadAllText(At("c")), "A");
    EXPECT_FALSE(File::Move(At("nothing"), At("d")));

    EXPECT_TRUE(File::Delete(At("c")));
    EXPECT_TRUE(File::Delete(At("c"))); // already gone is fine
    EXPECT_FALSE(File::Exists(At("c")));
    // An empty folder is the telling case: std::filesystem::remove would delete it, so
    // File::Delete has to refuse it itself. Exists is false for it because it is not a regular
    // file.
    ASSERT_TRUE(Directory::CreateDirectory(At("dir")));
    EXPECT_FALSE(File::Delete(At("dir")));
    EXPECT_FALSE(File::Exists(At("dir")));
}

// The recorded steps live outside the fixture because the observer is a plain function pointer, so
// its lambda can't capture a fixture object. The list is shared by the whole process and has to be
// cleared before use.
std::vector<std::string>& SyncSteps() {
    static std::vector<std::string> steps;
    return steps;
}

// Records the steps with the folder's path cut off, so they read the same on every machine.
class SyncStepsRecorded : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SyncSteps().clear();
        File::SetSyncObserverForTests([](const std::string& step) { SyncSteps().push_back(step); });
    }
    void TearDown() override {
        // Unhooks the observer first, so later tests in this process do not go on adding steps to
        // the shared list.
        File::SetSyncObserverForTests(nullptr);
        TempFolder::TearDown();
    }
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        // Takes each step by value, as the edits below must not change the recorded list.
        for (std::string step : SyncSteps()) {
            if (auto at = step.find(root_); at != std::string::npos) {
                step.replace(at, root_.size(), "<dir>");
            }
            if (auto tmp = step.find(".tmp-"); tmp != std::string::npos) {
                // Keeps the 4 characters of ".tmp" and cuts from the dash on, so a name like
                // ".b.tmp-12-3" reads ".b.tmp".
                step.erase(tmp + 4); // the temporary file's pid and counter
            }
            out.push_back(step);
        }
        return out;
    }
};

// The order is the point. Renaming before the file is synced could leave the new name on
// incomplete data after a power cut, and the folder can only be synced for the rename once that
// has happened.
TEST_F(SyncStepsRecorded, ReplacingWritesSyncTheNewFileRenameItThenSyncTheFolder) {
    const std::vector<std::string> expected{"sync-file <dir>/.b.tmp", "rename <dir>/b", "sync-folder <dir>"};
    ASSERT_TRUE(File::WriteAllText(At("b"), "B"));
    EXPECT_EQ(Steps(), expected) << "a whole-file write";

    SyncSteps().clear();
    ASSERT_TRUE(File::WriteAllText(At("a"), "A"));
    // Forgets the steps of writing "a", so that the list holds those of the copy alone.
    SyncSteps().clear();
    ASSERT_TRUE(File::Copy(At("a"), At("b"), true));
    EXPECT_EQ(Steps(), expected) << "a copy over an existing file";
    EXPECT_EQ(File::ReadAllText(At("b")), "A");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_)) {
        names.push_back(e.path().filename().string());
    }
    // A directory iterator returns entries in no particular order, so they are sorted before
    // comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"})) << "no temporary file is left";
}

// With keep 3 there are three names: ".bad", ".bad.1" and ".bad.2". Each round shifts the older
// copies up by one, so after "four" they hold four, three and two, and "one" has fallen off the
// end. The newest is under the plain suffix each time, which is why the returned name does not
// change.
TEST_F(TempFolder, EveryDamagedFileKeptAsideKeepsItsOwnNameUpToTheLimit) {
    for (const char* content : {"one", "two", "three", "four"}) {
        ASSERT_TRUE(File::WriteAllText(At("save"), content));
        EXPECT_EQ(File::KeepAside(At("save"), ".bad", 3, /*move=*/true), At("save.bad"));
        EXPECT_FALSE(File::Exists(At("save"))) << "moved, not copied";
    }
    EXPECT_EQ(File::ReadAllText(At("save.bad")), "four");
    EXPECT_EQ(File::ReadAllText(At("save.bad.1")), "three");
    EXPECT_EQ(File::ReadAllText(At("save.bad.2")), "two");
    EXPECT_FALSE(File::Exists(At("save.bad.3"))) << "the oldest beyond the limit is dropped";

    ASSERT_TRUE(File::WriteAllText(At("prefs"), "x"));
    EXPECT_EQ(File::KeepAside(At("prefs"), ".bad", 3, /*move=*/false), At("prefs.bad"));
    EXPECT_EQ(File::ReadAllText(At("prefs")), "x") << "a copy leaves the file in place";
    EXPECT_EQ(File::KeepAside(At("nothing"), ".bad", 3, true), "");
}

TEST_F(TempFolder, AFolderThatCantBeReachedIsAFailureNotAnException) {
    // A name longer than the file system allows: stat fails with an error other than "missing".
    const std::string tooLong = At(std::string(300, 'x') + "/inner");
    // Starts as true, so the check below passes only if the call really returned false.
    bool created = true;
    EXPECT_NO_THROW(created = Directory::CreateDirectory(tooLong));
    EXPECT_FALSE(created);
    EXPECT_FALSE(Directory::Exists(tooLong));
}

TEST_F(TempFolder, TimeStampsCanBeReadAndSet) {
    ASSERT_TRUE(File::WriteAllText(At("img.png"), "x"));
    const auto past = File::TimePoint(std::chrono::seconds(1'600'000'000));
    // Sets and reads the access time before the write time, to show that setting either one leaves
    // the other alone. The content is not read in between, since reading may update the access
    // time.
    ASSERT_TRUE(File::SetLastAccessTime(At("img.png"), past));
    EXPECT_EQ(File::ToUnixSeconds(*File::GetLastAccessTime(At("img.png"))), 1'600'000'000);
    // The write time was left alone: it is recent, not the access time just set.
    EXPECT_GT(File::ToUnixSeconds(*File::GetLastWriteTime(At("img.png"))), 1'600'000'000);
    ASSERT_TRUE(File::SetLastWriteTime(At("img.png"), past + std::chrono::seconds(5)));
    EXPECT_EQ(File::ToUnixSeconds(*File::GetLastWriteTime(At("img.png"))), 1'600'000'005);
    EXPECT_EQ(File::GetLastAccessTime(At("none")), std::nullopt);
}

TEST_F(TempFolder, ListingsFilterByPatternAndRecurseInOrder) {
    // Creates x and x/y on the way, which the writes below rely on.
    ASSERT_TRUE(Directory::CreateDirectory(At("x/y/z")));
    // b.png is written before a.png, so the sorted results expected below can't come from creation
    // order.
    for (const char* f : {"b.png", "a.png", "c.txt", "x/d.png", "x/y/z/e.png", "x/y/f.jpg"}) {
        ASSERT_TRUE(File::WriteAllText(At(f), f));
    }
    EXPECT_EQ(Directory::GetFiles(root_, "*.png"), (std::vector<std::string>{At("a.png"), At("b.png")}));
    EXPECT_EQ(Directory::GetFiles(root_, "*.png", SearchOption::AllDirectories),
              (std::vector<std::string>{At("a.png"), At("b.png"), At("x/d.png"), At("x/y/z/e.png")}));
    // The pattern is matched against the file name alone: all six names have one character before
    // the dot, while a path such as "x/d.png" would not fit.
    EXPECT_EQ(Directory::EnumerateFiles(root_, "?.*", SearchOption::AllDirectories).size(), 6u);
    EXPECT_EQ(Directory::GetDirectories(root_, "*", SearchOption::AllDirectories),
              (std::vector<std::string>{At("x"), At("x/y"), At("x/y/z")}));
    EXPECT_TRUE(Directory::GetFiles(At("nope")).empty());

    // Without the recursive flag a folder that has content is refused and stays.
    EXPECT_FALSE(Directory::Delete(At("x")));
    EXPECT_TRUE(Directory::Exists(At("x")));
    EXPECT_TRUE(Directory::Delete(At("x"), true));
    EXPECT_FALSE(Directory::Exists(At("x")));
    // Unlike File::Delete, deleting a folder that is already gone reports false.
    EXPECT_FALSE(Directory::Delete(At("x"), true));
    ASSERT_TRUE(File::WriteAllText(At("file"), ""));
    // A regular file already has this name, so no folder can be made there.
    EXPECT_FALSE(Directory::CreateDirectory(At("file")));
}

TEST(Wildcard, MatchesLikeTheShell) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // "abcabd" against "*abd" needs a second try: "ab" fits at the start, then "c" fails against
    // "d", and the star has to take in "abc". Matching covers the whole name, is case-sensitive,
    // and an empty pattern accepts any name.
    for (const Case& c : {Case{"a.png", "*.png", true}, Case{"a.png.bak", "*.png", false},
                          Case{"img_01.jpg", "img_??.jpg", true}, Case{"img_1.jpg", "img_??.jpg", false},
                          Case{"abcabd", "*abd", true}, Case{"x", "*", true}, Case{"", "*", true},
                          Case{"A.PNG", "*.png", false}, Case{"anything", "", true}}) {
        EXPECT_EQ(Directory::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    }
}

TEST(PathText, SplitsAndJoinsLikeTheOriginal) {
    EXPECT_EQ(Path::Combine("a", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(Path::Combine("", "b"), "b");
    EXPECT_EQ(Path::Combine({"root", "GLD", "table.csv"}), "root/GLD/table.csv");

    struct Case {
        const char* path;
        const char* name;
        const char* stem;
        const char* ext;
        const char* dir;
    };
    // The cases sit on the edges: only the last of two dots counts, a dot in a folder name does
    // not, a trailing slash leaves an empty file name, and a trailing dot gives no extension yet
    // is dropped from the stem.
    for (const Case& c :
         {Case{"a/b/c.txt", "c.txt", "c", ".txt", "a/b"}, Case{"c.tar.gz", "c.tar.gz", "c.tar", ".gz", ""},
          Case{"/x", "x", "x", "", "/"}, Case{"dir.d/file", "file", "file", "", "dir.d"},
          Case{"a/b/", "", "", "", "a/b"}, Case{"name.", "name.", "name", "", ""}}) {
        EXPECT_EQ(Path::GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.stem) << c.path;
        EXPECT_EQ(Path::GetExtension(c.path), c.ext) << c.path;
        EXPECT_EQ(Path::GetDirectoryName(c.path), c.dir) << c.path;
    }
    EXPECT_EQ(Path::ChangeExtension("a/b.txt", ".json"), "a/b.json");
    EXPECT_EQ(Path::ChangeExtension("a/b", "json"), "a/b.json");
    // The only dot is in the folder name, so there is nothing to remove.
    EXPECT_EQ(Path::ChangeExtension("a.d/b", ""), "a.d/b");
    EXPECT_EQ(Path::ChangeExtension("b.txt", ""), "b");
    EXPECT_EQ(Path::GetTempPath().back(), '/');
}

} // namespace
} // namespace engine
