// The image-cache test panel and its ring log: the folder detail (one level deep, links left out),
// the dummy pictures it writes only into its own folder inside the temporary cache, the timed
// clean-up with every cached file expired, and no action outside a development build with the debug
// settings on.
#include "debug/tools/TestFileClearControl.h"
#include "debug/tools/TestFileClearLog.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/GameFileClear.h"
#include "runtime/base/Guid.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prototypetest {

namespace fs = std::filesystem;
using debugtools::TestFileClearControl;
using debugtools::TestFileClearLog;

// Builds an image-cache panel with three buttons and a three-line log, works on real files below a
// temporary root, and checks the files, the shown lines and the debug log. Panel creates and
// starts the panel and stores its log in log_, which Shown then reads, so Panel has to run before
// Shown. The resource root is moved to an empty folder, so a texture exists only in the tests that
// call AddClearTempTexture. The outside folder is the target of the links and shows whether an
// action went through one.
class TestFileClearTest : public PrototypeDebugFixture {
protected:
    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        // The resource root is shared by the whole process, so the old value is kept here and put
        // back in TearDown.
        previousRoot_ = engine::Resources::root();
        resources_ = tempRoot() / "Resources";
        fs::create_directories(resources_);
        engine::Resources::set_root(resources_.string());
        outside_ = tempRoot() / "outside";
        fs::create_directories(outside_);
        // This one file is the witness for the link tests: a clean-up that followed a link would
        // remove it, and a generator that did so would add pictures beside it.
        Write(outside_ / "keep.png", 10);
    }
    void TearDown() override {
        engine::Resources::set_root(previousRoot_);
        fw::FCDebug::ResetForTests();
        PrototypeDebugFixture::TearDown();
    }
    // The content is filler, not a real picture; the tests that use these files look only at name,
    // size and presence. Missing parent folders are made on the way.
    static void Write(const fs::path& file, std::size_t bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    }
    void AddClearTempTexture() {
        // A truly encoded picture is needed here, because the generator loads it as a texture.
        auto* texture = engine::Texture2D::Create(4, 4);
        const std::vector<std::uint8_t> png = texture->EncodeToPNG();
        std::ofstream out(resources_ / "clear_temp.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // A panel with its three buttons and a log of three labels, started.
    TestFileClearControl* Panel() {
        auto* go = engine::GameObject::Create("Panel");
        // The object stays inactive while its fields are filled, so the panel starts with its
        // buttons and log in place.
        go->SetActive(false);
        auto* panel = go->AddComponent<TestFileClearControl>();
        panel->m_ButtonDetail =
            engine::GameObject::Create("Detail", go->transform())->AddComponent<engine::Button>();
        panel->m_ButtonGenerate =
            engine::GameObject::Create("Gen", go->transform())->AddComponent<engine::Button>();
        panel->m_ButtonDelete =
            engine::GameObject::Create("Del", go->transform())->AddComponent<engine::Button>();
        auto* logObject = engine::GameObject::Create("Log", go->transform());
        log_ = logObject->AddComponent<TestFileClearLog>();
        for (int i = 0; i < 3; ++i) {
            log_->m_TextArray.emplace_back(
                engine::GameObject::Create("Line" + std::to_string(i), logObject->transform())
                    ->AddComponent<engine::Text>());
        }
        panel->m_Log = log_;
        go->SetActive(true);
        StepFrames(1);
        return panel;
    }
    // The log's lines in the order shown (its children, top first).
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        // The order of the children is read, not that of m_TextArray: the log reorders its labels,
        // so the two differ once messages have come in.
        engine::Transform* parent = log_->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            lines.push_back(parent->GetChild(i)->GetComponent<engine::Text>()->text());
        }
        return lines;
    }
    int PngFilesIn(const fs::path& folder) const {
        int n = 0;
        // Looks at direct entries only, and the folder must exist, or the iterator throws.
        for (const auto& e : fs::directory_iterator(folder)) {
            n += e.path().extension() == ".png" ? 1 : 0;
        }
        return n;
    }
    fs::path imageFolder() const { return temporaryCachePath() / "horse_cache" / "image"; }

    std::string previousRoot_;
    fs::path resources_;
    fs::path outside_;
    TestFileClearLog* log_ = nullptr;
};

TEST_F(TestFileClearTest, TheLogShowsTheNewestLineLastAndTheFourthMessageOverwritesTheFirst) {
    Panel();
    log_->Log("one");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "one"}))
        << "the first message goes to the last label";
    log_->Log("two");
    log_->Log("three");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "two", "three"}));
    log_->Log("four");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"two", "three", "four"}));
    // The first message went into label 2, shown last. Two more messages used the other two
    // labels, so the fourth comes round to label 2 again and "one" is gone.
    EXPECT_EQ(log_->m_TextArray[2]->text(), "four") << "the label of the first message was reused";
}

TEST_F(TestFileClearTest, TheDetailCountsTheFolderAndItsDirectSubfoldersButNoLinksOrDeeperFiles) {
    TestFileClearControl* panel = Panel();
    // The path ends with a slash, and imageFolder names the same place for the file checks.
    EXPECT_EQ(panel->cachePath, temporaryCachePath().string() + "/horse_cache/image/");
    EXPECT_EQ(panel->GetDetail(), "count = 0, size = 0 mb") << "no folder yet";

    // The two counted files have 524288 + 262144 = 786432 bytes, which is 0.75 of 1048576. The
    // file in "deeper" would make it 1.75 mb with a count of 3, and either link would raise the
    // count as well.
    Write(imageFolder() / "a.png", 524288);
    Write(imageFolder() / "sub" / "b.png", 262144);
    Write(imageFolder() / "sub" / "deeper" / "c.png", 1048576);
    fs::create_symlink(outside_ / "keep.png", imageFolder() / "linked.png");
    fs::create_directory_symlink(outside_, imageFolder() / "linkedFolder");
    EXPECT_EQ(panel->GetDetail(), "count = 2, size = 0.75 mb");

    panel->m_ButtonDetail->onClick().Invoke();
    EXPECT_EQ(Shown().back(), "count = 2, size = 0.75 mb");
    EXPECT_TRUE(LogContains(panel->cachePath));
}

TEST_F(TestFileClearTest, GenerateWritesAThousandPicturesIntoItsOwnFolderMadeWhenMissing) {
    AddClearTempTexture();
    TestFileClearControl* panel = Panel();
    panel->m_ButtonGenerate->onClick().Invoke();
    ASSERT_TRUE(fs::is_directory(imageFolder()));
    EXPECT_EQ(PngFilesIn(imageFolder()), 1000);
    // Any entry will do, since the check is that the file name parses as a Guid. The path is
    // copied before the temporary iterator ends.
    const fs::path one = fs::directory_iterator(imageFolder())->path();
    base::Guid parsed;
    EXPECT_TRUE(base::Guid::TryParse(one.stem().string(), parsed)) << one;
    // A search from position 0 that returns 0 means "starts with"; the size is left open because
    // it depends on the encoded picture.
    EXPECT_EQ(Shown().back().rfind("generate 1000 texture, count = 1000, size = ", 0), 0u) << Shown().back();
}

TEST_F(TestFileClearTest, GenerateRefusesALinkedFolderAndAMissingTexture) {
    TestFileClearControl* panel = Panel();
    panel->GenerateTempFile();
    EXPECT_TRUE(LogContains("no texture resource"));
    // The refusal comes before the folder is made, which also leaves the name free for the link
    // below.
    EXPECT_FALSE(fs::exists(imageFolder()));

    AddClearTempTexture();
    // Only the parent is made as a real folder, because the link itself has to take the name of
    // the image folder.
    fs::create_directories(temporaryCachePath() / "horse_cache");
    fs::create_directory_symlink(outside_, imageFolder());
    panel->GenerateTempFile();
    EXPECT_TRUE(LogContains("not a plain folder inside the temporary cache"));
    // The one picture is keep.png from SetUp.
    EXPECT_EQ(PngFilesIn(outside_), 1) << "nothing written through the link";

    // A path with no link in it but outside the temporary cache is refused too, and the folder is
    // not created.
    panel->cachePath = (tempRoot() / "elsewhere").string() + "/";
    panel->GenerateTempFile();
    EXPECT_FALSE(fs::exists(tempRoot() / "elsewhere"));
}

TEST_F(TestFileClearTest, DeleteRunsTheGameCleanUpWithEveryCachedFileExpiredAndTimesIt) {
    TestFileClearControl* panel = Panel();
    const fs::path gameCache(game::GameFileClear::cachePath());
    Write(gameCache / "fresh.png", 10);
    Write(gameCache / "inner" / "fresh2.png", 10);
    fs::create_directory_symlink(outside_, gameCache / "linked");
    Write(imageFolder() / "a.png", 1048576);
    std::vector<std::string> fcLines;
    // The listener writes into a local vector by reference, so it is removed as soon as the
    // button's work is done.
    const auto token =
        fw::FCDebug::SubscribeOnLogAction([&](const std::string& line) { fcLines.push_back(line); });
    panel->m_ButtonDelete->onClick().Invoke();
    fw::FCDebug::UnsubscribeOnLogAction(token);
    EXPECT_FALSE(fs::exists(gameCache / "fresh.png")) << "a file read just now counts as expired";
    EXPECT_FALSE(fs::exists(gameCache / "inner" / "fresh2.png"));
    EXPECT_TRUE(fs::exists(outside_ / "keep.png")) << "the link is not followed";
    const std::vector<std::string> shown = Shown();
    // The count covers the image folder alone: one file of 1048576 bytes is 1 mb, and the two
    // files of 10 bytes in the game cache are left out.
    EXPECT_EQ(shown[1], "delete texture, count = 1, size = 1 mb");
    EXPECT_EQ(shown[2].rfind("delete texture, time = ", 0), 0u) << shown[2];
    // Exactly one line reaches the debug log, with the same text and time as the panel's last
    // line.
    EXPECT_EQ(fcLines, (std::vector<std::string>{shown[2]}));
}

TEST_F(TestFileClearTest, OutsideADevelopmentBuildWithTheSwitchOnThePanelDoesNothing) {
    // The texture is present, so a missing resource cannot be the reason why nothing is generated.
    AddClearTempTexture();
    struct Case {
        const char* what;
        bool development;
        bool global;
    };
    const Case cases[] = {{"store build", false, true}, {"switch off", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own panel, and Panel points log_ at the new log, so the three empty
        // lines belong to this case.
        TestFileClearControl* panel = Panel();
        Write(fs::path(game::GameFileClear::cachePath()) / "fresh.png", 10);
        // The gate closes only after the panel has started, so the three calls themselves have to
        // refuse.
        SetGate(c.development, c.global);
        panel->GenerateTempFile();
        panel->DeleteTempFile();
        panel->LogDetail();
        EXPECT_FALSE(fs::exists(imageFolder()));
        EXPECT_TRUE(fs::exists(fs::path(game::GameFileClear::cachePath()) / "fresh.png"));
        EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
        // Opened again so that the next case's panel starts under the same conditions as the
        // first.
        SetGate(true, true);
    }
}

} // namespace prototypetest
