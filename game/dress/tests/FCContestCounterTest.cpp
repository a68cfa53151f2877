// The contest's currency counters: the blue-energy counter shows the wallet, spends one point of it
// (saved) and counts an earned point; a spend the wallet refuses after the server took the entry is
// logged with the contest; the achievement-point counter starts from the player's contest record and
// adds what is collected. End values only, never timings.
#include "game/dress/ContestDiamondView.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FCAchievementPointView.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace fctest {

// Tests of the currency counters, with each view wired by hand from plain game objects instead of
// a prefab. A test sets the stored amount, builds the view, steps one frame so that it shows that
// amount, plays a spend or a gain, and then steps long enough for the animation to end. The text,
// the wallet and the end action are checked separately, because they do not all change at the same
// moment. StartAgain replaces the running module, so values read after it come from storage.
class FCContestCounterTest : public FCContestWorldTest {
protected:
    // Builds the counter with the children its animations need. The spend token and the fly
    // template start inactive, as they are patterns and not part of the resting picture. The
    // references are set before the frame step, in which the view first fills its text.
    game::ContestEnergyView& MakeEnergyView() {
        auto* root = engine::GameObject::Create("FCEnergyCounter");
        auto* view = root->AddComponent<game::ContestEnergyView>();
        view->m_TextCount = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
        auto* spendToken = engine::GameObject::Create("SpendToken", root->transform());
        spendToken->SetActive(false);
        view->m_ConsumeTarget = spendToken;
        auto* flyTemplate = engine::GameObject::Create("FlyToken", root->transform());
        flyTemplate->SetActive(false);
        view->m_AddFlyTemplate = flyTemplate;
        view->m_FlyRoot = engine::GameObject::Create("FlyRoot", root->transform())->transform();
        view->m_AddFlyEnd = engine::GameObject::Create("FlyEnd", root->transform())->transform();
        energyRoot_ = root;
        StepFrames(1);
        return *view;
    }
    // The stored wallet as the next start reads it.
    int StoredEnergy() {
        // This restarts the module, so record pointers taken from the old one must not be used
        // afterwards. Tests call it last for that reason.
        StartAgain();
        return module().saveData()->votingData->EnergyCount;
    }
    std::string Shown(const game::ContestEnergyView& view) { return view.m_TextCount->text(); }
    // Flying copies are children of FlyRoot while the template hangs under the counter itself, so
    // the template is not counted. Before MakeEnergyView has run there is no root, and the answer
    // is 0.
    int FlyTokens() { return energyRoot_ ? energyRoot_->transform()->Find("FlyRoot")->childCount() : 0; }

    engine::Ref<engine::GameObject> energyRoot_;
};

// Traces one spend from 5. The text and the wallet are at 4 as soon as PlayConsume returns, the
// end action runs once during the animation, and EnergyCount() stays at 5 until UpdateText reads
// the wallet again.
TEST_F(FCContestCounterTest, ASpendShowsOneLessAtOnceTakesItFromTheWalletAndRunsTheEndAction) {
    game::ContestEnergyView& view = MakeEnergyView();
    EXPECT_EQ(Shown(view), "5");
    EXPECT_TRUE(view.ConsumeEnable());
    auto* target = engine::GameObject::Create("EntryButton");
    int ended = 0;
    view.PlayConsume(target, [&ended] { ++ended; }, "contest-17");
    EXPECT_EQ(Shown(view), "4");
    EXPECT_EQ(online::BaaSMPBridge::Instance()->CurrEnergyCount(), 4);
    StepSeconds(2.0f);
    EXPECT_EQ(ended, 1);
    // The token shown for the animation is put away again, ready for the next spend.
    EXPECT_FALSE(view.m_ConsumeTarget->activeSelf());
    EXPECT_EQ(view.EnergyCount(), 5) << "the stored count refreshes at the next UpdateText";
    view.UpdateText();
    EXPECT_EQ(view.EnergyCount(), 4);
    EXPECT_FALSE(LogContains("could not be taken"));
    EXPECT_EQ(StoredEnergy(), 4);
}

// ConsumeEnable is a question for the caller and does not block PlayConsume. With an empty wallet
// the spend still plays to its end and runs the end action, since the entry is already accepted;
// the log line with the contest id is the trace that remains of the unpaid point.
TEST_F(FCContestCounterTest, AnEmptyWalletRefusesAndAnAcceptedEntryItCannotPayIsLoggedWithItsContest) {
    module().saveData()->votingData->EnergyCount = 0;
    // The empty wallet is stored before the view exists, so the first text it shows is already 0.
    module().Save();
    game::ContestEnergyView& view = MakeEnergyView();
    EXPECT_EQ(Shown(view), "0");
    EXPECT_FALSE(view.ConsumeEnable());
    int ended = 0;
    view.PlayConsume(engine::GameObject::Create("EntryButton"), [&ended] { ++ended; }, "contest-42");
    StepSeconds(2.0f);
    EXPECT_TRUE(LogContains("contest contest-42 could not be taken"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(online::BaaSMPBridge::Instance()->CurrEnergyCount(), 0) << "never below 0";
}

// One copy of the template appears at once under FlyRoot. The count goes from 5 to 6 by the time
// the copy has landed and been removed.
TEST_F(FCContestCounterTest, AnEarnedPointFliesInAndCountsOneMore) {
    game::ContestEnergyView& view = MakeEnergyView();
    auto* votePanel = engine::GameObject::Create("VotePanel");
    view.PlayAdd(votePanel);
    EXPECT_EQ(FlyTokens(), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(view.EnergyCount(), 6);
    EXPECT_EQ(Shown(view), "6");
    EXPECT_EQ(FlyTokens(), 0) << "the token is destroyed when it landed";
}

TEST_F(FCContestCounterTest, AchievementPointsStartFromTheOwnRecordAndAddTheCollectedPoints) {
    // Written before the restart, because the new module takes the player's contest record from
    // this preference.
    engine::PlayerPrefs::SetString(online::FashioncontestNakamaData::kPrefKey, R"({"result_point":300})");
    StartAgain();
    auto* root = engine::GameObject::Create("FCPoints");
    auto* view = root->AddComponent<game::FCAchievementPointView>();
    view->m_TextCount = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
    auto* token = engine::GameObject::Create("Token", root->transform());
    auto* tokenText = engine::GameObject::Create("Amount", token->transform())->AddComponent<engine::Text>();
    token->SetActive(false);
    view->m_CollectTarget = token;
    view->m_FlyEnd = engine::GameObject::Create("FlyEnd", root->transform())->transform();
    StepFrames(1);
    EXPECT_EQ(view->m_TextCount->text(), "300");

    int ended = 0;
    view->PlayCollect(25, engine::GameObject::Create("RewardRow"), [&ended] { ++ended; });
    // The root has three children of its own: Count, Token and FlyEnd. The fourth, at index 3, is
    // the flying copy, and the count is back at 3 after it lands.
    const int withToken = root->transform()->childCount();
    ASSERT_EQ(withToken, 4);
    // The true argument includes inactive objects in the search, so the amount is found whatever
    // state the copy is in.
    EXPECT_EQ(root->transform()->GetChild(3)->GetComponentInChildren<engine::Text>(true)->text(), "X 25");
    EXPECT_EQ(tokenText->text(), "") << "the template keeps its text";
    StepSeconds(1.5f);
    EXPECT_EQ(ended, 1);
    // 300 from the stored record plus the 25 collected.
    EXPECT_EQ(view->Count(), 325);
    EXPECT_EQ(view->m_TextCount->text(), "325");
    EXPECT_EQ(root->transform()->childCount(), 3);
}

// The charge is 10 gems, from 25 to 15. It is taken when PlayConsume is called and not when the
// animation ends, so stopping halfway would not leave the entry unpaid.
TEST_F(FCContestCounterTest, APremiumEntryTakesTenGemsThroughTheGemBarAndSavesThem) {
    auto record = binder().GetInstance<game::GameRecordStateModel>();
    record->set_diamond(25);
    record->SaveState();
    auto* hud = engine::GameObject::Create("FCHud");
    auto* gems = hud->AddComponent<game::UiDiamondControl>();
    auto* root = engine::GameObject::Create("FCGemCharge");
    auto* view = root->AddComponent<game::ContestDiamondView>();
    view->m_DiamondControl = gems;
    auto* token = engine::GameObject::Create("GemToken", root->transform());
    token->SetActive(false);
    view->m_ConsumeTarget = token;
    StepFrames(1);

    int ended = 0;
    view->PlayConsume(engine::GameObject::Create("SubmitButton"), engine::Vector3(100.0f, 40.0f, 0.0f),
                      [&ended] { ++ended; });
    EXPECT_EQ(record->diamond(), 15);
    StepSeconds(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(token->activeSelf());
    StartAgain();
    // The model is fetched from the binder again after the restart, so that 15 is the stored
    // amount and not a value left in the earlier object.
    EXPECT_EQ(binder().GetInstance<game::GameRecordStateModel>()->diamond(), 15);
}

} // namespace fctest
