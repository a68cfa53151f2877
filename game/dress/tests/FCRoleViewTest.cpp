// The contest screens' pictures against a loopback picture server: an entry photo at a storage path
// is shown and owned by the view; a missing one leaves the view empty with its loading look off; a
// picture on another host is never fetched, whether a role view or a contest row asks for it.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/TextureDownload.h"
#include "game/core/TextureStore.h"
#include "game/dress/FCRoleView.h"
#include "game/dress/MapFashionContestItemView.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs role views and a contest row against a local HTTP server, so a picture goes through the
// real download and texture store before it reaches the view. SetUp serves two generated PNGs and
// makes the server's /cdn the download base, so the storage path works/w1.png is fetched as
// /cdn/works/w1.png. Downloads finish some frames after the call, so the tests start a load and
// then step frames with RunUntil until the view's state changes. The request counts kept by the
// server show what was not fetched.
std::string RoleViewPng(int width, int height) {
    // Four bytes a pixel, all of the same value, so the pictures are told apart by size alone. The
    // cast comes first so that the whole product is computed in size_t.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 120);
    const auto bytes = engine::ImageCodec::EncodePng(width, height, rgba, true);
    return std::string(bytes.begin(), bytes.end());
}

class FCRoleViewTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The build flag and the download base are static settings that outlive the test, so
        // TearDown sets them to off and empty again.
        fw::BuildSettings::set_DevelopmentBuild(true);
        game::TextureStore::Init(game::TextureDownload::Create(engine::GameObject::Create("ContestHost")));
        server.ServeBytes("/cdn/works/w1.png", RoleViewPng(4, 6), "image/png");
        server.ServeBytes("/cdn/rows/r1.png", RoleViewPng(2, 2), "image/png");
        // The server is a member of the fixture and so already constructed when SetUp runs, which
        // is why its address can be asked for here.
        online::BaasMPServerUtil::set_DownloadBaseUrl(server.Url("/cdn"));
    }
    void TearDown() override {
        online::BaasMPServerUtil::set_DownloadBaseUrl("");
        fw::BuildSettings::set_DevelopmentBuild(false);
        EngineFixture::TearDown();
    }
    // Steps frames with a short real sleep between them, because the server answers in real time
    // and not in frame time. The condition is tested first, so one that already holds costs no
    // frame, and after five seconds the result is false, which turns a hang into a failed
    // assertion.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    game::FCRoleView& MakeView() {
        auto* root = engine::GameObject::Create("FCRoleView");
        auto* view = root->AddComponent<game::FCRoleView>();
        // This view is not made from a template, so the picture and the loading object are linked
        // by hand before the first frame runs.
        view->m_RawImage = engine::GameObject::Create("Raw", root->transform())->AddComponent<engine::RawImage>();
        view->m_Loading = engine::GameObject::Create("Loading", root->transform());
        StepFrames(1);
        return *view;
    }

    hftest::LoopbackHttpServer server;
};

TEST_F(FCRoleViewTest, AStoredPhotoIsShownAMissingOneLeavesTheViewEmpty) {
    game::FCRoleView& view = MakeView();
    int ended = 0;
    view.LoadRole2D("works/w1.png", [&ended] { ++ended; });
    EXPECT_TRUE(view.InLoadingRole());
    ASSERT_TRUE(RunUntil([&] { return ended == 1; }));
    ASSERT_NE(view.Texture(), nullptr);
    EXPECT_EQ(view.Texture()->width(), 4);
    EXPECT_TRUE(view.m_RawImage->gameObject()->activeSelf());
    EXPECT_FALSE(view.m_Loading->activeSelf());

    view.LoadRole2D("works/missing.png", [&ended] { ++ended; });
    // Waits on the loading flag and not on the counter: a failed download does not run the end
    // action, so waiting for ended to reach 2 would use up the five seconds and fail.
    ASSERT_TRUE(RunUntil([&] { return !view.InLoadingRole(); }));
    EXPECT_EQ(view.Texture(), nullptr) << "the earlier photo went with the new request";
    EXPECT_EQ(ended, 1) << "a failed download does not run the end action";
    EXPECT_FALSE(view.m_RawImage->gameObject()->activeSelf());

    // The end action runs inside this call, since no frame is stepped before the counter is read:
    // ended goes from 1 to 2.
    view.LoadRole2D("", [&ended] { ++ended; });
    EXPECT_EQ(ended, 2) << "an empty address ends at once";
}

TEST_F(FCRoleViewTest, PicturesOnAnotherHostAreNeverFetched) {
    game::FCRoleView& view = MakeView();
    int ended = 0;
    // One address names another host, one climbs out of the download base with dots, and one is an
    // absolute file path. They are refused alike: no loading state, no texture and no end action.
    for (const std::string& url : {std::string("https://pictures.elsewhere.example/works/w1.png"),
                                  std::string("../../works/w1.png"), std::string("/etc/passwd")}) {
        SCOPED_TRACE(url);
        view.LoadRole2D(url, [&ended] { ++ended; });
        StepFrames(3);
        EXPECT_FALSE(view.InLoadingRole());
        EXPECT_EQ(view.Texture(), nullptr);
    }
    EXPECT_EQ(ended, 0);

    auto* list = engine::GameObject::Create("ContestList");
    auto* rowObject = engine::GameObject::Create("Row", list->transform());
    auto* row = rowObject->AddComponent<game::MapFashionContestItemView>();
    row->m_RawIamge = engine::GameObject::Create("Raw", rowObject->transform())->AddComponent<engine::RawImage>();
    online::FashionContestItemData contest;
    contest.id = "c1";
    // An end date far ahead makes this a contest that is still running when the test is run.
    contest.end_date = "2099-01-01T00:00:00Z";
    contest.image_url = "https://pictures.elsewhere.example/rows/r1.png";
    row->Init(contest);
    StepFrames(5);
    EXPECT_EQ(row->Texture(), nullptr);
    // Counted on the local server on purpose: if a foreign address were cut down to its path and
    // joined to the base, it would show up here as a request.
    EXPECT_EQ(server.RequestCount("/cdn/rows/r1.png"), 0u);
    EXPECT_EQ(server.RequestCount("/cdn/works/w1.png"), 0u);

    // The same contest with only its image address changed does load, which shows that the first
    // row stayed empty because of the address and not because of how the row was put together.
    auto* goodObject = engine::GameObject::Create("GoodRow", list->transform());
    auto* good = goodObject->AddComponent<game::MapFashionContestItemView>();
    good->m_RawIamge = engine::GameObject::Create("Raw", goodObject->transform())->AddComponent<engine::RawImage>();
    contest.image_url = "rows/r1.png";
    good->Init(contest);
    ASSERT_TRUE(RunUntil([&] { return good->Texture() != nullptr; }));
}

} // namespace
