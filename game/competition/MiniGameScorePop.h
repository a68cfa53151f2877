#pragma once
// MiniGameScorePop: the duel's score popup. It reads both sides' style, dance-move and competition
// scores from the duel data, tells the scene the result at once (GameRusltEvent: 1 win, 2 loss, a
// tie wins), then over 7.5 s slides in the score lines, counts the style and then the competition
// scores into the two bars (the leader's bar top grows, swapping when the lead changes) and reports
// the result of the counted totals (closeScorePopEvent) before it closes itself. A bar whose full
// value is 0 or less reads empty, or full once its total is above 0. Left is the player, right the
// opponent. Opened by the duel scene; the back key is swallowed. Owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <utility>

namespace engine {
class Image;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace game {

class DressageMiniGameData;

// What a MiniGameScorePop holds once it runs; a clone of its template starts without it.
struct MiniGameScorePopRun {
    // The duel data (found in the context when not given).
    std::shared_ptr<DressageMiniGameData> data;
    int playerStyleScore = 0, playerDanceMoveScore = 0, playerCompetitionScore = 0;
    int opponentStyleScore = 0, opponentDanceMoveScore = 0, opponentCommpetitionScore = 0;
    int playerTotalScore = 0, opponentTotalScore = 0;
    int ScorebarMaxValue = 0;
    bool allowScaleScoreBar = false;
    // The leader: 0 none, 1 player, 2 opponent.
    int CurResult = 0;
    // How often the lead changed while counting (the bar tops swapped).
    int leadChanges = 0;
    // The score lines' particle start lifetime (two constants) of each side.
    std::pair<float, float> leftParticleLifetime{0.5f, 0.93f}, rightParticleLifetime{0.5f, 0.93f};
    base::Event<> ShowHeadEvent;
    base::Event<> HideHeadPopEvent;
    base::Event<int> GameRusltEvent;
    base::Event<int> closeScorePopEvent;
};

class MiniGameScorePop : public ComPopupBase,
                         public base::FreshOnCopyFields<MiniGameScorePopRun> {
    HF_COMPONENT(MiniGameScorePop, "game::MiniGameScorePop")
public:
    static constexpr const char* kTemplatePath = "MiniGameScorePop";
    static constexpr float ShowLeftStyleScoreX = 63, ShowLeftRiderScoreX = 63, ShowLeftClickScoreX = 74.5f,
                           HideLeftScoreX = -200;
    static constexpr float ShowRightStyleScoreX = -63, ShowRightRiderScoreX = -63,
                           ShowRightClickScoreX = -74.5f, HideRightScoreX = 200;
    // The sparkle's local y at an empty bar, and the bar's height.
    static constexpr float kSparkleBottomY = -390, kBarHeight = 530;

    MiniGameScorePop() = default;
    MiniGameScorePop(const MiniGameScorePop& other);

    static MiniGameScorePop* CreateMiniGameScorePop();

    // The badges' anchors on the popup (the scene's overlay parents the heads there).
    engine::Ref<engine::Transform> leftHeadAnchor, rightHeadAnchor;

    // --- Template parts ---
    engine::Ref<engine::Transform> LeftScoreRoot, RightScoreRoot;
    // Score lines: 0 style, 1 dance move, 2 competition.
    engine::Ref<engine::Transform> LeftScoreObjArr[3], RightScoreObjArr[3];
    engine::Ref<engine::Text> leftScoreArr[3], RightScoreArr[3];
    engine::Ref<engine::GameObject> LeftScoreBarObj, RightScoreBarObj;
    engine::Ref<engine::Transform> LeftBarTopScaleObj, RightBarTopScaleObj;
    engine::Ref<engine::Image> leftBarImg, RightBarImg;
    engine::Ref<engine::Text> LeftTotalScoreText, RightTotalScoreBarText;
    engine::Ref<engine::Transform> LeftBarUpParticle, RightBarUpParticle;
    // The bursts of the score lines (0 style, 1 dance move, 2 competition).
    engine::Ref<engine::ParticleSystem> LeftParticleArr[3], RightParticleArr[3];

    // The fill of a bar: total / maximum, clamped to 0..1; without a positive maximum 0, or 1 for a
    // total above 0.
    static float BarFill(int total, int maximum);
    // The score lines' particle lifetimes for a screen size.
    static std::pair<std::pair<float, float>, std::pair<float, float>> ParticleLifetimes(int width, int height);

    void ShowAddScore2();
    void ShowAddScore2Particle();
    void ParticleInit();
    // Plays both sides' burst of a score line.
    void BurstLine(int line);
    void SynTotalScore();

    // Fits the particles, reads the scores, raises GameRusltEvent and starts the reveal.
    void Init() override;
    void Update() override;
    bool OnBackButtonPress() override { return true; }

private:
    engine::Routine PlayStep();
    void ReadScores();
    void LayOut();
    // Counts the score into a side's bar over 0.3 s.
    void AddScoreToBar(bool player, int score);
    void SetTotal(bool player, int total);
    void ShowBars(bool shown);
    void SlideLine(engine::Transform* line, float x, float seconds);
    void ScaleTop(engine::Transform* top, float scale, float seconds);
};

} // namespace game
