#pragma once
// MiniGameUIControl: the dressage duel's overlay: the competition title, the split-screen line, the
// two head badges (handed over by the match popup and moved to the top corners and onto the score
// popup), the two 3-2-1 countdowns (the main one raises CountDownEndEvent), the pause button with
// its pause popup (whose home button raises PausePopHomeBtnEvent and leads to the dressage scene)
// , the white flash and the debug button (shown only in development builds with god mode on). A
// scene component of the duel scene; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/tween/Ease.h"

#include <cstdint>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class GameCountdownControl;

// What the MiniGameUIControl holds once it runs; a clone of its template starts without it.
struct MiniGameUIControlRun {
    base::Event<> CountDownEndEvent;
    base::Event<> PausePopHomeBtnEvent;
    bool splitLineShown = false;
    bool pauseBtnShown = false;
    bool countdownShown = false;
    // The white overlay's opacity (0 clear, 1 white).
    float flashAlpha = 0;
};

struct MiniGameUIControlHeld {
    std::uint64_t _homeListener = 0;
    // The pause button whose tap is wired.
    engine::Ref<engine::GameObject> _wiredPauseBtn;
};

class MiniGameUIControl : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<MiniGameUIControlRun>,
                          private base::FreshOnCopyFields<MiniGameUIControlHeld> {
    HF_COMPONENT(MiniGameUIControl, "game::MiniGameUIControl")
public:
    MiniGameUIControl() = default;
    MiniGameUIControl(const MiniGameUIControl& other);
    ~MiniGameUIControl() override;

    engine::Ref<engine::Transform> title;
    engine::Ref<GameCountdownControl> Countdown;
    engine::Ref<GameCountdownControl> CountdownLittleScreen;
    engine::Ref<engine::Transform> LeftHead, RightHead;
    engine::Ref<engine::Transform> LeftHeadRoot, RightHeadRoot;
    // Where the heads sit on the score popup (its anchors, handed over when it opens).
    engine::Ref<engine::Transform> LeftHeadScoreRoot, RightHeadScoreRoot;
    // The pause button (its click opens the pause popup) and the parent of the pause popup.
    engine::Ref<engine::GameObject> PauseBtn;
    engine::Ref<engine::Transform> PausePopParent;
    engine::Ref<engine::Transform> splitLine;
    engine::Ref<engine::CanvasGroup> WhiteImg;
    engine::Ref<engine::GameObject> DebugBtn;

    // The competition's localised title.
    engine::Ref<engine::Text> tittleName;

    void ShowTittle();
    void HideTittle();
    void IniTtitle();
    // The competition's title key; the title reads its localised name.
    void SetTitleName(const std::string& titleKey);
    void ShowSplitScreenLine();
    void HideSplitScreenLine();
    void HideSplitLine() { HideSplitScreenLine(); }
    void HideAllHead();
    void ShowCountDownUI();
    engine::Routine CountDown();
    engine::Routine CountDownLittleScreen();
    engine::Routine HeadMoveToTopRoot();
    void LeftHeadMoveToRoot();
    void RightHeadMoveToRoot();
    // Parents both badges to the score popup's anchors at (0, 300).
    void MoveHeadToScorePopTop(engine::Transform* leftAnchor, engine::Transform* rightAnchor);
    // The same onto LeftHeadScoreRoot and RightHeadScoreRoot.
    void MoveHeadToScorePopTop();
    void ShowHeadOnScorePop();
    void HideHeadOnScorePop();
    void ShowPauseBtn() { SetPauseBtnShown(true); }
    void HidePauseBtn() { SetPauseBtnShown(false); }
    // The pause button's action: the pause popup whose home button leads to the dressage scene.
    void ShowPausePopup();
    // Makes a tap on PauseBtn open the pause popup, once per button: the scene's content calls it
    // once it has set the button (after this control woke).
    void WirePauseButton();
    void StartFlashWhite(float seconds);
    // Whether the debug button may show: development builds with god mode on.
    static bool DebugButtonAllowed();
    // Opens "MiniGameDebugPop" under the pause parent; nothing outside development builds.
    void DebugBtnClick();
    // Tweens the transform's local scale to a uniform scale (the tween stops with the transform).
    static void ScaleTo(engine::Transform* t, float scale, float seconds, tween::Ease ease = tween::Ease::OutQuart);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetPauseBtnShown(bool shown);
    static void MoveLocal(engine::Transform* t, engine::Vector3 to, float seconds, int ease);
    engine::Routine FlashWhite(float seconds);
    engine::Routine PopSoundAfter(engine::Ref<engine::Transform> head, float seconds);
    void RemoveHomeListener();
};

} // namespace game
