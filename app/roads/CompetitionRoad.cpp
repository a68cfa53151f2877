/*
 * Plays one obstacle competition from the map's cup button through to the return to the map, as a
 * single coroutine. It goes through level selection unless the tutorial run is on, waits for the
 * Play status, presses a simulated finger ahead of each obstacle, logs the result and then works
 * through the popups that follow. The scene and its popups are found by search and held in
 * engine::Ref where they must last over a suspension, then tested again. The waits for screens are
 * bounded by a count of polls; the jumping loop runs for as long as the scene stays in Play.
 */
#include "app/roads/CompetitionRoad.h"
#include "app/ScriptedPlayer.h"

#include "game/competition/BillboardPopup.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/LeadboardPopup.h"
#include "game/competition/LevelInfoManager.h"
#include "game/competition/LevelSelectPopup.h"
#include "game/competition/SelectTip.h"
#include "game/competition/RetryPopup.h"
#include "game/competition/TrackManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("CompetitionRoad: " + text);
}

// Searches afresh on each call and gives null while no competition scene is loaded, which also
// serves as the sign that the scene has been left.
game::CompetitionSceneManager* Scene() {
    return engine::Object::FindObjectOfType<game::CompetitionSceneManager>();
}

// A scene switch counts as under way for as long as the main controller has a switch control.
bool Switching() {
    return studio::MirraMainController::sceneSwitchControl() != nullptr;
}

// Seconds before an obstacle (at the rider's speed) at which the simulated finger goes down.
constexpr float kTakeOffSeconds = 0.45f;
// Seconds between pressing and lifting the finger. It is a little shorter than kTakeOffSeconds, so
// at a steady speed the finger is up again at about the time the obstacle is reached.
constexpr float kHoldSeconds = 0.4f;

} // namespace

engine::Routine CompetitionRoad::Run() {
    game::MainSceneManager* map = engine::Object::FindObjectOfType<game::MainSceneManager>();
    if (map == nullptr) {
        ScriptedPlayer::Fail("enter the obstacle competition from the map", "the map is not shown");
        co_return;
    }
    Log("the cup button enters the competition");
    {
        engine::Routine step = ScriptedPlayer::PressMapCupEntry("CupBtn_com");
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // Waits up to 600 x 0.1 = 60 s. The null test must come before initOver is read, because the
    // manager is missing until the scene loads.
    for (int i = 0; i < 600 && (Switching() || Scene() == nullptr || !Scene()->initOver); ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    engine::Ref<game::CompetitionSceneManager> scene(Scene());
    if (!scene) {
        ScriptedPlayer::Fail("enter the obstacle competition", "the competition scene did not load");
        co_return;
    }
    // The tutorial run has no level selection to go through, so the popup steps apply only outside
    // it.
    if (!scene->SceneData->InFTUE) {
        // The level selection: level 1's node tapped, then its tip's start button.
        engine::Ref<game::LevelSelectPopup> select(scene->_levelSelectPopup);
        // The popup is taken as ready for taps once handleBackEvent is set, for which it gets up
        // to 10 s.
        for (int i = 0; i < 100 && select && !select->handleBackEvent; ++i) {
            co_yield engine::WaitForSeconds{0.1f};
        }
        if (!select) {
            ScriptedPlayer::Fail("choose a level", "no level selection opened");
            co_return;
        }
        auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
        // Kept to work out the level's price after the tap: 30 before and 25 after logs 5 energy.
        // Without a record both sides are 0.
        const int before = record ? record->energy() : 0;
        {
            // The node is looked up inside the callback rather than beforehand, and a popup that
            // has closed gives null instead of a stale pointer.
            engine::Routine step = ScriptedPlayer::Tap("level 1's node", [select]() -> engine::GameObject* {
                game::LevelItem* node = select ? select->levelItem(1) : nullptr;
                return node != nullptr ? node->gameObject() : nullptr;
            });
            co_yield std::move(step);
        }
        if (ScriptedPlayer::Failed() || !select) {
            co_return;
        }
        game::SelectTip* tip = select->showingTip();
        if (tip == nullptr) {
            ScriptedPlayer::Fail("start level 1", "its node opened no tip");
            co_return;
        }
        {
            engine::Ref<game::SelectTip> tipRef(tip);
            engine::Routine step =
                ScriptedPlayer::Tap("the level tip's start button", [tipRef]() -> engine::GameObject* {
                    return tipRef ? game::ScreenTouch::Find(tipRef->transform(), "Body/StartButton") : nullptr;
                });
            co_yield std::move(step);
        }
        if (ScriptedPlayer::Failed() || !select) {
            co_return;
        }
        // A tap that went through does not prove that a level was chosen, so the popup is asked;
        // the energy goes into the message because it may explain a refusal.
        if (!select->levelChosen()) {
            ScriptedPlayer::Fail("start level 1", "the tip's start button chose no level (energy " + std::to_string(before) + ")");
            co_return;
        }
        Log("level 1 chosen through the selection for " + std::to_string(before - (record ? record->energy() : 0)) +
            " energy");
        // The selection is given up to 10 s to go away before the start of the run is awaited.
        for (int i = 0; i < 100 && scene && scene->_levelSelectPopup; ++i) {
            co_yield engine::WaitForSeconds{0.1f};
        }
    } else {
        Log("the tutorial run starts on level 1");
    }
    for (int i = 0; i < 600 && scene && scene->_curGameStatus != game::GameStatus::Play; ++i) {
        // The billboard can appear at any poll of this wait and is closed only once its
        // handleBackEvent is set.
        if (auto* board = engine::Object::FindObjectOfType<game::BillboardPopup>();
            board != nullptr && board->handleBackEvent) {
            Log("the riders' billboard is tapped away");
            engine::Routine step = ScriptedPlayer::ClosePopup("the riders' billboard", board);
            co_yield std::move(step);
        }
        co_yield engine::WaitForSeconds{0.1f};
    }
    if (!scene || !scene->TrackManager) {
        ScriptedPlayer::Fail("start the competition's run", "the run did not begin");
        co_return;
    }
    Log("the track is built: route of " + std::to_string(scene->TrackManager->pathPoints.size()) + " points, " +
        std::to_string(static_cast<int>(scene->TrackManager->pathLength)) + " m long");
    Log("the run begins: " + std::to_string(scene->TrackManager->ObstacleItems().size()) +
        " obstacles, stamina " + std::to_string(static_cast<int>(scene->StaminaValue())));

    const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    // Index of the next obstacle to jump. It only moves forward, which relies on the obstacles
    // being listed in the order the rider meets them.
    std::size_t next = 0;
    while (scene && scene->_curGameStatus == game::GameStatus::Play) {
        // Track, length and speed are read anew on each pass, right after the loop condition has
        // confirmed that the scene is still there.
        const auto& obstacles = scene->TrackManager->TrackConfig.Obstacles;
        const float length = scene->TrackManager->pathLength;
        const float speed = scene->playerMoveControl ? scene->playerMoveControl->GetCurSpeed() : 0.0f;
        // Positions are fractions of the route, so the lead distance is divided by its length. At
        // speed 10 on a route of 500 the lead is 10 x 0.45 / 500 = 0.009, and an obstacle at 0.300
        // is pressed for from 0.291 on. The length test comes first to keep zero out of the
        // division; at speed 0 the press waits for the obstacle's own position.
        if (next < obstacles.size() && length > 0.0f &&
            scene->_curPercent >= obstacles[next].Position - speed * kTakeOffSeconds / length) {
            engine::InputSimulator::PressFinger(0, centre);
            // One frame passes so that the game can act on the press before the run status is
            // read.
            co_yield nullptr;
            const bool tookOff = scene && scene->playerMoveControl &&
                                 scene->playerMoveControl->curRunStatus() == game::RunStatus::JumpUp;
            co_yield engine::WaitForSeconds{kHoldSeconds};
            // Lifted before the scene is tested, so the finger does not stay down when the run
            // ends during the hold.
            engine::InputSimulator::ReleaseFinger(0);
            if (scene) {
                Log(std::string(tookOff ? "jumped" : "pressed but did not take off") + " at obstacle " +
                    std::to_string(next + 1) + ", stamina " +
                    std::to_string(static_cast<int>(scene->StaminaValue())));
            }
            // Counted whether or not the rider took off, so each obstacle gets one press and a
            // failed one is not tried again.
            ++next;
            continue;
        }
        co_yield nullptr;
    }
    if (!scene) {
        co_return;
    }
    // A reference into the scene's data, good only while the scene lives. The place is copied out
    // below because the popup loop logs it after further suspensions.
    const game::CompetitionData& data = *scene->SceneData;
    // Any status other than Win is reported as an early end.
    Log("the run ended " +
        std::string(scene->_curGameStatus == game::GameStatus::Win ? "at the finish" : "early") + ": score " +
        std::to_string(data.TotalScore) + " (base " + std::to_string(data.CompetitionScore) + ", stamina " +
        std::to_string(data.StaminaInteger) + ", style " + std::to_string(data.StyleScore) + "), place " +
        std::to_string(data.CurLevelRanking) + (scene->_perfectRun ? ", a perfect run" : ""));
    std::string rewards;
    for (const auto& [name, amount] : data.BoxGift.rewardDic) {
        rewards += (rewards.empty() ? "" : ", ") + name + " " + std::to_string(amount);
    }
    Log("rewards: " + (rewards.empty() ? std::string("none") : rewards));

    // Through the result popups: the leaderboard, then the gift box or the retry offer (declined).
    bool boardLogged = false;
    // Only compared, never dereferenced, so it may outlast the board. It keeps a board that is
    // still closing from being tapped again on the next pass.
    const game::LeadboardPopup* tappedBoard = nullptr;
    const int place = data.CurLevelRanking;
    // Up to 240 polls of 0.5 s, 120 s plus the time the steps take; it ends sooner once the
    // competition scene is gone.
    for (int i = 0; i < 240 && Scene() != nullptr; ++i) {
        co_yield engine::WaitForSeconds{0.5f};
        // Popups are left alone during a scene switch, when they may be about to go with their
        // scene.
        if (Switching()) {
            continue;
        }
        // One popup is handled per pass. The retry and the gift box are looked for before the
        // board, so a board still on its way out does not hold them up.
        if (auto* retry = engine::Object::FindObjectOfType<game::RetryPopup>()) {
            Log("the retry is declined");
            engine::Routine step = ScriptedPlayer::ClosePopup("the retry popup", retry);
            co_yield std::move(step);
        } else if (auto* gift = engine::Object::FindObjectOfType<game::ComGiftRewardPopup>()) {
            // The player taps the box open and watches it empty; it closes by itself.
            engine::Routine step = ScriptedPlayer::ClosePopup("the gift box", gift);
            co_yield std::move(step);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            Log("the gift box is closed");
        } else if (auto* board = engine::Object::FindObjectOfType<game::LeadboardPopup>()) {
            if (!boardLogged) {
                boardLogged = true;
                Log("the result board shows place " + std::to_string(place) + " of 8");
            }
            // The board's OK button closes it; once pressed, the board is on its way out.
            if (board != tappedBoard) {
                tappedBoard = board;
                engine::Ref<game::LeadboardPopup> boardRef(board);
                engine::Routine step = ScriptedPlayer::Tap(
                    "the result board's OK button",
                    [boardRef]() -> engine::GameObject* {
                        // Gives null until the board has handleBackEvent set, so the button is not
                        // offered for the tap too early.
                        return boardRef && boardRef->handleBackEvent
                                   ? game::ScreenTouch::Find(boardRef->transform(), "Body/SureBtn")
                                   : nullptr;
                    },
                    30.0f);
                co_yield std::move(step);
                if (ScriptedPlayer::Failed()) {
                    co_return;
                }
            }
        }
    }
    // The competition scene can be gone before the map is there, so the map gets up to 10 s more.
    for (int i = 0;
         i < 100 && (Switching() || engine::Object::FindObjectOfType<game::MainSceneManager>() == nullptr);
         ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    Log(engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr ? "back on the map"
                                                                              : "still away from the map");
}

} // namespace app
