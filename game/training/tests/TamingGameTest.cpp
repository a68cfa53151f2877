// The taming game played through its presses: a perfect game fills the bar in the fifth round and
// wins once; wrong presses and missed arrows cost hearts until the game is lost (fail popup and
// dismount, no finish); an answered arrow cannot also time out; presses between rounds do nothing.
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TrainingData.h"
#include "game/training/TrainingProcessView.h"
#include "game/ui/ComPopupManager.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include "runtime/engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays the taming game on a board built from bare objects, pressing buttons through the same
// click signal that the game listens to. A test builds the board, starts the game, then alternates
// between waiting for the asked arrow and answering it. Results are read from two sides: the
// game's own fields, and counters fed by the fill, finish and dismount signals. Each right answer
// adds 5 to the bar, each wrong or late one takes a heart, and a round ends after its last arrow,
// whatever the answer.
class TamingGameTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        context_->injectionBinder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        // The training scene's own fail popup stays registered for the tests that follow.
        if (!engine::Templates::Has(game::TamingGameControl::kFailPopup)) {
            AddPopupTemplate(game::TamingGameControl::kFailPopup);
        }
        // The settings are static, and one test changes them; without this its two taps and single
        // direction would carry over into other tests.
        game::TrainingData::ResetSettings();
        // These signals outlive the fixture and the listeners capture this, so the ids are kept
        // for removal in TearDown.
        fills_ = game::GameSignals::ProcessBarFill().AddListener([this](int add) { filled_ += add; });
        finishes_ = game::GameSignals::ProcessBarFinish().AddListener([this] { ++finished_; });
        dismounts_ = game::GameSignals::TamingCompleteSignal().AddListener([this] { ++dismounted_; });
    }
    void TearDown() override {
        // Removed before the world goes, or a later dispatch would call into a fixture that no
        // longer exists.
        game::GameSignals::ProcessBarFill().RemoveListener(fills_);
        game::GameSignals::ProcessBarFinish().RemoveListener(finishes_);
        game::GameSignals::TamingCompleteSignal().RemoveListener(dismounts_);
        ActivityWorldTest::TearDown();
    }

    // Builds a hidden row of n slots, 10 apart along x, so slot i can be recognised by its
    // position 10 * i. With arrows, slot i also receives direction i and a lit image, and starts
    // inactive; a row of four thus has one arrow for each way from 0 to 3.
    std::vector<engine::Ref<engine::GameObject>> TamingSlots(const std::string& name, int n, bool arrows) {
        auto* row = engine::GameObject::Create(name);
        row->SetActive(false);
        std::vector<engine::Ref<engine::GameObject>> slots;
        for (int i = 0; i < n; ++i) {
            auto* slot = engine::GameObject::Create(name + std::to_string(i), row->transform());
            slot->transform()->set_localPosition(engine::Vector3(static_cast<float>(i) * 10.0f, 0.0f, 0.0f));
            if (arrows) {
                auto* lit = engine::GameObject::Create("Lit", slot->transform());
                lit->AddComponent<engine::Image>();
                auto* arrow = slot->AddComponent<game::TamingItemControl>();
                arrow->direction = i;
                arrow->spriteImg = engine::Ref<engine::GameObject>(lit);
                slot->SetActive(false);
            }
            slots.emplace_back(slot);
        }
        return slots;
    }

    // Wires a complete board and steps one frame so that its components can start before the game
    // does. Call it once per world: it appends to buttons_, and TamingPress would keep using the
    // first four entries after a second call.
    game::TamingGameControl* TamingBoard() {
        auto* bar = engine::GameObject::Create("TamingBar");
        bar->AddComponent<engine::Image>();
        processView_ = bar->AddComponent<game::TrainingProcessView>();
        processView_->imgPro = engine::Ref<engine::Image>(bar->GetComponent<engine::Image>());
        auto* object = engine::GameObject::Create("TamingGame");
        auto* game = object->AddComponent<game::TamingGameControl>();
        game->TamingUI = engine::Ref<engine::GameObject>(engine::GameObject::Create("TamingUI"));
        game->TamingUI->SetActive(false);
        game->tipPos1 = TamingSlots("Row1_", 1, false);
        game->tipPos2 = TamingSlots("Row2_", 2, false);
        game->tipPos3 = TamingSlots("Row3_", 3, false);
        // Only this row carries arrow components; the other rows supply bare positions.
        game->tipPos4 = TamingSlots("Row4_", 4, true);
        game->tipPos5 = TamingSlots("Row5_", 5, false);
        for (int i = 0; i < 3; ++i) {
            auto* heart = engine::GameObject::Create("TamingHeart" + std::to_string(i));
            game->hearts.emplace_back(heart->AddComponent<engine::Image>());
        }
        game->topWood = engine::Ref<engine::GameObject>(engine::GameObject::Create("TamingWood"));
        const char* keys[] = {"Top", "Down", "Left", "Right"};
        for (int i = 0; i < 4; ++i) {
            auto* buttonObject = engine::GameObject::Create(std::string("TamingButton") + keys[i]);
            auto* button = buttonObject->AddComponent<studio::MirraUINormalButton>();
            button->set_ButtonKey(keys[i]);
            // The direction equals the index, here and in buttons_, so an arrow's direction picks
            // its button straight away.
            buttonObject->AddComponent<game::TamingItemControl>()->direction = i;
            buttons_.push_back(button);
            game->directionBtn.emplace_back(buttonObject);
        }
        StepFrames(1);
        return game;
    }

    // The arrow being asked, once the game asks one (null when none is asked within the limit).
    game::TamingItemControl* TamingAsked(game::TamingGameControl* game, float limitSeconds = 5.0f) {
        // Polls one frame at a time, up to 300 frames for the default 5 seconds, because the game
        // asks its arrows over time.
        for (float waited = 0.0f; waited < limitSeconds; waited += 1.0f / 60.0f) {
            // Between rounds the list is empty, and the index can stand past its end, so both are
            // checked before reading.
            if (!game->tipItemList.empty() &&
                game->currentIndex < static_cast<int>(game->tipItemList.size())) {
                game::TamingItemControl* arrow = game->tipItemList[static_cast<size_t>(game->currentIndex)].get();
                // An arrow that has been answered is passed over even while the index still points
                // at it.
                if (arrow != nullptr && !arrow->isFinish) {
                    return arrow;
                }
            }
            StepFrames(1);
        }
        return nullptr;
    }

    // Presses the button of a way, as the player does.
    void TamingPress(int direction) {
        auto signal = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
        // A failed assertion here ends this helper only; the calling test carries on.
        ASSERT_TRUE(signal);
        signal->Dispatch(buttons_[static_cast<size_t>(direction)]);
    }

    // Counts by the image's alpha and not by heartCount, so tests can compare what the player sees
    // with what the game holds.
    int TamingHeartsAlive(game::TamingGameControl* game) {
        int alive = 0;
        for (auto& heart : game->hearts) {
            alive += heart->color().a >= 1.0f ? 1 : 0;
        }
        return alive;
    }

    // Any open popup counts as the fail popup, which is enough because the tests open no other.
    // With no manager the answer is no.
    bool TamingFailShown() {
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        return popups != nullptr && popups->PopupCount() > 0;
    }

    game::TrainingProcessView* processView_ = nullptr;
    // Plain pointers into the current world, indexed by direction; they must be cleared when the
    // world is rebuilt.
    std::vector<studio::MirraUINormalButton*> buttons_;
    inject::ListenerId fills_ = 0, finishes_ = 0, dismounts_ = 0;
    // filled_ adds up the amounts sent to the bar, while the other two count dispatches, so a
    // second finish or dismount would show.
    int filled_ = 0, finished_ = 0, dismounted_ = 0;
};

TEST_F(TamingGameTest, APerfectGameFillsTheBarInTheFifthRoundAndWinsOnce) {
    auto* game = TamingBoard();
    game->StartTamingGame();
    EXPECT_TRUE(game->TamingUI->activeSelf());
    // 20 presses are five rounds of four, and at 5 each they make exactly 100.
    for (int press = 0; press < 20; ++press) {
        game::TamingItemControl* asked = TamingAsked(game);
        ASSERT_NE(asked, nullptr) << "press " << press;
        // The count drops by one for each finished round: press 7 is still in the second round,
        // 100 - 7 / 4 = 99.
        EXPECT_EQ(game->count, 100 - press / 4) << "press " << press;
        TamingPress(asked->direction);
        StepFrames(2);
    }
    EXPECT_EQ(filled_, 100);
    // The last answer has been sent to the bar, but the finish comes later, so time must pass
    // before it is counted.
    StepSeconds(1.5f);
    EXPECT_EQ(finished_, 1);
    EXPECT_FLOAT_EQ(processView_->fill(), 1.0f);
    EXPECT_TRUE(game->isComplete);
    EXPECT_FALSE(game->isTamingGame);
    EXPECT_FALSE(game->TamingUI->activeSelf());
    EXPECT_EQ(TamingHeartsAlive(game), 3);
    EXPECT_EQ(dismounted_, 0);
    // A finished bar takes no more and finishes no second time.
    game::GameSignals::ProcessBarFill().Dispatch(5);
    StepSeconds(1.0f);
    EXPECT_EQ(finished_, 1);
    // The extra 5 reaches the fixture's own listener too, so the bar's value is checked here and
    // not filled_.
    EXPECT_FLOAT_EQ(processView_->value, 100.0f);
    EXPECT_EQ(game->heartCount, 3);
}

TEST_F(TamingGameTest, WrongPressesAndMissedArrowsCostHeartsUntilTheGameIsLost) {
    struct Case {
        const char* taps; // c correct, w wrong, t left to time out
        int fills;
        int heartsLeft;
        bool lost;
    };
    // In "wctt" the hearts go 3, 2, 2, 1, 0 with one fill of 5, so the game is lost. "cwcct" runs
    // into a second round: three right answers give 15, and the wrong one and the late one leave a
    // single heart.
    const std::vector<Case> cases = {Case{"www", 0, 0, true},    Case{"ttt", 0, 0, true},
                                     Case{"wctt", 5, 0, true},   Case{"cwc", 10, 2, false},
                                     Case{"ctcc", 15, 2, false}, Case{"cwcct", 15, 1, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.taps);
        // The framework has already set up the first case. Later ones rebuild the world by hand,
        // since a lost game leaves its popup and hidden buttons behind; the counters and the old
        // button pointers are reset with it.
        if (i > 0) {
            TearDown();
            SetUp();
            filled_ = finished_ = dismounted_ = 0;
            buttons_.clear();
        }
        auto* game = TamingBoard();
        game->StartTamingGame();
        for (const char* tap = c.taps; *tap != '\0'; ++tap) {
            game::TamingItemControl* asked = TamingAsked(game);
            ASSERT_NE(asked, nullptr);
            if (*tap == 'c') {
                TamingPress(asked->direction);
            } else if (*tap == 'w') {
                // The next way round is wrong for any arrow; the remainder turns 3 into 0.
                TamingPress((asked->direction + 1) % 4);
            } else {
                // Held by reference because the arrow may be destroyed during the wait, which ends
                // the loop just as finishing does.
                engine::Ref<game::TamingItemControl> waiting(asked);
                while (waiting && !waiting->isFinish) {
                    StepFrames(1);
                }
            }
            StepFrames(1);
        }
        EXPECT_EQ(filled_, c.fills);
        EXPECT_EQ(game->heartCount, c.heartsLeft);
        EXPECT_EQ(TamingHeartsAlive(game), c.heartsLeft);
        EXPECT_EQ(dismounted_, c.lost ? 1 : 0);
        EXPECT_EQ(TamingFailShown(), c.lost);
        // Losing stops the game by itself, while an unlost game must still be running after the
        // last tap.
        EXPECT_EQ(game->isTamingGame, !c.lost);
        if (c.lost) {
            EXPECT_FALSE(game->TamingUI->activeSelf());
            for (auto& button : game->directionBtn) {
                EXPECT_FALSE(button->activeSelf());
            }
            // Nothing runs on: no arrow is asked and the hearts stay.
            StepSeconds(3.0f);
            EXPECT_EQ(game->heartCount, 0);
            EXPECT_EQ(dismounted_, 1);
        }
        EXPECT_EQ(finished_, 0);
    }
}

TEST_F(TamingGameTest, AnAnsweredArrowCannotAlsoTimeOutAndPressesBetweenRoundsDoNothing) {
    auto* game = TamingBoard();
    game->StartTamingGame();
    game::TamingItemControl* first = TamingAsked(game);
    ASSERT_NE(first, nullptr);
    StepSeconds(0.2f);
    // Answered wrongly 0.2 s after it was found, which costs the first heart. The 0.9 s below
    // bring that to 1.1 s, and a timeout still pending on this arrow would take a second one.
    TamingPress((first->direction + 1) % 4);
    EXPECT_EQ(game->heartCount, 2);
    // Past the wrongly answered arrow's own time, before the next one's.
    StepSeconds(0.9f);
    EXPECT_EQ(game->heartCount, 2);
    // One wrong and three right answers complete a round of four, so the fill is 3 * 5 = 15.
    for (int i = 0; i < 3; ++i) {
        game::TamingItemControl* asked = TamingAsked(game);
        ASSERT_NE(asked, nullptr);
        TamingPress(asked->direction);
        StepFrames(1);
    }
    EXPECT_EQ(filled_, 15) << "the last arrow of a round counts";
    EXPECT_TRUE(game->tipItemList.empty());
    EXPECT_EQ(game->count, 99);
    // The list is empty at this point, so these presses have no arrow to match and may neither
    // fill the bar nor cost a heart. The third comes a second later, still before the next arrow.
    TamingPress(0);
    TamingPress(1);
    StepSeconds(1.0f);
    TamingPress(2);
    EXPECT_EQ(filled_, 15);
    EXPECT_EQ(game->heartCount, 2);
    // Leaving the game stops it: the next arrows are never asked.
    ASSERT_NE(TamingAsked(game), nullptr);
    // Left while an arrow is being asked. Three seconds are more than its time, so a timer still
    // running would have taken a heart.
    game->BackGame();
    StepSeconds(3.0f);
    EXPECT_EQ(game->heartCount, 2);
    EXPECT_FALSE(game->TamingUI->activeSelf());
}

TEST_F(TamingGameTest, RoundsUseTheSlotsAndDirectionsOfTheSettings) {
    // Both calls return references to the shared settings and are made before the game starts, so
    // that its first round already uses them.
    game::TrainingData::tapsRequired() = 2;
    game::TrainingData::numberOfDirections() = 1;
    auto* game = TamingBoard();
    game->StartTamingGame();
    for (int round = 0; round < 3; ++round) {
        ASSERT_NE(TamingAsked(game), nullptr);
        ASSERT_EQ(game->tipItemList.size(), 2u);
        // With a single direction allowed, the arrows within one round must agree.
        EXPECT_EQ(game->tipItemList[0]->direction, game->tipItemList[1]->direction);
        // The second of two slots, at 1 * 10.
        EXPECT_EQ(game->tipItemList[1]->transform()->localPosition().x, 10.0f);
        for (int i = 0; i < 2; ++i) {
            TamingPress(TamingAsked(game)->direction);
            StepFrames(1);
        }
    }
    // Three rounds of two answers at 5 each, and three rounds taken off the 100.
    EXPECT_EQ(filled_, 30);
    EXPECT_EQ(game->count, 97);
}

} // namespace
