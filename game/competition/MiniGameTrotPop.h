#pragma once
// MiniGameTrotPop: the duel's figure popup: it lists the three figures, and for each figure raises
// the timing bar and runs its pin back and forth until the player taps (or the figure's judging
// time runs out: a miss); the tap is judged by the pin's position against the league's windows,
// reported to the duel data, and shown with a badge for 0.9 s before the bar drops again. On the
// player's first duel the first figure stops game time with the pin in the middle until the tap.
// Opened by the duel scene, which also closes it; the back button is not handled here (it reaches
// the scene). Owned by the engine.

#include "game/competition/DressageMiniGameData.h"
#include "game/ui/ComPopupBase.h"

#include <memory>

namespace game {

class MiniGameTrotPop : public ComPopupBase {
    HF_COMPONENT(MiniGameTrotPop, "game::MiniGameTrotPop")
public:
    static constexpr const char* kTemplatePath = "MiniGameTrotPop";
    static constexpr float kBadgeSeconds = 0.9f;

    MiniGameTrotPop() = default;
    MiniGameTrotPop(const MiniGameTrotPop& other) : ComPopupBase(other) {}

    static MiniGameTrotPop* CreateMiniGameTropPop();

    // --- Set up from the duel data ---
    std::shared_ptr<DressageMiniGameData> data;
    float trotTimes[3] = {6, 6, 6};
    float barMoveOneTurnTime = 1.6f;
    float greenPercent = 30, yellowPercent = 55, redPercent = 70;
    // The record's first-time flag as it was when the popup opened.
    bool FTUE = false;

    // --- State ---
    // The pin on the bar, 0 (left) to 1 (right), and its direction (+1 right, -1 left).
    float pin = 0;
    float pinDirection = 1;
    bool pinMoving = false;
    bool barRaised = false;
    // The tap area takes taps.
    bool tapActive = false;
    bool ftueTipShown = false;
    bool ftueObjShown = false;
    float judgeTimer = 0;
    float judgeTime = 6;
    int curFigure = 0;
    // The badge on show (miss, pass, Good, Perfect), none between judgements.
    bool badgeShown = false;
    ClickResultType lastJudgement = ClickResultType::miss;
    int judgedCount = 0;

    void InitPopDataAndUI();
    engine::Routine SHowOneTrotStartUI(int figure);
    engine::Routine ShowFTUE();
    engine::Routine ShowGoodOrPerfectEffect(ClickResultType badge);
    engine::Routine ShowTrotUI();
    void ShowBar();
    void StartBarMove();
    void StartTrotProgress(int figure);
    void ShowBarMoveResultEnd();
    void StopPerfectAudio();
    // The player's tap.
    void MaskButtonClick();

    void Init() override;
    void Update() override;
    bool OnBackButtonPress() override { return false; }

private:
    void Judge(ClickResultType result);
    bool _previousPerfect = false;
};

} // namespace game
