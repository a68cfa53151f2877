// The contest profile's outfit lists against scripted outfit stores and profile bridge: the liked
// list loads max(saved count, 64) outfits first and grows once per group of up to 32, then loads
// the next 64 from its end; the used list logs the signed-in id only masked; the own wardrobe needs
// no server, another player's comes from the server; the pull tip loads only when pulled in fully;
// an outfit photo on another host is never fetched.

#include "game/core/GameAssetsControl.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/world/GameRoleControl.h"
#include "studio/core/modules/MirraRoot.h"
#include "game/dress/FCLoopListView.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitItemView.h"
#include "game/dress/FCOutfitListPopups.h"
#include "game/dress/FCOutfitScrollView.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "online/client/BaaSUtil.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fcoutfitliststest {

// The two players of these tests: the fixture signs in the first, and the scripted outfits belong
// to the second.
constexpr const char* kOwnId = "user-own-0001";
constexpr const char* kOtherId = "user-other-0042";

// Builds an outfit whose fields all follow from its index, so a cell or list entry can be traced
// back to its place: index 5 gives "w5" and "Contest 5". The second value of the rank data is the
// like count, here also the index. Without a rank the rank data stays empty.
online::FCOutfitItemData Outfit(int index, std::optional<int> rank) {
    online::FCOutfitItemData outfit;
    outfit.workData.work_id = "w" + std::to_string(index);
    outfit.workData.contest_name = "Contest " + std::to_string(index);
    outfit.workData.fileUrl = "works/w" + std::to_string(index) + ".png";
    if (rank) {
        outfit.rankData = online::FCOutfitRankData{*rank, index};
    }
    outfit.userID = kOtherId;
    return outfit;
}

// Answers each range from a list of `available` outfits in groups of 32, as the store does.
class ScriptedOutfitStore : public online::FCStorageOutfitDataBase {
public:
    // The groups are delivered during the call, before the finished task is returned. For 150
    // available and a request for 70 from 0, `end` is 70 and three groups arrive, of 32, 32 and 6
    // outfits. A start at or past `available` delivers no group at all, and the task still
    // completes.
    async::Task<void> GetRangeWithRankAsync(int start, int count, GroupCallback group) override {
        ranges.emplace_back(start, count);
        const int end = std::min(available, start + count);
        for (int from = start; from < end; from += kGroupSize) {
            auto items = std::make_shared<std::vector<online::FCOutfitItemData>>();
            for (int i = from; i < std::min(end, from + kGroupSize); ++i) {
                items->push_back(Outfit(i, i == 0 ? std::optional<int>(0) : std::optional<int>(i)));
            }
            // True while this request has another group to give or the store holds outfits past
            // the requested range. With 100 available, the group from 32 to 63 of a first 64 still
            // says true because 64 is less than 100; the last group, 96 to 99, says false.
            const bool more = from + kGroupSize < end || end < available;
            group(items, more);
        }
        return async::Task<void>::CompletedTask();
    }
    int available = 0;
    // Each request as start and count, in the order asked; the tests read the paging from it.
    std::vector<std::pair<int, int>> ranges;
};

// Answers a wardrobe request with a copy of `wardrobe` and notes the id, so a test can tell that
// the server was asked and also that it wasn't.
class ScriptedProfileBridge : public online::MPProfileBridge {
public:
    async::Task<std::shared_ptr<std::vector<std::string>>> RequestWardrobeDataAsync(std::string userId) override {
        wardrobeRequests.push_back(userId);
        return async::Task<std::shared_ptr<std::vector<std::string>>>::FromResult(
            std::make_shared<std::vector<std::string>>(wardrobe));
    }
    std::vector<std::string> wardrobe;
    std::vector<std::string> wardrobeRequests;
};

class FCOutfitListsTest : public fctest::FCContestWorldTest {
protected:
    // The popup signals are bound and the main controller exists before any popup is made. The
    // signed-in id is set as well, since the popups compare the shown player with it.
    void SetUp() override {
        FCContestWorldTest::SetUp();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        main_ = engine::GameObject::Create("MainController")->AddComponent<studio::MirraMainController>();
        main_->startModuleType = "fctest::NoStartModule";
        online::FCNakamaKey::set_UserID(kOwnId);
        profiles_ = std::make_shared<ScriptedProfileBridge>();
        online::BaaSMPBridge::Instance()->set_ProfileBridge(profiles_);
    }
    void TearDown() override {
        // The popups are closed and given time to finish while the context and its signals still
        // exist; only then does the base class take these down.
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        StepSeconds(0.1f);
        online::FCNakamaKey::set_UserID("");
        FCContestWorldTest::TearDown();
    }
    // Puts a scripted store in place of the player's liked list in the shared outfit cache. It has
    // to be called before the popup starts loading, or the popup's first request goes to the store
    // that was there.
    std::shared_ptr<ScriptedOutfitStore> LikedStoreOf(const std::string& userId) {
        auto store = std::make_shared<ScriptedOutfitStore>();
        online::BaaSMPBridge::Instance()->OutfitDataCache().GetOutfitData(userId)->likedData = store;
        return store;
    }
    // The cells of the list's shown rows that show an outfit.
    static std::vector<game::FCOutfitItemView*> ShownCells(game::FCOutfitScrollView& list) {
        std::vector<game::FCOutfitItemView*> cells;
        game::FCLoopListView* view = list.m_ListView.get();
        for (int i = 0; view != nullptr && i < view->ItemTotalCount(); ++i) {
            engine::GameObject* item = view->GetShownItemByItemIndex(i);
            auto* group = item != nullptr ? item->GetComponent<game::FCOutfitGroup>() : nullptr;
            for (auto& cell : group != nullptr ? group->ItemArray : std::vector<engine::Ref<game::FCOutfitItemView>>{}) {
                if (cell && cell->gameObject()->activeSelf()) {
                    cells.push_back(cell.get());
                }
            }
        }
        return cells;
    }

    studio::MirraMainController* main_ = nullptr;
    std::shared_ptr<ScriptedProfileBridge> profiles_;
};

TEST_F(FCOutfitListsTest, TheLikedListLoadsInGroupsAndThenFromItsEnd) {
    auto store = LikedStoreOf(kOtherId);
    store->available = 150;
    // 70 saved entries are more than the minimum of 64, so the first load must ask for 70. Only
    // the number of entries matters here; the outfits shown come from the store's groups.
    store->saveList.assign(70, online::FCOutfitItemData{});
    game::FCLikedOutfitsPopup* popup = game::FCLikedOutfitsPopup::Create();
    ASSERT_NE(popup, nullptr);
    popup->SetUserID(kOtherId)->LoadRole2D("");
    // Watches the popup over the steps: if it were destroyed on the way, the check on `held` would
    // end the test before the raw pointer is used again.
    engine::Ref<game::FCLikedOutfitsPopup> held(popup);
    StepSeconds(0.5f);
    ASSERT_TRUE(held);
    ASSERT_EQ(store->ranges.size(), 1u);
    EXPECT_EQ(store->ranges[0], std::make_pair(0, 70)) << "the first load takes the larger of saved count and 64";
    EXPECT_EQ(popup->OutfitDatas().size(), 70u);
    EXPECT_FALSE(popup->m_Loading->activeSelf()) << "the first group hides the loading indicator";
    game::FCOutfitScrollView& list = *popup->m_OutfitUI;
    // 70 divided by 4 is 17.5, rounded up to 18 rows. They offer 72 cells, so two cells of the
    // last row stay hidden and ShownCells finds 70.
    EXPECT_EQ(list.m_GroupCount, 18) << "70 outfits in rows of 4";
    EXPECT_EQ(list.m_ListView->ItemTotalCount(), 19) << "and the load-more button after them";
    EXPECT_FALSE(list.InLoading);

    const auto cells = ShownCells(list);
    ASSERT_EQ(cells.size(), 70u);
    // The scripted rank equals the index. Rank 0 stands for an entry without a place yet and reads
    // as in voting, while rank 5 is shown as it is, with no offset added.
    EXPECT_EQ(cells[0]->m_TitleRank->text(), "In Voting");
    EXPECT_EQ(cells[5]->m_TitleRank->text(), "Pos #5");
    EXPECT_EQ(cells[5]->m_TitleLike->text(), "5 Likes");
    EXPECT_EQ(cells[5]->m_TextTitle->text(), "Contest 5");

    // The rows take the indices 0 to 17, so index 18 is the button after them.
    auto* more = list.m_ListView->GetShownItemByItemIndex(18)->GetComponent<game::FCLoadMoreButton>();
    ASSERT_NE(more, nullptr);
    more->OnClick();
    StepFrames(3);
    ASSERT_EQ(store->ranges.size(), 2u);
    EXPECT_EQ(store->ranges[1], std::make_pair(70, 64)) << "then 64 from the end";
    // 70 plus 64 gives 134, with valid indices 0 to 133. The next index and a negative one both
    // give null and no out-of-range access.
    EXPECT_EQ(popup->OutfitDatas().size(), 134u);
    EXPECT_EQ(popup->GetItemData(133)->workData.work_id, "w133");
    EXPECT_EQ(popup->GetItemData(134), nullptr);
    EXPECT_EQ(popup->GetItemData(-1), nullptr);
}

// No scripted store is put in here. The loading indicator and the list's loading flag must both
// end switched off even though no outfit arrives to fill a row.
TEST_F(FCOutfitListsTest, AStoreWithoutOutfitsLeavesTheListEmptyAndTheIndicatorOff) {
    game::FCLikedOutfitsPopup* popup = game::FCLikedOutfitsPopup::Create();
    ASSERT_NE(popup, nullptr);
    popup->SetUserID(kOtherId);
    engine::Ref<game::FCLikedOutfitsPopup> held(popup);
    StepSeconds(0.5f);
    ASSERT_TRUE(held);
    EXPECT_TRUE(popup->OutfitDatas().empty());
    EXPECT_FALSE(popup->m_Loading->activeSelf());
    EXPECT_FALSE(popup->m_OutfitUI->InLoading);
}

TEST_F(FCOutfitListsTest, TheUsedListLogsTheSignedInIdOnlyMasked) {
    game::FCUsedOutfitsPopup* popup = game::FCUsedOutfitsPopup::Create();
    ASSERT_NE(popup, nullptr);
    popup->SetUserID("");
    StepSeconds(0.3f);
    EXPECT_EQ(popup->UserID(), kOwnId) << "an empty id means the own player";
    // Checked first for a reason: finding the masked id proves that the line was logged, so the
    // missing whole id in the next check means something.
    EXPECT_TRUE(LogContains(online::BaaSUtil::Mask(kOwnId)));
    EXPECT_FALSE(LogContains(kOwnId)) << "the whole id never reaches the log";
}

TEST_F(FCOutfitListsTest, OnlyAnotherPlayersWardrobeIsAskedOfTheServer) {
    struct Case {
        const char* userId;
        bool server;
    };
    // The rule is first checked on its own, then through two popups: the server is needed only
    // when the shown player isn't the signed-in one.
    const Case cases[] = {{"", false}, {kOwnId, false}, {kOtherId, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        EXPECT_EQ(game::FCWardrobePopup::NeedsServer(c.userId, kOwnId), c.server);
    }
    // Set before both popups, but only the other player's popup should ever receive it.
    profiles_->wardrobe = {"no_such_item"};
    game::FCWardrobePopup* own = game::FCWardrobePopup::Create();
    ASSERT_NE(own, nullptr);
    own->SetUserID("");
    StepSeconds(0.3f);
    EXPECT_TRUE(profiles_->wardrobeRequests.empty()) << "the own wardrobe is read at once";
    EXPECT_FALSE(own->m_Loading->activeSelf());
    // The first popup is closed and given time to go before the second opens, so the request
    // counted below can only belong to the second.
    own->CloseWithoutAnimation();
    StepSeconds(0.1f);

    game::FCWardrobePopup* other = game::FCWardrobePopup::Create();
    ASSERT_NE(other, nullptr);
    other->SetUserID(kOtherId);
    StepSeconds(0.3f);
    // Exactly one request, with the other player's id. It also shows that the answer did arrive,
    // so the empty dress list comes from dropping the unknown id and not from a request that was
    // never made.
    EXPECT_EQ(profiles_->wardrobeRequests, std::vector<std::string>{kOtherId});
    EXPECT_TRUE(other->DressDataList().empty()) << "ids the clothes table does not know are dropped";
    EXPECT_FALSE(other->m_Loading->activeSelf());
}

TEST_F(FCOutfitListsTest, ThePullTipLoadsOnlyWhenPulledInByItsFullHeight) {
    using Status = game::FCOutfitScrollView::LoadingTipStatus;
    struct Case {
        Status from;
        bool pulledFull;
        Status to;
    };
    // Dragging arms the tip when it is fully pulled in and disarms it when it is pushed back
    // before the release. Once a load is waiting, dragging changes nothing, so a drag can't cancel
    // it or start a second one.
    const Case cases[] = {{Status::None, true, Status::WaitRelease},
                          {Status::None, false, Status::None},
                          {Status::WaitRelease, false, Status::None},
                          {Status::WaitRelease, true, Status::WaitRelease},
                          {Status::WaitLoad, false, Status::WaitLoad}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::FCOutfitScrollView::DragStatus(c.from, c.pulledFull), c.to);
    }
    EXPECT_STREQ(game::FCOutfitScrollView::TipText(Status::WaitRelease), "Release to Refresh");
    EXPECT_STREQ(game::FCOutfitScrollView::TipText(Status::WaitLoad), "Loading ...");
    EXPECT_STREQ(game::FCOutfitScrollView::TipText(Status::Loaded), "Refreshed Success");

    auto store = LikedStoreOf(kOtherId);
    // No saved entries are set, so the first load takes the minimum of 64: 16 rows of 4, with the
    // tip at index 16. The other 36 outfits are left for the pull to load.
    store->available = 100;
    game::FCLikedOutfitsPopup* popup = game::FCLikedOutfitsPopup::Create();
    ASSERT_NE(popup, nullptr);
    popup->SetUserID(kOtherId);
    // Set before the first frames, so the list puts the pull tip after its rows and not the
    // load-more button.
    popup->m_OutfitUI->UsePullToLoadMore = true;
    StepSeconds(0.5f);
    game::FCOutfitScrollView& list = *popup->m_OutfitUI;
    game::FCLoopListView& view = *list.m_ListView;
    ASSERT_EQ(list.m_GroupCount, 16);
    ASSERT_NE(view.GetShownItemByItemIndex(16), nullptr) << "the pull tip follows the rows";
    // 16 rows of 250 in a viewport of 1000: the last row's bottom is 3000 above the viewport bottom
    // at the top; pulled up short of the tip's 100, then fully.
    view.SetContentPosition(engine::Vector2(0.0f, 3050.0f));
    // At 3050 the view is 50 past the end of the rows, so only half of the tip's 100 is visible.
    // The drag leaves the status at None, and the release has nothing to act on.
    list.OnDraging();
    list.OnEndDrag();
    EXPECT_EQ(store->ranges.size(), 1u) << "released short of the tip's height: no load";
    EXPECT_EQ(list.mLoadingTipStatus, Status::None);
    view.SetContentPosition(engine::Vector2(0.0f, 3100.0f));
    // At 3100 the whole tip is in view, since 3100 less 3000 is its full height. The drag only
    // arms the load; the request itself follows the release.
    list.OnDraging();
    EXPECT_EQ(list.mLoadingTipStatus, Status::WaitRelease);
    list.OnEndDrag();
    StepFrames(2);
    EXPECT_EQ(store->ranges.size(), 2u) << "released with the tip pulled in: the next outfits";
}

TEST_F(FCOutfitListsTest, AnOutfitPhotoOnAnotherHostIsNeverFetched) {
    // The cell stands alone with just a picture and a title, outside any list or popup, so the
    // test also has to destroy it at the end.
    auto* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<game::FCOutfitItemView>();
    cell->m_RawImage = engine::GameObject::Create("Photo", object->transform())->AddComponent<engine::RawImage>();
    cell->m_TextTitle = engine::GameObject::Create("Title", object->transform())->AddComponent<engine::Text>();
    online::FashionContestWorkData entry;
    entry.contest_name = "Spring";
    entry.fileUrl = "https://pictures.elsewhere.example/w1.png";
    cell->SetPhotoItemData(entry);
    StepFrames(3);
    // The missing texture alone could mean a slow download. The "refused" line in the log shows
    // that the address was turned down, and the title shows that the rest of the entry is still
    // displayed.
    EXPECT_EQ(cell->Texture(), nullptr);
    EXPECT_EQ(cell->m_TextTitle->text(), "Spring");
    EXPECT_TRUE(LogContains("refused"));
    engine::Object::Destroy(object);
}

TEST_F(FCOutfitListsTest, TheOwnLiveGirlWearsTheNewOutfitAnotherPlayersStaysAsShown) {
    // The clothes table is static, so it is emptied before it gets its two rows and again at the
    // end; otherwise other tests would see these clothes.
    game::GameAssetsControl::ResetForTests();
    game::GameAssetsControl::InitGLD("ClothConfig",
                                     "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                                     "Tops,girl,ol_top,ol_top,m,1,Non,1,0,0,1\n"
                                     "Shoes,girl,ol_shoes,ol_shoes,m,1,Non,1,0,0,1\n",
                                     "");
    // Reads the ids the live girl wears, in the order of the clothes types. A popup without a role
    // view or a role gives an empty list, and types with no item are skipped.
    auto worn = [](game::FCWardrobePopup* popup) {
        std::vector<std::string> ids;
        game::GameRoleControl* role = popup->m_RoleView ? popup->m_RoleView->RoleControl() : nullptr;
        for (const auto& [type, item] : role != nullptr ? role->dressedClothesData
                                                        : std::map<game::ClothesType, game::ClothesDataPtr>{}) {
            if (item) {
                ids.push_back(item->id);
            }
        }
        return ids;
    };
    struct Case {
        const char* user;
        std::vector<std::string> after;
    };
    // What the girl wears after the signal. For the own player the new outfit replaces the old one
    // completely, so "ol_top" is gone and not just joined by "ol_shoes"; another player's girl
    // keeps "ol_top".
    const Case cases[] = {{"", {"ol_shoes"}}, {kOwnId, {"ol_shoes"}}, {"someone-else-2", {"ol_top"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        game::FCWardrobePopup* popup = game::FCWardrobePopup::Create();
        ASSERT_NE(popup, nullptr);
        popup->SetUserID(c.user);
        popup->LoadRole3D(std::vector<std::string>{"ol_top"});
        engine::Ref<game::FCWardrobePopup> held(popup);
        // Gives the popup time to load the girl and dress her in "ol_top", so each case starts
        // from the same known outfit.
        StepSeconds(0.2f);
        ASSERT_TRUE(held);
        ASSERT_NE(popup->m_RoleView->RoleControl(), nullptr) << "the live girl stands in the role view";
        EXPECT_EQ(worn(popup), std::vector<std::string>{"ol_top"});
        auto signal = studio::MirraRoot::TryGetInstance<game::FCUpdateRoleSingal>();
        ASSERT_TRUE(signal);
        // The signal carries copies of the clothes data and no user id, so each popup has to
        // decide from its own player whether it applies. The outfit is checked with no frame in
        // between, so the change must happen within the dispatch.
        signal->Dispatch(std::vector<game::ClothesData>{*game::GameAssetsControl::allIdDic().at("ol_shoes")});
        EXPECT_EQ(worn(popup), c.after);
        // Closed and gone before the next case, so only one popup at a time is there to hear the
        // signal.
        popup->CloseWithoutAnimation();
        StepSeconds(0.1f);
    }
    game::GameAssetsControl::ResetForTests();
}

} // namespace fcoutfitliststest
