#pragma once
// WinPopupControl: a score popup of the obstacle competition (template "Popup/WinPopup") that
// counts the run's score parts up (base, stamina bonus with the stamina bar draining, style) and
// shows the total; a tap on its shield shows the final values at once. Its experience routine
// only animates the experience bar: the run's result already granted the experience. The
// competition flow shows the score through the leaderboard; this popup is for flows that want the
// counters alone. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Text;
class Transform;
} // namespace engine

namespace game {

class CompetitionData;
class CountDownProgress;

// What the WinPopupControl holds once it runs; a clone of its template starts without it.
struct WinPopupControlHeld {
    CompetitionData* _data = nullptr;
    int _competitionInteger = 0;
    int _staminaInteger = 0;
    int _styleScore = 0;
    int _total = 0;
    bool _animOver = false;
    bool _expRunning = false;
    engine::Coroutine _anim;
};

class WinPopupControl : public ComPopupBase, private base::FreshOnCopyFields<WinPopupControlHeld> {
    HF_COMPONENT(WinPopupControl, "game::WinPopupControl")
public:
    static constexpr const char* kTemplatePath = "Popup/WinPopup";
    static constexpr float _hidePosY = -1000.0f;

    WinPopupControl() = default;
    WinPopupControl(const WinPopupControl& other);

    static WinPopupControl* Create();

    engine::Ref<engine::Text> _compeScore;
    engine::Ref<engine::Text> _staminaBonus;
    engine::Ref<engine::Text> _styleBonus;
    engine::Ref<engine::Text> _totalScore;
    engine::Ref<CountDownProgress> _staminaBar;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _roleName;
    engine::Ref<engine::GameObject> _closeButton;
    engine::Ref<engine::GameObject> _shield;
    engine::Ref<engine::Transform> _center;
    engine::Ref<engine::RawImage> _mainImage;
    std::vector<engine::Ref<engine::GameObject>> _styleObjects;

    bool animOver() const { return _animOver; }
    // The style line: the style score followed by "(bonus*points)".
    std::string StyleText(int value) const;

    void Init() override;
    void ShowPopup() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void OnShieldClick();
    void OnVbuttonClick();
    engine::Routine DoAnimation();
    engine::Routine ShowGetExp();
    void OnDestroy() override;

private:
    void ShowFinal();
    void PulseCloseButton();
    void SlideBody(float toY, tween::Ease ease);
    void KillTweens();
};

} // namespace game
