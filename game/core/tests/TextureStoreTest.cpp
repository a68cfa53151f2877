// The texture store against a loopback picture server: one download per URL however many views
// wait, the cache hit afterwards, destroyed views, failures, names that are refused, separate
// temporary files, undecodable pictures, the prefetch limit, and the storage-path wrapper.
#include "game/core/TextureStore.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/CDNTextureDownload.h"
#include "game/core/TextureDownload.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::CDNTextureDownload;
using game::TextureDownload;
using game::TextureStore;

// Fills every channel of every pixel with 200, at four bytes per pixel, so 3 x 2 takes 24 bytes.
// The pictures differ only in size, which is how the tests tell which one arrived.
std::string Png(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
    const auto bytes = engine::ImageCodec::EncodePng(width, height, rgba, true);
    return std::string(bytes.begin(), bytes.end());
}

// What one view received.
struct Outcome {
    // Each callback appends, so the list sizes also show a missing or repeated answer.
    std::vector<engine::Texture2D*> textures;
    std::vector<std::string> errors;
};

// Runs the store against a real server on real time while frames are stepped by hand. Each test
// holds or releases responses on the server, then steps frames until the store has reacted. The
// store is a single shared instance that SetUp replaces for each test.
class TextureStoreTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host_ = TextureDownload::Create(engine::GameObject::Create("Contest"));
        TextureStore::Init(host_);
        // Two pictures share the file name a.png but not their size, so a width of 3 or 5 tells
        // which path was served.
        server.ServeBytes("/img/a.png", Png(3, 2), "image/png");
        server.ServeBytes("/other/a.png", Png(5, 5), "image/png");
        // Served as a normal response with a picture type, so the failure comes from decoding and
        // not from the transfer.
        server.ServeBytes("/img/broken.png", "not a picture", "image/png");
    }
    // Looks the instance up on each call, so a test that runs Init again talks to the new store
    // from then on.
    TextureStore& Store() { return *TextureStore::Instance(); }

    // Steps frames until the condition holds, for at most 5 s of real time (the server is real).
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            // Tested only after the condition failed, so a condition that already holds succeeds
            // without stepping a frame.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            StepFrames(1);
            // Gives the server real time to work; without the pause the loop would burn through
            // frames while waiting for the network.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Gives each view a GameObject of its own, so destroying one leaves the others waiting.
    TextureDownload* View(const char* name) { return TextureDownload::Create(engine::GameObject::Create(name)); }
    // The callbacks keep a reference to the outcome, so it must live until the request is answered
    // or dropped. Asking again with the same view and URL replaces the earlier request.
    void Ask(TextureDownload* view, const std::string& url, Outcome& outcome) {
        view->Get(
            url, [&outcome](engine::Texture2D* t) { outcome.textures.push_back(t); },
            [&outcome](const std::string& e) { outcome.errors.push_back(e); });
    }
    static std::vector<std::string> FilesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception. Subfolders are listed too, so an empty result means that no folder is left
        // either.
        for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    hftest::LoopbackHttpServer server;
    TextureDownload* host_ = nullptr;
};

TEST_F(TextureStoreTest, ViewsWaitingOnOneUrlShareOneDownloadAndLaterViewsHitTheCache) {
    const std::string url = server.Url("/img/a.png");
    // Holding the response keeps the download open, so all the requests below overlap instead of
    // finding a finished cache file.
    server.Hold("/img/a.png");
    Outcome first, second, third, gone, twice;
    Ask(View("A"), url, first);
    Ask(View("B"), url, second);
    Ask(View("C"), url, third);
    auto* leaving = View("Leaving");
    Ask(leaving, url, gone);
    // Asking twice before the download ends: only the latest request is answered.
    auto* impatient = View("Impatient");
    Ask(impatient, url, twice);
    Ask(impatient, url, twice);
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount("/img/a.png") == 1; }));
    // A few more frames give a wrongly started second download the chance to show up in the
    // request count.
    StepFrames(3);
    EXPECT_TRUE(Store().IsPending(url));
    engine::Object::Destroy(leaving->gameObject());
    // The frame lets the destruction take effect before the response arrives, so the view is gone
    // when the answers are handed out.
    StepFrames(1);
    server.Release("/img/a.png");
    ASSERT_TRUE(RunUntil([&] { return !Store().IsPending(url); }));

    EXPECT_EQ(server.RequestCount("/img/a.png"), 1u);
    std::set<engine::Texture2D*> distinct;
    for (Outcome* o : {&first, &second, &third, &twice}) {
        // For the view that asked twice, one texture proves that the replaced request gets no
        // answer of its own.
        ASSERT_EQ(o->textures.size(), 1u);
        EXPECT_EQ(o->textures[0]->width(), 3);
        EXPECT_EQ(o->textures[0]->height(), 2);
        EXPECT_EQ(o->textures[0]->name(), "TextureStore");
        distinct.insert(o->textures[0]);
    }
    EXPECT_EQ(distinct.size(), 4u) << "each view owns a texture of its own";
    EXPECT_TRUE(gone.textures.empty());
    EXPECT_TRUE(gone.errors.empty());
    // Encoding the same picture again gives the size to expect, so the cache file has the length
    // of the served bytes.
    EXPECT_EQ(engine::File::ReadAllBytes(TextureStore::cachePath() + "a.png")->size(), Png(3, 2).size());
    EXPECT_TRUE(FilesIn(TextureStore::tempPath()).empty());

    // The cache answers before Get returns, without a request, and the view forgets the URL.
    Outcome cached;
    auto* later = View("Later");
    Ask(later, url, cached);
    // No frame is stepped since the request, so the texture must have been delivered inside the
    // call.
    EXPECT_EQ(cached.textures.size(), 1u);
    EXPECT_EQ(later->RequestDataDict().count(url), 0u);
    EXPECT_EQ(server.RequestCount("/img/a.png"), 1u);
}

TEST_F(TextureStoreTest, AFailedDownloadReachesEveryWaiterLeavesNoFileAndCanBeRetried) {
    // The query carries a made-up signature so that the log can be searched for it below.
    const std::string url = server.Url("/img/missing.png") + "?X-Signature=SECRET123";
    Outcome a, b;
    Ask(View("A"), url, a);
    Ask(View("B"), url, b);
    ASSERT_TRUE(RunUntil([&] { return !Store().IsPending(url); }));
    ASSERT_EQ(a.errors.size(), 1u);
    // Comparing the whole lists also shows that the second waiter got exactly one error.
    EXPECT_EQ(a.errors, b.errors);
    EXPECT_NE(a.errors[0].find("404"), std::string::npos) << a.errors[0];
    EXPECT_TRUE(a.textures.empty());
    EXPECT_TRUE(FilesIn(TextureStore::cachePath()).empty());
    EXPECT_TRUE(FilesIn(TextureStore::tempPath()).empty());
    // The space straight after the file name shows that the query was cut off before the message
    // was written.
    ExpectLogContains("Failed to load resource " + server.Url("/img/missing.png") + " ");
    for (const auto& line : log().Lines()) {
        EXPECT_EQ(line.message.find("SECRET123"), std::string::npos) << line.message;
    }
    Outcome again;
    Ask(View("Again"), url, again);
    ASSERT_TRUE(RunUntil([&] { return !again.errors.empty(); }));
    // Two requests in all: one shared by the first two views and one for the retry, so a failure
    // is not remembered.
    EXPECT_EQ(server.RequestCount("/img/missing.png"), 2u);
}

TEST_F(TextureStoreTest, UrlsOnDifferentPathsWithTheSameFileNameShareOneCacheFile) {
    Outcome first, second;
    Ask(View("A"), server.Url("/img/a.png"), first);
    ASSERT_TRUE(RunUntil([&] { return !first.textures.empty(); }));
    Ask(View("B"), server.Url("/other/a.png") + "?v=2", second);
    // Checked without stepping a frame: the cache answers at once although this URL has another
    // path and a query.
    ASSERT_EQ(second.textures.size(), 1u);
    EXPECT_EQ(second.textures[0]->width(), 3) << "served from the cache file of the first";
    EXPECT_EQ(server.RequestCount("/other/a.png"), 0u);
    EXPECT_EQ(TextureStore::GetName(server.Url("/other/a.png") + "?v=2"), "a.png");
}

TEST_F(TextureStoreTest, UrlsThatAreNotPlainHttpPicturesFailAtOnceAndNeverStayPending) {
    const std::string base = server.Url("");
    // Covers other schemes, missing schemes or hosts, and last path parts that cannot serve as a
    // file name. For example, a%2F..%2Fb.png holds no slash as written but decodes to a/../b.png,
    // which would climb through folders.
    const std::string cases[] = {
        "ftp://127.0.0.1/a.png",
        "file:///etc/passwd",
        "not a url",
        "//127.0.0.1/a.png",
        base + "/img/",
        base + "/img/..",
        base + "/img/.",
        base + "/img/a%2F..%2Fb.png",
        base + "/img/a b.png",
        base + "/img/a\\..\\b.png",
        "http:///a.png",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        Outcome o;
        auto* view = View("V");
        Ask(view, url, o);
        // The error must already be there when the request call returns; nothing has stepped a
        // frame yet.
        ASSERT_EQ(o.errors.size(), 1u);
        EXPECT_FALSE(o.errors[0].empty());
        EXPECT_FALSE(Store().IsPending(url));
        EXPECT_EQ(view->RequestDataDict().count(url), 0u);
        // Saving follows the same name rules as downloading, so a refused URL cannot write into
        // the cache by this way either.
        EXPECT_FALSE(Store().SaveTexture(url, std::vector<std::uint8_t>{1, 2, 3}));
    }
    // Leaves time for a request that should not exist to go out before the server's total is
    // checked.
    StepFrames(2);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(FilesIn(TextureStore::cachePath()).empty());
    Outcome empty;
    Ask(View("Empty"), "", empty);
    EXPECT_EQ(empty.errors, std::vector<std::string>{"url is empty"});
}

TEST_F(TextureStoreTest, DownloadsOfOneNameAtOnceWriteSeparateTemporaryFiles) {
    const std::string url = server.Url("/img/a.png");
    server.Hold("/img/a.png");
    Outcome pending;
    Ask(View("A"), url, pending);
    // The direct fetch does not join the pending download.
    std::vector<engine::Texture2D*> direct;
    host_->StartCoroutine(Store().Get(url, [&](engine::Texture2D* t) { direct.push_back(t); }));
    // Two held requests mean that both downloads of a.png are open together, so a shared temporary
    // file would be written by both.
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount("/img/a.png") == 2; }));
    server.Release("/img/a.png");
    ASSERT_TRUE(RunUntil([&] { return !pending.textures.empty() && !direct.empty(); }));
    ASSERT_NE(direct[0], nullptr);
    // The direct fetch gives its texture another name than the one views receive, which tells the
    // two ways apart.
    EXPECT_EQ(direct[0]->name(), "ImageMessageStore");
    EXPECT_EQ(direct[0]->width(), 3);
    EXPECT_EQ(pending.textures[0]->width(), 3);
    EXPECT_TRUE(pending.errors.empty());
    EXPECT_TRUE(FilesIn(TextureStore::tempPath()).empty());
    EXPECT_EQ(server.RequestCount("/img/a.png"), 2u);
}

TEST_F(TextureStoreTest, PicturesThatDoNotDecodeReportAnErrorAndAreFetchedAfresh) {
    const std::string url = server.Url("/img/broken.png") + "?sig=SECRET123";
    Outcome a, b;
    Ask(View("A"), url, a);
    Ask(View("B"), url, b);
    ASSERT_TRUE(RunUntil([&] { return !Store().IsPending(url); }));
    EXPECT_TRUE(a.textures.empty());
    // The message names the URL without its query, so the signature does not reach the callers.
    EXPECT_EQ(a.errors, std::vector<std::string>{"Failed to decode image " + server.Url("/img/broken.png")});
    EXPECT_EQ(b.errors, a.errors);
    // The undecodable download must not stay in the cache, or later views would be answered from
    // the bad file.
    EXPECT_FALSE(Store().Has(url));

    // A cached file that does not decode: the error arrives before Get returns.
    const std::string saved = server.Url("/up/mine.png");
    // Saving does not decode, so three bytes that are no picture are accepted and the fault
    // appears only on reading.
    ASSERT_TRUE(Store().SaveTexture(saved, std::vector<std::uint8_t>{1, 2, 3}));
    Outcome c;
    Ask(View("C"), saved, c);
    EXPECT_EQ(c.errors.size(), 1u);
    EXPECT_TRUE(c.textures.empty());
    // No request went out, so the error came from the cached file itself.
    EXPECT_EQ(server.RequestCount("/up/mine.png"), 0u);
}

TEST_F(TextureStoreTest, PrefetchKeepsAtMostSixDownloadsAndReportsAnErrorOnceAllStarted) {
    std::vector<std::string> urls;
    for (int i = 0; i < 10; ++i) {
        const std::string path = "/pf/p" + std::to_string(i) + ".png";
        server.ServeBytes(path, Png(1, 1), "image/png");
        server.Hold(path);
        urls.push_back(server.Url(path));
    }
    int successes = 0;
    std::vector<std::string> errors;
    host_->StartCoroutine(Store().Prefetch([&] { ++successes; }, [&](const std::string& e) { errors.push_back(e); },
                                           urls));
    // Adds up the open requests over all ten paths, since the server counts them per path.
    const auto held = [&] {
        std::size_t n = 0;
        for (int i = 0; i < 10; ++i) {
            n += server.HeldCount("/pf/p" + std::to_string(i) + ".png");
        }
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return held() == 6; }));
    // With nothing released, further frames would let a seventh download appear if the limit were
    // not kept.
    StepFrames(10);
    EXPECT_EQ(held(), 6u);
    for (int i = 0; i < 10; ++i) {
        server.Release("/pf/p" + std::to_string(i) + ".png");
    }
    ASSERT_TRUE(RunUntil([&] { return successes == 1; }));
    // The highest count over the whole run also covers the last four downloads, which start as
    // earlier ones finish.
    EXPECT_LE(server.MaxInFlight(), 6u);
    EXPECT_TRUE(errors.empty());
    for (const auto& url : urls) {
        EXPECT_TRUE(Store().Has(url));
    }
    // All cached: success without a request.
    const std::size_t before = server.RequestCount();
    host_->StartCoroutine(Store().Prefetch([&] { ++successes; }, nullptr, urls));
    // The coroutine finishes within its start when nothing needs fetching, so the second success
    // is counted without a frame.
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(TextureStoreTest, PrefetchReportsAnErrorOnceEveryDownloadWasStarted) {
    int successes = 0;
    std::vector<std::string> errors;
    // One of seven fails while the others hang: the error comes once the last one was started.
    std::vector<std::string> more = {server.Url("/pf/missing.png")};
    // Makes seven URLs for six places. The missing picture and q0 to q4 fill them, so q5 can start
    // only after the failure has freed a place.
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/pf/q" + std::to_string(i) + ".png";
        server.ServeBytes(path, Png(1, 1), "image/png");
        server.Hold(path);
        more.push_back(server.Url(path));
    }
    host_->StartCoroutine(Store().Prefetch([&] { ++successes; }, [&](const std::string& e) { errors.push_back(e); },
                                           more));
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("404"), std::string::npos);
    // The last download was started and every held one is still running.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/pf/q5.png") == 1; }));
    EXPECT_EQ(errors.size(), 1u);
    // Entry 1 is q0, which the server still holds back, so the error did not wait for running
    // downloads to finish.
    EXPECT_FALSE(Store().Has(more[1]));
    for (int i = 0; i < 6; ++i) {
        server.Release("/pf/q" + std::to_string(i) + ".png");
    }
    // Entry 6 is q5: downloads already running still reach the cache after the prefetch has
    // reported its error.
    ASSERT_TRUE(RunUntil([&] { return Store().Has(more[6]); }));
    EXPECT_EQ(successes, 0) << "the prefetch ended with its error";
}

TEST_F(TextureStoreTest, CleanUpsStayInsideTheImageCache) {
    const std::string cache = TextureStore::cachePath();
    ASSERT_TRUE(Store().SaveTexture(server.Url("/x/one.png"), std::vector<std::uint8_t>{1}));
    fs::create_directories(cache + "sub");
    engine::File::WriteAllText(cache + "sub/two.png", "2");
    EXPECT_TRUE(Store().Has(server.Url("/y/one.png")));
    // Both URLs end in one.png and so mean the same cache file; deleting through one removes it
    // for the other.
    TextureStore::DeleteFileByURL(server.Url("/y/one.png"));
    EXPECT_FALSE(Store().Has(server.Url("/x/one.png")));
    EXPECT_FALSE(Store().IsFull());

    // Outside the image cache nothing is deleted.
    const std::string outside = (tempRoot() / "keep").string();
    fs::create_directories(outside);
    engine::File::WriteAllText(outside + "/precious.txt", "keep");
    EXPECT_FALSE(TextureStore::DeleteAllFile(outside));
    // Starts with the temporary folder's own path and then climbs out, so a plain comparison of
    // the beginning would let it through.
    EXPECT_FALSE(TextureStore::DeleteAllFile(TextureStore::tempPath() + "../../../keep"));
    EXPECT_TRUE(engine::File::Exists(outside + "/precious.txt"));
    // A link inside the cache is removed as a link; what it points to stays.
    fs::create_directory_symlink(outside, cache + "link");
    Store().Clear();
    // The listing includes folders and links, so an empty list shows that sub and link are gone
    // along with the files.
    EXPECT_TRUE(FilesIn(cache).empty());
    EXPECT_TRUE(engine::File::Exists(outside + "/precious.txt"));

    // A new store empties the temporary folder of an earlier run and says so.
    engine::File::WriteAllText(TextureStore::tempPath() + "a.png.7.tmp", "left over");
    std::vector<std::string> debugLines;
    // The callback writes to a local list, so it has to be unsubscribed before the test ends.
    auto token = fw::FCDebug::SubscribeOnLogAction([&](const std::string& s) { debugLines.push_back(s); });
    TextureStore::Init(host_);
    fw::FCDebug::UnsubscribeOnLogAction(token);
    EXPECT_TRUE(FilesIn(TextureStore::tempPath()).empty());
    EXPECT_EQ(debugLines, (std::vector<std::string>{"Created image cache at " + cache,
                                                    "Created image temp at " + TextureStore::tempPath()}));
}

TEST_F(TextureStoreTest, AStoreReplacedDuringADownloadLetsItFinishIntoTheCacheOnly) {
    const std::string url = server.Url("/img/a.png");
    server.Hold("/img/a.png");
    Outcome early;
    Ask(View("Early"), url, early);
    // The request must have reached the server before the store is replaced; otherwise the test
    // would not cover a running download.
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount("/img/a.png") == 1; }));
    TextureStore::Init(host_);
    // Pending downloads belong to one store instance, so the new one knows nothing of the open
    // request.
    EXPECT_FALSE(Store().IsPending(url));
    server.Release("/img/a.png");
    // The cache is made of files on disk, so the new store sees what the old store's download
    // wrote.
    ASSERT_TRUE(RunUntil([&] { return Store().Has(url); }));
    // Gives a late answer to the old waiter time to arrive before the list is checked for being
    // empty.
    StepFrames(2);
    EXPECT_TRUE(early.textures.empty()) << "the old store's waiters went with it";
    Outcome later;
    Ask(View("Later"), url, later);
    EXPECT_EQ(later.textures.size(), 1u);
}

TEST_F(TextureStoreTest, StoragePathsAreFetchedFromTheDownloadBase) {
    server.ServeBytes("/cdn/contest/photo1.png", Png(2, 2), "image/png");
    online::BaasMPServerUtil::set_DownloadBaseUrl(server.Url("/cdn"));
    EXPECT_EQ(CDNTextureDownload::GetCdnUrl("https://images.example/x.png"), "") << "a foreign host is refused";
    EXPECT_EQ(CDNTextureDownload::GetCdnUrl("../secret.png"), "");
    // The build flag is shared by the whole process, so its value is kept here and put back after
    // the checks.
    const bool development = fw::BuildSettings::IsDevelopmentBuild();
    fw::BuildSettings::set_DevelopmentBuild(false);
    EXPECT_EQ(CDNTextureDownload::GetCdnUrl(server.Url("/cdn/contest/photo1.png")), "")
        << "plain http only in development builds";
    fw::BuildSettings::set_DevelopmentBuild(true);
    EXPECT_EQ(CDNTextureDownload::GetCdnUrl(server.Url("/cdn/contest/photo1.png")), server.Url("/cdn/contest/photo1.png"));
    EXPECT_EQ(CDNTextureDownload::GetCdnUrl(server.Url("/private/photo1.png")), "") << "only below the download base";
    fw::BuildSettings::set_DevelopmentBuild(development);
    auto view = CDNTextureDownload::Create(engine::GameObject::Create("Poster"));
    std::vector<engine::Texture2D*> got;
    // The storage path is appended to the download base: contest/photo1.png below /cdn is
    // requested as /cdn/contest/photo1.png.
    view.Get("contest/photo1.png", [&](engine::Texture2D* t) { got.push_back(t); });
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(server.RequestCount("/cdn/contest/photo1.png"), 1u);

    std::vector<std::string> errors;
    const auto onError = [&](const std::string& e) { errors.push_back(e); };
    view.Get("", nullptr, onError);
    // Built without Create, so it has no download behind it; the request reports this through the
    // error callback.
    CDNTextureDownload none;
    none.Get("contest/photo1.png", nullptr, onError);
    EXPECT_EQ(errors, (std::vector<std::string>{"CDNTextureDownload::url is null",
                                                "CDNTextureDownload::download is null"}));
}

} // namespace
