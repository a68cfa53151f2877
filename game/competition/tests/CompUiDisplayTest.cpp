// The competition run display: the draining time and stamina bars, the planes and the jump guide,
// and the level tips (start text, the close timing and its report, the record photo's checks).
#include "game/competition/CompetitionResetUIControl.h"
#include "game/competition/CompetitionRouteControl.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/competition/DressagaRankData.h"
#include "game/competition/CompleteSelectTip.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/ReadySelectTip.h"
#include "game/competition/tests/CompUiSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <fstream>

namespace compuitest {
namespace {

// The pointers are borrowed from the engine's objects. A test's OnOver callback counts into overs
// through a reference to this struct, so the struct has to outlive the bar's last callback.
struct CompUiBar {
    game::CountDownProgress* bar = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* trail = nullptr;
    int overs = 0;
};

// One flag makes the two kinds of bar: a time bar drains by itself and prints minutes and seconds,
// a stamina bar loses points through DoReduse and prints a whole number. OnOver stays unset here
// because the struct is returned by value; the caller sets it so that the callback refers to the
// caller's own variable.
CompUiBar CompUiMakeBar(bool isTime) {
    CompUiBar made;
    auto* go = engine::GameObject::Create(isTime ? "TimeBar" : "StaminaBar");
    made.bar = go->AddComponent<game::CountDownProgress>();
    made.text = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
    made.fill = engine::GameObject::Create("Fill", go->transform())->AddComponent<engine::Image>();
    made.trail = engine::GameObject::Create("Trail", go->transform())->AddComponent<engine::Image>();
    made.bar->_infoText = engine::Ref<engine::Text>(made.text);
    made.bar->_barImage = engine::Ref<engine::Image>(made.fill);
    made.bar->_whiteBar = engine::Ref<engine::Image>(made.trail);
    made.bar->_autoReduse = isTime;
    made.bar->_istime = isTime;
    return made;
}

// Writes a real picture of one uniform pixel value, so that a test about file names cannot fail on
// decoding. The unnamed stream is closed at the end of its statement, which puts the whole file on
// disk before the caller goes on to read it.
void CompUiWritePng(const std::filesystem::path& path, int w, int h) {
    // Four bytes per pixel: the 8 by 6 pictures used below take 192 bytes. The product is computed
    // in int before the cast, which is ample for such sizes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 200);
    auto png = engine::ImageCodec::EncodePng(w, h, rgba, true);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
}

} // namespace

class CompUiDisplayTest : public CompUiWorldTest {};

TEST_F(CompUiDisplayTest, TimeBarTextsAndRunsOutOnceByItself) {
    CompUiBar time = CompUiMakeBar(true);
    time.bar->OnOver = [&time] { ++time.overs; };
    StepFrames(1);
    struct {
        float left;
        const char* text;
    } cases[] = {{75.9f, "1:15"}, {9.5f, "0:09"}, {60.0f, "1:00"}, {0.4f, "0:00"}, {600.0f, "10:00"}};
    // The remaining time is cut to whole seconds, not rounded: 75.9 becomes 75 and reads 1:15, 9.5
    // reads 0:09, and 0.4 already reads 0:00. Seconds are padded to two digits and minutes are
    // not, so 600 reads 10:00.
    for (const auto& c : cases) {
        time.bar->SetUsedProgress(100.0f, c.left);
        EXPECT_EQ(time.text->text(), c.text) << c.left;
    }
    // Setting a full value also refills the bar, whatever the last row of the table left in it.
    // The new length of 2 seconds is the base of the fractions checked below.
    time.bar->SetFullProgressValue(2.0f);
    EXPECT_FLOAT_EQ(time.fill->fillAmount(), 1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(time.overs, 0) << "the bar drains only while counting down";
    time.bar->BeginCountDown();
    // One of the 2 seconds is gone, so the fill is about a half. The tolerance of 0.02 leaves room
    // for the size of the frame steps.
    StepSeconds(1.0f);
    EXPECT_NEAR(time.fill->fillAmount(), 0.5f, 0.02f);
    // This runs the clock to 3 seconds in all, one past the end. The bar therefore spends many
    // frames at zero, and a callback fired from each of them would show up as more than one over.
    StepSeconds(2.0f);
    EXPECT_EQ(time.overs, 1);
    EXPECT_EQ(time.bar->CountDownValue(), 0);
    EXPECT_EQ(time.text->text(), "0:00");
    time.bar->DoReduse(5.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(time.overs, 1) << "a bar at 0 ignores further losses";
}

TEST_F(CompUiDisplayTest, StaminaLossesBelowOnePointExhaustTheBar) {
    struct {
        float full;
        float loss;
        int overs;
        int shown;
    } cases[] = {{5.0f, 4.2f, 1, 0}, {5.0f, 4.0f, 0, 1}, {5.0f, 4.5f, 1, 0}, {30.0f, 2.5f, 0, 27}};
    for (const auto& c : cases) {
        CompUiBar stamina = CompUiMakeBar(false);
        stamina.bar->OnOver = [&stamina] { ++stamina.overs; };
        stamina.bar->SetFullProgressValue(c.full);
        stamina.bar->BeginCountDown();
        StepFrames(1);
        stamina.bar->DoReduse(c.loss);
        EXPECT_EQ(stamina.overs, c.overs) << c.full << " - " << c.loss;
        EXPECT_EQ(stamina.bar->CountDownValue(), c.shown);
        EXPECT_EQ(stamina.text->text(), std::to_string(c.shown));
        StepSeconds(1.0f);
        // An exhausted bar holds exactly 0, not the 0.8 or 0.5 that the subtraction left. A bar
        // that still has points keeps its fraction, 27.5 in the last row, although the text shows
        // 27. The second that was stepped before this check would reveal any drain.
        EXPECT_FLOAT_EQ(stamina.bar->countDownValue(), c.overs ? 0.0f : c.full - c.loss)
            << "a stamina bar does not drain by itself";
        // One more point empties the bar that stood at exactly 1, so its first over comes here.
        // Those that were already over must not report again, which is why the bound is one for
        // all rows.
        stamina.bar->DoReduse(1.0f);
        EXPECT_LE(stamina.overs, 1);
        // The callback refers to this iteration's variable, so the bar has to go before the loop
        // body ends. The extra frame lets the engine finish the removal before the next bar is
        // made.
        engine::Object::Destroy(stamina.bar->gameObject());
        StepFrames(1);
    }
}

// The trail is the second image, which marks what was just lost. It stays at the old value when a
// loss lands, slides down to the new one and then hides. No countdown is started here: a loss
// takes effect without BeginCountDown.
TEST_F(CompUiDisplayTest, StaminaTrailCatchesUpAndHides) {
    CompUiBar stamina = CompUiMakeBar(false);
    stamina.bar->SetFullProgressValue(20.0f);
    StepFrames(1);
    EXPECT_FALSE(stamina.trail->gameObject()->activeSelf());
    stamina.bar->DoReduse(5.0f);
    EXPECT_TRUE(stamina.trail->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stamina.bar->whiteBarProgress(), 20.0f);
    StepSeconds(0.5f);
    // The value dropped from 20 to 15 at once, and after half a second the trail is halfway
    // between them, at 17.5.
    EXPECT_NEAR(stamina.bar->whiteBarProgress(), 17.5f, 0.2f);
    // The value is now 13 while the trail is still near 17.5. The trail must continue from there;
    // jumping straight to 13 would hide the second loss from the player.
    stamina.bar->DoReduse(2.0f);
    EXPECT_GT(stamina.bar->whiteBarProgress(), 13.0f) << "a second loss keeps the trail where it was";
    StepSeconds(1.5f);
    // When the trail has reached the value, the effect flag is cleared and the image is switched
    // off. The trail ends exactly on 13, without a remainder from the last step.
    EXPECT_FALSE(stamina.bar->showSplashEffect());
    EXPECT_FALSE(stamina.trail->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stamina.bar->whiteBarProgress(), 13.0f);
}

// One display object goes through all the steps, so each check also depends on the state left by
// the one before. The guide changes the global time scale, which is why the test follows it back
// to 1 before it goes on to the dance panel.
TEST_F(CompUiDisplayTest, PlanesFollowTheRunStateAndTheGuideSlowsTime) {
    auto* go = engine::GameObject::Create("Display");
    auto* ui = go->AddComponent<game::CompetitionUIControl>();
    auto* normal = engine::GameObject::Create("Normal", go->transform());
    normal->AddComponent<engine::CanvasGroup>();
    auto* award = engine::GameObject::Create("Award", go->transform());
    auto* guide = engine::GameObject::Create("Guide", go->transform())->AddComponent<engine::CanvasGroup>();
    auto* dance = engine::GameObject::Create("Dance", go->transform());
    auto* danceButton = engine::GameObject::Create("DanceButton", go->transform());
    ui->_normalPlane = engine::Ref<engine::GameObject>(normal);
    ui->_awardPlane = engine::Ref<engine::GameObject>(award);
    ui->_FtueGuide = engine::Ref<engine::CanvasGroup>(guide);
    ui->_danceButtonPlane = engine::Ref<engine::Transform>(dance->transform());
    ui->_danceButton = engine::Ref<engine::Transform>(danceButton->transform());
    StepFrames(1);

    // The rows run in order on the same display. Play comes a second time after states that hide
    // both planes, which shows that a hidden plane can come back.
    struct {
        game::GameStatus state;
        bool normal;
        bool award;
    } cases[] = {{game::GameStatus::Play, true, false},
                 {game::GameStatus::Awards, false, true},
                 {game::GameStatus::Win, false, false},
                 {game::GameStatus::PrepareStart, false, false},
                 {game::GameStatus::Play, true, false},
                 {game::GameStatus::Lose, false, false}};
    for (const auto& c : cases) {
        ui->ShowUIPlane(c.state);
        // The planes are read 0.4 seconds after the switch, not at once, so a change that takes a
        // few frames has time to end.
        StepSeconds(0.4f);
        EXPECT_EQ(normal->activeSelf(), c.normal) << static_cast<int>(c.state);
        EXPECT_EQ(award->activeSelf(), c.award) << static_cast<int>(c.state);
    }

    ui->ShowFtueGuide(true);
    EXPECT_TRUE(ui->IsGuide());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::CompetitionUIControl::kGuideSlowTimeScale);
    // The time scale is lowered at this point. A fade that ran on scaled time would not be
    // complete after 0.4 seconds, and the player would wait on a half-visible guide.
    StepSeconds(0.4f);
    EXPECT_NEAR(guide->alpha(), 1.0f, 0.01f) << "the guide fades in on unscaled time";
    // Time returns to normal in the call itself, before the guide has faded out. Play does not
    // wait for the fade, which is checked 0.2 seconds later.
    ui->HideFtureGuide();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(guide->alpha(), 0.0f, 0.01f);
    // With false the guide leaves the time scale at 1. The event count that follows covers
    // everything sent since the start of the test, so it is a total for all three guide calls.
    ui->ShowFtueGuide(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Events("tutorialStep").size(), 2u) << "each tutorial step goes out once per player";

    // The same call moves the panel and its button back and forth: the first goes to 388 and 464,
    // the second to -220 and 104. The positions are read after 0.4 seconds because the move is
    // animated.
    ui->ControlDancePlane();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(dance->transform()->localPosition().x, 388.0f);
    EXPECT_FLOAT_EQ(danceButton->transform()->localPosition().x, 464.0f);
    ui->ControlDancePlane();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(dance->transform()->localPosition().x, -220.0f);
    EXPECT_FLOAT_EQ(danceButton->transform()->localPosition().x, 104.0f);
}

// The cost is added to the start text with its colour: white when the energy covers it, red when
// it falls short. Having exactly enough counts as enough, so 10 of 10 is white and 9 of 10 is red.
// A cost of zero adds nothing, whatever the energy.
TEST_F(CompUiDisplayTest, StartTextShowsTheCostInRedWhenEnergyIsShort) {
    struct {
        int cost;
        int energy;
        const char* suffix;
    } cases[] = {{0, 0, ""}, {0, 50, ""}, {10, 9, "  <color=#FF0000>10</color>"},
                 {10, 10, "  <color=#FFFFFF>10</color>"}};
    // The text for a free level serves as the common beginning, so the test does not depend on the
    // wording of the start label.
    const std::string start = game::SelectTip::StartText(0, 0);
    for (const auto& c : cases) {
        EXPECT_EQ(game::SelectTip::StartText(c.cost, c.energy), start + c.suffix) << c.cost << "/" << c.energy;
    }

    record().set_energy(12);
    auto* tip = game::ReadySelectTip::Create(nullptr);
    ASSERT_NE(tip, nullptr);
    StepFrames(1);
    game::LevelData level;
    level.LevelIndex = 4;
    level.LeveName = "L4";
    tip->Show(level, 15, 4);
    tip->ShowTip(level);
    StepFrames(1);
    EXPECT_EQ(tip->_energyNum->text(), start + "  <color=#FF0000>15</color>");
    // Nothing is called on the tip after the energy changes from 12 to 20. The tip has to read the
    // record again by itself, and the cost of 15 turns from red to white in the next frame.
    record().set_energy(20);
    StepFrames(1);
    EXPECT_EQ(tip->_energyNum->text(), start + "  <color=#FFFFFF>15</color>") << "the colour follows frame by frame";
}

// Closing has two lengths: the picture shrinks in 0.2 seconds, but the object stays active for
// 0.35, the longest of the effects. The test looks between the two moments and again after the
// later one.
TEST_F(CompUiDisplayTest, ATipClosesAfterItsLongestEffectAndReportsOnce) {
    auto* tip = game::ReadySelectTip::Create(nullptr);
    ASSERT_NE(tip, nullptr);
    StepFrames(1);
    game::LevelData level;
    level.LevelIndex = 2;
    level.LeveName = "L2";
    tip->Show(level, 5, 2);
    tip->Show(level, 99, 2);
    EXPECT_EQ(tip->needEnergy(), 5) << "Show is ignored while shown";
    EXPECT_FLOAT_EQ(tip->maxAnimTime(), 0.35f);
    // The opening takes 0.35 seconds, so after 0.4 it is over and the tip accepts input. The mask
    // is clicked after that point.
    StepSeconds(0.4f);
    EXPECT_TRUE(tip->scaleCanvas->blocksRaycasts());
    // The second click arrives while the tip is already closing. It must not send a second report,
    // which the count of one event below confirms.
    tip->OnMaskClick();
    tip->OnMaskClick();
    StepSeconds(0.3f);
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "closing waits the opening's longest effect (0.35 s)";
    EXPECT_NEAR(tip->scaleCanvas->transform()->localScale().x, 0.0f, 0.01f) << "shrinking takes 0.2 s";
    StepSeconds(0.1f);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // The report joins the level's name with the kind of tip, giving L2_Ready. Closing by the mask
    // spends no energy, so the amount is 0 although the level costs 5.
    auto popups = Events("popUp");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Text("popUpName"), "L2_Ready");
    EXPECT_EQ(popups[0].Text("popupResult"), "Close");
    EXPECT_EQ(popups[0].Text("energySpend"), "0");
}

// The stored path may come from another device or an older install, so only its last part is used,
// and the file is looked for directly in the current persistent folder. A name of the wrong form,
// a missing file or a file that does not decode gives the default picture.
TEST_F(CompUiDisplayTest, RecordPhotoLoadsOnlyAPlainLevelPngFromThePersistentFolder) {
    CompUiWritePng(Persistent() / "Level_3.png", 8, 6);
    CompUiWritePng(Persistent() / "Other.png", 8, 6);
    // Both of these files have a fitting name but no usable picture: one holds plain text, the
    // other is empty. They get past the name check and fail at decoding.
    std::ofstream(Persistent() / "Level_5.png") << "not a picture";
    std::ofstream(Persistent() / "Level_6.png", std::ios::binary) << "";
    std::filesystem::create_directories(Persistent() / "sub");
    // A valid picture in a subfolder. Its stored path is reduced to Level_7.png, which does not
    // exist in the folder itself, so nothing is loaded.
    CompUiWritePng(Persistent() / "sub" / "Level_7.png", 8, 6);

    struct {
        std::string stored;
        bool loads;
    } cases[] = {
        {"Level_3.png", true},
        {"/data/user/0/old.device/files/Level_3.png", true},
        {"C:\\Users\\old\\Level_3.png", true},
        {"file:///x/Level_3.png", true},
        {"Level_5.png", false},
        {"Level_6.png", false},
        {"Level_4.png", false},
        {"Other.png", false},
        {"../Level_3.png.bak", false},
        {"Level_3.jpg", false},
        {"Level_.png", false},
        {"Level_12345.png", false},
        {"sub/Level_7.png", false},
        {"", false},
    };
    auto* tip = game::CompleteSelectTip::Create(nullptr);
    ASSERT_NE(tip, nullptr);
    // The default picture is 2 pixels wide and the written ones are 8, so the width alone tells
    // which of them is on show.
    auto* fallback = engine::Texture2D::Create(2, 2);
    tip->_normalTexture2D = engine::Ref<engine::Texture2D>(fallback);
    StepFrames(1);
    // The same tip shows all rows one after another. A row that fails after a row that loaded
    // therefore also proves that the earlier photo is replaced and does not stay on screen.
    for (const auto& c : cases) {
        game::CompetitionInfo info;
        info.Score = 1234;
        info.ImagePath = c.stored;
        info.Ranking = 2;
        tip->ShowCompleteData(info);
        EXPECT_EQ(tip->loadImage() != nullptr, c.loads) << c.stored;
        const engine::Texture* shown = tip->_recordImage->texture().get();
        if (c.loads) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->width(), 8) << c.stored;
        } else {
            EXPECT_EQ(shown, fallback) << c.stored;
        }
        EXPECT_EQ(tip->_recordScore->text(), "1234");
    }
    EXPECT_EQ(game::CompleteSelectTip::RecordPhotoName("/a/b/Level_12.png"), "Level_12.png");
    // The last part of this path is the parent-folder mark, not a picture name, so the result is
    // empty even though a valid name comes before it.
    EXPECT_EQ(game::CompleteSelectTip::RecordPhotoName("Level_12.png/.."), "");

    // This photo was loaded several times in the loop above. Showing the default now means the
    // file is looked up again for each display and not answered from an earlier load.
    std::filesystem::remove(Persistent() / "Level_3.png");
    game::CompetitionInfo deleted;
    deleted.ImagePath = "Level_3.png";
    tip->ShowCompleteData(deleted);
    EXPECT_EQ(tip->_recordImage->texture().get(), fallback) << "a deleted photo shows the default picture";
    engine::Object::Destroy(fallback);
}

// Three conditions must hold together: the run has ended (win, loss or awards), the place is 1 to
// 3, and no popup is open. First place during play shows no button, nor does fourth place after a
// win.
TEST_F(CompUiDisplayTest, ThePhotoButtonShowsAfterAPodiumPlaceWhileNoPopupIsOpen) {
    auto* go = engine::GameObject::Create("Display");
    auto* ui = go->AddComponent<game::CompetitionUIControl>();
    auto* photo = engine::GameObject::Create("Photo", go->transform());
    ui->_photoButton = engine::Ref<engine::GameObject>(photo);
    struct {
        game::GameStatus state;
        int place;
        bool popup;
        bool shown;
    } cases[] = {{game::GameStatus::Play, 1, false, false},  {game::GameStatus::Win, 1, false, true},
                 {game::GameStatus::Win, 3, false, true},    {game::GameStatus::Lose, 3, false, true},
                 {game::GameStatus::Win, 4, false, false},   {game::GameStatus::Awards, 2, false, true},
                 {game::GameStatus::Awards, 2, true, false}, {game::GameStatus::PrepareStart, 2, false, false}};
    for (const auto& c : cases) {
        // The place is read from the shared competition data, so it is set before the state
        // changes, as it would be at the end of a run.
        data().CurLevelRanking = c.place;
        ui->ShowUIPlane(c.state);
        game::ComPopupBase* open = nullptr;
        if (c.popup) {
            open = game::ComPopupManager::Instance()->ShowPopupWithBase(game::ReadySelectTip::kTemplatePath);
        }
        StepFrames(1);
        EXPECT_EQ(photo->activeSelf(), c.shown) << static_cast<int>(c.state) << " place " << c.place;
        EXPECT_EQ(ui->PhotoAllowed(), c.shown);
        if (open != nullptr) {
            // The popup must be gone before the next row, which expects none. Closing without
            // animation means that one frame is enough.
            open->CloseWithoutAnimation();
            StepFrames(1);
        }
    }
}

TEST_F(CompUiDisplayTest, SeasonResetPanelShowsTheEndedSeasonOrTheTip) {
    auto* go = engine::GameObject::Create("Reset");
    auto* panel = go->AddComponent<game::CompetitionResetUIControl>();
    auto* root = engine::GameObject::Create("Root", go->transform());
    auto* rankLayer = engine::GameObject::Create("Rank", root->transform());
    auto* tipLayer = engine::GameObject::Create("Tip", root->transform());
    auto* rank = engine::GameObject::Create("RankText", rankLayer->transform())->AddComponent<engine::Text>();
    auto* medal = engine::GameObject::Create("MedalText", rankLayer->transform())->AddComponent<engine::Text>();
    panel->m_mainRoot = engine::Ref<engine::GameObject>(root);
    panel->m_rankLayer = engine::Ref<engine::GameObject>(rankLayer);
    panel->m_tipLayer = engine::Ref<engine::GameObject>(tipLayer);
    panel->m_rankCount = engine::Ref<engine::Text>(rank);
    panel->m_medalCount = engine::Ref<engine::Text>(medal);
    game::DressagaRankData took;
    took.ParticipateState = true;
    took.rank = 7;
    took.medal = 42;
    // A copy that keeps rank 7 and medal 42 and differs in the participation flag alone. It shows
    // that the flag decides between the two layers, not the presence of numbers.
    game::DressagaRankData absent = took;
    absent.ParticipateState = false;
    struct {
        const game::DressagaRankData* data;
        bool rankShown;
    } cases[] = {{&took, true}, {nullptr, false}, {&absent, false}};
    // Both layers are checked in each row because exactly one of them may be visible. A null
    // pointer is a valid argument and means there is no ended season to show.
    for (const auto& c : cases) {
        panel->Hide();
        panel->Show(c.data);
        EXPECT_TRUE(root->activeSelf());
        EXPECT_EQ(rankLayer->activeSelf(), c.rankShown);
        EXPECT_EQ(tipLayer->activeSelf(), !c.rankShown);
    }
    // The last row of the table left the tip layer on show, so the season is shown again before
    // its texts are read.
    panel->Show(&took);
    EXPECT_EQ(rank->text(), "#7");
    EXPECT_EQ(medal->text(), "42");
    panel->Hide();
    EXPECT_FALSE(root->activeSelf());
}

// Four marks on a straight line give a route whose length is known exactly: from 0 to 30 it must
// measure 30, whatever curve is laid through the marks.
TEST_F(CompUiDisplayTest, RouteSamplerMeasuresTheDrawnRoute) {
    auto* go = engine::GameObject::Create("Route");
    auto* route = go->AddComponent<game::CompetitionRouteControl>();
    route->InitPathPoits();
    EXPECT_TRUE(route->pathPoints.empty()) << "nothing without a route parent";
    auto* parent = engine::GameObject::Create("Path", go->transform());
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f}) {
        engine::GameObject::Create("P", parent->transform())->transform()->set_position({x, 0.0f, 0.0f});
    }
    route->curPathParent = engine::Ref<engine::Transform>(parent->transform());
    route->maxPointCount = 50;
    route->InitPathPoits();
    // The count sets the number of steps, not of points: 50 steps need 51 points, as both ends of
    // the route are included.
    ASSERT_EQ(route->pathPoints.size(), 51u);
    EXPECT_NEAR(route->pathPoints.front().x, 0.0f, 1e-3f);
    EXPECT_NEAR(route->pathPoints.back().x, 30.0f, 1e-3f);
    EXPECT_NEAR(route->pathLength, 30.0f, 0.05f);
}

} // namespace compuitest
