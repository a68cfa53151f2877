// The profile look editor: the first-time flow (horse only, no way back, the hand tips, the flow
// step moved on), linked skin parts and tails, taking an item off, and the unpaid check of tried
// items on every way out, gem items included, with what the next start wears.

#include "game/dress/DressCategoryBtn.h"
#include "game/dress/ProfileSceneContent.h"
#include "game/dress/ProfileSceneManager.h"
#include "game/dress/tests/DressSceneSupport.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace dressscenetest {
namespace {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,...
const char* kProfileExtraRows =
    "Skin,girl,girl_skin_001,girl_skin_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Skin,girl,girl_skin_005,girl_skin_005,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Body,girl,girl_body_005,girl_body_005,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Head,girl,girl_head_001,girl_head_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Head,girl,girl_head_005,girl_head_005,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Eyebrow,girl,girl_eyebrow_001,girl_eyebrow_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Body,horse,horse_body_001,horse_body_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Body,horse,horse_body_002,horse_body_002,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Body,horse,horse_body_003,horse_body_003,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Hair,horse,horse_hair_001_003,horse_hair_001_003,m,0,Non,1,0,0,1,0,,0,0,\n"
    "HorseTail,horse,horse_tail_001_003,horse_tail_001_003,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Saddle,horse,horse_saddle_hidden,horse_saddle_hidden,m,0,Gold,0,0,30,1,0,,0,0,\n";

class ProfileSceneTest : public DressSceneWorldTest {
protected:
    void SetUp() override {
        DressSceneWorldTest::SetUp();
        // The shared table is loaded again with the extra rows added, before the roles are given
        // clothes that come from those rows.
        game::GameAssetsControl::InitGLD("ClothConfig", std::string(kDressSceneTable) + kProfileExtraRows, "");
        game::RoleData rider = *record().girl0();
        rider.curCloths = {"girl_skin_001", "girl_body_001", "girl_head_001", "girl_eyebrow_001", "girl_default_top"};
        // The defaults equal the worn clothes, so an item that is taken off has a known one to
        // come back to.
        rider.defaultCloths = rider.curCloths;
        record().set_girl0(rider);
        game::RoleData horse = *record().horse0();
        horse.curCloths = {"horse_body_001", "horse_saddle_001", "horse_hair_001_001", "horse_tail_001_001"};
        horse.defaultCloths = horse.curCloths;
        record().set_horse0(horse);
        // Step 10 lies past the first-time flow, so the tests run the ordinary editor; the one for
        // that flow sets step 2 itself.
        record().set_FlowStep(10);
        // Saved at once, because the tests compare with the stored look and unpaid items fall back
        // to it.
        record().SaveState();
    }
    // The activity is set before the manager is created, since it decides which role the editor
    // opens with. The category lists are filled before time moves, and the half second lets the
    // scene finish its start.
    game::ProfileSceneManager& StartProfile(game::ActivityType activity) {
        global_->curActivityType = activity;
        profile_ = engine::GameObject::Create("SceneManager")->AddComponent<game::ProfileSceneManager>();
        profile_->girlClothTypes = {game::ClothesType::Skin, game::ClothesType::Tops};
        profile_->horseClothTypes = {game::ClothesType::Body, game::ClothesType::Hair, game::ClothesType::Saddle};
        engine::GameObject::Create("Profile")->AddComponent<game::ProfileSceneContent>();
        StepSeconds(0.5f);
        return *profile_;
    }
    // Selects the category first, because the item buttons searched below are those of the
    // selected one. It returns null when no button carries the id, and callers click the result
    // directly, so the type and id must match a row on show.
    game::DressItemBtn* ProfileButton(game::ClothesType type, const std::string& id) {
        engine::Transform* grid = profile_->categoryGrid.get();
        for (int i = 0; grid != nullptr && i < grid->childCount(); ++i) {
            auto* category = grid->GetChild(i)->gameObject()->GetComponent<game::DressCategoryBtn>();
            if (category != nullptr && category->selfType == type) {
                profile_->SelectCategory(category);
            }
        }
        for (const auto& ref : profile_->allItemBtns) {
            if (ref && ref->selfData && ref->selfData->id == id) {
                return ref.get();
            }
        }
        return nullptr;
    }
    std::vector<std::string> ProfileWorn() const {
        std::vector<std::string> ids;
        for (const auto& item : profile_->curRoleControl->dressedClothList) {
            ids.push_back(item->id);
        }
        // Sorted so that the order of dressing does not matter; expected lists must be written in
        // alphabetical order.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    game::ProfileSceneManager* profile_ = nullptr;
};

TEST_F(ProfileSceneTest, TheFirstTimeFlowDressesTheHorseOnlyAndMovesTheFlowOn) {
    record().set_FlowStep(2);
    StartProfile(game::ActivityType::DressHorse);
    EXPECT_EQ(profile_->curRoleControl->selfRoleData.roleType, game::RoleType::Horse_0);
    EXPECT_FALSE(profile_->girlTabUi->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(profile_->horseTabUi->localPosition().x, -159.0f);
    EXPECT_FALSE(profile_->backBtn->activeSelf());
    EXPECT_TRUE(profile_->shouldShowTip);
    StepSeconds(1.0f);
    ASSERT_TRUE(profile_->handTipUi) << "the hand points at the second body";
    // The tip hangs under the second button of the list, so its parent tells which item it points
    // at.
    EXPECT_EQ(profile_->handTipUi->transform()->parent(), profile_->allItemBtns[1]->transform());

    // The key press is reported as handled although nothing happens, and the empty leave name
    // shows that the editor stayed open.
    EXPECT_TRUE(profile_->OnBackButtonPress());
    EXPECT_EQ(profile_->lastLeave, "") << "no way back in the first-time flow";

    ProfileButton(game::ClothesType::Body, "horse_body_002")->OnClick();
    EXPECT_FALSE(profile_->handTipUi);
    EXPECT_FALSE(profile_->shouldShowTip);
    ProfileButton(game::ClothesType::Body, "horse_body_003")->OnClick();
    // The wait is split around the 30 seconds: no tip after 29, and one after 31. It counts from
    // the second item, so the first tap alone does not start this check.
    StepSeconds(29.0f);
    EXPECT_FALSE(profile_->handTipUi);
    StepSeconds(2.0f);
    ASSERT_TRUE(profile_->handTipUi) << "the next-button tip, 30 s after the second item";
    EXPECT_EQ(profile_->handTipUi->transform()->position(), profile_->nextButtonUi->transform()->position());

    profile_->OnButtonClickWithButtonName("CompleteBtn");
    EXPECT_EQ(profile_->lastLeave, "CompleteBtn");
    ExpectLogContains("EnterScene is Map");
    // The manager is cleared and the record loaded again, so the step and the look below come from
    // storage and not from memory. The flow has moved from 2 to 3.
    profile_->Clear();
    record().Load();
    EXPECT_EQ(record().FlowStep(), 3);
    const auto& saved = record().horse0()->curCloths;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "horse_body_003"), 1) << "free items are saved as worn";
}

TEST_F(ProfileSceneTest, ASkinBringsItsPartsAndAManeItsTail) {
    StartProfile(game::ActivityType::DressGirl);
    EXPECT_EQ(profile_->curRoleControl->selfRoleData.roleType, game::RoleType::Girl_0)
        << "the activity names the role";
    EXPECT_TRUE(profile_->backBtn->activeSelf());
    // The skin's number picks the linked parts: 005 brings body 005 and head 005. The added rows
    // have no eyebrows with that number, so eyebrow 001 is kept, and the top is not a linked part.
    ProfileButton(game::ClothesType::Skin, "girl_skin_005")->OnClick();
    EXPECT_EQ(ProfileWorn(), (std::vector<std::string>{"girl_body_005", "girl_default_top", "girl_eyebrow_001",
                                                       "girl_head_005", "girl_skin_005"}))
        << "body and head 005, the eyebrows stay";
    // After the tab change the current role is the horse, so the worn list read below is the
    // horse's.
    profile_->OnButtonClickWithButtonName("horseTabBtn");
    ProfileButton(game::ClothesType::Hair, "horse_hair_001_003")->OnClick();
    const std::vector<std::string> worn = ProfileWorn();
    // The mane ending in 001_003 brings the tail with the same ending, and it must be worn once,
    // not added a second time.
    EXPECT_EQ(std::count(worn.begin(), worn.end(), "horse_tail_001_003"), 1);
    // The worn free mane tapped again: off, the default back and selected.
    ProfileButton(game::ClothesType::Hair, "horse_hair_001_003")->OnClick();
    ASSERT_TRUE(profile_->curItemBtn);
    EXPECT_EQ(profile_->curItemBtn->selfData->id, "horse_hair_001_001");
}

struct ProfileExitCase {
    // Also used as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* exit; // "BackKey", "BackBtn" or "CompleteBtn"
    const char* item;
    int coins, gems;
    // True when removing the unpaid item lets the editor close, false when it stays open.
    bool left;
};

class ProfileSceneExitTest : public ProfileSceneTest, public ::testing::WithParamInterface<ProfileExitCase> {};

TEST_P(ProfileSceneExitTest, TriedItemsAreSettledOnEveryWayOutGemsIncluded) {
    const ProfileExitCase& c = GetParam();
    StartProfile(game::ActivityType::DressHorse);
    ProfileButton(game::ClothesType::Saddle, c.item)->OnClick();
    if (std::string(c.exit) == "BackKey") {
        // The device's back key has its own entry point, while the two buttons are sent by name
        // through the same click handler.
        EXPECT_TRUE(profile_->OnBackButtonPress());
    } else {
        profile_->OnButtonClickWithButtonName(c.exit);
    }
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr) << "a tried gem saddle must be paid or removed";
    EXPECT_EQ(popup->totalPrice, c.coins);
    EXPECT_EQ(popup->totalGem, c.gems);
    // Removing takes the tried saddle off without paying, so the wallet must still read 1000 coins
    // and 50 gems and the saddle must not be owned.
    popup->ClickChildBtn("RemoveBtn");
    StepSeconds(0.5f);
    // Both ways back report the leave name BackBtn, the key included. After CompleteBtn the name
    // stays empty, because removing the item there returns the player to the editor.
    EXPECT_EQ(profile_->lastLeave, c.left ? "BackBtn" : "");
    EXPECT_EQ(DressStoredWallet(), std::make_pair(1000, 50));
    EXPECT_FALSE(dress().IsItemPurchased(c.item));
    const std::vector<std::string> saved = DressStoredLook(true);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "horse_saddle_001"), 1) << "the saved saddle stays";
}

INSTANTIATE_TEST_SUITE_P(
    ProfileExit, ProfileSceneExitTest,
    ::testing::Values(ProfileExitCase{"BackKeyGemSaddle", "BackKey", "horse_saddle_gem", 0, 12, true},
                      ProfileExitCase{"BackButtonGemSaddle", "BackBtn", "horse_saddle_gem", 0, 12, true},
                      ProfileExitCase{"CompleteStays", "CompleteBtn", "horse_saddle_gem", 0, 12, false}),
    [](const ::testing::TestParamInfo<ProfileExitCase>& info) { return std::string(info.param.name); });

// A gem saddle bought on the way out of the profile, with the process killed after each commit from
// the tap on Buy on (-1: never): the next start reads the gems paid only with the saddle owned and
// worn.
class ProfileSceneBuyKillTest : public ProfileSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProfileSceneBuyKillTest, TheGemsArePaidOnlyWithTheSaddleOwnedAndWorn) {
    // The journal is put in place before the scene starts, so it counts the commits made from then
    // on, including any before the tap on Buy.
    moneytest::MoneyJournalDB& journal = JournalDressSaves();
    StartProfile(game::ActivityType::DressHorse);
    ProfileButton(game::ClothesType::Saddle, "horse_saddle_gem")->OnClick();
    profile_->OnButtonClickWithButtonName("BackBtn");
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->totalGem, 12);
    if (GetParam() >= 0) {
        // The limit counts from the commits already made, so those before the tap are left out.
        // With 0 not even the buy is kept; with 1 the buy is kept and everything after it is lost.
        journal.set_killAfterSaves(journal.commits() + GetParam());
    }
    TapPayButton(*popup, "BuyBtn");
    StepSeconds(2.0f);
    // The running game goes on after the kill point and leaves as usual even with 0. Only what
    // reaches storage is cut off, which is why the checks below read stored data.
    EXPECT_EQ(profile_->lastLeave, "BackBtn");

    // What the next start reads.
    const std::vector<std::string> owned = DressStoredOwned();
    const std::vector<std::string> look = DressStoredLook(true);
    const int gems = DressStoredWallet().second;
    // The saddle costs 12 of the 50 gems, which leaves 38. Any other amount would mean that the
    // payment was stored in part or twice.
    EXPECT_EQ(gems, GetParam() == 0 ? 50 : 38) << "the buy is the first commit after the tap";
    EXPECT_EQ(std::count(owned.begin(), owned.end(), "horse_saddle_gem"), gems == 38 ? 1 : 0)
        << "paid and owned together";
    EXPECT_EQ(std::count(look.begin(), look.end(), "horse_saddle_gem"), gems == 38 ? 1 : 0)
        << "the look is saved with the purchase";
    // The new saddle replaces the old one in the same commit, so the stored look holds exactly one
    // of the two at every kill point.
    EXPECT_EQ(std::count(look.begin(), look.end(), "horse_saddle_001"), gems == 38 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, ProfileSceneBuyKillTest, ::testing::Values(0, 1, 2, -1),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -1 becomes Never,
                             // while 1 becomes After1.
                             return info.param < 0 ? std::string("Never")
                                                   : "After" + std::to_string(info.param);
                         });

TEST_F(ProfileSceneTest, SavingALookKeepsUnpaidGemItemsOutOfWhatTheNextStartWears) {
    auto* role = game::GameRoleControl::CreateRole(*record().horse0(), true);
    role->TakeOnCloth(std::string("horse_saddle_gem"), true);
    role->SaveRoleCloth();
    EXPECT_EQ(DressStoredLook(true),
              (std::vector<std::string>{"horse_body_001", "horse_hair_001_001", "horse_saddle_001", "horse_tail_001_001"}))
        << "an unpaid gem saddle gives way to the saved one";
    // A second role built from the record shows that the next start wears the saved saddle and not
    // the tried one.
    auto* next = game::GameRoleControl::CreateRole(*record().horse0(), true);
    EXPECT_EQ(next->GetDressedCloth(game::ClothesType::Saddle)->id, "horse_saddle_001");

    // A gem row that is not on show is no trial item: it stays as worn.
    role->TakeOnCloth(std::string("horse_saddle_hidden"), true);
    // The hidden row costs 30 gems and is not owned, yet it is saved. The price alone does not
    // make a trial item; the row must also be on show.
    role->SaveRoleCloth();
    const std::vector<std::string> saved = DressStoredLook(true);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "horse_saddle_hidden"), 1);

    // Nothing saved of the type before: an unpaid gem item is dropped.
    game::RoleData bare = *record().horse0();
    // With only a body in the saved look there is no earlier saddle to fall back to, so the unpaid
    // one is left out and nothing takes its place.
    bare.curCloths = {"horse_body_001"};
    record().set_horse0(bare);
    auto* plain = game::GameRoleControl::CreateRole(*record().horse0(), true);
    plain->TakeOnCloth(std::string("horse_saddle_gem"), true);
    plain->SaveRoleCloth();
    EXPECT_EQ(DressStoredLook(true), (std::vector<std::string>{"horse_body_001"}));
    dress().PurchaseItem("horse_saddle_gem");
    // Nothing is put on again before this save. The earlier one dropped the saddle from the stored
    // look only, the role kept wearing it, and once it is owned the same worn set is stored in
    // full.
    plain->SaveRoleCloth();
    EXPECT_EQ(DressStoredLook(true), (std::vector<std::string>{"horse_body_001", "horse_saddle_gem"}));
}

} // namespace
} // namespace dressscenetest
