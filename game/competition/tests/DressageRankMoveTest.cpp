// The dressage rank widgets beyond their order: the short list's reward-range separators among the
// rows, the player's move to its new place (the passed rows make room: up when the player drops,
// down when it climbs), one rebuild per refresh that came during the move, the gift bar over a
// league of zero width, player names kept out of the rows' markup, and a league gift that is in the
// stored wallet and the stored record before its popup shows.

#include "game/competition/DressageRankItem.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Slider.h"

#include "runtime/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dressagerankmovetest {

using View = game::DressageRankView;

// Reward ranges 4-6 and 7-50 get separators; 1 and 2-3 are the top places.
const char* kRankMoveTable = "DressageRankData\n"
                             "League Info\n"
                             "bronze,Bronze,0,49,\"Coin,300\"\n"
                             "silver,Silver,50,50,\"Coin,400\"\n"
                             "gold,Gold,51,99999999,\"Gem,9\"\n"
                             "\n"
                             "Reward Range\n"
                             ",1,1,\"Gem,60\"\n"
                             ",2,3,\"Gem,30\"\n"
                             ",4,6,\"Coin,500\"\n"
                             ",7,50,\"Coin,100\"\n"
                             "\n";

// Tests set a standing first and create the widget after it, since the widget builds its rows from
// the saved tournament.
class DressageRankMoveTest : public dressagetest::DressageWorldTest {
protected:
    // The table replaces whatever the base set-up left, so it has to be set last.
    void SetUp() override {
        DressageWorldTest::SetUp();
        game::DressageRankControl::Current().SetTable(comptest::Rows(kRankMoveTable));
    }
    // The last rank is the place the move starts from, and the riders and medals decide where it
    // ends. All three are saved together before a view exists to read them.
    void SetStanding(const std::vector<int>& riders, int medals, int lastRank) {
        game::DressageCompetiitonSaveData t = Tournament();
        t.set_PlayerDataList(comptest::Riders(riders));
        t.set_DressageRewardCount(medals);
        t.set_LastRank(lastRank);
        save().SaveState();
    }
    // The type index is set before the next frame is stepped, so the view is already a short list
    // when it first builds.
    View* MiniList() {
        auto* view = engine::GameObject::Create("DressageRankMiniUi")->AddComponent<View>();
        view->UiTypeIndex = View::kMiniList;
        return view;
    }
    // Type index 4 marks a contestant's row and 5 a separator; leaving the separators out makes a
    // row's index equal to its zero-based place.
    static std::vector<game::DressageRankItem*> Contestants(View& view) {
        std::vector<game::DressageRankItem*> rows;
        for (game::DressageRankItem* child : view.listChildren()) {
            if (child->selfData.typeIndex == 4) {
                rows.push_back(child);
            }
        }
        return rows;
    }
    // Measures the inner visual parent, because the move shifts that and not the row. A missing
    // row gives NAN, which fails both the greater and the less comparison instead of passing as
    // height zero.
    static std::vector<float> VisualHeights(const std::vector<engine::Ref<game::DressageRankItem>>& rows) {
        std::vector<float> heights;
        for (const auto& row : rows) {
            heights.push_back(row && row->goldUiParent ? row->goldUiParent->localPosition().y : NAN);
        }
        return heights;
    }
};

TEST_F(DressageRankMoveTest, TheShortListPlacesItsSeparatorsBeforeTheFirstPlaceOfEachRange) {
    // Nine riders all stand above the player's 5 medals, so the player is tenth at index 9 and the
    // last rank is the same: the list is built with no move.
    SetStanding({90, 80, 70, 60, 50, 40, 30, 20, 10}, 5, 9);
    View* view = MiniList();
    StepSeconds(0.5f);
    const std::vector<game::DressageRankItem*> children = view->listChildren();
    ASSERT_EQ(children.size(), 12u) << "ten contestants and two separators";
    std::vector<std::string> splits;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->selfData.typeIndex == 5) {
            splits.push_back(children[i]->gameObject()->name() + "@" + std::to_string(i));
        }
    }
    // Places count from one and list positions from zero. Place 4 follows three rows, so its
    // separator sits at 3; place 7 follows six rows and that first separator, so its own sits at
    // 7.
    EXPECT_EQ(splits, (std::vector<std::string>{"DressageRankMiniSplit_4_6@3", "DressageRankMiniSplit_7_50@7"}));
    int contestant = 0;
    for (game::DressageRankItem* child : children) {
        if (child->selfData.typeIndex == 4) {
            // The expected place grows only on contestant rows, so a separator must not use up a
            // number.
            EXPECT_EQ(child->selfData.rank, contestant++) << "rows keep their order around the separators";
        }
    }
}

TEST_F(DressageRankMoveTest, ThePassedRowsMakeRoomUpWhenThePlayerDropsAndDownWhenItClimbs) {
    struct Case {
        const char* name;
        int medals, lastRank, from, to, direction;
        std::size_t moving;
    };
    // Medals against 40, 30, 20, 10 give the new place: 15 is below three riders, so index 3; 35
    // is below one, so index 1. The passed rows are the distance moved, three and two. A drop has
    // direction -1, a climb 1, and staying moves nothing.
    const Case cases[] = {
        {"drops from first to fourth", 15, 0, 0, 3, -1, 3},
        {"climbs from fourth to second", 35, 3, 3, 1, 1, 2},
        {"stays", 25, 2, 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SetStanding({40, 30, 20, 10}, c.medals, c.lastRank);
        View* view = MiniList();
        // Lands inside the move, so the two height samples taken 0.2 s apart can show which way
        // the rows are going.
        StepSeconds(0.8f);
        int from = -1;
        EXPECT_EQ(view->lastMove(from), c.to) << c.name;
        EXPECT_EQ(from, c.from) << c.name;
        EXPECT_EQ(view->moveDirection(), c.direction) << c.name;
        ASSERT_EQ(view->movingRows().size(), c.moving) << c.name;
        const std::vector<float> before = VisualHeights(view->movingRows());
        StepSeconds(0.2f);
        const std::vector<float> during = VisualHeights(view->movingRows());
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The case that stays has no moving rows and never enters this loop, so the other
            // branch stands for a climb alone.
            if (c.direction < 0) {
                EXPECT_GT(during[i], before[i]) << c.name << ": row " << i << " moves up into the old place";
            } else {
                EXPECT_LT(during[i], before[i]) << c.name << ": row " << i << " moves down";
            }
        }
        // Two seconds in all since the view was made, enough for the move to end.
        StepSeconds(1.0f);
        EXPECT_FALSE(view->miniRankAnimating()) << c.name;
        // The new place is stored as the last rank, so the same move is not played again on the
        // next visit.
        EXPECT_EQ(Tournament().LastRank(), c.to) << c.name << ": the next visit starts at the new place";
        const std::vector<game::DressageRankItem*> rows = Contestants(*view);
        ASSERT_EQ(rows.size(), 5u) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->selfData.isMe, static_cast<int>(i) == c.to) << c.name << ": row " << i;
            // Exactly zero, not nearly: a leftover offset would add up over later moves and draw a
            // row away from its place in the list.
            EXPECT_EQ(rows[i]->goldUiParent->localPosition().y, 0.0f) << c.name << ": visuals back in their rows";
        }
        // The old view has to be gone before the next case saves its standing; the frame lets the
        // destruction take effect.
        engine::Object::Destroy(view->gameObject());
        StepFrames(1);
    }
}

TEST_F(DressageRankMoveTest, RefreshesDuringTheMoveRebuildOnceEachAfterIt) {
    SetStanding({40, 30, 20, 10}, 15, 0);
    View* view = MiniList();
    // Early enough to be inside the drop from first to fourth, which the assertion confirms before
    // refreshes are sent.
    StepSeconds(0.3f);
    ASSERT_TRUE(view->miniRankAnimating());
    EXPECT_EQ(view->miniRankBuilds(), 1);
    game::DressageRankControl::SendRefreshRankAc();
    game::DressageRankControl::SendRefreshRankAc();
    EXPECT_EQ(view->miniRankBuilds(), 1) << "no rebuild while the player's row moves";
    StepSeconds(2.0f);
    // The first build and the two held refreshes make three. They are counted while the row moves
    // and worked off afterwards, which brings the waiting count back to 0.
    EXPECT_EQ(view->miniRankBuilds(), 3) << "one rebuild per refresh";
    EXPECT_EQ(view->miniRankRefreshCount(), 0);
    EXPECT_TRUE(Contestants(*view)[3]->selfData.isMe);
}

TEST_F(DressageRankMoveTest, TheGiftBarReadsALeagueOfZeroWidthAsPassed) {
    game::DressageRankControl& control = game::DressageRankControl::Current();
    struct Case {
        int medals;
        float value;
    };
    // Two non-gold leagues: bronze 0..49 and silver 50..50.
    const Case cases[] = {{0, 0.0f}, {49, 0.5f}, {50, 1.0f}, {51, 1.0f}, {-3, 0.0f}};
    // Each of the two leagues owns half the bar. 49 medals are 49 of bronze's width of 49, so 0.5.
    // Silver starts and ends at 50, so reaching it fills its half at once. Medals in gold stay at
    // 1 and negative ones at 0.
    for (const Case& c : cases) {
        const float value = control.GetGiftBarValue(c.medals);
        // A division by silver's width of zero would give infinity or no number, and a slider or
        // position set from that would be lost.
        EXPECT_TRUE(std::isfinite(value)) << c.medals;
        EXPECT_NEAR(value, c.value, 1e-4f) << c.medals;
    }
    // Now the only league below gold spans 0 to 0, so even a player without medals has passed it.
    game::DressageRankControl::Current().SetTable(comptest::Rows("DressageRankData\nLeague Info\n"
                                                                 "dot,Dot,0,0,\"Coin,1\"\n"
                                                                 "gold,Gold,1,99999999,\"Gem,9\"\n\n"
                                                                 "Reward Range\n,1,50,\"Coin,1\"\n\n"));
    EXPECT_FLOAT_EQ(control.GetGiftBarValue(0), 1.0f) << "a one-count league is passed once reached";

    // Saved before the bar is created, so it starts from zero medals and still has to show itself
    // full.
    Tournament().set_lastMedalCount(0);
    save().SaveState();
    auto* go = engine::GameObject::Create("DressageRankGiftRewardBar");
    auto* bar = go->AddComponent<View>();
    // The slider is attached by hand because the bar is built in code here; it must be in place
    // before the frame that starts the component.
    bar->RankGiftSlider = engine::Ref<engine::Slider>(
        engine::GameObject::Create("Slider", go->transform())->AddComponent<engine::Slider>());
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar->barValue(), 1.0f);
    ASSERT_EQ(bar->rulers().size(), 1u);
    // The ruler's place along the bar depends on the league bounds too, so it must stay finite for
    // the zero-width league.
    EXPECT_TRUE(std::isfinite(bar->rulers().begin()->second->transform()->localPosition().x));
}

TEST_F(DressageRankMoveTest, TypedNamesNeverOpenMarkupInTheRows) {
    // The colour tag opens in one name and closes in the other, so the two must be made harmless
    // separately; together they would otherwise form a working pair around the joining sign.
    const std::string name = game::DressageRankControl::PlayerRowName("<color=red>Ann", "Star</color><size=90>");
    EXPECT_EQ(name.find("<color=red>"), std::string::npos);
    EXPECT_EQ(name.find("</color>"), std::string::npos);
    EXPECT_EQ(name.find("<size"), std::string::npos);
    EXPECT_NE(name.find("Ann"), std::string::npos);
    EXPECT_NE(name.find(" & "), std::string::npos);

    game::DressagaRankData me(name, 10, true);
    me.typeIndex = 1;
    const std::string row = game::DressageRankItem::RowName(me);
    // A search limited to position 0 succeeds only when the row begins with the name, which shows
    // that the row adds its own markup after it and does not change the name again.
    EXPECT_EQ(row.rfind(name, 0), 0u) << "the name is shown as escaped";
    EXPECT_NE(row.find("<color=#BEAC41> | "), std::string::npos) << "the row's own markup stays";
    EXPECT_EQ(row.find("<color=red>"), std::string::npos);
}

TEST_F(DressageRankMoveTest, ARulersGiftTipOpensOnItsButtonAndClosesByItselfOrOnATouchElsewhere) {
    auto* go = engine::GameObject::Create("DressageRankGiftRewardBar");
    auto* bar = go->AddComponent<View>();
    StepFrames(1);
    // The top league, gold, has no gift to reach beyond it on the bar and gets no ruler.
    ASSERT_EQ(bar->rulers().size(), 2u) << "bronze and silver";
    game::DressageRankItem* ruler = bar->rulers().at(0).get();
    EXPECT_EQ(ruler->tipCells(), 1) << "the bronze gift's coins";
    EXPECT_FLOAT_EQ(ruler->tipBlankHeight(), 58.0f);
    // The lookup returns a plain transform, while the height lives on the rectangle type; a wrong
    // type gives null and stops the test.
    auto* blank = dynamic_cast<engine::RectTransform*>(ruler->GiftRewardTip->Find("ImageBlank"));
    ASSERT_NE(blank, nullptr);
    EXPECT_FLOAT_EQ(blank->rect().height, 58.0f) << "the tip's background is as high as its one cell needs";
    // The tip is hidden by a scale of zero and not by being switched off, so its layout can be
    // checked before it opens.
    EXPECT_EQ(ruler->GiftRewardTip->localScale().x, 0.0f);

    ruler->ClickChildBtn("GiftBtn");
    StepSeconds(0.5f);
    EXPECT_TRUE(ruler->giftTipOpen());
    EXPECT_NEAR(ruler->GiftRewardTip->localScale().x, 1.0f, 1e-3f);
    // Two seconds after the tap, still within the 2.3 the tip stays open; the next step reaches
    // three and finds it closed.
    StepSeconds(1.5f);
    EXPECT_TRUE(ruler->giftTipOpen()) << "open for 2.3 s";
    StepSeconds(1.0f);
    EXPECT_FALSE(ruler->giftTipOpen());
    EXPECT_NEAR(ruler->GiftRewardTip->localScale().x, 0.0f, 1e-3f);

    ruler->ClickChildBtn("GiftBtn");
    StepSeconds(0.5f);
    // Comes half a second after the second tap. The check follows at one second, long before the
    // tip would close by itself, so the touch must be the cause.
    ruler->OnTouchElsewhere();
    StepSeconds(0.5f);
    EXPECT_FALSE(ruler->giftTipOpen()) << "a touch elsewhere closes it soon";
}

// Kept apart from the fixture above, so the gift comes from the league table of the base set-up.
class DressageRankGiftKillTest : public dressagetest::DressageWorldTest {};

TEST_F(DressageRankGiftKillTest, ALeagueGiftIsInTheStoredWalletAndRecordBeforeItsPopupShows) {
    StartGoods();
    StepFrames(1);
    // Without the test's hook the gift goes to the real goods control, which is what puts coins
    // into the stored wallet.
    game::DressageRankControl::Current().grantReward = nullptr;
    const int coins = record().coinNum();
    game::DressageCompetiitonSaveData t = Tournament();
    // The step from 10 to 60 medals is what makes the gift due: the last count is what the bar has
    // shown, the other is what the player holds now.
    t.set_lastMedalCount(10);
    t.set_DressageRewardCount(60);
    save().SaveState();
    auto* go = engine::GameObject::Create("DressageRankGiftRewardBar");
    auto* bar = go->AddComponent<View>();
    StepFrames(1);
    // One frame runs the start of the effect and no more, so the popup is still to come when the
    // storage is read.
    bar->StartCoroutine(bar->ShowGiftEffect());
    StepFrames(1);
    // A kill here: the next start reads the gift granted and recorded, never one without the other.
    EXPECT_EQ(Reloaded().coinNum, coins + 300);
    // Binding the module anew drops the record held in memory, so the checks below read what a
    // restart would load.
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    binder().GetInstance<game::GameSaveModule>()->InitData();
    EXPECT_EQ(Tournament().GainedGiftList(), std::vector<int>{0});
    // The shown count has caught up with the medals, so a restart does not play the same crossing
    // again.
    EXPECT_EQ(Tournament().lastMedalCount(), 60);

    StepSeconds(4.0f);
    engine::Ref<game::ComPopupBase> gift;
    // Open popups are told apart by the component they carry, as other popups may be open at the
    // same time.
    for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
        if (popup->gameObject()->GetComponent<game::ComGiftRewardPopup>() != nullptr) {
            gift = engine::Ref<game::ComPopupBase>(popup);
        }
    }
    ASSERT_TRUE(gift) << "the popup presents the gift";
    gift->CloseWithoutAnimation();
    StepSeconds(1.0f);
    // The same total as before the popup opened: it shows a gift already paid, so closing it must
    // not pay again.
    EXPECT_EQ(Reloaded().coinNum, coins + 300) << "the popup grants nothing more";
}

} // namespace dressagerankmovetest
