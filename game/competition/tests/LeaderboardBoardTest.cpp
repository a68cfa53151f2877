// The result board after a run: the count-up and reveal leave every rider in score order with the
// player at its place; confirming goes on to the gift (podium) or to the experience and the retry
// popup; the skip, the one-off hint dialog and the player's typed name in its rich-text row.
#include "game/competition/BillboardPopup.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/RoleInfoPanel.h"
#include "game/core/GameSaveModule.h"
#include "game/competition/LeadboardItem.h"
#include "game/competition/LeadboardPopup.h"
#include "game/competition/RetryPopup.h"
#include "game/competition/tests/CompUiSupport.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

namespace compuitest {

// Prepares a finished run for the board: a saved experience of 50, seven opponents, and the score
// parts 500, 60 and 25. Tests choose the place with SetResult, open the board with Open, then step
// time and read the rows. Two counters record the board's callbacks, so a test can tell how often,
// and not just whether, each one fired.
class LeaderboardBoardTest : public CompUiWorldTest {
protected:
    void SetUp() override {
        CompUiWorldTest::SetUp();
        auto* hud = engine::GameObject::Create("Hud");
        hud->AddComponent<game::UiEnergyControl>();
        xp_ = hud->AddComponent<game::UiXpControl>();
        record().set_xp(50);
        record().SaveState();
        for (int i = 0; i < 7; ++i) {
            opponents_.push_back({"rider" + std::to_string(i), i});
        }
        // Pointers are taken in a second loop, once opponents_ has its final size: a push_back
        // that reallocates would leave earlier pointers dangling.
        for (auto& o : opponents_) {
            data().OpponentRandomList.push_back(&o);
        }
        data().BaseConfig.BaseStamina = 20.0f;
        data().SelectedLevelIndex = 2;
        data().CompetitionScore = 500;
        data().StaminaInteger = 60;
        data().StyleScore = 25;
        // The lambda reads roleName_ when it is called, so a test can change the name after SetUp,
        // as long as it does so before the board is opened.
        game::CompetitionUiTools::sources().roleName = [this](const game::CompetitionData&) { return roleName_; };
        StepFrames(1);
    }
    // Scores of places 1..8 with the player's total at its place.
    void SetResult(int place, int total) {
        data().CurLevelRanking = place;
        data().TotalScore = total;
        data().RankScoreList = {900, 800, 700, 600, 500, 400, 300, 200};
        // Place is 1-based, hence the - 1. The list must stay in falling order, so the caller
        // picks a total between its neighbours: place 3 with 750 stands between 800 and 600.
        data().RankScoreList[place - 1] = total;
        data().StaminaRemain = 6;
    }
    // The first callback counts the end of the score display, the second the move to the gift. A
    // null board is returned as it is, for the test's own ASSERT to catch.
    game::LeadboardPopup* Open() {
        auto* board = game::LeadboardPopup::Create([this] { ++scoreShown_; });
        if (board != nullptr) {
            board->OnJoinGiftPopup = [this] { ++giftOpened_; };
        }
        StepFrames(1);
        return board;
    }
    // Checks the settled board from the rows' side: rows keep their index while SlotOf says where
    // each one stands, so scores are first sorted into slots 1..n. The text and height of each
    // row's item must agree with its data as well.
    void ExpectScoreOrder(game::LeadboardPopup* board, int place) {
        const auto& rows = board->rows();
        std::vector<int> bySlot(rows.size(), -1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            bySlot[board->SlotOf(i) - 1] = rows[i].score;
            if (rows[i].isMe) {
                EXPECT_EQ(board->SlotOf(i), place);
            }
            auto* item = rows[i].item.get();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->_score->text(), std::to_string(rows[i].score));
            EXPECT_NEAR(item->transform()->localPosition().y,
                        game::LeadboardPopup::SlotPosition(board->SlotOf(i)).y, 0.01f);
        }
        // Read from the back, the scores must rise, which means that from slot 1 downwards they
        // fall or stay equal.
        EXPECT_TRUE(std::is_sorted(bySlot.rbegin(), bySlot.rend())) << "rows stand in score order";
    }

    std::vector<game::OpponentData> opponents_;
    game::UiXpControl* xp_ = nullptr;
    std::string roleName_ = "Ann & Star";
    int scoreShown_ = 0;
    int giftOpened_ = 0;
};

TEST_F(LeaderboardBoardTest, APodiumPlaceRisesToItsSlotAndGoesOnToTheGift) {
    SetResult(1, 950);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->popupName(), "leadboard");
    // SlotOf counts from 1 and MyRow from 0, so row 3 in slot 4 is the same starting position.
    EXPECT_EQ(board->SlotOf(board->MyRow()), 4) << "the player's row starts fourth";
    EXPECT_EQ(board->MyRow(), 3u);
    StepSeconds(15.0f);
    ASSERT_TRUE(board->animOver());
    ExpectScoreOrder(board, 1);
    // After the full count-up the label shows the parts from SetUp, 500 + 60 + 25 = 585, not the
    // 950 that ranks the player.
    EXPECT_EQ(board->_totalScore->text(), "585");
    EXPECT_EQ(scoreShown_, 1);
    EXPECT_TRUE(board->prizeShaking());
    EXPECT_TRUE(board->_sureButton->activeSelf());

    ClickKey(board, "Body/SureBtn");
    StepSeconds(0.8f);
    ASSERT_NE(board->prize(), nullptr) << "the place's prize model flies";
    // rfind with position 0 is a prefix test, so the model's name may carry a suffix.
    EXPECT_EQ(board->prize()->name().rfind("prize_001", 0), 0u) << board->prize()->name();
    EXPECT_NEAR(board->prize()->transform()->localScale().x, 4000.0f, 0.01f);
    ASSERT_TRUE(board->_giftPos);
    const engine::Vector3 gift = board->_giftPos->position();
    const engine::Transform* parent = board->modelParent.get();
    EXPECT_NEAR(board->_giftPos->localPosition().y, -783.0f, 0.01f);
    EXPECT_NEAR(parent->position().x, gift.x, 0.01f) << "the prize reached the gift position";
    EXPECT_NEAR(parent->position().y, gift.y, 0.01f);
    EXPECT_NEAR(parent->localScale().x, 1.0f, 0.01f);
    // At 0.8 s the prize has already arrived but the gift callback must still wait; it is due
    // within the further 2.2 s.
    EXPECT_EQ(giftOpened_, 0) << "the gift popup follows the panel's slide";
    StepSeconds(2.2f);
    EXPECT_EQ(giftOpened_, 1);
    EXPECT_EQ(std::count(closed_.begin(), closed_.end(), "leadboard"), 1);
    EXPECT_TRUE(OpenKeys().empty());
}

TEST_F(LeaderboardBoardTest, ALowPlaceScrollsIntoViewThenShowsTheExperienceAndTheRetry) {
    SetResult(8, 100);
    // An experience gift of 30 that the board is to show, not to grant; the saved value is
    // compared further down.
    data().BoxGift.SetRewerdContent("XP,30", false);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    StepSeconds(15.0f);
    ASSERT_TRUE(board->animOver());
    ExpectScoreOrder(board, 8);
    // Rows are 82 apart, so place 8 lies 7 rows down: 82 x 7 + 10 = 584, less half the view height
    // to bring the player's row to the middle.
    EXPECT_NEAR(board->contentY(), 82.0f * 7 + 10.0f - board->_viewHeight / 2.0f, 0.5f);
    EXPECT_FALSE(board->prizeShaking());

    ClickKey(board, "Body/SureBtn");
    StepSeconds(5.0f);
    EXPECT_EQ(giftOpened_, 0);
    ASSERT_FALSE(OpenKeys().empty());
    EXPECT_EQ(OpenKeys().back(), game::RetryPopup::kTemplatePath);
    // Still the 50 from SetUp; 80 would mean that the board had added the gift's 30 to the save
    // itself.
    EXPECT_EQ(Reloaded().xp, 50) << "the flight shows the experience the result already granted";
    EXPECT_FALSE(xp_->ForceRefuse);
    // The retry popup is the last one on top, and it is closed here before the board's single
    // closing is counted.
    game::ComPopupManager::Instance()->GetExistPopBase(game::RetryPopup::kTemplatePath)->CloseBtnClick();
    StepSeconds(2.0f);
    EXPECT_EQ(std::count(closed_.begin(), closed_.end(), "leadboard"), 1);
    EXPECT_FALSE(data().RetryTrigger);
}

TEST_F(LeaderboardBoardTest, SkipAndBackJumpToTheFinalBoardOnce) {
    SetResult(6, 450);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    // Short enough to land inside the count-up; the next check makes sure of it, since a skip
    // after the end would test nothing.
    StepSeconds(0.9f);
    EXPECT_FALSE(board->animOver());
    EXPECT_TRUE(board->OnBackButtonPress()) << "the back key skips the count-up";
    EXPECT_TRUE(board->animOver());
    ExpectScoreOrder(board, 6);
    // A skip shows the total given to SetResult, 450, and a style bonus of 0, unlike the full
    // count-up, which ends on the sum of the parts.
    EXPECT_EQ(board->_totalScore->text(), "450");
    EXPECT_EQ(board->_styleBonus->text(), "0");
    EXPECT_NEAR(board->contentY(), 82.0f * 5 + 10.0f - board->_viewHeight / 2.0f, 0.5f);
    // The back key has already ended the animation, so this click on the skip area must neither
    // move rows nor fire the score callback again.
    ClickKey(board, "Body/SkipMask");
    StepSeconds(2.0f);
    EXPECT_EQ(scoreShown_, 1) << "a second skip changes nothing";
    ExpectScoreOrder(board, 6);
}

TEST_F(LeaderboardBoardTest, LeavingTheSceneDuringTheCountUpClosesTheBoard) {
    SetResult(5, 480);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    StepSeconds(1.0f);
    ASSERT_FALSE(board->animOver());
    // The signal arrives halfway through the animation, so the board has to close with its
    // count-up unfinished.
    binder().GetInstance<studio::MirraRemovePopupSignal>()->Dispatch();
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenKeys().empty());
    EXPECT_EQ(std::count(closed_.begin(), closed_.end(), "leadboard"), 1);
    // The score callback belongs to a finished count-up, so a board closed early must not call it.
    EXPECT_EQ(scoreShown_, 0);
}

TEST_F(LeaderboardBoardTest, TheOutOfStaminaHintComesOncePerGame) {
    SetResult(5, 480);
    data().NoStamina = true;
    // Both visits share one game record. The first sets the guide key, and the second must find it
    // and stay quiet, yet still show the confirm button.
    for (int visit = 0; visit < 2; ++visit) {
        auto* board = Open();
        ASSERT_NE(board, nullptr);
        board->OnBackButtonPress();
        StepSeconds(3.0f);
        EXPECT_TRUE(board->_sureButton->activeSelf());
        EXPECT_TRUE(record().GetBool(game::LeadboardPopup::_noStaminaGuideKey));
        board->CloseWithoutAnimation();
        StepFrames(1);
    }
    // The hint is counted through the error log: over two visits exactly one message may name
    // dialog_no_stamina.
    const auto errors = LogMessages(engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& m) { return m.find("dialog_no_stamina") != std::string::npos; }),
              1);
}

TEST_F(LeaderboardBoardTest, ThePlayersTypedNameCannotOpenATagInItsRow) {
    roleName_ = "<color=#FF0000>Ann</color> & <b>Star";
    SetResult(3, 750);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    const auto& mine = board->rows()[board->MyRow()];
    // The UTF-8 bytes of a zero-width space. Placed after each < of the typed name, it keeps the
    // text looking the same while the rich-text parser no longer sees a tag: <b> becomes <, the
    // space, then b>.
    const std::string zw = "\xE2\x80\x8B";
    EXPECT_EQ(mine.label.rfind("<" + zw + "color=#FF0000>Ann<" + zw + "/color> & <" + zw + "b>Star", 0), 0u);
    EXPECT_NE(mine.label.find("<color=#BEAC41> | "), std::string::npos) << "the board's own tag stays";
    EXPECT_EQ(mine.item->_userName->text(), mine.label);
    // Opponents' labels must come through unchanged, as GetRoleName gives them.
    for (const auto& row : board->rows()) {
        if (!row.isMe) {
            EXPECT_EQ(row.label, game::CompetitionData::GetRoleName(row.name));
        }
    }
}

TEST_F(LeaderboardBoardTest, TheBillboardListsThePlayerAmongTheLevelsOpponents) {
    // Bound as a singleton before the first GetInstance, so the 12 trophies are written to the
    // same save object that later requests receive.
    binder().Bind<game::GameSaveModule>().ToSingleton();
    game::LevelSaveData levels;
    levels.GainTrophiesCount = 12;
    levels.Write(binder().GetInstance<game::GameSaveModule>()->LevelSaveData());
    for (auto& o : opponents_) {
        data().CurLevelOppent.push_back(&o);
    }
    // Keys 1 and 7 stand for the first and the last of the seven opponents, with descriptions 1
    // and 2; the rows are checked for them at the end.
    data().DescribeDic = {{1, 1}, {7, 2}};
    roleName_ = "<b>Ann";
    auto* board = game::BillboardPopup::Create();
    ASSERT_NE(board, nullptr);
    StepSeconds(0.6f);
    ASSERT_EQ(board->rows().size(), 8u);
    int me = -1;
    std::vector<std::string> opponentsShown;
    for (int i = 0; i < 8; ++i) {
        game::RoleInfoPanel* row = board->rows()[static_cast<std::size_t>(i)].get();
        EXPECT_NEAR(row->transform()->localPosition().x, -19.5f * i, 0.01f);
        EXPECT_NEAR(row->transform()->localPosition().y, -138.0f * i, 0.01f);
        // The player's row is not fixed, so it is searched for. Rows step by -19.5 across and -138
        // down, whoever stands in them.
        if (row->isMe()) {
            me = i;
            EXPECT_EQ(row->_trophyText->text(), "12");
            // The literal is split because a hex escape takes in every hex digit that follows:
            // \x8B directly before the b would be read as one longer escape.
            EXPECT_EQ(row->_nameText->text().rfind(std::string("<\xE2\x80\x8B") + "b>Ann<color=#BEAC41> | ", 0), 0u);
        } else {
            opponentsShown.push_back(row->_nameText->text());
        }
    }
    ASSERT_GE(me, 0);
    EXPECT_LE(me, 4);
    std::vector<std::string> expected;
    for (const auto& o : opponents_) {
        expected.push_back(game::CompetitionData::GetRoleName(o.Name));
    }
    EXPECT_EQ(opponentsShown, expected) << "the opponents keep their order around the player";
    // The player's row shifts the opponents. With the player in row 0 the first opponent is in row
    // 1, and with the player in row 7 the last would be in row 6.
    const int first = me == 0 ? 1 : 0;
    const int last = me == 7 ? 6 : 7;
    EXPECT_EQ(board->rows()[static_cast<std::size_t>(first)]->describe(), 1);
    EXPECT_EQ(board->rows()[static_cast<std::size_t>(last)]->describe(), 2);
    board->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenKeys().empty());
}

} // namespace compuitest
