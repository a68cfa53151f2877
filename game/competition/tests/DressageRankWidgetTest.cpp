// The dressage rank widgets: the list orders of the short list and the rank popup (the player's
// old and new place), the gift rulers and gift-model table, the gift bar's animation ending on
// the medals held with each reached league gift handed out once, and the rank popup claiming a
// finished season once and closing.

#include "game/competition/DressageRankItem.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace dressagerankwidgettest {

using View = game::DressageRankView;

// These are static functions on plain data, so no scene is needed. Places count from zero: among
// 40, 30, 20 and 10, a player with 35 medals lands at place 1.
TEST(DressageRankWidgetOrderTest, TheShortListStartsAtTheOldPlaceAndThePopupMeasuresTheMove) {
    const std::vector<game::OpponentData> riders = comptest::Riders({40, 30, 20, 10});
    struct Case {
        const char* name;
        int curMedals, lastRank, from, to;
    };
    // The four riders and the player make five rows, so 4 is the last valid place and an old place
    // of 50 is clamped to it.
    const Case cases[] = {
        {"climbs to second", 35, 3, 3, 1},
        {"stays", 25, 2, 2, 2},
        {"old place beyond the list is clamped", 5, 50, 4, 4},
        {"drops", 15, 0, 0, 3},
    };
    for (const Case& c : cases) {
        const View::RankMove move = View::MiniRankOrder(riders, "Me & Star", c.curMedals, c.lastRank);
        EXPECT_EQ(move.from, c.from) << c.name;
        EXPECT_EQ(move.to, c.to) << c.name;
        ASSERT_EQ(move.rows.size(), 5u);
        EXPECT_TRUE(move.rows[static_cast<std::size_t>(c.from)].isMe) << c.name << ": shown at the old place";
        // Inserting the player shifts the rows below, so the ranks must be numbered anew to match
        // the row positions.
        for (std::size_t i = 0; i < move.rows.size(); ++i) {
            EXPECT_EQ(move.rows[i].rank, static_cast<int>(i));
        }
    }
    // The popup takes the medals before and after instead of an old place: 15 medals mean place 3
    // and 35 mean place 1. Its rows show the player at the new place, where the short list shows
    // the old one.
    const View::RankMove popup = View::GoldRankOrder(riders, "Me & Star", 15, 35);
    EXPECT_EQ(popup.from, 3);
    EXPECT_EQ(popup.to, 1);
    EXPECT_TRUE(popup.rows[1].isMe);
    EXPECT_EQ(popup.rows[1].medal, 35);

    // On a bar 623 wide two rulers stand at 300 and 600: evenly spaced, with the last one 23 short
    // of the end.
    EXPECT_FLOAT_EQ(View::RulerX(623.0f, 0, 2), 300.0f);
    EXPECT_FLOAT_EQ(View::RulerX(623.0f, 1, 2), 600.0f);
    EXPECT_EQ(View::GetGiftModelIndex(0), 1);
    EXPECT_EQ(View::GetGiftModelIndex(7), 3) << "larger indices use the last column";
    EXPECT_FLOAT_EQ(View::GetGiftModelPos(1).y, 0.1873f);
    EXPECT_FLOAT_EQ(View::GetGiftModelScale(3), 0.15f);

    EXPECT_EQ(game::DressageRankItem::TemplateName(4), "DressageRankMiniItem");
    EXPECT_EQ(game::DressageRankItem::TemplateName(6), "");
    // A rank in the top three has no text but a medal, whose number is the rank plus one.
    EXPECT_EQ(game::DressageRankItem::RankText(2), "");
    EXPECT_EQ(game::DressageRankItem::MedalImage(2), "UI/medal03");
    EXPECT_EQ(game::DressageRankItem::RankText(3), "#4");
    game::DressagaRankData range;
    range.rangeMin = 4;
    range.rangeMax = 10;
    EXPECT_EQ(game::DressageRankItem::RangeText(range), "#4 - 10");
}

// Replaces the grant callback with one that notes the rewards, so tests can count what was handed
// out.
class DressageRankWidgetTest : public dressagetest::DressageWorldTest {
protected:
    void SetUp() override {
        DressageWorldTest::SetUp();
        game::DressageRankControl::Current().grantReward = [this](const game::GameRewardData& r) {
            granted_.push_back(r);
        };
    }
    void TearDown() override {
        // The callback captures this fixture and the control outlives it, so it is removed before
        // the base fixture shuts down.
        game::DressageRankControl::Current().grantReward = nullptr;
        DressageWorldTest::TearDown();
    }
    // Builds a gift bar by hand. The type and the parts are set before the first frame, because
    // the view builds its rulers from them when it starts.
    View* GiftBar() {
        auto* go = engine::GameObject::Create("DressageRankGiftRewardBar");
        auto* view = go->AddComponent<View>();
        view->UiTypeIndex = View::kGiftBar;
        view->RankGiftSlider = engine::Ref<engine::Slider>(
            engine::GameObject::Create("Slider", go->transform())->AddComponent<engine::Slider>());
        view->RankGiftGrayBg = engine::Ref<engine::GameObject>(engine::GameObject::Create("Gray", go->transform()));
        StepFrames(1);
        return view;
    }
    // League gift popups only present what was granted; the player taps them away.
    void CloseGiftPopups() {
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            // Popups of other kinds are left open.
            if (popup->gameObject()->GetComponent<game::ComGiftRewardPopup>() != nullptr) {
                popup->CloseWithoutAnimation();
            }
        }
    }
    // Plays the effect for 8 * 0.5 = 4 seconds and closes gift popups after every step, so that an
    // open popup cannot hold up the rest.
    void PlayGiftEffect(View* bar) {
        bar->StartCoroutine(bar->ShowGiftEffect());
        for (int i = 0; i < 8; ++i) {
            StepSeconds(0.5f);
            CloseGiftPopups();
        }
    }
    std::vector<game::GameRewardData> granted_;
};

TEST_F(DressageRankWidgetTest, TheGiftBarEndsOnTheMedalsHeldAndHandsEachReachedGiftOutOnce) {
    game::DressageCompetiitonSaveData t = Tournament();
    // lastMedalCount is what the bar showed last and the reward count what the player holds now;
    // the effect runs from the first to the second.
    t.set_lastMedalCount(0);
    t.set_DressageRewardCount(20);
    save().SaveState();
    View* bar = GiftBar();
    ASSERT_EQ(bar->rulers().size(), 1u) << "one ruler for the bronze league";
    EXPECT_FLOAT_EQ(bar->barValue(), 0.0f) << "the bar starts on the medals last shown";

    // Within the league: the bar moves, nothing is handed out.
    PlayGiftEffect(bar);
    // The bronze league ends at 49 medals and has the bar to itself, so 20 medals fill 20 / 49,
    // about 0.41.
    EXPECT_NEAR(bar->barValue(), 20.0f / 49.0f, 1e-4f);
    EXPECT_EQ(Tournament().lastMedalCount(), 20);
    EXPECT_TRUE(granted_.empty());

    // Past the bronze league's top: its gift once, the bar full.
    Tournament().set_DressageRewardCount(60);
    save().SaveState();
    PlayGiftEffect(bar);
    // 60 medals are more than the 49 the bar covers, so it stops at full, while the count
    // remembered is the real 60.
    EXPECT_FLOAT_EQ(bar->barValue(), 1.0f);
    ASSERT_EQ(granted_.size(), 1u);
    EXPECT_EQ(granted_[0].GetRewardCount("Coin"), 300);
    EXPECT_EQ(Tournament().GainedGiftList(), std::vector<int>{0});
    EXPECT_EQ(Tournament().lastMedalCount(), 60);
    EXPECT_FALSE(bar->rulers().at(0)->giftShown());
    EXPECT_FALSE(bar->RankGiftGrayBg->activeSelf());

    // Nothing has changed since the last run, and league 0 is in the gained list, so the gift must
    // not come again.
    PlayGiftEffect(bar);
    EXPECT_EQ(granted_.size(), 1u) << "a league gift is handed out once";
}

TEST_F(DressageRankWidgetTest, TheShortListSavesThePlayersNewPlace) {
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_PlayerDataList(comptest::Riders({40, 30, 20, 10}));
    t.set_DressageRewardCount(35);
    t.set_LastRank(3);
    save().SaveState();
    auto* view = engine::GameObject::Create("DressageRankMiniUi")->AddComponent<View>();
    // The type is set before time is stepped, so the view starts as the short list.
    view->UiTypeIndex = View::kMiniList;
    StepSeconds(2.0f);
    int from = 0;
    // lastMove returns the new place and writes the old one into its argument. With 35 medals the
    // player moves from place 3 to 1.
    EXPECT_EQ(view->lastMove(from), 1);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(Tournament().CurRank(), 1);
    // The old place is overwritten with the new one, so opening the list again would start without
    // a move.
    EXPECT_EQ(Tournament().LastRank(), 1) << "the move is shown once";
    ASSERT_EQ(view->rankDatas().size(), 5u);
    EXPECT_TRUE(view->rankDatas()[1].isMe);
}

TEST_F(DressageRankWidgetTest, ThePopupClaimsAFinishedSeasonOnceAndCloses) {
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_PlayerDataList(comptest::Riders({40, 30, 20, 10}));
    t.set_CurSeason(5);
    // Season 4 is over, season 5 is running and the last medal count is not negative: a result is
    // waiting. The stored season record marks the player as a participant, which the claim needs
    // to give a reward.
    t.set_LastSeason(4);
    t.set_DressageRewardCount(35);
    t.set_lastRankMedal(35);
    t.set_CurRank(1);
    game::DressagaRankData result;
    result.ParticipateState = true;
    t.SetSeasonRecord(4, result);
    save().SaveState();
    engine::Ref<game::ComPopupBase> popup(
        game::ComPopupManager::Instance()->ShowPopupWithBase(game::DressageRankControl::kRankPopupTemplate));
    ASSERT_TRUE(popup);
    auto* view = popup->gameObject()->GetComponentInChildren<View>();
    ASSERT_NE(view, nullptr);
    StepSeconds(3.0f);
    // The Ref turns false once the popup is destroyed, and the check rests on that. The plain view
    // pointer is not dereferenced after this point.
    EXPECT_TRUE(view == nullptr || !popup) << "the popup closes after the claim";
    EXPECT_LT(Tournament().lastRankMedal(), 0) << "the season is cleared";
    ASSERT_EQ(granted_.size(), 1u);
    // 35 medals stand behind 40 and ahead of 30, which is second place.
    EXPECT_EQ(granted_[0].GetRewardCount("Coin"), 500) << "second place: the reward of places 2 to 10";

    // Opened a second time with the season already cleared, the popup has nothing to claim, so it
    // neither grants a reward nor closes itself.
    engine::Ref<game::ComPopupBase> again(
        game::ComPopupManager::Instance()->ShowPopupWithBase(game::DressageRankControl::kRankPopupTemplate));
    ASSERT_TRUE(again);
    StepSeconds(3.0f);
    EXPECT_TRUE(again) << "with no season waiting the popup stays for the player";
    EXPECT_EQ(granted_.size(), 1u);
}

} // namespace dressagerankwidgettest
