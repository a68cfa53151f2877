// The survey tiles over the survey control and the SDK stand-in: which tiles show and where, a
// tile that opens its wall, the tiles after a dismissal, and a survey reward paid once.
#include "game/store/offers/GameTapResearchItemView.h"
#include "game/store/offers/GameTapResearchLoader.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace surveytest {
namespace {

using Placement = sdk::SurveyPlacement;
using Reward = sdk::SurveyReward;

// Each test feeds placements and rewards in through Sdk() and reads the outcome from Control() or
// from the tiles. Control() dereferences the singleton without a check, so the service has to
// exist before a test body runs.
class SurveyTilesTest : public hftest::EngineFixture {
protected:
    platform::GameTapResearchControl& Control() { return *platform::GameTapResearchControl::Instance(); }
    sdk::SurveyPanelSdk& Sdk() { return sdk::SurveyPanelSdk::Current(); }

    // Positional initialisation ties this helper to the field order of SurveyPlacement. The 40
    // comes back in the tile text as "Earn up to\n40", so changing it here breaks that
    // expectation.
    static Placement Wall(const std::string& id, const std::string& currency, bool available = true) {
        return Placement{id, currency, 1, available, 40};
    }

    // A container with the tiles of the three currencies, started.
    game::GameTapResearchLoader* MakeLoader() {
        auto* root = engine::GameObject::Create("SurveyTiles");
        root->AddComponent<engine::RectTransform>();
        auto* loader = root->AddComponent<game::GameTapResearchLoader>();
        // The order fixes the indices the tests use: tiles_[0] is gems, tiles_[1] coins and
        // tiles_[2] energies. The loader's list is filled in the same order, and the expected
        // positions follow from it.
        for (const char* currency : {"gems", "coins", "energies"}) {
            auto* go = engine::GameObject::Create(std::string("Tile_") + currency, root->transform());
            go->AddComponent<engine::RectTransform>();
            auto* tile = go->AddComponent<game::GameTapResearchItemView>();
            tile->m_CurrencyName = currency;
            tile->m_TextReward = engine::Ref<engine::Text>(
                engine::GameObject::Create("Reward", go->transform())->AddComponent<engine::Text>());
            tile->m_TargetEnable = engine::Ref<engine::GameObject>(engine::GameObject::Create("On", go->transform()));
            tile->m_TargetDisable = engine::Ref<engine::GameObject>(engine::GameObject::Create("Off", go->transform()));
            loader->m_ItemViewList.emplace_back(tile);
            tiles_.push_back(tile);
        }
        // The frame is stepped only after every tile has its currency, its targets and its place
        // in the loader's list, so nothing starts half wired.
        StepFrames(1);
        return loader;
    }
    // The cast result is used unchecked, here and in Width(), which is why MakeLoader gives the
    // root and every tile a RectTransform.
    static engine::Vector2 Pos(game::GameTapResearchItemView* tile) {
        return dynamic_cast<engine::RectTransform*>(tile->transform())->anchoredPosition();
    }
    static float Width(game::GameTapResearchLoader* loader) {
        return dynamic_cast<engine::RectTransform*>(loader->transform())->sizeDelta().x;
    }

    std::vector<game::GameTapResearchItemView*> tiles_;
};

TEST_F(SurveyTilesTest, AvailableCurrenciesStandInOneOrTwoColumns) {
    // Both placements arrive before the loader exists, so its tiles must take their first state
    // from the control. The energies placement further down arrives afterwards and covers the
    // update of running tiles.
    Control().Init();
    Sdk().RaisePlacementReady(Wall("pg", "gems"));
    Sdk().RaisePlacementReady(Wall("pc", "coins"));
    game::GameTapResearchLoader* loader = MakeLoader();
    EXPECT_TRUE(tiles_[0]->gameObject()->activeSelf());
    EXPECT_TRUE(tiles_[1]->gameObject()->activeSelf());
    EXPECT_FALSE(tiles_[2]->gameObject()->activeSelf()) << "unavailable at start: hidden";
    // Two visible tiles share one column at x 0, one above the other, in a container 300 wide.
    EXPECT_EQ(Pos(tiles_[0]), (engine::Vector2{0.0f, 151.0f}));
    EXPECT_EQ(Pos(tiles_[1]), (engine::Vector2{0.0f, -151.0f}));
    EXPECT_EQ(Width(loader), 300.0f);
    EXPECT_EQ(tiles_[0]->m_TextReward->text(), "Earn up to\n40");
    EXPECT_TRUE(tiles_[0]->IsEnabled());

    Sdk().RaisePlacementReady(Wall("pe", "energies"));
    EXPECT_TRUE(tiles_[2]->gameObject()->activeSelf()) << "shown once its placement comes";
    // With a third tile a second column opens. The tile at index 2 takes its top place at x 150,
    // the first column moves from x 0 to -150, and the width doubles to 600.
    EXPECT_EQ(Pos(tiles_[2]), (engine::Vector2{150.0f, 151.0f}));
    EXPECT_EQ(Pos(tiles_[0]), (engine::Vector2{-150.0f, 151.0f}));
    EXPECT_EQ(Width(loader), 600.0f);
}

TEST_F(SurveyTilesTest, AnExpiredCurrencyStaysVisibleButDisabled) {
    Control().Init();
    Sdk().RaisePlacementReady(Wall("pg", "gems"));
    Sdk().RaisePlacementReady(Wall("pc", "coins"));
    game::GameTapResearchLoader* loader = MakeLoader();
    // Expiry names the placement id, not the currency, so "pc" has to be traced back to the coins
    // tile.
    Sdk().RaisePlacementExpired("pc");
    EXPECT_TRUE(tiles_[1]->gameObject()->activeSelf());
    EXPECT_FALSE(tiles_[1]->IsEnabled());
    EXPECT_TRUE(tiles_[1]->m_TargetDisable->activeSelf());
    EXPECT_FALSE(tiles_[1]->m_TargetEnable->activeSelf());
    EXPECT_EQ(Width(loader), 300.0f) << "still listed";
    // The lower place is kept: an expired tile changes its look, not the layout.
    EXPECT_EQ(Pos(tiles_[1]), (engine::Vector2{0.0f, -151.0f}));
}

TEST_F(SurveyTilesTest, ATileOpensItsWallAndADismissalDisablesEveryTile) {
    Control().Init();
    Sdk().RaisePlacementReady(Wall("pg", "gems"));
    Sdk().RaisePlacementReady(Wall("pc", "coins"));
    MakeLoader();
    // Drops the calls recorded during setup, so the comparison below sees only what the click
    // caused.
    Sdk().ClearCalls();
    tiles_[0]->OnButtonClick();
    EXPECT_EQ(Sdk().Calls(), std::vector<std::string>{"ShowSurveyWall(pg)"});
    EXPECT_FALSE(Control().GetPlacement("gems").isSurveyWallAvailable) << "forgotten once opened";
    // Only the gems wall was opened and dismissed, yet the coins tile is expected to be disabled
    // too.
    Sdk().RaiseSurveyWallDismissed(Wall("pg", "gems"));
    EXPECT_FALSE(tiles_[0]->IsEnabled());
    EXPECT_FALSE(tiles_[1]->IsEnabled());
    tiles_[1]->OnButtonClick();
    EXPECT_EQ(Sdk().Calls().size(), 1u) << "a disabled tile opens nothing";
    Sdk().RaisePlacementReady(Wall("pc", "coins"));
    EXPECT_TRUE(tiles_[1]->IsEnabled()) << "enabled again by the next availability change";
}

TEST_F(SurveyTilesTest, ASurveyRewardIsHandedOnOnceAlsoAfterARestart) {
    std::vector<Reward> handed;
    // Appends instead of replacing, so a reward handed on twice would show up as an extra entry.
    // It captures the local vector by reference, so no reward may be delivered after the test body
    // ends.
    auto collect = [&handed](const std::vector<Reward>& rewards) {
        handed.insert(handed.end(), rewards.begin(), rewards.end());
    };
    Control().Init();
    Control().OnRewardCollectAction = collect;
    // Four reward entries arrive in three deliveries, but they carry only two transaction ids. The
    // repeats of tx-0001 and tx-0002 must be dropped, which leaves two handed on.
    Sdk().PlaySurveyWall(Wall("pg", "gems"), {{"tx-0001-gems", "gems", "pg", 5}});
    Sdk().RaiseRewardCollection({{"tx-0001-gems", "gems", "pg", 5}, {"tx-0002-gems", "gems", "pg", 3}});
    Sdk().RaiseRewardCollection({{"tx-0002-gems", "gems", "pg", 3}});
    Sdk().RaiseSurveyWallDismissed(Wall("pg", "gems"));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].transactionIdentifier, "tx-0001-gems");
    EXPECT_EQ(handed[1].transactionIdentifier, "tx-0002-gems");
    EXPECT_FALSE(LogContains("tx-0001-gems")) << "transaction ids are logged masked";

    // The restart checks that paid ids outlive the running engine: tx-0002 was handed on before it
    // and must not come again, while tx-0003 is new. The control is initialised and given its
    // callback again before the wall is played.
    RestartEngine();
    handed.clear();
    Control().Init();
    Control().OnRewardCollectAction = collect;
    Sdk().PlaySurveyWall(Wall("pg", "gems"), {{"tx-0002-gems", "gems", "pg", 3}, {"tx-0003-gems", "gems", "pg", 7}});
    ASSERT_EQ(handed.size(), 1u) << "the next start pays only the new one";
    EXPECT_EQ(handed[0].transactionIdentifier, "tx-0003-gems");
}

} // namespace
} // namespace surveytest
