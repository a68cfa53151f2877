// The store's offer tiles: closing unbought moves the step as the popup does and the tile shrinks
// away; a bought tile closes (it stays in the Z group) without moving the step again.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/core/ABTestControl.h"
#include "game/store/offers/SpecialOfferStoreUiControl.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// Puts the store's offer tile on stage from its template and checks what remains after it closes,
// unbought or bought. The tests hold the tile through a Ref, which turns false once the tile is
// destroyed. The offer step is set on the live record but read back through StoredStep, so a step
// that was moved and not saved would fail. The purchase result is handed straight to the tile,
// with no store behind it.
fw::BuyItemResult OfferTileSuccess() {
    fw::PurchaseIAPResult iap;
    iap.result = fw::PurchaseIAPResultCode::Success;
    return fw::BuyItemResult(fw::BuyItemResultCode::Success, iap);
}

} // namespace

class OfferStoreTileTest : public OfferWorldTest {
protected:
    // A missing tile is reported here without stopping the test, so callers must assert the result
    // before using it.
    game::SpecialOfferStoreUiControl* PlaceTile(const char* path) {
        auto* slot = engine::Object::Instantiate(engine::Templates::Load(path));
        auto* tile = slot->GetComponentInChildren<game::SpecialOfferStoreUiControl>();
        EXPECT_NE(tile, nullptr) << path;
        StepFrames(2);
        return tile;
    }
};

TEST_F(OfferStoreTileTest, ClosingUnboughtMovesTheStepAndTheTileShrinksAway) {
    SetStep(6);
    record().set_specialOfferTime(record().nowTime().AddHours(3));
    auto* tile = PlaceTile("StoreSpecialOfferUi");
    ASSERT_NE(tile, nullptr);
    engine::Ref<game::SpecialOfferStoreUiControl> ref(tile);
    StepSeconds(0.2f);
    EXPECT_EQ(tile->gemRewardText->text(), "250");
    EXPECT_EQ(tile->discountText->text(), "70% OFF");
    EXPECT_EQ(tile->timeText->text(), "03:00:00");
    tile->CloseBtnClick();
    // A repeated close must not move the step twice: 6 becomes 7, not 8.
    tile->CloseBtnClick();
    tile->ClickChildBtn("purchaseBtn");
    EXPECT_FALSE(tile->isPurchasing) << "no purchase starts while the tile closes";
    StepSeconds(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(StoredStep(), 7);
}

TEST_F(OfferStoreTileTest, ABoughtTileClosesWithoutMovingTheStepAndStaysInTheZGroup) {
    // The control pass has to come first, because nothing in the loop undoes the forced group.
    for (const bool zGroup : {false, true}) {
        if (zGroup) {
            game::ABTestControl::Instance()->ForceSetGroup(game::ABTestControl::coinsWideTest, "allPacks");
            ASSERT_TRUE(game::ABTestControl::Instance()->isZGroup());
        }
        SetStep(1);
        record().set_specialOfferTime(record().nowTime().AddHours(3));
        auto* tile = PlaceTile(zGroup ? "StoreStarterPackUiZGroup" : "StoreStarterPackUi");
        ASSERT_NE(tile, nullptr);
        engine::Ref<game::SpecialOfferStoreUiControl> ref(tile);
        // Puts the tile in the middle of a purchase by hand, so the result below arrives as the
        // answer to it.
        tile->isPurchasing = true;
        tile->OnPurchaseResult(OfferTileSuccess());
        StepSeconds(1.0f);
        EXPECT_EQ(static_cast<bool>(ref), zGroup) << (zGroup ? "Z group" : "control group");
        EXPECT_EQ(StoredStep(), 1) << "the purchase-done command moves the step, the tile does not";
        if (ref) {
            engine::Object::Destroy(ref->transform()->parent()->gameObject());
            StepFrames(1);
        }
    }
}

} // namespace offertest
