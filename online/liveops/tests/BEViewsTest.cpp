// The backend's thin views: campaign popups on the map one at a time, the force-update check, the
// map's event icons, the store's new-pack tile and decoration arts.
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/GameBENewpackConfirmPopup.h"
#include "online/liveops/GameBENewpackItemButton.h"
#include "game/store/popup/GameBEStoreDecorateView.h"
#include "online/liveops/GameBETipButtonControl.h"
#include "online/liveops/GameCampaignPopupControl.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/sdk/NativeSdk.h"

#include "game/store/popup/GameStoreArtView.h"
#include "runtime/engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using online::BEEventControl;

// An empty component: coroutines are started on a component, and this one gives the tests a host
// without behaviour of its own.
class ViewHost : public engine::MonoBehaviour {
    HF_COMPONENT(ViewHost, "beviewstest::ViewHost")
};

// Events 1 and 2 name a popup and event 3 does not, so popups and icons must cover the first two
// alone. Event 1 also carries the one new pack, whose three arts are a decoration with a plain
// file name, an art that is no decoration, and a decoration whose name climbs out of its folder.
constexpr const char* kViewsDocument = R"({
  "app": {"forceUpdate": {"Android": {"minVersion": "3.0.1", "isMandatory": false}}},
  "parentEvents": [
    {"beParentEventID": 1, "name": "A", "startTime": 0, "endTime": 4102444800, "popupId": "BEPopupA",
     "newpackItems": [{"beEventID": 11, "packageId": 1,
                       "arts": [{"artId": "decorate_TopLeft", "name": "leaf.png"}, {"artId": "icon", "name": "i"},
                                {"artId": "decorate_Bottom", "name": "../../secret"}]}]},
    {"beParentEventID": 2, "name": "B", "startTime": 0, "endTime": 4102444800, "popupId": "BEPopupB"},
    {"beParentEventID": 3, "name": "NoPopup", "startTime": 0, "endTime": 4102444800}],
  "packages": [{"packageId": 1, "grants": [{"grantType": "Gem", "grantValue": 5}]}]
})";

class BEViewsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The factory outlives the loop, so it captures the path pointer by value; the pointer
        // refers to a string literal and stays valid.
        for (const char* path : {"BEPopupA", "BEPopupB"}) {
            engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        }
        std::string error;
        auto data = online::BERawDataLoader::Parse(kViewsDocument, 1 << 20, error);
        ASSERT_TRUE(data.has_value()) << error;
        // The parsed data is moved out here, so the optional must not be read afterwards.
        BEEventControl::Instance()->ApplyRawData({online::RawDataSourceType::Remote, std::move(data)});
        host_ = engine::GameObject::Create("Host")->AddComponent<ViewHost>();
    }
    void TearDown() override {
        engine::Templates::Unregister("BEPopupA");
        engine::Templates::Unregister("BEPopupB");
        hftest::EngineFixture::TearDown();
    }
    // Returns the names in the manager's own order. Tests compare the whole list, so an extra open
    // popup fails them just as a missing one does.
    std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }
    // Closes the last popup in the list, then steps two frames so a running Play routine can
    // notice the close and open the next one. The ASSERT leaves only this helper, not the test
    // that called it.
    void CloseTop() {
        auto popups = game::ComPopupManager::Instance()->OpenPopups();
        ASSERT_FALSE(popups.empty());
        popups.back()->Close();
        StepFrames(2);
    }
    online::GameCampaignPopupControl& popups() { return *online::GameBEControl::Instance()->m_CampaignPopupControl; }

    ViewHost* host_ = nullptr;
};

TEST_F(BEViewsTest, CampaignPopupsShowOneAtATimeEachOnce) {
    bool enabled = true;
    // The routine asks the predicate in later frames, and the lambda refers to a local, so that
    // local has to outlive the frames stepped here.
    host_->StartCoroutine(popups().Play([&] { return enabled; }));
    StepFrames(2);
    EXPECT_EQ(Open(), std::vector<std::string>{"BEPopupA"});
    EXPECT_TRUE(popups().InShowing());
    CloseTop();
    EXPECT_EQ(Open(), std::vector<std::string>{"BEPopupB"});
    CloseTop();
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(popups().InShowing());
    // A fresh routine finds nothing left to show, so what was shown is remembered outside the
    // routine that showed it.
    host_->StartCoroutine(popups().Play([&] { return enabled; }));
    StepFrames(2);
    EXPECT_TRUE(Open().empty()) << "each popup once per process";
}

// A popup that was held back must not count as shown. If the first Play had marked it, the second
// would open BEPopupB instead of BEPopupA.
TEST_F(BEViewsTest, CampaignPopupsStopWhileTheMapHoldsPopupsBack) {
    bool enabled = false;
    host_->StartCoroutine(popups().Play([&] { return enabled; }));
    StepFrames(2);
    EXPECT_TRUE(Open().empty());
    enabled = true;
    host_->StartCoroutine(popups().Play([&] { return enabled; }));
    StepFrames(2);
    EXPECT_EQ(Open(), std::vector<std::string>{"BEPopupA"}) << "the held popup comes next time";
}

TEST_F(BEViewsTest, TheAppInfoCheckHandsTheDocumentsDescriptionToTheChecker) {
    // Drops calls recorded during set-up, so the search below can match only a call made by this
    // check.
    sdk::NativeSdk::Current().ClearCalls();
    bool ended = false;
    // The lambda is a coroutine without captures: its closure is a temporary that dies at the end
    // of this statement, while the parameters live on in the coroutine frame. The flag is set only
    // after the awaited check has finished, so it also shows that the check ends.
    host_->StartCoroutine([](online::GameCampaignPopupControl& control, bool* done) -> engine::Routine {
        engine::Routine check = control.CheckAppInfo();
        co_yield std::move(check);
        *done = true;
    }(popups(), &ended));
    StepFrames(2);
    EXPECT_TRUE(ended);
    const auto& calls = sdk::NativeSdk::Current().Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ForceUpdateChecker.CheckUpdate(3.0.1)"), calls.end());
}

TEST_F(BEViewsTest, TheMapGetsAnIconPerRunningEventWithAPopup) {
    auto* icons = engine::GameObject::Create("Icons")->AddComponent<online::GameBETipButtonControl>();
    icons->LoadUI();
    EXPECT_EQ(icons->IconEventIds(), (std::vector<int>{1, 2}));
    icons->LoadUI();
    // The children are counted a frame after the reload; four of them would mean that the first
    // set of icons stayed.
    StepFrames(1);
    EXPECT_EQ(icons->transform()->childCount(), 2) << "a reload replaces the icons";
}

// Buying takes two steps. OnBuyClick only hands the tile to OnBuyAction, which is where a
// confirmation can be asked for, and PlayBuy then raises OnPurchase.
TEST_F(BEViewsTest, ANewPackTileBuysThroughItsConfirmation) {
    const auto packs = online::GameBEControl::Instance()->GetNewpackStoreData();
    ASSERT_EQ(packs.size(), 1u);
    auto* parent = engine::GameObject::Create("Items");
    auto* tile = online::GameBENewpackItemButton::Create(packs[0], parent->transform());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->packageID(), 1);
    EXPECT_EQ(tile->target()->transform()->parent(), parent->transform());
    int purchases = 0;
    // Adds the package id instead of one, so a total of 1 shows both a single purchase and the
    // right package.
    tile->OnPurchase = [&](const online::GameBEStoreItemData& item) { purchases += item.packageData.packageId; };
    online::GameBENewpackItemButton* asked = nullptr;
    tile->OnBuyAction = [&](online::GameBENewpackItemButton* button) { asked = button; };
    tile->OnBuyClick();
    EXPECT_EQ(asked, tile);
    EXPECT_EQ(purchases, 0) << "nothing is bought before the confirmation";
    tile->PlayBuy();
    EXPECT_EQ(purchases, 1);
    EXPECT_NE(online::GameBEControl::Instance()->m_StoreData->GetPurchaseData(-1), nullptr)
        << "the pack is recorded as being bought";
}

TEST_F(BEViewsTest, TheStoreGetsTheDecorationArtsAtTheirAnchors) {
    auto* view = engine::GameObject::Create("Decor")->AddComponent<game::GameBEStoreDecorateView>();
    view->InitUI();
    EXPECT_TRUE(view->m_HasDecorate);
    // Of the three arts in the document only leaf.png is placed: "icon" is no decoration id, and
    // "../../secret" is refused. The asserts stop the test here because GetChild(0) below needs
    // that child.
    ASSERT_EQ(view->PlacedArts(), std::vector<std::string>{"leaf.png"}) << "a name that leaves the art folder is refused";
    ASSERT_EQ(view->transform()->childCount(), 1);
    auto* art = dynamic_cast<engine::RectTransform*>(view->transform()->GetChild(0));
    ASSERT_NE(art, nullptr);
    // decorate_TopLeft gives the anchor x 0, y 1, with y counted upwards; the icon's pivot must
    // take the same corner.
    EXPECT_FLOAT_EQ(art->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(art->anchorMin().y, 1.0f);
    auto* store = art->gameObject()->GetComponent<game::GameStoreArtView>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->m_IconImg);
    auto* icon = dynamic_cast<engine::RectTransform*>(store->m_IconImg->transform());
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->pivot().x, 0.0f) << "the icon hangs from the same corner";
    EXPECT_FLOAT_EQ(icon->pivot().y, 1.0f);
    EXPECT_FALSE(view->HasUISign()) << "no sign object";
}

} // namespace
