// One buffer file: its byte format, the index rules, replay after a restart, every kind of damage
// a file can come back with, and a writer killed in the middle of its writes.

#include "online/client/StorageStream.h"
#include "online/client/tests/BufferFileSupport.h"
#include "online/client/tests/KilledWriter.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using buffertest::Data;
using buffertest::DataJson;
using buffertest::DataRecord;
using buffertest::Id;
using buffertest::IdRecord;
using buffertest::Part;
using buffertest::RawLength;
using online::StorageStream;

class BufferFileTest : public buffertest::BufferFileFixture {};

// Folds the three answers of Read into one string: no entry for the key, an entry without data (a
// deletion mark), or the stored value. The bracketed words must not be used as values in these
// tests, or the cases could not be told apart.
std::string BufferFileValueOf(const StorageStream& stream, const std::string& collection,
                              const std::string& key) {
    auto [found, data] = stream.Read(online::NakamaStorageId(collection, key));
    if (!found) {
        return "<absent>";
    }
    return data ? data->Value() : "<deleted>";
}

TEST_F(BufferFileTest, RecordsAreWrittenInTheStoredFormatAndReplayedOnOpening) {
    {
        // The inner scope destroys this stream before the file is opened again, so what the second
        // one knows can only come from the file.
        StorageStream stream(PathOf("u_A"));
        EXPECT_TRUE(stream.IsEmpty());
        EXPECT_TRUE(stream.Write(*Data("savedata", "main", "1"), true));
        EXPECT_TRUE(stream.Write(*Data("savedata", "main", "2"), true));
        EXPECT_TRUE(stream.Delete(*Id("profile", "p"), true));
        EXPECT_FALSE(stream.IsEmpty());
        // Every accepted record is in the file before the call answers, without a flush.
        EXPECT_EQ(ReadFile("u_A"), DataRecord("savedata", "main", "1") + DataRecord("savedata", "main", "2") +
                                       IdRecord("profile", "p"));
    }
    StorageStream reopened(PathOf("u_A"));
    // The file holds two writes of savedata[main], but the index has one entry per key and the
    // later record wins. The deletion of profile[p] is not counted among the writes.
    ASSERT_EQ(reopened.WriteDatas().size(), 1u);
    const auto& node = reopened.WriteDatas().begin()->second;
    EXPECT_EQ(reopened.WriteDatas().begin()->first, "savedata[main]");
    EXPECT_EQ(node.DataBytes, static_cast<std::int32_t>(DataJson("savedata", "main", "2").size()));
    EXPECT_EQ(BufferFileValueOf(reopened, "savedata", "main"), "2");
    EXPECT_EQ(BufferFileValueOf(reopened, "profile", "p"), "<deleted>");
    EXPECT_EQ(BufferFileValueOf(reopened, "profile", "q"), "<absent>");
    // New records go behind the replayed ones.
    EXPECT_TRUE(reopened.Write(*Data("savedata", "side", "3"), true));
    EXPECT_EQ(ReadFile("u_A"), DataRecord("savedata", "main", "1") + DataRecord("savedata", "main", "2") +
                                   IdRecord("profile", "p") + DataRecord("savedata", "side", "3"));
}

// The file is a journal and the index holds the current state: writing, deleting and writing c[k]
// again leaves three records in the file and one live value, "2".
TEST_F(BufferFileTest, IndexRulesDecideWhatIsAppended) {
    StorageStream stream(PathOf("u_A"));
    EXPECT_TRUE(stream.Write(*Data("c", "k", "1"), true));
    EXPECT_TRUE(stream.Delete(*Id("c", "k"), true));
    EXPECT_TRUE(stream.Write(*Data("c", "k", "2"), true));
    EXPECT_EQ(BufferFileValueOf(stream, "c", "k"), "2");
    std::string threeRecords = ReadFile("u_A");
    EXPECT_EQ(threeRecords, DataRecord("c", "k", "1") + IdRecord("c", "k") + DataRecord("c", "k", "2"));

    struct Case {
        const char* name;
        bool isWrite;
        bool flag; // overwrite or force
        bool accepted;
    };
    // c[k] holds an object; d[k] gets a deletion mark first.
    ASSERT_TRUE(stream.Delete(*Id("d", "k"), true));
    // Taken after d[k] was marked, so it holds four records. Every call up to the comparison below
    // has to be refused for the file to stay equal to it.
    std::string before = ReadFile("u_A");
    const Case cases[] = {
        {"write without overwrite over an object", true, false, false},
        {"delete without force of an object", false, false, false},
    };
    for (const auto& c : cases) {
        bool answer =
            c.isWrite ? stream.Write(*Data("c", "k", "x"), c.flag) : stream.Delete(*Id("c", "k"), c.flag);
        EXPECT_EQ(answer, c.accepted) << c.name;
    }
    // Force gets a deletion past an object, as with c[k] above, but not past an existing mark.
    EXPECT_FALSE(stream.Delete(*Id("d", "k"), true)) << "a second deletion mark";
    EXPECT_FALSE(stream.Delete(*Id("d", "k"), false));
    EXPECT_FALSE(stream.Write(*Data("d", "k", "x"), false)) << "write without overwrite over a deletion";
    EXPECT_EQ(ReadFile("u_A"), before) << "refusals append nothing";
    EXPECT_EQ(BufferFileValueOf(stream, "c", "k"), "2");
    EXPECT_EQ(BufferFileValueOf(stream, "d", "k"), "<deleted>");
    // These two append records, so they have to stay behind the comparison with `before`. The flag
    // matters only for a key that already has an entry.
    EXPECT_TRUE(stream.Write(*Data("e", "k", "new"), false)) << "a fresh key takes a write without overwrite";
    EXPECT_TRUE(stream.Delete(*Id("f", "k"), false)) << "a fresh key takes a deletion without force";
}

TEST_F(BufferFileTest, BlocksFollowTheByteCountsOfTheJsonParts) {
    StorageStream stream(PathOf("u_A"));
    // JSON parts of about 5000, 5000 and 10000 bytes.
    std::size_t overhead = DataJson("c", "a", "").size();
    // The overhead is the JSON size with an empty value. The letter x needs no escape and all
    // three keys have one letter, so the parts come out at exactly 5000, 5000 and 10000 bytes.
    stream.Write(*Data("c", "a", std::string(5000 - overhead, 'x')), true);
    stream.Write(*Data("c", "b", std::string(5000 - overhead, 'x')), true);
    stream.Write(*Data("c", "c", std::string(10000 - overhead, 'x')), true);
    stream.Delete(*Id("c", "gone"), true);
    stream.Delete(*Id("c", "gone2"), true);

    // The first two parts make 10000 bytes together, over the limit of 8192, so each gets its own
    // block. The third is over the limit alone and is still returned, in a block of its own. The
    // ids take 43 and 44 bytes and fit together.
    auto [writes, deletes] = stream.ReadAll(8192);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].size(), 1u);
    EXPECT_EQ(writes[1].size(), 1u);
    EXPECT_EQ(writes[2][0]->Key(), "c");
    ASSERT_EQ(deletes.size(), 1u) << "two small ids share a block";
    EXPECT_EQ(deletes[0].size(), 2u);

    // 5000 + 5000 + 10000 is exactly 20000, so a block may be filled right up to the limit.
    auto [bigWrites, bigDeletes] = stream.ReadAll(20000);
    ASSERT_EQ(bigWrites.size(), 1u);
    EXPECT_EQ(bigWrites[0].size(), 3u);

    // With a limit of 0 no two records can share a block: three writes and two ids give three and
    // two blocks, with no empty block in front.
    auto [single, singleIds] = stream.ReadAll(0);
    EXPECT_EQ(single.size(), 3u);
    EXPECT_EQ(singleIds.size(), 2u);

    // A predicate keeps the records it answers true for. Without "a", the remaining 5000 and 10000
    // bytes still need two blocks. When every id is dropped, the list of blocks is empty and does
    // not hold an empty block.
    auto [filtered, none] = stream.ReadAll(
        8192, [](const online::NakamaStorageData& d) { return d.key != "a"; },
        [](const online::NakamaStorageId&) { return false; });
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0][0]->Key(), "b");
    EXPECT_TRUE(none.empty());
}

// Every kind of damage behind one good record: the good record stays, in the index and in the
// file, which is cut back to its end so later appends are read again.
TEST_F(BufferFileTest, DamageAfterAGoodRecordCutsTheFileBackToIt) {
    const std::string good = DataRecord("savedata", "main", "kept");
    struct Case {
        const char* name;
        std::string tail;
        const char* logLine;
    };
    // Part writes a correct length, so those cases pass the framing and fail at a later check,
    // while RawLength breaks the framing itself. Read as a signed 32-bit number, 0xFFFFFFF0 is
    // -16; 0x7FFFFFFF is the largest positive one, far past the end of this small file.
    const Case cases[] = {
        {"zero type length", RawLength(0) + "junk", "file corruption while reading length"},
        {"negative type length", RawLength(0xFFFFFFF0u) + "junk", "file corruption while reading length"},
        {"huge type length", RawLength(0x7FFFFFFFu) + "junk", "file corruption while reading length"},
        {"unknown type name", Part("System.Diagnostics.Process") + Part("{}"), "can NOT parse type name: "},
        {"zero content length", Part("MW.BaaS.NakamaStorageData") + RawLength(0), "while reading length"},
        {"content length past the end", Part("MW.BaaS.NakamaStorageData") + RawLength(0x7FFFFFFFu) + "{}",
         "file corruption while reading content"},
        {"broken JSON", Part("MW.BaaS.NakamaStorageData") + Part("{\"collection\":"),
         "can NOT parse data type [MW.BaaS.NakamaStorageData] from json"},
        {"JSON of the wrong kind", Part("MW.BaaS.NakamaStorageId") + Part("{\"collection\":5}"),
         "can NOT parse data type [MW.BaaS.NakamaStorageId]"},
        {"JSON that is no object", Part("MW.BaaS.NakamaStorageId") + Part("[1,2]"),
         "can NOT parse data type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // A whole, valid record follows the damage. It has to go as well: replay stops at the
        // first bad record and does not search for the next good one. Writing truncates the file,
        // so nothing from the previous case stays.
        WriteFile("u_A", good + c.tail + DataRecord("savedata", "after", "lost"));
        {
            StorageStream stream(PathOf("u_A"));
            EXPECT_TRUE(LogHas(c.logLine));
            EXPECT_EQ(BufferFileValueOf(stream, "savedata", "main"), "kept");
            EXPECT_EQ(stream.WriteDatas().size(), 1u);
            EXPECT_EQ(ReadFile("u_A"), good);
            // Appending after the cut checks the write position too. The reopened stream below
            // finds this record only if it was placed directly behind the good one.
            EXPECT_TRUE(stream.Write(*Data("savedata", "next", "n"), true));
        }
        StorageStream reopened(PathOf("u_A"));
        EXPECT_EQ(BufferFileValueOf(reopened, "savedata", "main"), "kept");
        EXPECT_EQ(BufferFileValueOf(reopened, "savedata", "next"), "n");
    }
}

TEST_F(BufferFileTest, AFileStartingWithAZeroLengthIsEmptiedWithBothLines) {
    // The zero stands where the first type name's length belongs. The name then comes back empty,
    // so the failed length and the unknown type are both logged. No good record precedes it, so
    // the file is cut to nothing, even though a valid record follows.
    WriteFile("u_A", RawLength(0) + DataRecord("c", "k", "v"));
    StorageStream stream(PathOf("u_A"));
    EXPECT_TRUE(LogHas("StorageStream->ReadContentFromStream: file corruption while reading length"));
    EXPECT_TRUE(LogHas("StorageStream->ReadFromStream: can NOT parse type name: "));
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_TRUE(ReadFile("u_A").empty());
    EXPECT_TRUE(std::filesystem::exists(PathOf("u_A.corrupt"))) << "damaged bytes are kept aside";
}

// A write killed at any byte of the last record loses that record only.
TEST_F(BufferFileTest, ACutAtEveryOffsetOfTheLastRecordKeepsTheRecordsBeforeIt) {
    const std::string whole = DataRecord("c", "one", "1") + IdRecord("c", "two");
    const std::string last = DataRecord("c", "three", "3");
    // Cut 0 is the intact file with two records. The type name has 25 bytes, so cuts 1 to 3 end
    // inside the first length, 4 to 28 inside or right before the name, 29 to 32 inside or right
    // before the second length, and later ones in the JSON.
    for (std::size_t cut = 0; cut < last.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        WriteFile("u_A", whole + last.substr(0, cut));
        {
            StorageStream stream(PathOf("u_A"));
            EXPECT_EQ(BufferFileValueOf(stream, "c", "one"), "1");
            EXPECT_EQ(BufferFileValueOf(stream, "c", "two"), "<deleted>");
            EXPECT_EQ(BufferFileValueOf(stream, "c", "three"), "<absent>");
            EXPECT_EQ(ReadFile("u_A"), whole);
            EXPECT_TRUE(stream.Write(*Data("c", "four", "4"), true));
        }
        StorageStream reopened(PathOf("u_A"));
        EXPECT_EQ(BufferFileValueOf(reopened, "c", "one"), "1");
        EXPECT_EQ(BufferFileValueOf(reopened, "c", "four"), "4");
        // Bytes that merely stop early are dropped without a copy, unlike the zero length in the
        // test above, which leaves a .corrupt file.
        EXPECT_FALSE(std::filesystem::exists(PathOf("u_A.corrupt"))) << "a torn write is not damage";
    }
    // The loop stops one byte short of the full record. With that byte present, the record counts.
    WriteFile("u_A", whole + last);
    StorageStream complete(PathOf("u_A"));
    EXPECT_EQ(BufferFileValueOf(complete, "c", "three"), "3");
}

TEST_F(BufferFileTest, ClearEmptiesTheFileAndTheIndex) {
    StorageStream stream(PathOf("u_A"));
    stream.Write(*Data("c", "k", "v"), true);
    stream.Delete(*Id("c", "d"), true);
    stream.Clear();
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_TRUE(ReadFile("u_A").empty());
    EXPECT_EQ(BufferFileValueOf(stream, "c", "k"), "<absent>");
    // The same stream stays usable after Clear, and the new record has to start at the beginning
    // of the file, not at the old end.
    EXPECT_TRUE(stream.Write(*Data("c", "k", "again"), true));
    EXPECT_EQ(ReadFile("u_A"), DataRecord("c", "k", "again"));
}

// A writer killed with SIGKILL while it appends: every record it was told was taken is there at
// the next opening, and the file ends on a whole record.
TEST_F(BufferFileTest, AWriterKilledMidWriteLosesNothingItWasToldWasTaken) {
    const std::string path = PathOf("u_A");
    const std::string bigValue(1000, 'v');
    // The outer lambda opens the stream and hands back the function that does one write. That
    // function holds the stream through a shared_ptr, because std::function needs a callable that
    // can be copied, and this also keeps the stream open between writes. The result is used below
    // as the index of the last write reported as done.
    const int told = hftest::KillWriterMidWork(0, 200, [&path, &bigValue] {
        auto stream = std::make_shared<StorageStream>(path);
        return std::function<void(int)>([stream, &bigValue](int i) {
            stream->Write(online::NakamaStorageData("c", "k" + std::to_string(i), bigValue), true);
        });
    });
    // A negative result would mean that no write was confirmed, and the loop below would then
    // check nothing.
    ASSERT_GE(told, 0);

    StorageStream reopened(path);
    for (int i = 0; i <= told; ++i) {
        ASSERT_EQ(BufferFileValueOf(reopened, "c", "k" + std::to_string(i)), bigValue) << "record " << i;
    }
    // The writer may have finished records it had no time to report, so the expected size comes
    // from the number of replayed entries and not from `told`.
    std::string bytes = ReadFile("u_A");
    std::size_t recordBytes = DataRecord("c", "k0", bigValue).size();
    std::size_t expected = 0;
    for (std::size_t i = 0; i < reopened.WriteDatas().size(); ++i) {
        // Keys run from k0 without gaps, and each digit beyond the first adds one byte, while the
        // length prefixes stay at four. Twelve records therefore take 12 * recordBytes + 2, the
        // extra two coming from k10 and k11.
        expected += recordBytes + std::to_string(i).size() - 1;
    }
    EXPECT_EQ(bytes.size(), expected) << "the file ends on the last whole record";
}

} // namespace
