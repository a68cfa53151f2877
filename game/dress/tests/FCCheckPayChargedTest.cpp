// After the player buys a look tried on, the purchase reports what the pay popup charged: an item
// priced both ways costs its coins only.

#include "analytics/MirraFlurry.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/FCCheckPayCommand.h"
#include "game/core/GameDressStateModel.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

namespace fcchargedtest {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,...
const char* kChargedClothes =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,top_both,top_both,m,1,Level,1,200,30,2,4,,0,0,\n"
    "HeadGear,girl,hat_gem,hat_gem,m,0,Gold,1,0,18,9,6,,0,0,\n"
    "Shoes,girl,shoes_both,shoes_both,m,0,Level,1,1,5,1,1,,0,0,\n";

// Fixture that drives a whole purchase and compares two results of it: the saved wallet and the
// "transaction" analytics event. SetUp loads the small clothes table, fills the wallet and
// installs the event listener. MakeRider dresses a role in unowned items, FCCheckPayCommand opens
// the pay popup for them, and a click on BuyBtn pays. ReadSpent adds up the amounts in the event,
// and the test sets them against what left the wallet. Counters are reset before each case,
// because one fixture object serves both.
class FCCheckPayChargedTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        // The clothes table sits behind static functions and so outlives a test. It is cleared
        // before loading and again in TearDown, so that these rows do not mix with those of other
        // tests.
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("ClothConfig", kChargedClothes, "");
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        record().set_level(5);
        record().set_coinNum(1000);
        record().set_diamond(50);
        record().SaveState();
        // The listener captures this. TearDown has to take it off before the fixture is gone, or a
        // later event would call into a destroyed object.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name == "transaction") {
                    ReadSpent(p);
                }
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        game::GameAssetsControl::ResetForTests();
        FCContestWorldTest::TearDown();
    }
    // Unpacks the event's nesting: productsSpent holds virtualCurrencies, a list whose entries
    // each wrap one virtualCurrency map with a name and an amount. The event is counted before
    // anything is read, so an event that names no spending still shows up in transactions.
    void ReadSpent(const analytics::MirraFlurry::Parameters& p) {
        ++transactions;
        const auto spentIt = p.find("productsSpent");
        if (spentIt == p.end()) {
            return;
        }
        // The pointer form of any_cast gives null for another type, so an unexpected productsSpent
        // ends the read quietly. The reference casts below throw std::bad_any_cast instead, which
        // fails the test.
        const auto* products = std::any_cast<std::map<std::string, std::any>>(&spentIt->second);
        if (products == nullptr || !products->contains("virtualCurrencies")) {
            return;
        }
        for (const std::any& entry :
             std::any_cast<const std::vector<std::any>&>(products->at("virtualCurrencies"))) {
            const auto& outer = std::any_cast<const std::map<std::string, std::any>&>(entry);
            const auto& fields = std::any_cast<const std::map<std::string, std::any>&>(outer.at("virtualCurrency"));
            // Amounts are added, not assigned, so two entries of the same currency count together.
            spent[std::any_cast<std::string>(fields.at("virtualCurrencyName"))] +=
                std::any_cast<int>(fields.at("virtualCurrencyAmount"));
        }
    }

    game::GameRecordStateModel& record() { return *binder().GetInstance<game::GameRecordStateModel>(); }

    // The rider wears just the default clothes in the record, and the trial ids go on top of the
    // created role. That leaves the trial ids as the sole difference the pay check can find.
    game::GameRoleControl* MakeRider(const std::vector<std::string>& trial) {
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        rider.curCloths = {"girl_body_001", "girl_default_top"};
        rider.defaultCloths = {"girl_body_001", "girl_default_top"};
        record().set_girl0(rider);
        // The role is made from the record's own copy, so set_girl0 has to come first.
        game::GameRoleControl* role = game::GameRoleControl::CreateRole(*record().girl0(), true);
        for (const auto& id : trial) {
            role->TakeOnCloth(id, true);
        }
        return role;
    }

    int transactions = 0;
    // Sums by currency name as the event spells it.
    std::map<std::string, int> spent;
};

TEST_F(FCCheckPayChargedTest, ThePurchaseReportsThePricesThePopupCharged) {
    struct Case {
        const char* name;
        std::vector<std::string> worn;
        int coins, gems;
    };
    // Prices come from the table above. top_both costs 200 coins or 30 gems, so 200 coins and 0
    // gems are expected. In the second case hat_gem costs 18 gems and shoes_both 1 coin or 5 gems:
    // the totals are 1 coin and 18 gems, not 23, even though the same purchase spends gems anyway.
    const Case cases[] = {
        {"both ways: coins only", {"top_both"}, 200, 0},
        {"a gem item and a both-ways item of one coin", {"hat_gem", "shoes_both"}, 1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().set_coinNum(1000);
        record().set_diamond(50);
        record().SaveState();
        // Takes the ids off the purchased list, so the items count as not yet bought when the pay
        // check runs.
        for (const std::string& id : c.worn) {
            binder().GetInstance<game::GameDressStateModel>()->RemovePurchaseItem(id);
        }
        transactions = 0;
        spent.clear();
        game::GameRoleControl* role = MakeRider(c.worn);
        int calls = 0;
        game::FCCheckPayCommand check;
        check.Execute(role, [&](std::optional<std::vector<std::string>>) { ++calls; });
        auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
        ASSERT_NE(popup, nullptr);
        // The Ref turns false once the popup is destroyed, so the wait below can end without
        // reading a dead object. Otherwise it ends when handleBackEvent is set.
        engine::Ref<game::DressNeedPayPopup> held(popup);
        StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        popup->ClickChildBtn("BuyBtn");
        StepSeconds(1.0f);
        ASSERT_EQ(calls, 1);
        // Reloading puts the saved state in place of the values in memory, so the two checks below
        // also prove that the purchase was saved.
        record().Load();
        EXPECT_EQ(record().coinNum(), 1000 - c.coins) << "what the wallet shows after the purchase";
        EXPECT_EQ(record().diamond(), 50 - c.gems);
        // Checked before the amounts, since a second event would be added into the same sums.
        ASSERT_EQ(transactions, 1);
        EXPECT_EQ(spent["Coin"], c.coins);
        // operator[] gives 0 for a currency the event did not name, which is what the first case
        // expects for gems.
        EXPECT_EQ(spent["Gem"], c.gems);
        // The step lets the destruction finish before the next case makes its own role.
        engine::Object::Destroy(role->gameObject());
        StepFrames(1);
    }
}

} // namespace fcchargedtest
