#pragma once
// MiniGameTrotPop: the duel's figure popup. It lists the player's three figures with a progress fill
// each and, for each figure, raises the timing bar and sweeps its pin back and forth until the
// player taps its full-screen tap area (or the figure's window runs out: a miss). The tap is judged
// by the pin's position against the league's zones (green Perfect, yellow Good, red pass, outside
// miss), reported to the duel data once, and stamped for 0.9 s before the bar drops again. Two
// Perfect figures in a row start the perfect cheer. On the player's first duel the first figure freezes game
// time with the pin in the middle until the tap, once per record. Opened by the duel scene, which also closes
// it; the back key is not taken here (it reaches the scene). Owned by the engine.

#include "game/competition/DressageMiniGameData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

// What a MiniGameTrotPop holds once it runs; a clone of its template starts without it.
struct MiniGameTrotPopRun {
    // The duel data (found in the context when not given).
    std::shared_ptr<DressageMiniGameData> data;
    // --- Set up from the duel data ---
    // The record's first-time flag when the popup was set up.
    bool FTUE = false;
    float trotTimeArr[3] = {6, 6, 6};
    float barMoveOneTurnTime = 1.6f;
    // The zones in whole percents (yellow and red cumulative), and their bounds in pin positions.
    float greenPercent = 30, yellowPercent = 55, redPercent = 70;
    float redLeftMin = 0, redLeftMax = 0, redRightMin = 0, redRightMax = 0;
    float yellowLeftMin = 0, yellowLeftMax = 0, yellowRightMin = 0, yellowRightMax = 0;
    float greenMin = 0, greenMax = 0;
    // Each figure's picture name.
    std::string TrotImg[3];
    // Each figure's progress fill, 0 to 1.
    float TrotProgress[3] = {0, 0, 0};
    // --- State ---
    // The pin, 0 (left) to 1 (right); the bar's value.
    float pin = 0;
    bool allowBarMove = false;
    bool moveDirRight = true;
    float timer = 0;
    float barMoveTotalTime = 6;
    // The running figure, 1 to 3; 0 before the first.
    int CurTrot = 0;
    bool LastIsPerfect = false;
    bool perfectCheerPlaying = false;
    // The tap area takes taps (shown).
    bool tapActive = false;
    bool ftueTipShown = false;
    bool ftueObjShown = false;
    // A stamp is on show.
    bool badgeShown = false;
    ClickResultType lastJudgement = ClickResultType::none;
    int judgedCount = 0;
};

struct MiniGameTrotPopHeld {
    bool _progressRunning = false;
    bool _tapListening = false;
};

class MiniGameTrotPop : public ComPopupBase,
                        public base::FreshOnCopyFields<MiniGameTrotPopRun>,
                        private base::FreshOnCopyFields<MiniGameTrotPopHeld> {
    HF_COMPONENT(MiniGameTrotPop, "game::MiniGameTrotPop")
public:
    static constexpr const char* kTemplatePath = "MiniGameTrotPop";
    static constexpr float kBarWidth = 800;
    static constexpr float kZoneHeight = 36.385f;
    static constexpr float kBarHiddenY = -350;
    // The judgement badge: in from the pin (0.3 s to 1.2), settles to 1, at 0.6 s grows to 1.5 while
    // it fades out over 0.3 s, and at 0.9 s the judgement ends.
    static constexpr float kBadgeInTime = 0.3f;
    static constexpr float kBadgeInScale = 1.2f;
    static constexpr float kBadgeSettleTime = 0.1f;
    static constexpr float kBadgeHoldUntil = 0.6f;
    static constexpr float kBadgeOutScale = 1.5f;
    static constexpr float kBadgeFadeTime = 0.3f;
    static constexpr float kBadgeEndAt = 0.9f;

    MiniGameTrotPop() = default;
    MiniGameTrotPop(const MiniGameTrotPop& other);

    static MiniGameTrotPop* CreateMiniGameTropPop();

    // --- Template parts ---
    engine::Ref<engine::GameObject> FTUETipText, FTUETipObj;
    engine::Ref<engine::GameObject> TrotObjArr[3];
    engine::Ref<engine::GameObject> MaskBtn;
    engine::Ref<engine::Transform> BarRoot;
    engine::Ref<engine::RectTransform> green, yellow, red;
    // The stamps: 0 miss, 1 pass, 2 good, 3 perfect.
    engine::Ref<engine::GameObject> resultArr[4];
    // Each figure label's progress fill and picture.
    engine::Ref<engine::Image> TrotProgressArr[3];
    engine::Ref<engine::Image> TrotImgArr[3];
    // Each figure label's name (localised).
    engine::Ref<engine::Text> TrotName[3];
    // Where the perfect-streak cheer plays.
    engine::Ref<engine::GameObject> PerfectAudioObj;
    // The pin's handle: it follows the pin along the bar, and stamps start from it.
    engine::Ref<engine::Transform> HandlePos;

    // Zone sizes and bounds from whole percents.
    void SetZones(float greenPct, float yellowPct, float redPct);
    // The judgement of a pin position against the zones, in the order green, yellow, red.
    ClickResultType JudgeBarValue(float p) const;

    void InitPopDataAndUI();
    void InitMiniGameUI();
    void TrotUIInit();
    void BarUIInit();
    engine::Routine SHowOneTrotStartUI(int trot);
    void MaskButtonClick();
    void StopPerfectAudio();
    void PlayPerfectAudio();
    bool CheckPerfectAudio(bool perfect);
    bool HandleBackButtonPress() { return false; }

    void Init() override;
    void Update() override;
    bool OnBackButtonPress() override { return HandleBackButtonPress(); }

private:
    engine::Routine TutorialFreeze();
    engine::Routine ShowBarMoveResult(ClickResultType result);
    void Report(ClickResultType result);
    void SetTapArea(bool shown);
    void MoveBarRoot(float y, float seconds);
    void PlaceHandle();
};

} // namespace game
