// The offer popups: what they show, how their start and close move the step, a popup that starts
// while another is open, purchases that succeed, fail or were made before, and the countdown's end.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/store/core/MirraStoreControl.h"
#include "game/store/offers/SpecialOfferPopup.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// Only Success gives an outer success. Cancelled and Failed share the outer InAppPurchaseFailed
// and differ only in the inner purchase result.
fw::BuyItemResult OfferPopupResult(fw::PurchaseIAPResultCode code) {
    fw::PurchaseIAPResult iap;
    iap.result = code;
    return fw::BuyItemResult(code == fw::PurchaseIAPResultCode::Success
                                 ? fw::BuyItemResultCode::Success
                                 : fw::BuyItemResultCode::InAppPurchaseFailed,
                             iap);
}

} // namespace

class OfferPopupTest : public OfferWorldTest {
protected:
    // Opens the template as the map's queue does and lets its entrance play.
    game::SpecialOfferPopup* OpenOffer(const char* path) {
        // A template of another type makes the cast null. That is reported with EXPECT, since a
        // gtest ASSERT cannot be used in a function that returns a value; callers therefore check
        // the pointer with ASSERT before using it.
        auto* shown =
            game::ComPopupManager::Instance()->ShowPopupWithBase(path, game::PrePopHideType::HideAll);
        auto* popup = dynamic_cast<game::SpecialOfferPopup*>(shown);
        EXPECT_NE(popup, nullptr) << path;
        StepSeconds(1.0f);
        return popup;
    }
    // Counts only popups of the offer type, so other popups on the stack do not disturb the
    // number.
    int OpenOffers() {
        int count = 0;
        for (auto* open : game::ComPopupManager::Instance()->OpenPopups()) {
            count += dynamic_cast<game::SpecialOfferPopup*>(open) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(OfferPopupTest, TheStarterPackPopupShowsItsBundleAndOpensTheWindowAtStepMinusOne) {
    // Opening at step -1 is what moves the step to 1 and starts the 48-hour window; the test
    // itself never sets a window time.
    SetStep(-1);
    auto* popup = OpenOffer(game::SpecialOfferControl::kStarterPackPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->btnStoreId, studio::MirraStoreID::StarterPack);
    EXPECT_EQ(game::SpecialOfferPopup::Instance(), popup);
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_NEAR((Reloaded().specialOfferTime - record().nowTime()).TotalHours(), 48.0, 0.01);
    EXPECT_EQ(popup->gemRewardText->text(), "100");
    EXPECT_EQ(popup->coinRewardText->text(), "2000");
    EXPECT_EQ(popup->energyRewardText->text(), "50");
    EXPECT_EQ(popup->nailText->text(), "5");
    EXPECT_EQ(popup->ironText->text(), "") << "no iron in this bundle";
    EXPECT_EQ(popup->discountText->text(), "60% OFF");
    EXPECT_EQ(popup->curSpecialOfferPurchaseStatus, 1);
    // Hours are not turned into days: two full days read as 48 hours.
    EXPECT_EQ(popup->timeText->text(), "48:00:00");
}

TEST_F(OfferPopupTest, ASecondOfferPopupTakesOverSetUpAndTheFirstGoesWithoutMovingTheStep) {
    // At step 5 the starter popup's start changes nothing, so the step can only move through the
    // second popup.
    SetStep(5);
    record().set_specialOfferTime(record().nowTime().AddHours(-1));
    auto* first = OpenOffer(game::SpecialOfferControl::kStarterPackPopup);
    ASSERT_NE(first, nullptr);
    engine::Ref<game::SpecialOfferPopup> firstRef(first);
    auto* second = OpenOffer(game::SpecialOfferControl::kSpecialOfferPopup);
    ASSERT_NE(second, nullptr);
    // Gives the first popup the frames it needs to be destroyed before its Ref is checked.
    StepFrames(2);
    EXPECT_FALSE(firstRef) << "the older popup is gone";
    EXPECT_EQ(game::SpecialOfferPopup::Instance(), second);
    EXPECT_EQ(OpenOffers(), 1);
    EXPECT_EQ(second->gemRewardText->text(), "250") << "the newer popup set itself up";
    // 6 also shows that the first popup left without its closing move: an unbought close at step 6
    // would have made it 7.
    EXPECT_EQ(StoredStep(), 6) << "its start opened the special offer's window";
    EXPECT_EQ(second->curSpecialOfferPurchaseStatus, 6);

    second->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(StoredStep(), 7);
    EXPECT_EQ(game::SpecialOfferPopup::Instance(), nullptr);
}

TEST_F(OfferPopupTest, PurchaseResultsAndAPackBoughtBefore) {
    // An empty result stands for a purchase that brought no answer. In stepAfterClose, 1 means
    // that the popup closed itself without moving the step, and 2 is the usual move of an unbought
    // close from step 1.
    struct Case {
        const char* what;
        bool ownedBefore;
        std::optional<fw::PurchaseIAPResultCode> result;
        bool staysOpen;
        int stepAfterClose;
    };
    const std::vector<Case> cases = {
        {"success", false, fw::PurchaseIAPResultCode::Success, false, 1},
        {"cancelled", false, fw::PurchaseIAPResultCode::Cancelled, true, 2},
        {"failed", false, fw::PurchaseIAPResultCode::Failed, true, 2},
        {"no answer", false, std::nullopt, true, 2},
        {"bought before", true, std::nullopt, true, 2},
    };
    for (const Case& c : cases) {
        SetStep(1);
        // Ten hours keep the window open for the whole row, so that only the purchase result can
        // close the popup.
        record().set_specialOfferTime(record().nowTime().AddHours(10));
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::StarterPack,
                                                                     c.ownedBefore);
        auto* popup = OpenOffer(game::SpecialOfferControl::kStarterPackPopup);
        ASSERT_NE(popup, nullptr) << c.what;
        engine::Ref<game::SpecialOfferPopup> ref(popup);
        if (c.ownedBefore) {
            // With the pack already owned the click must not start a purchase, so the flag stays
            // false and the popup remains open.
            popup->ClickChildBtn("purchaseBtn");
            EXPECT_FALSE(popup->isPurchasing) << c.what << ": nothing is bought twice";
        } else {
            // The flag is set by hand, as if a purchase were running, and the result handler has
            // to clear it whatever the outcome, including no answer.
            popup->isPurchasing = true;
            popup->OnPurchaseResult(c.result ? std::optional<fw::BuyItemResult>(OfferPopupResult(*c.result))
                                             : std::nullopt);
            EXPECT_FALSE(popup->isPurchasing) << c.what;
        }
        StepSeconds(1.0f);
        EXPECT_EQ(static_cast<bool>(ref), c.staysOpen) << c.what;
        EXPECT_EQ(StoredStep(), 1) << c.what << ": a result alone never moves the step";
        // After a success the popup has destroyed itself and the Ref is empty, so only the other
        // rows are closed by hand.
        if (ref) {
            ref->CloseBtnClick();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(StoredStep(), c.stepAfterClose) << c.what << ": a bought pack's close leaves the step";
        CloseAllPopups();
        // The last row marks the pack as owned; putting the state back keeps that from lasting
        // beyond the loop.
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::StarterPack,
                                                                     false);
    }
}

TEST_F(OfferPopupTest, TheCountdownsEndClosesThePopupOnceNoPurchaseRuns) {
    SetStep(7);
    record().set_specialOfferTime(record().nowTime().AddHours(2));
    auto* popup = OpenOffer(game::SpecialOfferControl::kSpecialOfferPopup);
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::SpecialOfferPopup> ref(popup);
    EXPECT_EQ(popup->timeText->text(), "02:00:00");
    // The flag holds the popup open although the clock passes the 2-hour window by an hour. The
    // failed result clears it, and the next steps close the popup.
    popup->isPurchasing = true;
    Advance(base::TimeSpan::FromHours(3));
    StepSeconds(1.0f);
    ASSERT_TRUE(ref) << "a running purchase keeps it open";
    popup->OnPurchaseResult(OfferPopupResult(fw::PurchaseIAPResultCode::Failed));
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
    // The close at the countdown's end counts as an unbought close, which keeps 7. Moving 7 to 8
    // is the work of CheckWindowOver.
    EXPECT_EQ(StoredStep(), 7) << "closing unbought at step 7 leaves it";
}

} // namespace offertest
