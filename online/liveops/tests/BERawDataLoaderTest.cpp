// Where the backend document comes from: the mode's link on the loopback server, then the cache,
// then the shipped default, then none; which links are refused; the size cap; the atomic cache;
// and the ids a document may not bring in.
#include "online/liveops/BELinkSettingsData.h"
#include "online/liveops/BERawDataLoader.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/liveops/LiveOpsServer.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

using online::BELinkSettingsData;
using online::BERawDataLoader;
using online::RawDataSourceType;

// Runs the loader against a loopback server and checks which source its document comes from:
// download, cache, shipped default or none. The fixture points the Live links at the server, and
// its Load steps frames until the result arrives. Document builds a small valid text around an
// event name, and that name tells the tests which source won. Most load tests prepare the server
// and the cache, break one thing and then look at source, event name and cache file. Others call
// CheckLink or Parse directly, without any request.
std::string Document(const std::string& eventName) {
    return R"({"version": 1, "parentEvents": [{"beParentEventID": 1, "name": ")" + eventName +
           R"(", "startTime": 100, "endTime": 200}]})";
}

class BERawDataLoaderTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        server_ = std::make_unique<hftest::LiveOpsServer>();
        auto* links = BELinkSettingsData::Editable();
        ASSERT_NE(links, nullptr);
        // The second entry is the normal link and the third the link for the test environment, so
        // each can be given its own document and its own request count.
        links->links = {{"Live", server_->Url("Live"), server_->Url("LiveTest")}};
        links->allowLoopbackHttp = true;
        // Short enough for the delayed answer of the Slow case, which takes 3 seconds, to count as
        // a time-out.
        links->timeoutSeconds = 1;
    }
    // Undoes SetUp in reverse: the server goes first, then the engine.
    void TearDown() override {
        server_.reset();
        hftest::EngineFixture::TearDown();
    }

    // Makes the callback-based load look like a plain call. If no result arrives, the check fails
    // and an empty Result is returned, so the caller goes on to its own checks instead of reading
    // an empty optional.
    BERawDataLoader::Result Load(bool testEnvironment = false) {
        std::optional<BERawDataLoader::Result> result;
        BERawDataLoader::Load(online::BEModeType::Live, testEnvironment,
                              [&](BERawDataLoader::Result r) { result = std::move(r); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); })) << "the load ends";
        return result.value_or(BERawDataLoader::Result{});
    }
    // Gives an empty name both when there is no document and when it holds no events, so a test
    // can compare without checking the data first.
    static std::string FirstEventName(const BERawDataLoader::Result& r) {
        return r.data && !r.data->parentEvents.empty() ? r.data->parentEvents.front().name : "";
    }
    // Has no value when there is no cache file, which is different from a file with empty text.
    std::optional<std::string> CacheText() { return engine::File::ReadAllText(BERawDataLoader::BEDataFilePath()); }

    std::unique_ptr<hftest::LiveOpsServer> server_;
};

// What the server does wrong with the next answer: an error status, a cut-off body, a broken
// document or an answer that comes too late.
enum class Fault { None, NotFound, Truncated, BadJson, Slow };

// The starting state of one load and the source and event name it must give. The fault concerns
// the server, while cached and shippedDefault say which of the later sources exist.
struct SourceCase {
    const char* name;
    Fault fault;
    bool cached;
    bool shippedDefault;
    RawDataSourceType source;
    const char* eventName;
};

class LoaderSourceTest : public BERawDataLoaderTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(LoaderSourceTest, TheFirstReadableSourceWins) {
    const SourceCase& c = GetParam();
    server_->SetDocument("Live", Document("FromServer"));
    if (c.cached) {
        // Written for Live and the normal environment, the same pair that Load asks for below; a
        // cache recorded for another pair would not be served.
        ASSERT_TRUE(BERawDataLoader::WriteCache(Document("FromCache"), online::BEModeType::Live, false));
    }
    if (!c.shippedDefault) {
        // Moves the resources root to the temporary folder, where no shipped default is found, so
        // the chain can run out of sources.
        engine::Resources::set_root(tempRoot().string());
    }
    switch (c.fault) {
    case Fault::None:
        break;
    case Fault::NotFound:
        server_->FailNext("Live", 404);
        break;
    case Fault::Truncated:
        server_->TruncateNext("Live");
        break;
    case Fault::BadJson:
        server_->BadJsonNext("Live");
        break;
    case Fault::Slow:
        server_->Delay("Live", std::chrono::milliseconds(3000));
        break;
    }
    const auto result = Load();
    EXPECT_EQ(result.source, c.source);
    EXPECT_EQ(FirstEventName(result), c.eventName);
    // One request even after a fault: the loader goes on to the next source and does not try the
    // link again.
    EXPECT_EQ(server_->Requests("Live"), 1u);
    // Only a good download replaces the cache; a failed one leaves it as it was.
    const auto cache = CacheText();
    if (c.source == RawDataSourceType::Remote) {
        EXPECT_EQ(cache, Document("FromServer"));
    } else if (c.cached) {
        EXPECT_EQ(cache, Document("FromCache"));
    } else {
        EXPECT_FALSE(cache.has_value());
    }
}

// The first row has all three sources and the download wins. With a fault and a cache the cache
// wins, with a fault and no cache the shipped default does, and with neither the source is None
// and there is no event name.
INSTANTIATE_TEST_SUITE_P(
    Sources, LoaderSourceTest,
    ::testing::Values(SourceCase{"Remote", Fault::None, true, true, RawDataSourceType::Remote, "FromServer"},
                      SourceCase{"NotFoundUsesCache", Fault::NotFound, true, true, RawDataSourceType::Cache, "FromCache"},
                      SourceCase{"TruncatedUsesCache", Fault::Truncated, true, true, RawDataSourceType::Cache,
                                 "FromCache"},
                      SourceCase{"TimeOutUsesCache", Fault::Slow, true, true, RawDataSourceType::Cache, "FromCache"},
                      SourceCase{"BadJsonWithoutCacheUsesDefault", Fault::BadJson, false, true,
                                 RawDataSourceType::Default, "ShippedDefault"},
                      SourceCase{"NothingLeft", Fault::NotFound, false, false, RawDataSourceType::None, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BERawDataLoaderTest, TheTestEnvironmentTakesTheModesTestLink) {
    server_->SetDocument("LiveTest", Document("TestServer"));
    // The flag selects the test link of the same mode; the normal link must not be asked at all.
    const auto result = Load(true);
    EXPECT_EQ(result.source, RawDataSourceType::Remote);
    EXPECT_EQ(FirstEventName(result), "TestServer");
    EXPECT_EQ(server_->Requests("Live"), 0u);
}

TEST_F(BERawDataLoaderTest, TheCacheServesOnlyTheModeAndEnvironmentItWasDownloadedFor) {
    server_->SetDocument("LiveTest", Document("TestServer"));
    // This download fills the cache and records that it belongs to Live in the test environment.
    // The steps that follow rely on that record.
    ASSERT_EQ(Load(true).source, RawDataSourceType::Remote);
    EXPECT_EQ(CacheText(), Document("TestServer")) << "the file keeps the document as downloaded";

    // Switched to production and its download fails: the test document is not served.
    server_->FailNext("Live", 404);
    // The cache is there and readable, but its record says test and the load asks for production,
    // so it is passed over for the shipped default.
    const auto production = Load(false);
    EXPECT_EQ(production.source, RawDataSourceType::Default);
    EXPECT_EQ(FirstEventName(production), "ShippedDefault");
    ExpectLogContains("not served");

    // Back on the test link, a failed download serves its own cache.
    server_->FailNext("LiveTest", 404);
    // The failed production load left both the cache and its record alone, so the pair matches
    // again.
    const auto test = Load(true);
    EXPECT_EQ(test.source, RawDataSourceType::Cache);
    EXPECT_EQ(FirstEventName(test), "TestServer");

    // A cache without a record of where it came from is not served.
    std::filesystem::remove(BERawDataLoader::CacheTagFilePath());
    server_->FailNext("LiveTest", 404);
    EXPECT_EQ(Load(true).source, RawDataSourceType::Default);
}

TEST_F(BERawDataLoaderTest, ADocumentNewerThanTheGameReadsIsUnreadable) {
    std::string newer = Document("Newer");
    // Swaps the 12 characters of the version entry for version 2. The text must match what
    // Document writes; if it were not found, replace would throw.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    std::string error;
    // Parse alone is tried first, to see the reason; the load below then shows that such a
    // download is treated like a failed one.
    EXPECT_FALSE(BERawDataLoader::Parse(newer, 1 << 20, error).has_value());
    EXPECT_NE(error.find("newer"), std::string::npos);

    ASSERT_TRUE(BERawDataLoader::WriteCache(Document("OldCache"), online::BEModeType::Live, false));
    server_->SetDocument("Live", newer);
    const auto result = Load();
    EXPECT_EQ(result.source, RawDataSourceType::Cache);
    EXPECT_EQ(FirstEventName(result), "OldCache");
    // The newer document was downloaded in full but not accepted, so it must not have replaced the
    // cache.
    EXPECT_EQ(CacheText(), Document("OldCache"));
}

TEST_F(BERawDataLoaderTest, APlainHttpLinkIsRefusedWithoutARequest) {
    server_->SetDocument("Live", Document("FromServer"));
    // The link is the one that works in the other tests; only the permission is taken away. The
    // count of zero shows that the refusal comes before any contact with the server.
    BELinkSettingsData::Editable()->allowLoopbackHttp = false;
    const auto result = Load();
    EXPECT_EQ(result.source, RawDataSourceType::Default);
    EXPECT_EQ(server_->Requests("Live"), 0u);
    ExpectLogContains("backend link refused (plain http is not allowed)");
}

// One link, whether loopback http is permitted, and whether the link may be used.
struct LinkCase {
    const char* url;
    bool allowLoopback;
    bool allowed;
};

class LinkCheckTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCheckTest, OnlyHttpsOrTheAllowedLoopbackPasses) {
    const LinkCase& c = GetParam();
    // CheckLink returns the reason for a refusal, so an empty text means that the link passes.
    EXPECT_EQ(BERawDataLoader::CheckLink(c.url, c.allowLoopback).empty(), c.allowed) << c.url;
}

// The permission opens plain http for the loopback host alone. A longer host name that merely
// begins like the loopback address is refused, and so is a link with a user part in front of it.
// Https needs no permission but does need a host, and other schemes are refused even with the
// permission on.
INSTANTIATE_TEST_SUITE_P(Links, LinkCheckTest,
                         ::testing::Values(LinkCase{"https://be.example.com/live.json", false, true},
                                           LinkCase{"http://be.example.com/live.json", true, false},
                                           LinkCase{"http://127.0.0.1:8080/live.json", true, true},
                                           LinkCase{"http://127.0.0.1:8080/live.json", false, false},
                                           LinkCase{"http://127.0.0.1.example.com/live.json", true, false},
                                           LinkCase{"http://user@127.0.0.1/live.json", true, false},
                                           LinkCase{"ftp://be.example.com/live.json", true, false},
                                           LinkCase{"file:///etc/passwd", true, false},
                                           LinkCase{"https:///live.json", false, false},
                                           LinkCase{"", true, false}));

TEST_F(BERawDataLoaderTest, AnOversizedAnswerIsRefusedAndTheCacheServes) {
    const std::string small = Document("FromCache");
    ASSERT_TRUE(BERawDataLoader::WriteCache(small, online::BEModeType::Live, false));
    std::string big = Document("FromServer");
    // Inserted before the closing brace, so the document stays valid JSON and its size is the only
    // reason to refuse it.
    big.insert(big.size() - 1, ", \"colors\": {\"pad\": \"" + std::string(4096, 'A') + "\"}");
    server_->SetDocument("Live", big);
    // The padding alone is 4096 characters, four times this cap, while the cached document stays
    // below it.
    BELinkSettingsData::Editable()->maxDocumentBytes = 1024;
    const auto result = Load();
    EXPECT_EQ(result.source, RawDataSourceType::Cache);
    EXPECT_EQ(CacheText(), small) << "the refused answer never reaches the cache";
    ExpectLogContains("document larger than 1024 bytes");
}

TEST_F(BERawDataLoaderTest, AKilledCacheWriteLeavesTheOldCacheForTheNextStart) {
    ASSERT_TRUE(BERawDataLoader::WriteCache(Document("OldCache"), online::BEModeType::Live, false));
    server_->SetDocument("Live", Document("NewServer"));
    // Makes the cache write fail although the download succeeds, as if the game had been stopped
    // in the middle of it.
    BERawDataLoader::SetCacheWriteFailsForTests(true);
    const auto first = Load();
    // The cache is only a by-product: a failed write does not spoil the result of the load that
    // caused it.
    EXPECT_EQ(first.source, RawDataSourceType::Remote) << "the download itself is good";
    EXPECT_EQ(FirstEventName(first), "NewServer");
    EXPECT_EQ(CacheText(), Document("OldCache"));
    // A temporary file would carry the cache's name with a further ending, so the folder is
    // searched for that beginning.
    for (const auto& entry : std::filesystem::directory_iterator(persistentDataPath())) {
        EXPECT_EQ(entry.path().filename().string().find("backend.json."), std::string::npos)
            << "no temporary file left: " << entry.path();
    }
    // The setting is static and would otherwise make cache writes fail in later tests too.
    BERawDataLoader::SetCacheWriteFailsForTests(false);
    server_->FailNext("Live", 404);
    // The old cache must still match its record after the failed write, or this load would end at
    // the shipped default.
    const auto next = Load();
    EXPECT_EQ(next.source, RawDataSourceType::Cache);
    EXPECT_EQ(FirstEventName(next), "OldCache");
}

TEST_F(BERawDataLoaderTest, IdsTheGameDoesNotShipAreDroppedAndTheRestKept) {
    // A popup id is accepted only if the game has a template of that name, so this one has to be
    // registered before the text is parsed.
    engine::Templates::Register("BESpringPopup", [] { return engine::GameObject::Create("BESpringPopup"); });
    // Of four events two stay. The second use of id 1 is dropped as a duplicate and event 4
    // because it ends before it starts, while event 2 is kept and loses only its unknown popup.
    const std::string text = R"({
      "parentEvents": [
        {"beParentEventID": 1, "name": "Spring", "startTime": 100, "endTime": 200, "popupId": "BESpringPopup",
         "saleItems": [{"beEventID": 11, "storeID": 10, "packageId": 5,
                        "arts": [{"artId": "bg", "name": "spring_bg.png"}, {"artId": "evil", "name": "../../x"}]},
                       {"beEventID": 12, "storeID": 999, "packageId": 5},
                       {"beEventID": 13, "storeID": 11, "packageId": 77}]},
        {"beParentEventID": 2, "name": "Phish", "startTime": 100, "endTime": 200, "popupId": "NotShipped"},
        {"beParentEventID": 1, "name": "Twice", "startTime": 100, "endTime": 200},
        {"beParentEventID": 4, "name": "Backwards", "startTime": 200, "endTime": 100}],
      "packages": [{"packageId": 5, "grants": [{"grantType": "Gem", "grantValue": 50}]}],
      "couponGroups": [{"groupId": "g", "coupons": ["GOOD-KEY1", "bad key!", "x"]}],
      "colors": {"ok": "FFDD3B", "bad": "javascript:"}
    })";
    std::string error;
    const auto data = BERawDataLoader::Parse(text, 1 << 20, error);
    // Taken out before the first assert, so a failing check cannot leave the template registered
    // for other tests.
    engine::Templates::Unregister("BESpringPopup");
    ASSERT_TRUE(data.has_value()) << error;
    ASSERT_EQ(data->parentEvents.size(), 2u);
    const auto& spring = data->parentEvents[0];
    EXPECT_EQ(spring.popupId, "BESpringPopup");
    // Item 12 names a store id the game does not have and item 13 a package that the document
    // lacks. Item 11 passes both checks.
    ASSERT_EQ(spring.saleItems.size(), 1u) << "unknown store id and missing package dropped";
    EXPECT_EQ(spring.saleItems[0].beEventID, 11);
    // The dropped art has a name that climbs out of its folder; the item itself stays.
    ASSERT_EQ(spring.saleItems[0].arts.size(), 1u);
    EXPECT_EQ(spring.saleItems[0].arts[0].artId, "bg");
    EXPECT_EQ(data->parentEvents[1].name, "Phish");
    EXPECT_EQ(data->parentEvents[1].popupId, "") << "a popup the game does not ship is dropped";
    // A key with a space and an exclamation mark and a key of one character are dropped, but the
    // group is kept with the key that is left.
    EXPECT_EQ(data->couponGroups[0].coupons, std::vector<std::string>{"GOOD-KEY1"});
    // The entry whose value is not a hex colour is dropped without harm to the other one.
    EXPECT_EQ(data->colors.size(), 1u);
    ExpectLogContains("unknown store id 999");
    ExpectLogContains("unknown popup \"NotShipped\"");
}

// A text that cannot be used as a document at all, unlike the single bad entries above, which are
// dropped while the rest is kept.
struct BadDocCase {
    const char* name;
    const char* text;
};

class BadDocumentTest : public ::testing::TestWithParam<BadDocCase> {};

TEST_P(BadDocumentTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(BERawDataLoader::Parse(GetParam().text, 1 << 20, error).has_value());
    // A refusal must also fill in the reason, since the returned value only says that there is no
    // document.
    EXPECT_FALSE(error.empty());
}

// The rows go from broken syntax to valid JSON of the wrong shape: an array at the top, an object
// where the list of events belongs, and text where an id must be a number. An empty document is
// refused as well.
INSTANTIATE_TEST_SUITE_P(Documents, BadDocumentTest,
                         ::testing::Values(BadDocCase{"NotJson", "{\"parentEvents\": ["},
                                           BadDocCase{"Array", "[1, 2]"},
                                           BadDocCase{"WrongKind", "{\"parentEvents\": {\"a\": 1}}"},
                                           BadDocCase{"WrongField", "{\"parentEvents\": [{\"beParentEventID\": \"x\"}]}"},
                                           BadDocCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
