// The image cache downloader: at most six downloads at once in arrival order, cache hits without a
// request, rejected cache files replaced, cleaned file names, and real downloads from the local
// image store.

#include "online/contest/module/CacheDownloader.h"
#include "online/contest/module/tests/ContestModuleSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Bytes = online::CacheDownloader::Bytes;

// Holds each download until the test ends it.
class HeldDownloader : public online::CacheDownloader {
public:
    // Only records the request and returns, so the download counts as running until Finish is
    // called. The index in started is the order in which downloads began.
    void Download(const std::string& url, BytesAction endAction) override {
        started.push_back({url, std::move(endAction)});
    }
    void Finish(std::size_t index, std::optional<Bytes> bytes) {
        // The action is moved into a local before it runs, because ending one download can start
        // the next, and that calls Download and grows started while the action is still executing.
        // Each index can be finished only once, since its action is gone afterwards.
        BytesAction action = std::move(started.at(index).second);
        action(std::move(bytes));
    }
    std::vector<std::pair<std::string, BytesAction>> started;
};

// Stands in for turning bytes into an image. Null, for empty bytes or a leading '!', is how it
// rejects content, so "!broken" plays a damaged file.
std::shared_ptr<std::string> CacheDownloaderTestText(const Bytes& bytes) {
    if (bytes.empty() || bytes.front() == '!') {
        return nullptr;
    }
    return std::make_shared<std::string>(bytes.begin(), bytes.end());
}

Bytes CacheDownloaderTestBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class CacheDownloaderTest : public contesttest::ContestModuleFixture {
protected:
    // The cache is a folder on disk that outlives a downloader object, so it is emptied before and
    // after each test; a file left over would turn an expected request into a cache hit.
    void SetUp() override {
        contesttest::ContestModuleFixture::SetUp();
        online::CacheDownloader::Clear();
    }
    void TearDown() override {
        online::CacheDownloader::Clear();
        contesttest::ContestModuleFixture::TearDown();
    }
    std::function<std::shared_ptr<std::string>(const Bytes&)> create = CacheDownloaderTestText;
};

TEST_F(CacheDownloaderTest, SixDownloadsRunAtOnceAndTheRestWaitInArrivalOrder) {
    HeldDownloader downloader;
    std::vector<std::string> answered;
    // Eight requests against the limit of six leave numbers 6 and 7 waiting.
    for (int i = 0; i < 8; ++i) {
        const std::string url = "https://cdn.example.com/" + std::to_string(i);
        downloader.RequestDownload(url, [&answered, url](std::optional<Bytes> bytes) {
            answered.push_back(url + (bytes ? ":bytes" : ":none"));
        });
    }
    // Asserted and not just expected, because started[5] below would be out of range if fewer had
    // begun.
    ASSERT_EQ(downloader.started.size(), 6u);
    EXPECT_TRUE(downloader.IsDownloadingQueueFull());
    EXPECT_EQ(downloader.started[5].first, "https://cdn.example.com/5");

    // Ended out of order on purpose: the free place must go to the longest waiting request, number
    // 6, whichever download made room.
    downloader.Finish(2, CacheDownloaderTestBytes("x"));
    ASSERT_EQ(downloader.started.size(), 7u);
    EXPECT_EQ(downloader.started[6].first, "https://cdn.example.com/6") << "first in, first out";
    // A failed download has to free its place just as a successful one does.
    downloader.Finish(0, std::nullopt);
    ASSERT_EQ(downloader.started.size(), 8u);
    EXPECT_EQ(downloader.started[7].first, "https://cdn.example.com/7");
    EXPECT_EQ(answered, (std::vector<std::string>{"https://cdn.example.com/2:bytes",
                                                  "https://cdn.example.com/0:none"}));
    // Both waiting requests have started by now, so nothing is pending although six downloads are
    // still held open.
    EXPECT_EQ(downloader.PendingCount(), 0u);
}

TEST_F(CacheDownloaderTest, ACachedFileIsUsedAndARejectedOneIsReplaced) {
    const std::string url = "https://cdn.example.com/work.png";
    // The path depends on both the URL and the id, so this file is found only by a load with the
    // same two values.
    online::CacheDownloader::SaveToCache(online::CacheDownloader::GenerateCacheFilePath(url, "w1"),
                                         CacheDownloaderTestBytes("cached"));
    HeldDownloader downloader;
    auto hit = downloader.LoadAsync<std::string>(url, "w1", create);
    // The task is complete on return, with no stepping of the loop, because the file was there
    // already.
    ASSERT_TRUE(hit.IsCompleted());
    EXPECT_EQ(*hit.Result(), "cached");
    EXPECT_TRUE(downloader.started.empty()) << "a cache hit makes no request";
    std::shared_ptr<std::string> handed;
    downloader.Load<std::string>(url, "w1", create,
                                 [&handed](std::shared_ptr<std::string> made) { handed = made; });
    // The callback form may hand over its object later than the call, so the test steps until it
    // arrives.
    EXPECT_TRUE(StepUntil([&] { return handed != nullptr; }, 2));
    EXPECT_EQ(handed ? *handed : std::string(), "cached");

    // Same URL under another id, hence another file. Its content starts with '!', so create turns
    // it down and the downloader has to fetch the picture after all.
    online::CacheDownloader::SaveToCache(online::CacheDownloader::GenerateCacheFilePath(url, "w2"),
                                         CacheDownloaderTestBytes("!broken"));
    auto replaced = downloader.LoadAsync<std::string>(url, "w2", create);
    ASSERT_EQ(downloader.started.size(), 1u);
    downloader.Finish(0, CacheDownloaderTestBytes("fresh"));
    EXPECT_EQ(*Await(replaced), "fresh");
    // The new bytes must also have taken the place of the rejected ones on disk, or the next load
    // would be turned down again.
    EXPECT_EQ(
        online::CacheDownloader::LoadFromCache(online::CacheDownloader::GenerateCacheFilePath(url, "w2")),
        CacheDownloaderTestBytes("fresh"));

    // Nothing is cached for "w3", so this makes the second request, index 1. Ending it without
    // bytes completes the task with null instead of leaving it open.
    auto empty = downloader.LoadAsync<std::string>("https://cdn.example.com/none.png", "w3", create);
    downloader.Finish(1, std::nullopt);
    EXPECT_EQ(Await(empty), nullptr);
}

TEST_F(CacheDownloaderTest, FileNamesAreTheCleanedIdAndTheUrlsHashInsideTheCacheFolder) {
    const std::string root = online::CacheDownloader::CacheRootDirectory();
    EXPECT_EQ(std::filesystem::path(root).filename(), "CacheDownload");
    const struct {
        const char* id;
        const char* prefix;
    } cases[] = {
        {"work_1", "work_1_"},
        {"../../etc/passwd", ".._.._etc_passwd_"},
        {"a b/c\\d", "a_b_c_d_"},
        {"", "_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::filesystem::path path =
            online::CacheDownloader::GenerateCacheFilePath("https://x/y.png", c.id);
        // The parent must be the root itself: an id with path separators may neither leave the
        // folder nor create one below it.
        EXPECT_EQ(path.parent_path(), std::filesystem::path(root));
        // rfind with start position 0 looks only at the beginning, so this is a test for the
        // prefix; the hash after it is left open.
        EXPECT_EQ(path.filename().string().rfind(c.prefix, 0), 0u) << path;
    }
    // Works may share an id but not a URL, so a changed URL must give a new file, while equal
    // inputs must give the same name or a saved file would never be found again.
    EXPECT_NE(online::CacheDownloader::GenerateCacheFilePath("https://x/1.png", "w"),
              online::CacheDownloader::GenerateCacheFilePath("https://x/2.png", "w"));
    EXPECT_EQ(online::CacheDownloader::GenerateCacheFilePath("https://x/1.png", "w"),
              online::CacheDownloader::GenerateCacheFilePath("https://x/1.png", "w"));

    online::CacheDownloader::Clear();
    EXPECT_FALSE(std::filesystem::exists(root));
    // Clearing again when the folder is already gone must do no harm.
    online::CacheDownloader::Clear();
}

// Uses the real Download against the local image store, where the tests above hold or skip it.
TEST_F(CacheDownloaderTest, ImagesDownloadFromTheImageStoreAndAMissingOneGivesNone) {
    server->Images().Put("horse/players/p/a.png", "picture-bytes", "image/png");
    online::CacheDownloader downloader;
    const std::string url = server->ImageStoreBaseUrl() + "/horse/players/p/a.png";
    EXPECT_EQ(*Await(downloader.LoadAsync<std::string>(url, "a", create)), "picture-bytes");
    EXPECT_EQ(
        online::CacheDownloader::LoadFromCache(online::CacheDownloader::GenerateCacheFilePath(url, "a")),
        CacheDownloaderTestBytes("picture-bytes"));
    EXPECT_EQ(
        Await(downloader.LoadAsync<std::string>(server->ImageStoreBaseUrl() + "/missing.png", "m", create)),
        nullptr);
    // Both the successful and the failed download must have given back their places.
    EXPECT_EQ(downloader.DownloadingCount(), 0);
}

} // namespace
