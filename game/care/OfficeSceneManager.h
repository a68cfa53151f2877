#pragma once
// OfficeSceneManager: the office scene ("Office"), a short phone call. The player's girl sits at
// her desk, the phone rings, she answers and the first bubble shows the caller's request (picked
// from the call table by the open office mission or the scene's topic) with an icon and an answer
// button; "bubbleOk" shows her reply in the second bubble, notes an open office mission as the
// record's current mission (one already held stays) and returns to the scene the player came
// from. The scene grants nothing. Owned by the engine; it lives and dies with the scene, its pieces
// placed by OfficeSceneContent.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

class GameRoleControl;
struct MissionData;

// One line of the call table: the texts' number, the icon (empty: none) and whether both icons
// sit 5 units lower.
struct OfficeCall {
    int number = 1;
    std::string icon;
    bool iconsDown = false;
};

// What the OfficeSceneManager finds and rings once it runs; a clone of its template starts without it.
struct OfficeSceneManagerRun {
    engine::Ref<GameRoleControl> girl0Control;
};

struct OfficeSceneManagerHeld {
    OfficeCall m_Call;
};

class OfficeSceneManager : public GameGenericSceneBase,
                           public base::FreshOnCopyFields<OfficeSceneManagerRun>,
                           private base::FreshOnCopyFields<OfficeSceneManagerHeld> {
    HF_COMPONENT(OfficeSceneManager, "game::OfficeSceneManager")
    HF_INJECTABLE(OfficeSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* type1 = "Low on supplies";
    static constexpr const char* type2 = "Time for a checkup";
    static constexpr const char* type3 = "Call an ambulance";
    static constexpr const char* type4 = "Send dirty outfit to laundry";
    static constexpr const char* kAnswerButton = "bubbleOk";
    static constexpr const char* kGirlAnimator = "OfficeGirlAnimator";
    static constexpr float kRingSeconds = 3.33f;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr float kReplySeconds = 2.7f;
    static constexpr float kIconDrop = 5.0f;

    OfficeSceneManager();
    OfficeSceneManager(const OfficeSceneManager& other);

    engine::Ref<engine::Animator> phoneAnimator;
    std::string editorText = type1;
    float editorRandomValue = 0.5f;
    engine::Ref<engine::Text> bubble1Text;
    engine::Ref<engine::Text> bubbleBtn1Text;
    engine::Ref<engine::Image> bubbleIcon1;
    engine::Ref<engine::Text> bubble2Text;
    engine::Ref<engine::Image> bubbleIcon2;
    bool exitScene = false;
    engine::Ref<engine::CanvasGroup> bubbleCanvas1;
    engine::Ref<engine::CanvasGroup> bubbleCanvas2;
    bool useAlphaEffect = true;
    float alphaAniTime = 0.2f;
    tween::Ease alphaShowType = tween::Ease::InQuad;
    tween::Ease alphaHideType = tween::Ease::OutQuad;
    bool useScaleEffect = true;
    float scaleAniTime = 0.35f;
    engine::Vector3 toScale = engine::Vector3::one();
    tween::Ease scaleShowType = tween::Ease::OutBack;
    tween::Ease scaleHideType = tween::Ease::InBack;

    // The call table; pick chooses among n supply icons (0 .. n-1).
    static OfficeCall LookUpCall(const std::string& topic, float chance, const std::function<int(int)>& pick);
    // The call picked at start.
    const OfficeCall& call() const { return m_Call; }

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void ShowOrHideBubble(engine::CanvasGroup* bubble, bool show);
    void PlayPhoneAnimation();
    engine::Routine ShowDialogEffect();
    engine::Routine ShowDialog2Effect();

protected:
    void Start() override;
    void PlayStart() override;
    void PlayEnd() override;

private:
    // The open office mission, or none.
    static MissionData* OpenOfficeMission();
    void PlayStates(const char* girlState, const char* phoneState);
};

} // namespace game
