// The two buffer files of a user: roles kept in the preferences across restarts (saved at the
// exchange itself), the incoming file over the outgoing one, review marks and upload blocks.

#include "online/client/StorageBuffer.h"
#include "online/client/BaaSManager.h"
#include "online/client/IPrefs.h"
#include "online/client/tests/BufferFileSupport.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"

#include <filesystem>

namespace {

using buffertest::Data;
using buffertest::DataRecord;
using buffertest::Id;
using online::StorageBuffer;

class StorageBufferTest : public hftest::EngineFixture {
protected:
    std::string Folder() const { return (persistentDataPath() / "mw_baas").string(); }
    std::string FileBytes(const std::string& name) const {
        return engine::File::ReadAllText(Folder() + "/" + name).value_or("<missing>");
    }
    // What the next start reads: the preferences file as it is on disk now.
    std::string PrefsFileText() const {
        return engine::File::ReadAllText((persistentDataPath() / "playerprefs.json").string()).value_or("");
    }
};

std::string StorageBufferValueOf(const StorageBuffer& buffer, const std::string& collection,
                                 const std::string& key) {
    auto [found, data] = buffer.Read(online::NakamaStorageId(collection, key));
    if (!found) {
        return "<absent>";
    }
    return data ? data->Value() : "<deleted>";
}

TEST_F(StorageBufferTest, RolesAreExchangedOnlyWhenTheOutgoingFileIsEmptyAndSavedAtOnce) {
    {
        StorageBuffer buffer(Folder(), "user1");
        ASSERT_TRUE(buffer.IsInitialized());
        EXPECT_EQ(buffer.InFileName(), "user1_A");
        EXPECT_EQ(buffer.OutFileName(), "user1_B");
        buffer.Write({Data("savedata", "main", "1")}, true, false);
        EXPECT_EQ(FileBytes("user1_A"), DataRecord("savedata", "main", "1"));

        buffer.Swap();
        EXPECT_EQ(buffer.InFileName(), "user1_B");
        // On disk before anything else happens: a kill now must not give the roles back.
        EXPECT_NE(PrefsFileText().find("user1_B"), std::string::npos);
        EXPECT_NE(PrefsFileText().find("mw_baas_buffer_in_user1"), std::string::npos);

        buffer.Write({Data("savedata", "main", "2")}, true, false);
        EXPECT_EQ(FileBytes("user1_B"), DataRecord("savedata", "main", "2"));
        buffer.Swap();
        EXPECT_EQ(buffer.InFileName(), "user1_B") << "the outgoing file still holds a pass's entries";
        EXPECT_EQ(StorageBufferValueOf(buffer, "savedata", "main"), "2") << "incoming over outgoing";
    }
    RestartEngine();
    StorageBuffer reopened(Folder(), "user1");
    EXPECT_EQ(reopened.InFileName(), "user1_B");
    EXPECT_EQ(reopened.OutFileName(), "user1_A");
    EXPECT_EQ(StorageBufferValueOf(reopened, "savedata", "main"), "2");
    auto [writes, deletes] = reopened.ReadAllOut(8192);
    ASSERT_EQ(writes.size(), 1u) << "the unfinished pass's entries are sent again";
    EXPECT_EQ(writes[0][0]->Value(), "1");
}

TEST_F(StorageBufferTest, RoleNamesFromThePreferencesMustBeTheUsersOwnFiles) {
    auto& prefs = online::BaaSManager::Instance()->Prefs();
    prefs.SetString("mw_baas_buffer_in_user1", "../../escape");
    prefs.SetString("mw_baas_buffer_out_user1", "user1_B");
    StorageBuffer buffer(Folder(), "user1");
    ASSERT_TRUE(buffer.IsInitialized());
    EXPECT_EQ(buffer.InFileName(), "user1_A");
    EXPECT_EQ(buffer.OutFileName(), "user1_B");
    ExpectLogContains("StorageBuffer->InitStream: unknown buffer file names");
    EXPECT_FALSE(std::filesystem::exists(persistentDataPath() / "escape"));
}

TEST_F(StorageBufferTest, ABufferThatCannotOpenStaysUninitialised) {
    StorageBuffer noFolder("", "user1");
    EXPECT_FALSE(noFolder.IsInitialized());
    ExpectLogContains("StorageBuffer->InitStream: directory is empty");

    // A file where the folder should be.
    ASSERT_TRUE(engine::File::WriteAllText(Folder(), "x"));
    StorageBuffer blocked(Folder(), "user1");
    EXPECT_FALSE(blocked.IsInitialized());
    ExpectLogContains("StorageBuffer->InitStream: failed to initialize, exception: ");
    blocked.Write({Data("c", "k", "v")}, true, false);
    EXPECT_EQ(StorageBufferValueOf(blocked, "c", "k"), "<absent>");
}

TEST_F(StorageBufferTest, ReadsPreferTheIncomingFileAlsoForDeletions) {
    StorageBuffer buffer(Folder(), "user1");
    buffer.Write({Data("c", "a", "out"), Data("c", "b", "out")}, true, false);
    buffer.Delete({Id("c", "d")}, true, false);
    buffer.Swap();
    buffer.Delete({Id("c", "a")}, true, false);
    buffer.Write({Data("c", "d", "in")}, true, false);
    buffer.Write({Data("other", "x", "in")}, true, false);

    EXPECT_EQ(StorageBufferValueOf(buffer, "c", "a"), "<deleted>");
    EXPECT_EQ(StorageBufferValueOf(buffer, "c", "b"), "out");
    EXPECT_EQ(StorageBufferValueOf(buffer, "c", "d"), "in");

    auto [datas, ids] = buffer.ReadAll("c");
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas.begin()->first, "d") << "incoming objects first";
    EXPECT_EQ(datas.at("b")->Value(), "out");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(ids.contains("a"));
    EXPECT_FALSE(datas.contains("a"));
}

TEST_F(StorageBufferTest, ReviewMarksSendRefusedEntriesOneByOneAndGiveUpASingleOne) {
    StorageBuffer buffer(Folder(), "user1");
    // What an upload pass puts back after a lasting refusal of a block of three.
    buffer.Write({Data("c", "a", "1"), Data("c", "b", "2"), Data("c", "c", "3")}, false, true);
    buffer.Write({Data("c", "fresh", "4")}, true, false);
    buffer.Swap();
    EXPECT_TRUE(buffer.IsInReview("c", "a"));
    auto [writes, deletes] = buffer.ReadAllOut(8192);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].size(), 1u);
    EXPECT_EQ(writes[0][0]->Key(), "fresh") << "unmarked entries first";
    EXPECT_EQ(writes[1][0]->Key(), "a");
    EXPECT_EQ(writes[3][0]->Key(), "c");

    // A single refused entry with review is given up: nothing written, its mark gone.
    std::string before = FileBytes("user1_B");
    buffer.Write({Data("c", "a", "1")}, false, true);
    EXPECT_EQ(FileBytes("user1_B"), before);
    EXPECT_FALSE(buffer.IsInReview("c", "a"));

    buffer.MarkAsReviewed(online::ServerStorageDatas{Data("c", "b", "")});
    EXPECT_FALSE(buffer.IsInReview("c", "b"));
    // A newer write of the key clears its mark.
    buffer.Write({Data("c", "c", "newer")}, true, false);
    EXPECT_FALSE(buffer.IsInReview("c", "c"));

    buffer.ClearOut();
    EXPECT_EQ(FileBytes("user1_A"), "");
    buffer.Clear();
    EXPECT_EQ(FileBytes("user1_B"), "");
    EXPECT_EQ(StorageBufferValueOf(buffer, "c", "c"), "<absent>");
}

// After a local wipe under the running game, the buffer writes none of the player's data into the
// wiped folder: not into a file it already holds open, not into a new one; a restart writes again.
TEST_F(StorageBufferTest, NothingReachesTheFolderPastALocalWipe) {
    {
        StorageBuffer buffer(Folder(), "user1");
        ASSERT_TRUE(buffer.IsInitialized());
        buffer.Write({Data("savedata", "main", "1")}, true, false);
        const std::string before = FileBytes("user1_A");
        engine::LocalSaveBlock::Block("the local files were wiped");
        buffer.Write({Data("savedata", "main", "2"), Data("savedata", "other", "3")}, true, false);
        buffer.Clear();
        EXPECT_EQ(FileBytes("user1_A"), before);
        ExpectLogContains("the local files were wiped");
    }
    std::filesystem::remove_all(Folder());
    {
        StorageBuffer buffer(Folder(), "user1");
        EXPECT_FALSE(buffer.IsInitialized());
        buffer.Write({Data("savedata", "main", "4")}, true, false);
        EXPECT_FALSE(std::filesystem::exists(Folder())) << "no folder, no file in the wiped place";
    }
    RestartEngine();
    StorageBuffer fresh(Folder(), "user1");
    ASSERT_TRUE(fresh.IsInitialized()) << "a restart writes again";
    fresh.Write({Data("savedata", "main", "5")}, true, false);
    EXPECT_EQ(FileBytes("user1_A"), DataRecord("savedata", "main", "5"));
}

} // namespace
