// A kill while the progress is being saved: the write buffer holds the progress blobs the cloud save
// took, as records appended to its file. A file cut anywhere in its last record, or a saver killed
// in the middle, still answers a whole, readable blob, never one older than the last one taken.

#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/StorageStream.h"
#include "online/client/tests/KilledWriter.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

// A late-game-sized blob whose record is at the given level, wrapped as the main save's object.
std::string MainObjectAtLevel(int level) {
    online::GLDtoCDPData blob;
    json::Tree record = json::Tree::object();
    record["appVersion"] = "1.4.0";
    record["level"] = level;
    record["notes"] = std::string(600, 'n');
    blob.curDataJson = record.dump();
    blob.plantJson = R"({"inited":true})";
    blob.dressJson = "[]";
    blob.saveTime = "03/05/2024 14:07:09";
    json::Tree object = json::Tree::object();
    object["data"] = json::ToJson(blob);
    return object.dump();
}

// The level of the main save the buffer answers; -1 for none or an unreadable one.
int BufferedLevel(const online::StorageStream& stream) {
    auto [found, data] = stream.Read(online::NakamaStorageId("savedata", "main"));
    if (!found || data == nullptr) {
        return -1;
    }
    auto object = json::ParseTree(data->Value());
    if (!object.ok() || !object.value().contains("data")) {
        return -1;
    }
    auto blob = json::FromJson<online::GLDtoCDPData>(object.value()["data"].get<std::string>());
    if (!blob.ok()) {
        return -1;
    }
    auto record = json::ParseTree(blob.value().curDataJson);
    return record.ok() && record.value().is_object() ? record.value().value("level", -1) : -1;
}

class BridgeKillDuringSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("hf_bridge_kill_" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "u_A").string();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes; }

    std::filesystem::path folder_;
    std::string path_;
};

TEST_F(BridgeKillDuringSaveTest, ACutAnywhereInTheLastSaveAnswersThePreviousWholeSave) {
    {
        online::StorageStream stream(path_);
        ASSERT_TRUE(stream.Write(online::NakamaStorageData("savedata", "main", MainObjectAtLevel(7)), true));
    }
    const std::string before = ReadFile();
    {
        online::StorageStream stream(path_);
        ASSERT_TRUE(stream.Write(online::NakamaStorageData("savedata", "main", MainObjectAtLevel(8)), true));
    }
    const std::string whole = ReadFile();
    ASSERT_GT(whole.size(), before.size());
    for (std::size_t cut = before.size(); cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        WriteFile(whole.substr(0, cut));
        online::StorageStream reopened(path_);
        EXPECT_EQ(BufferedLevel(reopened), 7);
    }
    WriteFile(whole);
    online::StorageStream complete(path_);
    EXPECT_EQ(BufferedLevel(complete), 8);
}

// The saver runs in a child process killed with SIGKILL while it saves: the buffer then answers the
// last save it was told was taken, or the one it was writing, whole.
TEST_F(BridgeKillDuringSaveTest, ASaverKilledMidSaveLosesNoSaveItWasToldWasTaken) {
    const int told = hftest::KillWriterMidWork(1, 60, [this] {
        auto stream = std::make_shared<online::StorageStream>(path_);
        return std::function<void(int)>([stream](int level) {
            stream->Write(online::NakamaStorageData("savedata", "main", MainObjectAtLevel(level)), true);
        });
    });
    ASSERT_GE(told, 1);

    online::StorageStream reopened(path_);
    const int level = BufferedLevel(reopened);
    EXPECT_GE(level, told) << "a save answered as taken is there";
    EXPECT_LE(level, told + 1);
}

} // namespace
