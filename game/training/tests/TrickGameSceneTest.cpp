// The trick-drawing game played from the ring's choice screen: prompts, judged strokes, hearts, the
// progress bar, its rewards, its failure and retry, and normal time at every way out; the taming
// game played the same way with the scene's own arrow board. A lost game's popup answers taps on its
// buttons where they show.
#include "game/training/tests/TrainingSceneFixture.h"
#include "game/training/TrainingPopupFailView.h"
#include "game/ui/PopupTemplates.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <gtest/gtest.h>

namespace {

using namespace trainingscenetest;

// The ring with its trick game: the run state the scene module binds, the prompts counted.
class TrickGameSceneTest : public TrainingSceneTest {
protected:
    void SetUp() override {
        TrainingSceneTest::SetUp();
        game::TrainingData::ResetSettings();
        run_ = std::make_shared<game::TrainingData>();
        binder().Bind<game::TrainingData>().ToValue(run_);
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        // The signal by which the scene closes the open popups, as the program's start binds it.
        binder().Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        prompts_ =
            game::GameSignals::PlayDrawSingal().AddListener([this](int index) { shown_.push_back(index); });
    }
    void TearDown() override {
        game::GameSignals::PlayDrawSingal().RemoveListener(prompts_);
        engine::Time::set_timeScale(1.0f);
        TrainingSceneTest::TearDown();
    }
    game::DanceControl* Dance(game::TrainingSceneManager* ring) {
        return ring->playerControl->danceControl.get();
    }
    game::DrawTip* Tip(game::TrainingSceneManager* ring) {
        game::DanceControl* dance = Dance(ring);
        return dance != nullptr ? dance->m_DrawTip.get() : nullptr;
    }
    // Steps until the next prompt shows (at most 20 s of game time).
    bool NextPrompt() {
        const std::size_t before = shown_.size();
        for (int i = 0; i < 400 && shown_.size() == before; ++i) {
            StepSeconds(0.05f);
        }
        StepFrames(2);
        return shown_.size() > before;
    }
    // The recognizer of the scene reports a finished stroke with this score.
    static void Stroke(game::TrainingSceneManager* ring, float score) {
        gestures::ShapeRecognitionResult result;
        result.score = score;
        ring->playerControl->danceControl->recognizer->OnRecognized.Invoke(result);
    }
    static int AliveHearts(game::DrawTip* tip) {
        if (tip == nullptr) {
            return -1;
        }
        int alive = 0;
        for (const auto& heart : tip->hearts) {
            alive += heart && heart->color().a >= 1.0f ? 1 : 0;
        }
        return alive;
    }
    static float Bar(game::TrainingSceneManager* ring) {
        auto* bar = engine::Object::FindObjectOfType<game::TrainingProcessView>();
        return bar != nullptr ? bar->value : -1.0f;
    }
    // A finger's tap at the centre of the control where it shows.
    void TapOnScreen(const engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
        StepFrames(3);
    }
    static engine::GameObject* SceneControl(const std::string& path) {
        return game::ScreenTouch::FindInScenes("Training", "TrainingCanvas/" + path);
    }
    // The lost game's popup, open; none when none is open.
    static game::TrainingPopupFailView* FailPopup() {
        auto* popup = engine::Object::FindObjectOfType<game::TrainingPopupFailView>();
        return popup != nullptr && !popup->isClosed() ? popup : nullptr;
    }
    // Taps the open fail popup's button `key` once the popup's entrance has played.
    void TapFailPopupButton(const char* key) {
        engine::Ref<game::TrainingPopupFailView> popup(FailPopup());
        ASSERT_TRUE(popup) << "no fail popup is open";
        StepUntil([&] { return !popup || popup->handleBackEvent; }, 5);
        ASSERT_TRUE(popup);
        TapOnScreen(game::ScreenTouch::Find(game::PopupTemplates::Body(*popup), key));
    }

    // With `energy` in the wallet, taps the fail popup's retry priced at `cost`: the retry is paid
    // and stored, and the popup closes.
    void RetryFromTheFailPopup(int& consumeGold, int cost, int energy) {
        consumeGold = cost;
        record().set_energy(energy);
        record().SaveState();
        TapFailPopupButton(game::TrainingPopupFailView::kRetryKey);
        StepSeconds(2.0f);
        EXPECT_EQ(Reloaded().energy, energy - cost) << "the retry is paid and stored";
        EXPECT_EQ(FailPopup(), nullptr) << "the retry closes the popup";
    }

    std::shared_ptr<game::TrainingData> run_;
    inject::ListenerId prompts_ = 0;
    std::vector<int> shown_;
};

TEST_F(TrickGameSceneTest, TheTrickGamePlaysFromTheChoiceScreenAndAFullBarWithTheRingIdlePaysNothing) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ASSERT_TRUE(Dance(ring)) << "the scene's horse knows its trick game";
    const int xpBefore = record().xp();
    const int staminaBefore = SkillXp(record().staminaSkill());

    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kDanceButton);
    EXPECT_TRUE(ring->dancePlaying());
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_TRUE(ring->trainingBackbtn->activeSelf());
    ASSERT_TRUE(Tip(ring)) << "the game's prompts, hearts and results are made";
    EXPECT_EQ(AliveHearts(Tip(ring)), 3);
    EXPECT_FLOAT_EQ(Bar(ring), 0.0f);

    // The first prompt ever waits, time stopped, with the hand shown, for the first stroke.
    ASSERT_TRUE(NextPrompt());
    EXPECT_EQ(Dance(ring)->animationIndex, shown_.back());
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Dance(ring)->handTip->activeSelf());
    EXPECT_TRUE(record().HasKey(game::DanceControl::kGuideKey));
    Stroke(ring, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a drawn trick ends the slow motion";
    EXPECT_FALSE(Dance(ring)->handTip->activeSelf());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bar(ring), 25.0f) << "a perfect stroke adds 25";

    // Later prompts run in slow motion without the hand.
    for (int prompt = 2; prompt <= 4; ++prompt) {
        SCOPED_TRACE(prompt);
        ASSERT_TRUE(NextPrompt());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
        Stroke(ring, 0.95f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        StepSeconds(0.5f);
    }
    EXPECT_FLOAT_EQ(Bar(ring), 25.0f + 3 * 23.0f);
    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 1.0f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Bar(ring), 100.0f);
    EXPECT_TRUE(Dance(ring)->complete) << "the full bar ends the game";
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0) << "no failure for the fifth move";
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore) << "no reward without the ring's timer running";
    EXPECT_EQ(SkillXp(Reloaded().staminaSkill), staminaBefore);
    ExpectLogContains("the ring's work timer does not run; the won game pays nothing");
    EXPECT_FALSE(ring->dancePlaying());
    EXPECT_TRUE(ring->selectUI->activeSelf()) << "back to the choice screen";
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const std::size_t prompts = shown_.size();
    StepSeconds(10.0f);
    EXPECT_EQ(shown_.size(), prompts) << "no prompt after the end";
    LeaveScene();
}

TEST_F(TrickGameSceneTest, ThreeMissesFailTheTrickGameARetryPlaysItAgainAndHomeMidPromptRestoresTime) {
    record().SetData(game::DanceControl::kGuideKey, false);
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kDanceButton);

    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 0.70f); // wrong
    EXPECT_EQ(AliveHearts(Tip(ring)), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(NextPrompt());
    StepSeconds(2.2f); // too late: the limit is 2 s of real time
    EXPECT_EQ(AliveHearts(Tip(ring)), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 0.0f); // nothing recognised: the last heart
    StepSeconds(1.0f);
    EXPECT_GT(game::ComPopupManager::Instance()->PopupCount(), 0) << "the fail popup";
    EXPECT_TRUE(Dance(ring)->complete);
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Bar(ring), 17.0f) << "only the wrong stroke's 0.70 counted";

    RetryFromTheFailPopup(ring->trainingButton->consumeGold, 10, 15);
    EXPECT_TRUE(ring->dancePlaying()) << "the trick game plays again";
    EXPECT_NE(ring->gameState, game::TrainingGameState::Training) << "no run without the ring's timer";
    ASSERT_TRUE(Tip(ring));
    EXPECT_EQ(AliveHearts(Tip(ring)), 3);

    ASSERT_TRUE(NextPrompt());
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
    TapOnScreen(SceneControl("TrainingBackBtn/homeBtn"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "home mid-prompt";
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 1.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(ring->dancePlaying());
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_TRUE(ring->selectUI->activeSelf());
    const std::size_t prompts = shown_.size();
    StepSeconds(10.0f);
    EXPECT_EQ(shown_.size(), prompts);
    LeaveScene();
}

// A player who draws nothing loses the trick game: the prompts run out one heart after another. A
// tap on the fail popup's retry button pays and plays the game again from its first heart; after a
// second loss a tap on the popup's home button leads back to the choice screen at normal time.
TEST_F(TrickGameSceneTest, APlayerWhoDrawsNothingLosesAndTheFailPopupsButtonsAnswerTaps) {
    record().SetData(game::DanceControl::kGuideKey, false);
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    const auto loseByDrawingNothing = [&] {
        for (int i = 0; i < 600 && FailPopup() == nullptr; ++i) {
            StepSeconds(0.05f);
        }
        StepSeconds(1.0f);
    };
    TapOnScreen(SceneControl(std::string("SelectUI/") + game::TrainingSceneManager::kDanceButton));
    ASSERT_TRUE(ring->dancePlaying()) << "the choice screen's button starts the trick game";

    loseByDrawingNothing();
    ASSERT_NE(FailPopup(), nullptr) << "the game is lost";
    EXPECT_TRUE(Dance(ring)->complete);
    EXPECT_FALSE(Dance(ring)->m_UIRoot) << "the prompts and hearts are gone";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    RetryFromTheFailPopup(ring->trainingButton->consumeGold, 10, 15);
    EXPECT_TRUE(ring->dancePlaying()) << "the trick game plays again";
    EXPECT_EQ(AliveHearts(Tip(ring)), 3);
    EXPECT_FLOAT_EQ(Bar(ring), 0.0f);
    EXPECT_FALSE(ring->selectUI->activeSelf());

    loseByDrawingNothing();
    ASSERT_NE(FailPopup(), nullptr) << "lost again";
    TapFailPopupButton(game::TrainingPopupFailView::kHomeKey);
    StepSeconds(1.0f);
    EXPECT_EQ(FailPopup(), nullptr) << "home closes the popup";
    EXPECT_FALSE(ring->dancePlaying());
    EXPECT_TRUE(ring->selectUI->activeSelf()) << "back on the choice screen";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Reloaded().energy, 5) << "going home pays nothing";
    LeaveScene();
}

// The arrow the taming game asks now, once it asks one within the limit.
game::TamingItemControl* AskedArrow(game::TamingGameControl* taming) {
    if (taming->tipItemList.empty() || taming->currentIndex >= static_cast<int>(taming->tipItemList.size())) {
        return nullptr;
    }
    game::TamingItemControl* arrow =
        taming->tipItemList[static_cast<std::size_t>(taming->currentIndex)].get();
    return arrow != nullptr && !arrow->isFinish ? arrow : nullptr;
}

TEST_F(TrickGameSceneTest,
       TheTamingGamePlaysOnTheScenesBoardPaysNothingWithTheRingIdleAndIsRetriedAfterAFailure) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    game::TamingGameControl* taming = ring->m_TamingControl.get();
    ASSERT_NE(taming, nullptr);
    auto clicks = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    ASSERT_TRUE(clicks);
    const auto press = [&](int way) {
        for (const auto& button : taming->directionBtn) {
            if (button->GetComponent<game::TamingItemControl>()->direction == way) {
                clicks->Dispatch(button->GetComponent<studio::MirraUINormalButton>());
            }
        }
    };
    const int xpBefore = record().xp();
    const int jumpBefore = SkillXp(record().jumpSkill());

    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kTamingButton);
    EXPECT_TRUE(ring->tamingPlaying());
    EXPECT_TRUE(taming->TamingUI->activeSelf());
    EXPECT_FALSE(ring->selectUI->activeSelf());
    int correct = 0;
    for (int frame = 0; frame < 60 * 60 && ring->tamingPlaying() && taming->isTamingGame; ++frame) {
        if (game::TamingItemControl* arrow = AskedArrow(taming)) {
            press(arrow->direction);
            ++correct;
        }
        StepFrames(1);
    }
    EXPECT_EQ(correct, 20) << "a perfect game fills the bar after 20 presses";
    EXPECT_TRUE(taming->isComplete);
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore) << "no reward without the ring's timer running";
    EXPECT_EQ(SkillXp(Reloaded().jumpSkill), jumpBefore);
    EXPECT_FALSE(ring->tamingPlaying());
    EXPECT_TRUE(ring->selectUI->activeSelf());

    // Three taps on wrong arrows of the board lose the game; a tap on the popup's retry button plays
    // it again.
    TapOnScreen(SceneControl(std::string("SelectUI/") + game::TrainingSceneManager::kTamingButton));
    ASSERT_TRUE(ring->tamingPlaying()) << "the choice screen's button starts the taming game";
    for (int miss = 0; miss < 3 && taming->heartCount > 0; ++miss) {
        game::TamingItemControl* arrow = nullptr;
        for (int frame = 0; frame < 5 * 60 && arrow == nullptr; ++frame) {
            StepFrames(1);
            arrow = AskedArrow(taming);
        }
        ASSERT_NE(arrow, nullptr) << "miss " << miss;
        const int wrong = (arrow->direction + 1) % 4;
        for (const auto& button : taming->directionBtn) {
            if (button->GetComponent<game::TamingItemControl>()->direction == wrong) {
                TapOnScreen(button.get());
            }
        }
    }
    StepSeconds(1.0f);
    EXPECT_EQ(taming->heartCount, 0);
    ASSERT_NE(FailPopup(), nullptr) << "the game is lost";
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    RetryFromTheFailPopup(ring->tamingButton->consumeGold, 10, 10);
    EXPECT_TRUE(ring->tamingPlaying());
    EXPECT_TRUE(taming->isTamingGame) << "the taming game again";
    EXPECT_TRUE(taming->TamingUI->activeSelf());
    EXPECT_EQ(taming->heartCount, 3);
    EXPECT_NE(ring->gameState, game::TrainingGameState::Training) << "no run without the ring's timer";
    TapOnScreen(SceneControl("TrainingBackBtn/homeBtn"));
    StepSeconds(1.0f);
    EXPECT_FALSE(ring->tamingPlaying());
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    EXPECT_TRUE(ring->selectUI->activeSelf());
    LeaveScene();
}

} // namespace
