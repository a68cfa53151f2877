// Suit packs: the windows BuyNewCloth opens, ends and completes, the discounted pack price over the
// clothes not owned, and the pack popup's purchase: granted once, paid once, nothing while closing.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/store/offers/OfferResourceLookup.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"
#include "game/store/offers/SuitPackTool.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// Follows a suit pack from the cloth that opens its offer to the sale of the rest. BuyNewCloth
// keeps four things in the record under the pack's tag: the window's end, its reminder, a flag and
// the entry in the completed list. The popup and the store tile sell what is still missing at
// GetPackPrice and then clear the window. Ownership is held by dress(), apart from the record's
// own JSON, so tests reset both. Results are mostly read through Reloaded, which shows what was
// saved.
const char* kSuitPackPopupPath = "TrailLookPackPopup";

// Returns a copy of the catalogue entry. An unknown id fails the test but does not stop it, and an
// empty entry is returned.
game::ClothesData SuitPackCloth(const std::string& id) {
    for (const auto& cloth : game::GameAssetsControl::allCloth()) {
        if (cloth->id == id) {
            return *cloth;
        }
    }
    ADD_FAILURE() << "no cloth " << id;
    return {};
}

} // namespace

class SuitPackTest : public OfferWorldTest {
protected:
    // The popup template is registered under the pack's ddnaName followed by Popup, the name under
    // which Open finds it. The builder wires the three texts that the tests read.
    void SetUp() override {
        OfferWorldTest::SetUp();
        engine::Templates::Register(kSuitPackPopupPath, [] {
            auto* root = engine::GameObject::Create(kSuitPackPopupPath);
            auto* popup = root->AddComponent<game::ProRidingSuitPackPopup>();
            popup->gemText = engine::Ref<engine::Text>(
                engine::GameObject::Create("Gem", root->transform())->AddComponent<engine::Text>());
            popup->originGemText = engine::Ref<engine::Text>(
                engine::GameObject::Create("Origin", root->transform())->AddComponent<engine::Text>());
            popup->timeText = engine::Ref<engine::Text>(
                engine::GameObject::Create("Time", root->transform())->AddComponent<engine::Text>());
            return root;
        });
    }
    void TearDown() override {
        // The registration is global and would otherwise still be there for later tests.
        engine::Templates::Unregister(kSuitPackPopupPath);
        OfferWorldTest::TearDown();
    }
    bool Windowed(const std::string& tag) { return Reloaded().suitPackTimes.contains(tag); }
    // Searches the saved list, so a completion that was not written to the save counts as missing.
    bool Completed(const std::string& tag) {
        const auto packs = Reloaded().purchesSpecialOfferPack;
        return std::find(packs.begin(), packs.end(), tag) != packs.end();
    }
};

TEST_F(SuitPackTest, BuyingAClothOpensEndsOrCompletesItsPacksWindow) {
    // The Before fields prepare the record and the wardrobe; result is what BuyNewCloth returns,
    // and the After fields and completed are compared with the saved record. The window fields
    // cover the end time and its reminder together, as the two must come and go as a pair.
    struct Case {
        const char* what;
        std::string cloth;
        bool triggerSave;
        bool flagBefore;
        std::vector<std::string> ownedBefore;
        bool windowBefore;
        bool result;
        bool windowAfter;
        bool flagAfter;
        bool completed;
    };
    // Trail Look has trigger category 1, Plain Look 0. In category 1 the first saved purchase
    // opens the window and sets the flag, and that flag prevents a second window. Without
    // triggerSave the window still opens, but the flag stays unset and the result is false. Owning
    // the last cloth completes the pack only while its window is running. In category 0 no window
    // is needed, and owning both shirts is enough.
    const std::vector<Case> cases = {
        {"first trigger purchase", "trail_top", true, false, {"trail_top"}, false, true, true, true, false},
        {"a tried cloth", "trail_top", false, false, {}, false, false, true, false, false},
        {"flag set already", "trail_top", true, true, {"trail_top"}, false, false, false, true, false},
        {"last cloth while the window runs",
         "trail_shoes",
         true,
         true,
         {"trail_top", "trail_saddle", "trail_shoes"},
         true,
         false,
         false,
         true,
         true},
        {"last cloth after the window ended",
         "trail_shoes",
         true,
         true,
         {"trail_top", "trail_saddle", "trail_shoes"},
         false,
         false,
         false,
         true,
         false},
        {"no tag", "lone_top", true, false, {"lone_top"}, false, false, false, false, false},
        {"other category, all owned",
         "plain_shirt_b",
         true,
         false,
         {"plain_shirt_a", "plain_shirt_b"},
         false,
         false,
         false,
         false,
         true},
        {"other category, one missing",
         "plain_shirt_b",
         true,
         false,
         {"plain_shirt_b"},
         false,
         false,
         false,
         false,
         false},
    };
    // The snapshot brings the record back before each case, so flags and windows do not carry
    // over.
    const std::string fresh = record().cdpJson();
    for (const Case& c : cases) {
        const game::ClothesData cloth = SuitPackCloth(c.cloth);
        const std::string tag = cloth.specialOfferTag;
        ASSERT_TRUE(record().ResumeDataByJson(fresh));
        // Owned clothes are removed one by one, as restoring the record is not relied on to take
        // them back.
        for (const auto& item : game::GameAssetsControl::allCloth()) {
            dress().RemovePurchaseItem(item->id);
        }
        if (c.flagBefore) {
            record().SetData(tag, true);
        }
        if (c.windowBefore) {
            record().suitPackTimes()[tag] = record().nowTime().AddHours(3);
            // The reminder lies an hour before the window's end, the same distance BuyNewCloth
            // uses for a ten-hour window.
            record().suitPackTimesNotifications()[tag] = record().nowTime().AddHours(2);
        }
        // Saves the prepared state. Where the call has nothing to change, the check after it must
        // still find the earlier flag in the save.
        record().SaveState();
        // The cloth being bought is already owned when BuyNewCloth runs, which is how the last
        // cloth makes the pack complete.
        dress().PurchaseItems(c.ownedBefore, true);

        EXPECT_EQ(game::SuitPackTool::BuyNewCloth(cloth, c.triggerSave), c.result) << c.what;
        const auto stored = Reloaded();
        EXPECT_EQ(stored.suitPackTimes.contains(tag), c.windowAfter) << c.what;
        EXPECT_EQ(stored.suitPackTimesNotifications.contains(tag), c.windowAfter) << c.what;
        EXPECT_EQ(stored.boolKeyValueDic.contains(tag), c.flagAfter) << c.what;
        EXPECT_EQ(Completed(tag), c.completed) << c.what;
    }
}

TEST_F(SuitPackTest, ATenHourWindowRemindsAnHourBeforeItsEnd) {
    // Taken before the call, so both stored times can be measured from the moment of opening.
    const base::DateTime opened = record().nowTime();
    ASSERT_TRUE(game::SuitPackTool::BuyNewCloth(SuitPackCloth("trail_top"), true));
    const auto stored = Reloaded();
    // The pack's row has a timer of 10 hours, and the reminder comes at 10 - 1 = 9. The tolerance
    // of 0.001 hours is 3.6 seconds.
    EXPECT_NEAR((*stored.suitPackTimes.get("Trail Look") - opened).TotalHours(), 10.0, 0.001);
    EXPECT_NEAR((*stored.suitPackTimesNotifications.get("Trail Look") - opened).TotalHours(), 9.0, 0.001);
    EXPECT_TRUE(game::SuitPackTool::PackEnable("Trail Look"));
    // Moves the clock 0.01 hours, or 36 seconds, past the end. PackEnable must notice this from
    // the time alone, with no other call in between.
    Advance(base::TimeSpan::FromHours(10.01));
    EXPECT_FALSE(game::SuitPackTool::PackEnable("Trail Look"));
}

// The window opens as the cloth is paid for: a timer past the calendar holds the window at its
// end, a huge negative one has already ended it, and one that is not a number lasts 0 hours.
TEST_F(SuitPackTest, AWindowWhoseTimerPassesTheCalendarIsHeldAtItsEndInsteadOfThrowing) {
    struct Case {
        const char* timer;
        bool openAfter;      // the pack still offered once the cloth is bought
        bool atCalendarEnd;  // the window's end as stored
        bool logged;
    };
    const std::string fresh = record().cdpJson();
    // Both the huge and the infinite timer stop at the calendar's end. The negative ones give a
    // window that is over at once, and so does NaN, which is also the one case that is logged.
    for (const Case& c : {Case{"1e30", true, true, false}, Case{"Infinity", true, true, false},
                          Case{"-1e30", false, false, false}, Case{"-Infinity", false, false, false},
                          Case{"NaN", false, false, true}}) {
        SCOPED_TRACE(c.timer);
        // Clears the log so that the message for NaN cannot be credited to another case.
        ClearLog();
        ASSERT_TRUE(record().ResumeDataByJson(fresh));
        record().SaveState();
        // Replaces the whole pack table with a single Trail Look row carrying this case's timer,
        // which the purchase below then reads.
        game::GameAssetsControl::InitSpecialOfferPack(
            "", std::string("specialOfferTag,timer,discount,ddnaName,triggerCategory,price,closetScore\n"
                            "Trail Look,") +
                    c.timer + ",30%,TrailLookPack,1,0,50\n");
        EXPECT_TRUE(game::SuitPackTool::BuyNewCloth(SuitPackCloth("trail_top"), true));
        const auto stored = Reloaded();
        // A window that has already ended must still be stored. This is an assert because its
        // value is read through a pointer below.
        ASSERT_TRUE(stored.suitPackTimes.contains("Trail Look"));
        EXPECT_TRUE(stored.suitPackTimesNotifications.contains("Trail Look"));
        EXPECT_TRUE(stored.boolKeyValueDic.contains("Trail Look")) << "the flag is saved with the window";
        // Year 9999 is the last year of the calendar, so it marks a window held at the end.
        EXPECT_EQ(stored.suitPackTimes.get("Trail Look")->Year() == 9999, c.atCalendarEnd);
        EXPECT_EQ(game::SuitPackTool::PackEnable("Trail Look"), c.openAfter);
        EXPECT_EQ(LogContains("the timer of [Trail Look] is not a number"), c.logged);
    }
}

TEST_F(SuitPackTest, ThePackPriceCountsOnlyUnownedClothesEachDiscountedAndTruncated) {
    struct Case {
        int diamond;
        float discount;
        int price;
    };
    // The discount is cut to whole gems, so the buyer pays the fraction. For 15 gems at 30% it is
    // 4.5, cut to 4, and the price is 11; for 3 gems at 33.3% it is 0.999, cut to 0, and the price
    // stays 3.
    const std::vector<Case> rounding = {{15, 30.0f, 11}, {20, 30.0f, 14}, {7, 30.0f, 5},   {10, 0.0f, 10},
                                        {10, 100.0f, 0}, {3, 33.3f, 3},   {99, 15.0f, 85}, {0, 30.0f, 0}};
    for (const Case& c : rounding) {
        EXPECT_EQ(game::SuitPackTool::DiscountedPrice(c.diamond, c.discount), c.price)
            << c.diamond << " at " << c.discount << "%";
    }
    // Nothing is owned yet, so the full price is 15 + 20 + 7 = 42, and the offer adds up the three
    // prices already rounded, 30 in all.
    EXPECT_EQ(game::SuitPackTool::GetPackPrice("Trail Look").full, 42);
    EXPECT_EQ(game::SuitPackTool::GetPackPrice("Trail Look").offer, 11 + 14 + 5);
    // Owning the saddle takes its 20 gems off the full price and its 14 off the offer, leaving 22
    // and 16.
    dress().PurchaseItem("trail_saddle");
    EXPECT_EQ(game::SuitPackTool::GetPackPrice("Trail Look").full, 22);
    EXPECT_EQ(game::SuitPackTool::GetPackPrice("Trail Look").offer, 11 + 5);
}

TEST_F(SuitPackTest, ThePopupSellsTheRestOnceAndPaysOnceEvenWhenPressedAgainWhileClosing) {
    // The top is owned, so the popup sells the other two: 20 + 7 = 27 gems before the discount and
    // 14 + 5 = 19 after it.
    dress().PurchaseItem("trail_top");
    ASSERT_TRUE(game::SuitPackTool::BuyNewCloth(SuitPackCloth("trail_top"), true));
    record().set_diamond(100);
    record().SaveState();
    auto* popup = game::ProRidingSuitPackPopup::Open("Trail Look");
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ProRidingSuitPackPopup> ref(popup);
    StepSeconds(1.0f);
    EXPECT_EQ(popup->originGemText->text(), "27");
    EXPECT_EQ(popup->gemText->text(), "19");
    EXPECT_EQ(popup->timeText->text(), "10:00:00");

    // Pressed twice within one frame and once more two frames later, when the popup is already
    // closing. The later presses must neither charge nor grant anything.
    popup->OnBuyClick();
    popup->OnBuyClick();
    StepFrames(2);
    popup->OnBuyClick();
    StepSeconds(2.0f);
    const auto stored = Reloaded();
    // One payment leaves 81 gems; a second would leave 62.
    EXPECT_EQ(stored.diamond, 100 - 19);
    EXPECT_TRUE(dress().IsItemPurchased("trail_saddle"));
    EXPECT_TRUE(dress().IsItemPurchased("trail_shoes"));
    EXPECT_TRUE(Completed("Trail Look"));
    EXPECT_FALSE(stored.suitPackTimes.contains("Trail Look"));
    EXPECT_FALSE(ref);
}

TEST_F(SuitPackTest, ThePopupSellsNothingWhenShortAndClosesWhenTheWindowEnds) {
    // Opens the window without granting the top, so all three clothes are still for sale at 30
    // gems and the 10 below are too few.
    ASSERT_TRUE(game::SuitPackTool::BuyNewCloth(SuitPackCloth("trail_top"), true));
    record().set_diamond(10);
    record().SaveState();
    auto* popup = game::ProRidingSuitPackPopup::Open("Trail Look");
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::ProRidingSuitPackPopup> ref(popup);
    StepSeconds(1.0f);
    popup->OnBuyClick();
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 10);
    EXPECT_FALSE(dress().IsItemPurchased("trail_saddle"));
    EXPECT_FALSE(Completed("Trail Look"));
    // A refused purchase must leave the popup open. The assert also makes sure that the closing
    // below is caused by the clock.
    ASSERT_TRUE(ref);

    // Eleven hours pass the ten-hour window. The popup has to close by itself, and the ended
    // window must also be gone from the save.
    Advance(base::TimeSpan::FromHours(11));
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Reloaded().suitPackTimes.contains("Trail Look"));
}

TEST_F(SuitPackTest, PackTemplateNamesFromDataAreLookedUpOnlyAmongShippedTemplates) {
    EXPECT_EQ(game::ProRidingSuitPackPopup::Open("No Such Pack"), nullptr);
    // The first two rows carry a path separator in the template name, the third a plain name that
    // no template has. Each of them must end in a null popup, not in a load from some other place.
    game::GameAssetsControl::InitSpecialOfferPack(
        "", "specialOfferTag,timer,discount,ddnaName,triggerCategory,price\n"
            "Bad One,1,0%,../TrailLookPack,1,0\nBad Two,1,0%,Trail\\Look,1,0\nMissing,1,0%,NoTemplate,1,0\n");
    for (const char* tag : {"Bad One", "Bad Two", "Missing"}) {
        EXPECT_EQ(game::ProRidingSuitPackPopup::Open(tag), nullptr) << tag;
    }
    // The refused openings must not leave a half-opened popup with the manager.
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    // Separators, two dots in a row, a control character and an empty name are all refused. A
    // space is allowed, as the check on Sun Hat shows.
    for (const char* name : {"a/b", "a\\b", "..", "x..y", "tab\tname", ""}) {
        EXPECT_FALSE(game::OfferResourceLookup::IsPlainName(name)) << name;
    }
    EXPECT_TRUE(game::OfferResourceLookup::IsPlainName("Sun Hat"));
}

TEST_F(SuitPackTest, TheStoreTileSellsOnceTellsTheStoreAndSendsTheStoreToGemsWhenShort) {
    ASSERT_TRUE(game::SuitPackTool::BuyNewCloth(SuitPackCloth("trail_top"), true));
    record().set_diamond(20);
    record().SaveState();
    auto* tile =
        engine::GameObject::Create("OutfitTile")->AddComponent<game::StoreSpecialOfferOutfitUIControl>();
    engine::Ref<game::StoreSpecialOfferOutfitUIControl> ref(tile);
    // The pack and the index are set before the first frame, because the tile takes its place from
    // the index as it starts.
    tile->packName = "Trail Look";
    tile->index = 2;
    std::vector<int> closed;
    int short_ = 0;
    // Both callbacks write to local variables by reference, so these have to live as long as the
    // tile can still call them.
    tile->onTileClosed = [&closed](int index) { closed.push_back(index); };
    tile->onGemsShort = [&short_] { ++short_; };
    StepFrames(2);
    EXPECT_FLOAT_EQ(tile->transform()->localPosition().x, 460.0f);

    // With 20 gems against a price of 30 the tile reports the shortage once, takes nothing and
    // stays usable for the second attempt.
    tile->ClickChildBtn("purchaseBtn");
    EXPECT_EQ(short_, 1) << "30 gems needed";
    EXPECT_EQ(Reloaded().diamond, 20);
    EXPECT_FALSE(dress().IsItemPurchased("trail_top"));

    record().set_diamond(100);
    record().SaveState();
    tile->ClickChildBtn("purchaseBtn");
    // The second press comes before any frame has run. The balance of 70 shows a single payment of
    // 30, and the single entry in closed shows that the store was told once, with the tile's own
    // index.
    tile->ClickChildBtn("purchaseBtn");
    StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Reloaded().diamond, 70);
    EXPECT_EQ(closed, std::vector<int>{2});
    // The top is included: opening the window did not grant it, so it was paid for here with the
    // others.
    for (const char* id : {"trail_top", "trail_saddle", "trail_shoes"}) {
        EXPECT_TRUE(dress().IsItemPurchased(id)) << id;
    }
    EXPECT_TRUE(Completed("Trail Look"));
    EXPECT_FALSE(Reloaded().suitPackTimes.contains("Trail Look"));
}

} // namespace offertest
