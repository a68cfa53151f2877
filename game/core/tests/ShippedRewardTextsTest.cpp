#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameRewardData.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::GameAssetsControl;
using game::GameGoodsDefine;

class ShippedRewardTextsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        GameAssetsControl::ResetForTests();
        GameAssetsControl control;
        control.InitGld();
        for (const char* key : {GameGoodsDefine::GODDS_COIN, GameGoodsDefine::GOODS_GEM, GameGoodsDefine::GOODS_ENERGY,
                                GameGoodsDefine::XP, GameGoodsDefine::SpeedXp, GameGoodsDefine::StaminaXp,
                                GameGoodsDefine::JumpXp, GameGoodsDefine::HorsePower, GameGoodsDefine::RiderPower}) {
            grantedKeys.insert(key);
        }
        for (const std::string& goods : GameAssetsControl::gameResourceGLD()->getAllGoodsName()) {
            grantedKeys.insert(goods);
        }
        ClearLog();
    }
    void TearDown() override {
        GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    // A key the granting gives to the player: a currency, a skill or progress key, a goods name of
    // the resource table or a clothing item of the catalogue.
    bool IsGrantedKey(const std::string& key) const {
        return grantedKeys.count(key) > 0 || GameAssetsControl::getClothData(key) != nullptr;
    }
    // Every entry of the text reads (with and without its chance) and names a granted key; gives
    // the number of entries.
    int CheckRewardText(const std::string& where, const std::string& text) {
        int entries = 0;
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t at = std::min(text.find(';', from), text.size());
            entries += at > from ? 1 : 0;
            from = at + 1;
        }
        game::GameRewardData plain;
        plain.SetRewerdContent(text, false);
        EXPECT_EQ(static_cast<int>(plain.rewardDic.size()), entries) << where << ": " << text;
        game::GameRewardData rolled;
        rolled.SetRewerdContent(text, true);
        for (const auto& [key, amount] : plain.rewardDic) {
            EXPECT_TRUE(IsGrantedKey(key)) << where << ": \"" << key << "\" in " << text;
            EXPECT_GT(amount, 0) << where << ": " << text;
        }
        return entries;
    }

    std::set<std::string> grantedKeys;
};

// Reward texts of the tables the gift boxes, wheels and what's-new popup read: any cell that holds
// a comma is one.
TEST_F(ShippedRewardTextsTest, EveryRewardKeyIsOneThePlayerReceives) {
    for (const char* name : {"giftboxes", "SpinDatas", "general"}) {
        const game::GameGLDBase* table = GameAssetsControl::GetTable(name);
        ASSERT_NE(table, nullptr) << name;
        int entries = 0;
        for (int r = 0; r < table->RowCount(); ++r) {
            const auto& row = table->row(r);
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (row[c].find(',') != std::string::npos) {
                    entries += CheckRewardText(std::string(name) + " row " + std::to_string(r), row[c]);
                }
            }
        }
        EXPECT_GT(entries, 0) << name << " holds no reward text";
    }
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
}

// The seasonal sign-in rewards: one key and amount per day.
TEST_F(ShippedRewardTextsTest, SeasonalSignInRewardsNameKeysThePlayerReceives) {
    game::GameGLDBase* table = GameAssetsControl::gameChristmasGld();
    ASSERT_NE(table, nullptr);
    const int start = table->GetStartIndexByName("Daily Sign-in Rewards");
    ASSERT_GE(start, 0);
    int days = 0;
    for (int r = start + 1; r < table->RowCount() && !table->CellOrEmpty(r, 0).empty(); ++r, ++days) {
        const std::string text = table->CellOrEmpty(r, 1) + "," + table->CellOrEmpty(r, 2);
        CheckRewardText("ChristmasGLD row " + std::to_string(r), text);
    }
    EXPECT_EQ(days, 7);
}

} // namespace
