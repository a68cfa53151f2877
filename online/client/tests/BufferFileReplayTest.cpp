// Replaying a buffer file reads each record's JSON as the JSON mapper reads it: the same record for
// every text the mapper takes (the writer's own, spaced out, reordered, escaped, unusual numbers)
// and the same refusal, with the file cut back, for every text it refuses.

#include "online/client/StorageStream.h"
#include "online/client/tests/BufferFileSupport.h"
#include "runtime/json/JsonMapper.h"

#include <string>
#include <vector>

namespace {

using buffertest::Part;
using online::NakamaStorageData;
using online::NakamaStorageId;
using online::StorageStream;

class BufferFileReplayTest : public buffertest::BufferFileFixture {};

// The writer's text for a record whose fields are all set, with one piece swapped for another.
std::string FullDataJson(const std::string& from = {}, const std::string& to = {}) {
    // A raw string, so the backslashes inside the value are part of the text, and a `from` aimed
    // at them has to spell them too. Only the first match is swapped: a bare 2 would hit the 12 of
    // the coins, which is why the number cases pass the whole "permissionRead":2.
    std::string text = R"({"collection":"savedata","key":"main","version":"v7","value":"{\"coins\":12}",)"
                       R"("userId":"8b7e","permissionRead":2,"permissionWrite":0,)"
                       R"("createTime":"2026-01-02T03:04:05Z","updateTime":"2026-01-02T03:04:06Z"})";
    if (!from.empty()) {
        const auto at = text.find(from);
        // EXPECT, because the ASSERT macros need a function that returns void. If the piece is not
        // found, replace throws std::out_of_range on npos, so no case runs with an unchanged text.
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST_F(BufferFileReplayTest, RecordsReplayAsTheJsonMapperReadsThem) {
    // A case does not say whether its text is readable. The loop asks the mapper, so a change in
    // what the mapper takes moves the expectation with it.
    struct Case {
        const char* name;
        std::string_view type;
        std::string json;
    };
    // The numbers sit around the edges of the int range: 1234567890 still fits 32 bits, 2147483648
    // is one past the largest value. The long texts place their special bytes by count: 40 letters
    // put the first escape at offset 40, 64 letters put the raw tab at offset 64, and 63 letters
    // make 64 bytes with the closing quote. In the UTF-8 cases, c3 opens a two-byte sequence that
    // a9 completes; without a9 the text is invalid.
    const Case cases[] = {
        {"the writer's own text", StorageStream::kStorageDataTypeName, FullDataJson()},
        {"every short escape", StorageStream::kStorageDataTypeName,
         FullDataJson(R"({\"coins\":12})", R"(a\"b\\c\/d\be\ff\ng\rh\ti)")},
        {"a unicode escape", StorageStream::kStorageDataTypeName,
         FullDataJson("v7", R"(\u00e9\ud83d\ude00)")},
        {"a control character escaped", StorageStream::kStorageDataTypeName, FullDataJson("v7", R"(\u0001)")},
        {"bytes past ASCII", StorageStream::kStorageDataTypeName, FullDataJson("8b7e", "caf\xc3\xa9")},
        {"invalid UTF-8", StorageStream::kStorageDataTypeName, FullDataJson("8b7e", "caf\xc3")},
        {"a raw control character", StorageStream::kStorageDataTypeName, FullDataJson("8b7e", "a\tb")},
        {"an unknown escape", StorageStream::kStorageDataTypeName, FullDataJson("8b7e", R"(a\qb)")},
        // Long texts are read a block of bytes at a time: what ends or breaks a run deep in one.
        {"escapes past the first blocks of a long text", StorageStream::kStorageDataTypeName,
         FullDataJson(R"({\"coins\":12})", std::string(40, 'a') + R"(\")" + std::string(31, 'b') + R"(\n)" +
                                                  std::string(64, 'c') + R"(\\)")},
        {"bytes past ASCII deep in a long text", StorageStream::kStorageDataTypeName,
         FullDataJson("8b7e", std::string(70, 'a') + "caf\xc3\xa9")},
        {"a raw control character deep in a long text", StorageStream::kStorageDataTypeName,
         FullDataJson("8b7e", std::string(64, 'x') + "\ty")},
        {"a long text that ends on a block's edge", StorageStream::kStorageDataTypeName,
         FullDataJson("8b7e", std::string(63, 'z'))},
        {"spaces between the parts", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("key":"main",)", R"( "key" : "main" , )")},
        {"trailing space", StorageStream::kStorageDataTypeName, FullDataJson() + " "},
        {"trailing bytes", StorageStream::kStorageDataTypeName, FullDataJson() + "x"},
        {"members reordered", StorageStream::kStorageDataTypeName,
         R"({"key":"k","collection":"c","value":"v"})"},
        {"members missing", StorageStream::kStorageDataTypeName, R"({"collection":"c","key":"k"})"},
        {"an unknown member", StorageStream::kStorageDataTypeName,
         FullDataJson(R"(,"updateTime")", R"(,"extra":[1],"updateTime")")},
        {"a negative permission", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":-3)")},
        {"minus zero", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":-0)")},
        {"nine digits", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":123456789)")},
        {"ten digits", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":1234567890)")},
        {"past an int", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":2147483648)")},
        {"a fraction", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":1.5)")},
        {"an exponent", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":1e1)")},
        {"a leading zero", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":02)")},
        {"a number as text", StorageStream::kStorageDataTypeName,
         FullDataJson(R"("permissionRead":2)", R"("permissionRead":"2")")},
        {"null text", StorageStream::kStorageDataTypeName, FullDataJson(R"("v7")", "null")},
        {"an unclosed text", StorageStream::kStorageDataTypeName, R"({"collection":"c)"},
        {"an id as written", StorageStream::kStorageIdTypeName,
         R"({"collection":"c","key":"k","userId":"u"})"},
        {"an id with escapes", StorageStream::kStorageIdTypeName,
         R"({"collection":"c\"","key":"k\\","userId":"\u0041"})"},
        {"an id with a member missing", StorageStream::kStorageIdTypeName, R"({"collection":"c","key":"k"})"},
        {"an id with a number", StorageStream::kStorageIdTypeName,
         R"({"collection":"c","key":1,"userId":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture lasts for the whole test, so without this a refusal logged by an earlier
        // case would satisfy the LogHas check of a later one.
        log().Clear();
        // The case's index names its file: the first case uses u_0, the second u_1. The
        // subtraction works only because c is a reference into the array; a copy would have an
        // unrelated address.
        const std::string path = PathOf("u_" + std::to_string(&c - cases));
        WriteFile("u_" + std::to_string(&c - cases), Part(std::string(c.type)) + Part(c.json));
        // The constructor replays the file, so the bytes have to be written before this line, and
        // the log lines checked below come from it.
        StorageStream stream(path);
        const bool isData = c.type == StorageStream::kStorageDataTypeName;
        std::string mapped;
        bool mapperReads = false;
        if (isData) {
            // Reading and writing back gives one normal form, so spacing, member order and the
            // choice of escapes in the source text do not count in the comparison. value() is only
            // asked for after ok().
            auto read = json::FromJson<NakamaStorageData>(c.json);
            mapperReads = read.ok();
            mapped = mapperReads ? json::ToJson(read.value()) : std::string();
        } else {
            auto read = json::FromJson<NakamaStorageId>(c.json);
            mapperReads = read.ok();
            mapped = mapperReads ? json::ToJson(read.value()) : std::string();
        }
        const auto& nodes = isData ? stream.WriteDatas() : stream.DeleteDatas();
        // The refused record is the only one in the file, so cutting back to the end of the last
        // good record leaves nothing at all.
        if (!mapperReads) {
            EXPECT_TRUE(nodes.empty());
            EXPECT_TRUE(stream.IsEmpty()) << "the refused record is cut off";
            EXPECT_TRUE(LogHas("can NOT parse data type"));
            continue;
        }
        // ASSERT, because the next line dereferences begin(), which is not valid on an empty map.
        ASSERT_EQ(nodes.size(), 1u);
        const StorageStream::DataNode& node = nodes.begin()->second;
        // Counts the JSON text as it was stored, spaces included, without the type part or the
        // length prefixes. The text {"collection":"c","key":"k"} counts as 28, although writing
        // the record back may give a longer text.
        EXPECT_EQ(node.DataBytes, static_cast<std::int32_t>(c.json.size()));
        // Goes through the same ToJson as `mapped`, so a difference between the two can only come
        // from how the record was read.
        const std::string replayed = isData ? json::ToJson(std::get<NakamaStorageData>(node.Data))
                                            : json::ToJson(std::get<NakamaStorageId>(node.Data));
        EXPECT_EQ(replayed, mapped);
        EXPECT_FALSE(stream.IsEmpty());
    }
}

} // namespace
