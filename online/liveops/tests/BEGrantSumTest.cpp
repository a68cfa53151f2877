// A backend bundle that grants one type several times sums it within the 32-bit range: a pack or a
// coupon whose values add up past it grants the largest amount instead of nothing.
#include "game/core/GameRewardData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "online/liveops/GameTopRewardManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks that several grants of one type are added up and stop at the largest int instead of
// running past it. The first test fills a store item and reads the sum from GetRewardData. The
// second sends a coupon group through ApplyRawData and ShowCoupon and reads the amount back from
// the saved record, so it covers the whole way from document data to the save.
constexpr int kLargest = std::numeric_limits<int>::max();

// Fills only the type and the amount; the remaining members stay empty.
game::BEGrantData Grant(const char* type, int value) {
    return game::BEGrantData{type, value, {}, {}, {}};
}

TEST(BEGrantSumTest, APacksGrantsOfOneTypeSumUpToTheLargestAmount) {
    struct Case {
        const char* name;
        std::vector<game::BEGrantData> grants, extra;
        int coins, gems;
    };
    // Two grants of 2000000000 make 4000000000, above the limit of 2147483647, so the limit is
    // expected. In the last row the grants already reach the limit and the extra grant adds 1
    // more, while the 7 coins beside it keep their own count.
    const Case cases[] = {
        {"small sums", {Grant("Coin", 100), Grant("Gem", 5)}, {Grant("Coin", 20), Grant("Gem", 1)}, 120, 6},
        {"past the range in the grants", {Grant("Coin", 2000000000), Grant("Coin", 2000000000)}, {}, kLargest, 0},
        {"past the range with the extra grants", {Grant("Gem", kLargest)}, {Grant("Gem", 1), Grant("Coin", 7)}, 7,
         kLargest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online::GameBEStoreItemData item;
        item.packageData.grants = c.grants;
        item.packageData.extraGrants = c.extra;
        const game::GameRewardData reward = item.GetRewardData();
        EXPECT_EQ(reward.GetRewardCount("Coin"), c.coins);
        EXPECT_EQ(reward.GetRewardCount("Gem"), c.gems);
    }
}

class BECouponSumTest : public goodstest::GoodsWorldTest {};

TEST_F(BECouponSumTest, ACouponWhoseGrantsPassTheRangeStillGrants) {
    StartGoods();
    // Starting from zero and saving it makes the expected amount depend on the coupon alone.
    record().set_diamond(0);
    record().SaveState();
    online::BERawData data;
    online::BECouponGroupData group;
    group.groupId = "huge";
    group.coupons = {"HUGE-GEMS-2027"};
    // Built directly as data, so the sum is tested without the parser in between.
    group.grants = {Grant("Gem", 2000000000), Grant("Gem", 2000000000)};
    data.couponGroups = {group};
    online::BEEventControl::Instance()->ApplyRawData({online::RawDataSourceType::Remote, data});
    online::GameTopRewardManager::set_HasEnterMainScene(true);
    EXPECT_EQ(online::GameTopRewardManager::Instance()->ShowCoupon("HUGE-GEMS-2027", "deepLink"),
              online::GameTopRewardManager::CouponResult::Success);
    // Gem grants end up in the record's diamond field; reading the reloaded record shows that the
    // capped amount was also saved.
    EXPECT_EQ(Reloaded().diamond, kLargest) << "what the next start reads";
    CloseAllPopups();
}

} // namespace
