/*
 * Reveals a duel's outcome on fixed timings, and builds the template that the popup is made from.
 * Init copies the scores out of the duel data, raises the result, puts the popup into its hidden
 * state and starts PlayStep, which drives the rest. Counting goes through AddScoreToBar, whose
 * tweens write the running totals through SetTotal, while Update compares those totals to decide
 * which bar top is enlarged. PlayStep doesn't ask whether a tween has ended, so its waits must not
 * become shorter than the tweens they cover.
 */
#include "game/competition/MiniGameScorePop.h"

#include "game/competition/DressageMiniGameData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <string>

HF_REGISTER_COMPONENT(game::MiniGameScorePop)

namespace game {

using studio::MirraAudioID;

// Copying carries over the template refs but leaves the MiniGameScorePopRun part at its defaults,
// so a clone starts with zero totals and no leader.
MiniGameScorePop::MiniGameScorePop(const MiniGameScorePop&) = default;

MiniGameScorePop* MiniGameScorePop::CreateMiniGameScorePop() {
    return ComPopupManager::ShowPopupOf<MiniGameScorePop>(kTemplatePath, PrePopHideType::HideAll,
                                                          "MiniGameScorePop.CreateMiniGameScorePop");
}

float MiniGameScorePop::BarFill(int total, int maximum) {
    if (maximum <= 0) {
        return total > 0 ? 1.0f : 0.0f;
    }
    // The casts come before the division because integer division would give 0 for a total below
    // the maximum. 30 of 40 gives 0.75, and 50 of 40 is cut to 1.
    return std::clamp(static_cast<float>(total) / static_cast<float>(maximum), 0.0f, 1.0f);
}

// Picks by aspect ratio; the first pair is for the left side, the second for the right. 1024x768
// has h / w = 0.75 and takes the short lifetimes, 2400x1080 has w / h = 2.22 and takes the long
// ones, and 1920x1080 meets neither test and falls through to 0.93.
std::pair<std::pair<float, float>, std::pair<float, float>> MiniGameScorePop::ParticleLifetimes(int width,
                                                                                                 int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The checks for a positive width and height keep a zero screen size from being divided by;
    // such a size ends at the default lifetimes.
    if (w > 0 && h / w > 0.725f) {
        return {{0.5f, 0.6f}, {0.5f, 0.6f}};
    }
    if (h > 0 && w / h > 2) {
        return {{0.5f, 1.1f}, {0.5f, 1.0f}};
    }
    return {{0.5f, 0.93f}, {0.5f, 0.93f}};
}

// The order matters: ReadScores fills the fields that both the result and LayOut use, and LayOut
// must hide the lines and bars before PlayStep starts to reveal them.
void MiniGameScorePop::Init() {
    const auto lifetimes = ParticleLifetimes(engine::Screen::width(), engine::Screen::height());
    leftParticleLifetime = lifetimes.first;
    rightParticleLifetime = lifetimes.second;
    // The engine's particles hold one start lifetime: the longer of the two constants.
    for (int i = 0; i < 3; ++i) {
        if (engine::ParticleSystem* burst = LeftParticleArr[i].get()) {
            burst->main().startLifetime = std::max(leftParticleLifetime.first, leftParticleLifetime.second);
        }
        if (engine::ParticleSystem* burst = RightParticleArr[i].get()) {
            burst->main().startLifetime = std::max(rightParticleLifetime.first, rightParticleLifetime.second);
        }
    }
    ReadScores();
    // The result compares the sums of all three scores directly, so it doesn't depend on the bars
    // or their totals, which are still 0 here. With >=, 60 against 60 reports 1.
    GameRusltEvent(playerStyleScore + playerDanceMoveScore + playerCompetitionScore >=
                           opponentStyleScore + opponentDanceMoveScore + opponentCommpetitionScore
                       ? 1
                       : 2);
    LayOut();
    StartCoroutine(PlayStep(), "PlayStep");
}

void MiniGameScorePop::ReadScores() {
    // Data that is already set is kept; the context is searched only when there is none.
    if (!data) {
        data = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
    if (data) {
        playerStyleScore = data->GetPlayerStyleScore();
        playerDanceMoveScore = data->GetPlayerDanceMoveScore();
        playerCompetitionScore = data->GetPlayerCompetitionScore();
        opponentStyleScore = data->GetOpponentStyleScore();
        opponentDanceMoveScore = data->GetOpponentDanceMoveScore();
        opponentCommpetitionScore = data->GetOpponentCompetitionScore();
        ScorebarMaxValue = data->GetScoreBarMaxValue();
    } else {
        // Without data the score fields keep what they held, which is 0 in a fresh popup.
        // ScorebarMaxValue then stays 0 as well, so the warning below follows this error.
        engine::Debug::LogError("MiniGameScorePop: no duel data; both sides show 0");
    }
    if (ScorebarMaxValue <= 0) {
        engine::Debug::LogWarning("MiniGameScorePop: the score bar's full value is " +
                                  std::to_string(ScorebarMaxValue) + "; the bars read empty or full");
    }
    // The running totals start at 0 whatever the scores are, since PlayStep counts the scores into
    // them later.
    playerTotalScore = opponentTotalScore = 0;
    SynTotalScore();
}

// Writes the final number into each score line once, so ReadScores must have run. The later steps
// only move the lines and never touch their texts.
void MiniGameScorePop::LayOut() {
    const int left[3] = {playerStyleScore, playerDanceMoveScore, playerCompetitionScore};
    const int right[3] = {opponentStyleScore, opponentDanceMoveScore, opponentCommpetitionScore};
    for (int i = 0; i < 3; ++i) {
        for (auto [line, x] : {std::pair{LeftScoreObjArr[i].get(), HideLeftScoreX},
                               std::pair{RightScoreObjArr[i].get(), HideRightScoreX}}) {
            if (line != nullptr) {
                // Only x changes; y and z stay as the template set them, so each line keeps its
                // own row.
                engine::Vector3 p = line->localPosition();
                p.x = x;
                line->set_localPosition(p);
            }
        }
        if (leftScoreArr[i]) {
            leftScoreArr[i]->set_text(std::to_string(left[i]));
        }
        if (RightScoreArr[i]) {
            RightScoreArr[i]->set_text(std::to_string(right[i]));
        }
    }
    ShowBars(false);
    for (auto& bar : {leftBarImg, RightBarImg}) {
        if (bar) {
            bar->set_fillAmount(0);
        }
    }
    ParticleInit();
}

void MiniGameScorePop::ShowBars(bool shown) {
    for (auto& bar : {LeftScoreBarObj, RightScoreBarObj}) {
        if (bar) {
            bar->SetActive(shown);
        }
    }
}

void MiniGameScorePop::SlideLine(engine::Transform* line, float x, float seconds) {
    UiTween::MoveLocalX(line, x, seconds, tween::Ease::InOutBack);
}

// Tweens the scale from its present value to a uniform one. The tween carries the transform as its
// target, which is what lets Update and AddScoreToBar stop it with Tween::Kill.
void MiniGameScorePop::ScaleTop(engine::Transform* top, float scale, float seconds) {
    if (top == nullptr) {
        return;
    }
    // The tween can outlast the transform, so both lambdas hold a Ref and test it on each call
    // instead of keeping the raw pointer.
    engine::Ref<engine::Transform> ref(top);
    tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localScale(v);
                         }
                     },
                     engine::Vector3{scale, scale, scale}, seconds)
        .SetEase(tween::Ease::OutQuad)
        .SetTarget(top);
}

// Keeps the total, the bar's fill, the sparkle's height and the shown number in step. Change a
// running total through here, or the display will lag behind it.
void MiniGameScorePop::SetTotal(bool player, int total) {
    (player ? playerTotalScore : opponentTotalScore) = total;
    const float fill = BarFill(total, ScorebarMaxValue);
    engine::Image* bar = (player ? leftBarImg : RightBarImg).get();
    if (bar != nullptr) {
        bar->set_fillAmount(fill);
    }
    if (engine::Transform* sparkle = (player ? LeftBarUpParticle : RightBarUpParticle).get()) {
        engine::Vector3 p = sparkle->localPosition();
        // Moves the sparkle with the top edge of the fill: at fill 0 it sits at -390, at 0.5 at
        // -125 and at 1 at 140.
        p.y = fill * kBarHeight + kSparkleBottomY;
        sparkle->set_localPosition(p);
    }
    SynTotalScore();
}

// Adds to what the side has already counted: after a first score of 40, a second of 25 runs from
// 40 to 65. The end value is fixed at the call, so an earlier count for the same side must have
// finished.
void MiniGameScorePop::AddScoreToBar(bool player, int score) {
    const int from = player ? playerTotalScore : opponentTotalScore;
    engine::Ref<MiniGameScorePop> self(this);
    // Only the player's count opens and closes the leader comparison in Update. This covers the
    // opponent's too, as PlayStep starts both in the same step and both last 0.3 s.
    if (player) {
        allowScaleScoreBar = true;
    }
    auto handle = tween::Tween::To(
        [self, player] {
            MiniGameScorePop* s = self.get();
            return s == nullptr ? 0.0f : static_cast<float>(player ? s->playerTotalScore : s->opponentTotalScore);
        },
        [self, player](float v) {
            if (MiniGameScorePop* s = self.get()) {
                // The cast drops the fraction, so the total moves in whole points: 12.9 still
                // shows 12.
                s->SetTotal(player, static_cast<int>(v));
            }
        },
        static_cast<float>(from + score), 0.3f);
    handle.SetEase(tween::Ease::Linear).SetTarget(this);
    if (player) {
        handle.OnComplete([self] {
            MiniGameScorePop* s = self.get();
            if (s == nullptr) {
                return;
            }
            s->allowScaleScoreBar = false;
            // Back to no leader, so the next count picks one afresh on its first Update. That pick
            // also raises leadChanges, even if the same side still leads.
            s->CurResult = 0;
            for (auto& top : {s->LeftBarTopScaleObj, s->RightBarTopScaleObj}) {
                if (top) {
                    // Growing takes 0.43 s but the count only 0.3 s, so a top may still be growing
                    // here. Without the kill, that tween and the shrinking one would both write
                    // the scale.
                    tween::Tween::Kill(top.get());
                    s->ScaleTop(top.get(), 1, 0.2f);
                }
            }
        });
    }
}

void MiniGameScorePop::Update() {
    if (!allowScaleScoreBar) {
        return;
    }
    // A tie goes to the player, so a count that starts at 0 against 0 can enlarge the left top
    // first and swap once the opponent pulls ahead.
    const int leader = opponentTotalScore > playerTotalScore ? 2 : 1;
    if (leader == CurResult) {
        return;
    }
    CurResult = leader;
    ++leadChanges;
    engine::Transform* grow = (leader == 1 ? LeftBarTopScaleObj : RightBarTopScaleObj).get();
    engine::Transform* other = (leader == 1 ? RightBarTopScaleObj : LeftBarTopScaleObj).get();
    if (other != nullptr) {
        // The growing tween has to stop before the reset, or its next step would overwrite the
        // scale of one.
        tween::Tween::Kill(other);
        other->set_localScale(engine::Vector3::one());
    }
    // The exact comparison works because a resting top has been set to exactly one. A top that is
    // still scaled is left alone, and then no sound plays either.
    if (grow != nullptr && grow->localScale().x == 1.0f) {
        ScaleTop(grow, 1.4f, 0.43f);
        if (LeftBarTopScaleObj) {
            studio::MirraAudio::PlayOnTarget(LeftBarTopScaleObj->gameObject(), MirraAudioID::Coin_Counter_new);
        }
    }
}

engine::Routine MiniGameScorePop::PlayStep() {
    co_yield engine::WaitForSeconds{1.0f};
    ShowHeadEvent();
    ShowBars(true);
    studio::MirraAudio::PlaySound(MirraAudioID::small_bubble_pop);
    studio::MirraAudio::PlaySound(MirraAudioID::small_bubble_pop);
    co_yield engine::WaitForSeconds{1.0f};

    SlideLine(LeftScoreObjArr[0].get(), ShowLeftStyleScoreX, 0.3f);
    SlideLine(RightScoreObjArr[0].get(), ShowRightStyleScoreX, 0.3f);
    studio::MirraAudio::PlaySound(MirraAudioID::score_woosh);
    studio::MirraAudio::PlaySound(MirraAudioID::score_woosh);
    // The slide takes 0.3 s, so the burst goes off after the line has come to rest.
    co_yield engine::WaitForSeconds{0.5f};
    BurstLine(0);
    co_yield engine::WaitForSeconds{1.0f};
    AddScoreToBar(true, playerStyleScore);
    AddScoreToBar(false, opponentStyleScore);
    co_yield engine::WaitForSeconds{1.0f};

    SlideLine(LeftScoreObjArr[2].get(), ShowLeftClickScoreX, 0.3f);
    SlideLine(RightScoreObjArr[2].get(), ShowRightClickScoreX, 0.3f);
    studio::MirraAudio::PlaySound(MirraAudioID::small_bubble_pop);
    studio::MirraAudio::PlaySound(MirraAudioID::small_bubble_pop);
    co_yield engine::WaitForSeconds{0.5f};
    BurstLine(2);
    co_yield engine::WaitForSeconds{1.0f};
    AddScoreToBar(true, playerCompetitionScore);
    AddScoreToBar(false, opponentCommpetitionScore);
    co_yield engine::WaitForSeconds{1.0f};

    // Moving the two roots takes all of their lines along at once. The bars hang under the same
    // roots but are switched off in this step, so they aren't seen sliding.
    SlideLine(LeftScoreRoot.get(), -1350, 0.5f);
    SlideLine(RightScoreRoot.get(), 1350, 0.5f);
    ShowBars(false);
    HideHeadPopEvent();
    co_yield engine::WaitForSeconds{0.5f};
    // The last count ended well before this point, so the totals are final. The event goes out
    // before ClosePopup, and a tie again reports 1.
    closeScorePopEvent(playerTotalScore >= opponentTotalScore ? 1 : 2);
    ClosePopup();
}

void MiniGameScorePop::ShowAddScore2() {
    SlideLine(LeftScoreObjArr[1].get(), ShowLeftRiderScoreX, 0.3f);
    SlideLine(RightScoreObjArr[1].get(), ShowRightRiderScoreX, 0.3f);
}

void MiniGameScorePop::ShowAddScore2Particle() {
    BurstLine(1);
}

// The index isn't checked, so it must be 0, 1 or 2.
void MiniGameScorePop::BurstLine(int line) {
    for (engine::ParticleSystem* burst : {LeftParticleArr[line].get(), RightParticleArr[line].get()}) {
        if (burst != nullptr) {
            burst->Play();
        }
    }
}

void MiniGameScorePop::ParticleInit() {
    for (auto& sparkle : {LeftBarUpParticle, RightBarUpParticle}) {
        if (sparkle) {
            engine::Vector3 p = sparkle->localPosition();
            p.y = kSparkleBottomY;
            sparkle->set_localPosition(p);
        }
    }
}

void MiniGameScorePop::SynTotalScore() {
    if (LeftTotalScoreText) {
        LeftTotalScoreText->set_text(std::to_string(playerTotalScore));
    }
    if (RightTotalScoreBarText) {
        RightTotalScoreBarText->set_text(std::to_string(opponentTotalScore));
    }
}

namespace {

// Builds the object tree in code and fills the refs that the methods above use. An index in the
// line, text and particle arrays must mean the same score in all of them, since LayOut,
// SlideLine's callers and BurstLine share it.
engine::GameObject* BuildScorePopTemplate() {
    auto* root = engine::GameObject::Create("MiniGameScorePop");
    auto* popup = root->AddComponent<MiniGameScorePop>();
    auto child = [](const std::string& name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent);
    };
    popup->leftHeadAnchor = engine::Ref<engine::Transform>(child("LeftHeadAnchor", root->transform())->transform());
    popup->rightHeadAnchor =
        engine::Ref<engine::Transform>(child("RightHeadAnchor", root->transform())->transform());
    for (bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        engine::GameObject* column = child(side + "ScoreRoot", root->transform());
        (left ? popup->LeftScoreRoot : popup->RightScoreRoot) = engine::Ref<engine::Transform>(column->transform());
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* line = child(side + "Score" + std::to_string(i), column->transform());
            // The rect transform replaces the plain one: the text would add it only when it wakes.
            line->AddComponent<engine::RectTransform>();
            (left ? popup->leftScoreArr : popup->RightScoreArr)[i] =
                engine::Ref<engine::Text>(line->AddComponent<engine::Text>());
            (left ? popup->LeftScoreObjArr : popup->RightScoreObjArr)[i] =
                engine::Ref<engine::Transform>(line->transform());
            // The burst is a child of its line, so it moves with the line and goes off where the
            // line stops.
            auto* burst = child(side + "LineParticle", line->transform())->AddComponent<engine::ParticleSystem>();
            // With playOnAwake and loop off, a burst shows only when BurstLine plays it, and once
            // per call.
            burst->main().playOnAwake = false;
            burst->main().loop = false;
            (left ? popup->LeftParticleArr : popup->RightParticleArr)[i] = engine::Ref<engine::ParticleSystem>(burst);
        }
        // The fill, top, sparkle and total text all hang under this object, so ShowBars shows or
        // hides them together by switching it alone.
        engine::GameObject* bar = child(side + "ScoreBar", column->transform());
        bar->SetActive(false);
        (left ? popup->LeftScoreBarObj : popup->RightScoreBarObj) = engine::Ref<engine::GameObject>(bar);
        (left ? popup->leftBarImg : popup->RightBarImg) =
            engine::Ref<engine::Image>(child(side + "BarFill", bar->transform())->AddComponent<engine::Image>());
        (left ? popup->LeftBarTopScaleObj : popup->RightBarTopScaleObj) =
            engine::Ref<engine::Transform>(child(side + "BarTop", bar->transform())->transform());
        (left ? popup->LeftBarUpParticle : popup->RightBarUpParticle) =
            engine::Ref<engine::Transform>(child(side + "BarUpParticle", bar->transform())->transform());
        (left ? popup->LeftTotalScoreText : popup->RightTotalScoreBarText) =
            engine::Ref<engine::Text>(child(side + "TotalScore", bar->transform())->AddComponent<engine::Text>());
    }
    return root;
}

} // namespace

} // namespace game

// Registers the builder under the same path that CreateMiniGameScorePop asks for; the two must
// stay equal.
HF_TEMPLATE(game::MiniGameScorePop::kTemplatePath, [] { return game::BuildScorePopTemplate(); })
