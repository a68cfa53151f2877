#include "app/roads/DuelRoad.h"
#include "app/ScriptedPlayer.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/competition/MiniGamRetryPop.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameTournament.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"

#include <cmath>
#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("DuelRoad: " + text);
}

const char* JudgementName(game::ClickResultType t) {
    switch (t) {
    case game::ClickResultType::Perfect:
        return "Perfect";
    case game::ClickResultType::Good:
        return "Good";
    case game::ClickResultType::pass:
        return "pass";
    case game::ClickResultType::miss:
        return "miss";
    case game::ClickResultType::none:
        break;
    }
    return "none";
}

game::MiniGameSceneManager* Scene() {
    engine::GameObject* holder = engine::GameObject::Find("SceneManager");
    return holder != nullptr ? holder->GetComponent<game::MiniGameSceneManager>() : nullptr;
}

bool Ran(const game::MiniGameSceneManager* scene, const std::string& step) {
    for (const auto& s : scene->steps) {
        if (s == step) {
            return true;
        }
    }
    return false;
}

// Longest the duel may take in game seconds: match, entrance, three figures and the turn, scores,
// result and the retry popup's close.
constexpr float kDuelLimitSeconds = 120.0f;

} // namespace

engine::Routine DuelRoad::Run() {
    engine::Ref<game::MiniGameSceneManager> scene;
    float waited = 0;
    while (!(scene = engine::Ref<game::MiniGameSceneManager>(Scene())) && waited < 5) {
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    if (!scene) {
        ScriptedPlayer::Fail("play the duel", "no duel scene is loaded");
        co_return;
    }
    Log(base::Format("duel \"{0}\" for {1} medals", scene->CompetitionName, scene->CompetitionMedalCount));
    int tapped = 0;
    bool retryClosed = false;
    waited = 0;
    while (scene && !Ran(scene.get(), "dressage") && waited < kDuelLimitSeconds) {
        game::MiniGameTrotPop* pop = scene->trotPop.get();
        // One tap per figure, as the pin crosses the middle of the bar.
        if (pop != nullptr && pop->tapActive && pop->judgedCount == tapped &&
            std::fabs(pop->pin - 0.5f) < 0.04f) {
            engine::Ref<game::MiniGameTrotPop> popRef(pop);
            const float at = pop->pin;
            {
                engine::Routine step = ScriptedPlayer::Tap(
                    "the figure's tap area",
                    [popRef]() -> engine::GameObject* {
                        return popRef && popRef->tapActive
                                   ? game::ScreenTouch::Find(popRef->transform(), "MaskBtn")
                                   : nullptr;
                    },
                    1.0f);
                co_yield std::move(step);
            }
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            {
                engine::Routine step = ScriptedPlayer::WaitToSee(
                    "the figure's judgement after the tap",
                    [popRef, tapped] { return !popRef || popRef->judgedCount > tapped; }, 1.0f);
                co_yield std::move(step);
            }
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            if (popRef) {
                tapped = popRef->judgedCount;
                Log(base::Format("figure {0}: tap as the pin passes {1:F2}, {2}", tapped, at,
                                 JudgementName(popRef->lastJudgement)));
            }
            continue;
        } else if (pop != nullptr && pop->judgedCount > tapped) {
            tapped = pop->judgedCount;
            Log(base::Format("figure {0}: no tap in time, miss", tapped));
        }
        if (scene->retryPop && !retryClosed && Ran(scene.get(), "leave")) {
            co_yield engine::WaitForSeconds{0.5f};
            if (scene && scene->retryPop) {
                Log("the retry popup is closed");
                engine::Routine step = ScriptedPlayer::ClosePopup("the retry popup", scene->retryPop.get());
                co_yield std::move(step);
            }
            retryClosed = true;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    if (!scene) {
        ScriptedPlayer::Fail("play the duel to its end", "the duel scene went away before its end");
        co_return;
    }
    if (const auto& data = scene->dressageMiniGameData) {
        Log(base::Format("scores: player {0} (style {1}, dance {2}, competition {3}), opponent \"{4}\" {5} "
                         "(style {6}, dance {7}, competition {8})",
                         data->PlayerTotalScore(), data->GetPlayerStyleScore(), data->GetPlayerDanceMoveScore(),
                         data->GetPlayerCompetitionScore(), scene->m_OpponentData.Name,
                         data->OpponentTotalScore(), data->GetOpponentStyleScore(),
                         data->GetOpponentDanceMoveScore(), data->GetOpponentCompetitionScore()));
        Log(base::Format("league {0}, bar full at {1}, opponent outfit {2}, opponent taps {3} against {4}",
                         data->leagueIndex + 1, data->GetScoreBarMaxValue(), data->OpponentDUStyleValueType,
                         data->OpponentClickTotalValue, data->playerResultTotalValue));
    }
    Log(base::Format("result {0}, medals +{1}, medal count {2}, place {3}",
                     scene->Result == 1 ? "win" : "loss", scene->grantedMedals,
                     game::MiniGameTournament::Current().curMedalCount(),
                     scene->m_competitionData.LeaderboardPlace));
    if (!Ran(scene.get(), "dressage")) {
        std::string steps;
        for (const auto& step : scene->steps) {
            steps += (steps.empty() ? "" : ", ") + step;
        }
        ScriptedPlayer::Fail("play the duel to its end", "it did not end in time; its steps so far: " + steps);
    }
}

} // namespace app
