// The stable's find-the-dung memory game: a finished turn fills the activity bar by its dung cells'
// experience, every later turn counts its taps again, wrong taps cost hearts down to the fail popup,
// taps outside a turn or twice on a cell are ignored, the settings are kept within the playable
// bounds, and the table rows are read by level.
#include "game/care/CleanStableBgEffectControl.h"
#include "game/care/CleanStableControl.h"
#include "game/care/CleanStableItemControl.h"
#include "game/care/StableData.h"
#include "game/core/GameSignals.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

namespace stabletest {

// Plays the memory game on boards built by hand. SetUp wires one board for each side length from 3
// to 6, and StartGame turns the settings in StableData::Current() into a board whose cells appear
// in pooItems. A test then waits until the cells are set up, taps them through TapDung and steps
// time until the result shows. Results come back in two ways: experience sent over the
// ProcessBarFill signal gathers in filled_, while hearts, failure and round are read from the
// game's own fields. The settings outlive a single game, so they are reset before each test.
class MemoryGameTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        // A new StableData is in test mode with a 3x3 grid and two dung cells. Without this reset,
        // a table row loaded or a value written by one test would decide the board of the next.
        game::StableData::Current() = game::StableData{};
        // A bare ComPopupBase stands under the popup's name, which is all FailPopupOpen needs to
        // find it among the open popups. The template is held by this pointer until TearDown
        // resets it.
        failTemplate_ = std::make_unique<hftest::ScopedTemplate>(
            game::CleanStableControl::kFailPopup, [] {
                auto* go = engine::GameObject::Create(game::CleanStableControl::kFailPopup);
                go->AddComponent<game::ComPopupBase>();
                return go;
            });
        // The listener captures this, so its id is kept and TearDown removes it; a signal sent
        // later would otherwise write into a fixture that is gone.
        fills_ = game::GameSignals::ProcessBarFill().AddListener([this](int xp) { filled_.push_back(xp); });
        auto* root = engine::GameObject::Create("MemoryGame");
        game_ = root->AddComponent<game::CleanStableControl>();
        game_->processUI = engine::Ref<engine::GameObject>(engine::GameObject::Create("Frame", root->transform()));
        for (int n : {3, 4, 5, 6}) {
            auto* grid = engine::GameObject::Create("Grid" + std::to_string(n), root->transform());
            auto* bg = engine::GameObject::Create("Bg" + std::to_string(n), root->transform());
            bg->SetActive(false);
            // The field names carry the cell count, not the side: n = 4 fills poo16Items with 4 *
            // 4 = 16 cells. The same choice by n is repeated below for the grid object and its
            // background, so a new board size has to be added in all three places.
            auto& cells = n == 3 ? game_->poo9Items : n == 4 ? game_->poo16Items : n == 5 ? game_->poo25Items : game_->poo36Items;
            for (int i = 0; i < n * n; ++i) {
                auto* cell = engine::GameObject::Create("Cell" + std::to_string(i), grid->transform());
                auto* item = cell->AddComponent<game::CleanStableItemControl>();
                auto* poo = engine::GameObject::Create("Poo", cell->transform());
                poo->AddComponent<engine::Image>();
                // The dung is hidden by switching its object off, the grass by disabling its Image
                // while the object stays active. A new cell therefore shows neither.
                poo->SetActive(false);
                auto* grass = engine::GameObject::Create("Grass", cell->transform());
                grass->AddComponent<engine::Image>()->set_enabled(false);
                item->pooImg = engine::Ref<engine::GameObject>(poo);
                item->grassImg = engine::Ref<engine::GameObject>(grass);
                cells.emplace_back(item);
            }
            (n == 3 ? game_->cleanStable9GridUI : n == 4 ? game_->cleanStable16GridUI : n == 5 ? game_->cleanStable25GridUI : game_->cleanStable36GridUI) =
                engine::Ref<engine::GameObject>(grid);
            (n == 3 ? game_->Grid9Parent : n == 4 ? game_->Grid16Parent : n == 5 ? game_->Grid25Parent : game_->Grid36Parent) =
                engine::Ref<game::CleanStableBgEffectControl>(bg->AddComponent<game::CleanStableBgEffectControl>());
        }
        // Every heart slot needs an Image, even those beyond the lives in play, because the game
        // colours the unused ones too.
        for (auto& heart : game_->hearts) {
            heart = engine::Ref<engine::Image>(engine::GameObject::Create("Heart", root->transform())->AddComponent<engine::Image>());
        }
        auto* counter = engine::GameObject::Create("Counter", root->transform());
        game_->pooCountObj = engine::Ref<engine::GameObject>(counter);
        game_->pooCountText = engine::Ref<engine::Text>(counter->AddComponent<engine::Text>());
        StepFrames(1);
    }
    void TearDown() override {
        game::GameSignals::ProcessBarFill().RemoveListener(fills_);
        failTemplate_.reset();
        GoodsWorldTest::TearDown();
    }

    // Steps until the cells are set up for a turn (taps count from then on).
    void WaitForTurn() {
        // Only the first cell is asked, so this relies on the cells of a board being set up
        // together. The check for an empty list comes first because front() on an empty vector is
        // undefined.
        StepUntil([this] { return !game_->pooItems.empty() && game_->pooItems.front()->isInit; }, 10);
    }
    void TapDung(bool dung, int count) {
        for (const auto& cell : game_->pooItems) {
            // Cells already clicked are passed over, so a second call goes on with the next ones
            // of the same kind instead of wasting its count on taps that are ignored. With fewer
            // matching cells than count, it taps what there is and returns silently.
            if (count > 0 && cell->isHasPool == dung && !cell->isClick) {
                cell->Tap();
                --count;
            }
        }
    }
    bool FailPopupOpen() {
        const std::vector<std::string> open = OpenPopups();
        return std::find(open.begin(), open.end(), game::CleanStableControl::kFailPopup) != open.end();
    }

    game::CleanStableControl* game_ = nullptr;
    std::unique_ptr<hftest::ScopedTemplate> failTemplate_;
    inject::ListenerId fills_ = 0;
    std::vector<int> filled_;
};

TEST_F(MemoryGameTest, EveryFinishedTurnFillsTheBarByItsDungCells) {
    game_->StartGame();
    ASSERT_EQ(game_->pooItems.size(), 9u);
    WaitForTurn();
    EXPECT_EQ(game_->randomPooIndex.size(), 2u);
    EXPECT_TRUE(std::is_sorted(game_->randomPooIndex.begin(), game_->randomPooIndex.end()));
    // Taps during the reveal already count.
    TapDung(true, 1);
    EXPECT_EQ(game_->pooCountText->text(), "1/2");
    TapDung(true, 1);
    StepSeconds(3.0f);
    // One entry of 10 stands for the whole turn of two dung cells: the bar is filled once per
    // turn, not once per tap.
    EXPECT_EQ(filled_, (std::vector<int>{10}));

    // The next turn's taps count again.
    StepUntil([this] { return game_->round == 2; }, 10);
    StepSeconds(2.1f); // both heaps shown: the cells are set up for the turn
    TapDung(true, 2);
    StepSeconds(3.0f);
    EXPECT_EQ(filled_, (std::vector<int>{10, 10}));
    EXPECT_TRUE(game_->IsPlaying());
    game_->StopGameSuccess();
    EXPECT_FALSE(game_->IsPlaying());
}

TEST_F(MemoryGameTest, WrongTapsCostHeartsUntilTheFailPopupAndLaterTapsAreIgnored) {
    game_->StartGame();
    // The default settings give two lives, so of the three hearts the one at index 2 is off and
    // those at 0 and 1 are lit.
    EXPECT_EQ(game_->hearts[2]->color(), game::CleanStableControl::kHeartOff);
    EXPECT_EQ(game_->hearts[1]->color(), game::CleanStableControl::kHeartLit);
    WaitForTurn();
    TapDung(false, 1);
    EXPECT_EQ(game_->herartCount, 1);
    // Hearts are lost from the right: the count drops from 2 to 1 and the heart at the new count,
    // index 1, changes colour. The next wrong tap brings it to 0 and takes index 0.
    EXPECT_EQ(game_->hearts[1]->color(), game::CleanStableControl::kHeartLost);
    EXPECT_FALSE(game_->isFail);
    TapDung(false, 1);
    EXPECT_TRUE(game_->isFail);
    EXPECT_EQ(game_->hearts[0]->color(), game::CleanStableControl::kHeartLost);
    TapDung(false, 1);
    // The tap after the failure must not take the count to -1, which would also point before the
    // first heart.
    EXPECT_EQ(game_->herartCount, 0);
    // The failure is set at once by the tap, but the popup is looked for only after a short wait.
    StepSeconds(0.6f);
    EXPECT_TRUE(FailPopupOpen());
    EXPECT_FALSE(game_->IsPlaying());
    EXPECT_TRUE(filled_.empty());
}

TEST_F(MemoryGameTest, TapsOutsideATurnOrTwiceOnACellAreIgnored) {
    game_->StartGame();
    int wrong = 0;
    for (const auto& cell : game_->poo9Items) {
        cell->OnTapErrorAction.Subscribe([&wrong] { ++wrong; });
    }
    game_->poo9Items.front()->Tap(); // before the cells are set up
    EXPECT_EQ(wrong, 0);
    WaitForTurn();
    for (const auto& cell : game_->pooItems) {
        if (!cell->isHasPool) {
            cell->Tap();
            cell->Tap();
            break;
        }
    }
    // Two taps on the same cell raise one error and cost one of the two lives, leaving 1.
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(game_->herartCount, 1);
}

TEST_F(MemoryGameTest, SettingsOutsideThePlayableBoundsAreKeptWithinThem) {
    struct Case {
        int grid;
        int poo;
        int lives;
        int expectGrid;
        int expectPoo;
        int expectLives;
        std::size_t cells;
    };
    // The dung limit follows the grid after it has been bounded: 9 becomes side 6, so 99 becomes 6
    // * 6 = 36, and side 4 turns 17 into 16. The low case ends at side 3, one dung cell and zero
    // lives, since negative lives are raised to 0.
    for (const Case& c : {Case{9, 99, 7, 6, 36, 3, 36u}, Case{1, 0, -2, 3, 1, 0, 9u}, Case{4, 17, 3, 4, 16, 3, 16u}}) {
        game::StableData& data = game::StableData::Current();
        data.gridSize = c.grid;
        data.PooNumber = c.poo;
        data.lives = c.lives;
        game_->StartGame();
        // StartGame writes the bounded values back into the shared settings, which is why they can
        // be read through the same reference.
        EXPECT_EQ(data.gridSize, c.expectGrid);
        EXPECT_EQ(data.PooNumber, c.expectPoo);
        EXPECT_EQ(data.lives, c.expectLives);
        EXPECT_EQ(game_->pooItems.size(), c.cells);
        EXPECT_EQ(game_->herartCount, c.expectLives);
        if (c.expectPoo == static_cast<int>(c.cells)) {
            WaitForTurn(); // a draw of every cell still ends
            EXPECT_EQ(game_->randomPooIndex.size(), c.cells);
        }
        // The same game object serves all the cases, so each one is put back here and must leave
        // no dung or grass showing for the next.
        game_->TryAgainGame();
        for (const auto& cell : game_->pooItems) {
            EXPECT_FALSE(cell->PooShown());
            EXPECT_FALSE(cell->GrassOn());
        }
    }
}

TEST_F(MemoryGameTest, TableRowsAreReadByLevelAndClamped) {
    game::StableData data;
    // Every bounded value here is too high: the side ends at 6, the dung at 36 and the lives at 3,
    // while the two times and the experience pass through unchanged.
    data.ApplyRow({"7", "8", "64", "70", "0.5", "1.5", "9", "5"});
    EXPECT_EQ(data.gridSize, 6);
    EXPECT_EQ(data.PooNumber, 36);
    EXPECT_EQ(data.timeBetweenExposures, 0.5f);
    EXPECT_EQ(data.revelTime, 1.5f);
    EXPECT_EQ(data.eachPooXP, 9);
    EXPECT_EQ(data.lives, 3);
    game::StableData broken;
    // A short row with text and an empty field must not throw. The side and dung number come out
    // as 3 and 2, the same as in untouched settings.
    broken.ApplyRow({"2", "four", "", "x"});
    EXPECT_EQ(broken.gridSize, 3);
    EXPECT_EQ(broken.PooNumber, 2);
    // Test mode keeps the hand-edited settings.
    EXPECT_FALSE(broken.LoadLevel(1));
}

TEST_F(MemoryGameTest, OutsideTestModeAGameStartsWithTheRowOfTheRecordsLevel) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::StableData& data = game::StableData::Current();
    data.isTestMode = false;
    struct Case {
        int level;
        std::size_t cells;
    };
    // Level 90 lies past the last row, 26, and plays that row's 36 cells. SetData itself does not
    // clamp and answers nothing for 27, hence the std::min below.
    for (const Case& c : {Case{1, 9u}, Case{7, 16u}, Case{26, 36u}, Case{90, 36u}}) {
        record().set_PooLevel(c.level);
        game_->StartGame();
        EXPECT_EQ(game_->pooItems.size(), c.cells) << c.level;
        const auto row = game::StableData::SetData(std::min(c.level, 26));
        ASSERT_TRUE(row.has_value()) << c.level;
        EXPECT_EQ(data.gridSize * data.gridSize, static_cast<int>(c.cells)) << c.level;
        game_->TryAgainGame();
    }
    EXPECT_FALSE(game::StableData::SetData(27).has_value());
}

} // namespace stabletest
