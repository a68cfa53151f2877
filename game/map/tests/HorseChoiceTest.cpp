// The horse choice on the map: the candidates read from the design table, which are offered, and
// the one-time charge for a body not owned yet (coins, else gems).
#include "game/core/GameAssetsControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/ui/RoleData.h"

#include <gtest/gtest.h>

namespace mapflowtest {

// Feeds the map's horse choice a small price table and follows it from the sorted candidates
// through the offered row to the charge and the saved horse. Wind, Summer and Buttercup are free,
// Genie and Shadow cost coins, and Darker costs gems. Storm's gem price is not a number, to test a
// broken row. Buttercup stands after the coin-priced horses, so the table's order differs from the
// sorted one.
inline const char* kHorseChoiceGeneral = "Locked horses cost in gems,Gems,Coins,Dialog\r\n"
                                         "Wind,0,0,1\r\n"
                                         "Summer,0,0,2\r\n"
                                         "Genie,0,300,3\r\n"
                                         "Shadow,0,500,4\r\n"
                                         "Buttercup,0,0,5\r\n"
                                         "Darker,120,0,6\r\n"
                                         "Storm,many,0,7\r\n"
                                         "\r\n";

class HorseChoiceTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        // The table has to be in place before ReadSelectHorseTable turns it into candidates.
        game::GameAssetsControl::InitGLD("general", kHorseChoiceGeneral, "");
        // Gives the record a horse without a choice made, so the closing test can read horse0's
        // name.
        record().set_horse0(game::RoleData{});
        StartMap(13);
        map_->ReadSelectHorseTable();
    }
    std::vector<std::string> Names(const std::vector<game::SelectHorseData>& horses) {
        std::vector<std::string> names;
        for (const auto& horse : horses) {
            names.push_back(horse.name);
        }
        return names;
    }
    // Rebuilds the offer before searching, so a body bought or dropped just before counts. The
    // result is a copy and outlives the next rebuild. A missing name fails the test but returns
    // empty data, so the test runs on.
    game::SelectHorseData Offered(const std::string& name) {
        map_->CreateSelectHorse();
        for (const auto& horse : map_->showHorseDatas) {
            if (horse.name == name) {
                return horse;
            }
        }
        ADD_FAILURE() << name << " not offered";
        return {};
    }
};

TEST_F(HorseChoiceTest, CandidatesAreSortedByGemsThenCoinsAndABrokenPriceIsSkipped) {
    // Gems are compared first: Darker at 120 gems comes last although it costs no coins, after
    // Genie (0 gems, 300 coins) and Shadow (0, 500). The three free horses keep their table order.
    EXPECT_EQ(Names(map_->allHorseGldDatas),
              (std::vector<std::string>{"Wind", "Summer", "Buttercup", "Genie", "Shadow", "Darker"}));
    ExpectLogContains("bad row in Locked horses cost in gems");
}

TEST_F(HorseChoiceTest, BodiesNotOwnedAreNotOfferedAndTheRowIsCentred) {
    map_->CreateSelectHorse();
    EXPECT_EQ(Names(map_->showHorseDatas),
              (std::vector<std::string>{"Wind", "Summer", "Buttercup", "Genie", "Shadow"}));
    EXPECT_EQ(map_->showHorseDatas[3].lockId, "horse_body_003");
    // Slots are 1.7 apart around 0: with five horses, slot i stands at (i - 2) * 1.7, so slot 0 is
    // at -3.4 and slot 2 at 0.
    const std::vector<float> expected = {-3.4f, -1.7f, 0.0f, 1.7f, 3.4f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(game::MainSceneManager::SelectHorseSlotX(i, 5), expected[i]);
    }
    dress().PurchaseItem("horse_body_006");
    // The offer is a list made on each call, so the purchase shows only after a rebuild.
    map_->CreateSelectHorse();
    EXPECT_EQ(Names(map_->showHorseDatas).back(), "Darker");
}

TEST_F(HorseChoiceTest, ABodyIsChargedOnceInCoinsElseInGems) {
    struct Case {
        const char* horse;
        int coins, gems;
        bool charged;
        int coinsAfter, gemsAfter;
    };
    // The charged Darker case must come before the refused one: it leaves the body owned, which
    // Offered needs to find Darker again.
    const std::vector<Case> cases = {
        {"Genie", 500, 200, true, 200, 200},    // coins when they suffice
        {"Genie", 100, 200, false, 100, 200},   // a coin price is never turned into a free gem price
        {"Darker", 500, 200, true, 500, 80},    // a gem price
        {"Darker", 500, 50, false, 500, 50},    // too few gems: nothing changes
        {"Wind", 0, 0, true, 0, 0},             // a free horse
    };
    dress().PurchaseItem("horse_body_006"); // offered once owned, so drop it again before charging
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.horse) + " " + std::to_string(c.coins) + "/" + std::to_string(c.gems));
        game::SelectHorseData horse = Offered(c.horse);
        dress().RemovePurchaseItem(horse.lockId);
        record().set_coinNum(c.coins);
        record().set_diamond(c.gems);
        // Saves the case's amounts, so that a refused charge can be checked against the stored
        // record.
        record().SaveState();
        EXPECT_EQ(map_->ChargeHorseBody(horse), c.charged);
        EXPECT_EQ(Reloaded().coinNum, c.coinsAfter);
        EXPECT_EQ(Reloaded().diamond, c.gemsAfter);
        EXPECT_EQ(dress().IsItemPurchased(horse.lockId), c.charged);
        if (c.charged) {
            // Genie's first charge leaves 500 - 300 = 200 coins, too few for a second, so true
            // here can only come from ownership.
            EXPECT_TRUE(map_->ChargeHorseBody(horse));
            EXPECT_EQ(Reloaded().coinNum, c.coinsAfter) << "the second choice of an owned body is free";
            EXPECT_EQ(Reloaded().diamond, c.gemsAfter);
        }
    }
}

TEST_F(HorseChoiceTest, TappingTheHorseAvatarStartsOneChoiceThatNamesAndPaysForTheHorse) {
    record().set_coinNum(1000);
    map_->OnClikcProfilePopAvatarEvent(0);
    StepSeconds(0.5f);
    EXPECT_TRUE(OpenPopups().empty()) << "the girl's avatar starts nothing";
    map_->OnClikcProfilePopAvatarEvent(200);
    // A second tap while the choice is starting must not open another popup.
    map_->OnClikcProfilePopAvatarEvent(200);
    StepSeconds(0.5f);
    ASSERT_EQ(OpenPopups(), std::vector<std::string>{"FtueSelectHorsePopup"});
    auto* popup = game::ComPopupManager::Instance()->OpenPopups().front()->GetComponent<game::FtueSelectHorsePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(map_->enableLerp) << "the camera stays on the line-up";
    // The index counts in the offered order: Wind 0, Summer 1, Buttercup 2, Genie 3.
    popup->OnConfirm(3); // Genie, 300 coins
    StepSeconds(1.5f);
    // The flag drops when the whole flow has ended, so the save is read only after it.
    EXPECT_FALSE(map_->processSelectHorse);
    EXPECT_TRUE(map_->enableLerp);
    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.coinNum, 700);
    ASSERT_TRUE(stored.horse0.has_value());
    EXPECT_EQ(stored.horse0->name, "Genie");
    EXPECT_EQ(stored.horse0->curCloths.front(), "horse_body_003");
    EXPECT_TRUE(dress().IsItemPurchased("horse_body_003"));
}

TEST_F(HorseChoiceTest, ClosingTheChoiceChangesNothing) {
    record().set_coinNum(1000);
    // Stores the 1000 coins beforehand, since a cancelled choice is not expected to save anything.
    record().SaveState();
    map_->OnClikcProfilePopAvatarEvent(200);
    StepSeconds(0.5f);
    CloseAllPopups();
    StepSeconds(1.5f);
    // Closing without a confirm must also end the flow.
    EXPECT_FALSE(map_->processSelectHorse);
    EXPECT_EQ(Reloaded().coinNum, 1000);
    EXPECT_NE(Reloaded().horse0->name, "Genie");
}

} // namespace mapflowtest
