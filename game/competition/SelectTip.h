#pragma once
// SelectTip: the tip the level-select popup opens when a level is touched: the level's name, the
// start button with its energy cost (red when the player has less), and a mask and close button
// that dismiss it. It grows and fades in on unscaled time and reports its outcome to analytics
// when it has closed. ReadySelectTip and CompleteSelectTip are its variants for a level not yet
// open and a finished one. Owned by the engine; the level-select popup destroys its tips when it
// closes.

#include "game/competition/LevelData.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameRecordStateModel;

// What the SelectTip holds once it runs; a clone of its template starts without it.
struct SelectTipRun {
    // The level was started from this tip.
    bool BuySuccess = false;
};

struct SelectTipHeld {
    GameRecordStateModel* recordStateModel = nullptr;
    LevelData _data;
    int _levelIndex = 0;
    bool _isShowing = false;
    int _needEnergy = 0;
    float _maxAnimTime = 0.0f;
    analytics::DDNAPopupResult m_DDNAPopupResult = analytics::DDNAPopupResult::Close;
    game::GameDDNAPopupSpend m_GameDDNAPopupSpend;
    engine::Ref<engine::CanvasGroup> _rootCanvas;
    // Bumped by every Show and Close, so a delayed finish of an earlier one does nothing.
    int _animSerial = 0;
};

class SelectTip : public engine::MonoBehaviour,
                  public base::FreshOnCopyFields<SelectTipRun>,
                  protected base::FreshOnCopyFields<SelectTipHeld> {
    HF_COMPONENT(SelectTip, "game::SelectTip")
public:
    SelectTip() = default;
    SelectTip(const SelectTip& other);

    // --- Template settings ---
    engine::Ref<engine::Text> _energyNum;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _maskButton;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _mask;
    engine::Ref<engine::Transform> _scaleRoot;
    engine::Ref<engine::GameObject> _plate;
    engine::Ref<engine::CanvasGroup> scaleCanvas;
    engine::Ref<engine::CanvasGroup> closeBtnParentCanvas;
    bool needAudio = true;
    bool useAlphaEffect = true;
    float alphaAniTime = 0.2f;
    tween::Ease alphaShowType = tween::Ease::InQuad;
    tween::Ease alphaHideType = tween::Ease::OutQuad;
    bool useScaleEffect = true;
    float scaleAniTime = 0.35f;
    tween::Ease scaleShowType = tween::Ease::OutBack;
    tween::Ease scaleHideType = tween::Ease::InBack;
    engine::Vector3 toScale = engine::Vector3::one();
    std::string m_DDNAPopupName;

    // May the level start? Asked by the start button.
    std::function<bool()> OnClickStart;

    engine::Button* StartButton() const { return _startButton.get(); }
    bool IsShowing() const { return _isShowing; }
    int needEnergy() const { return _needEnergy; }
    int levelIndex() const { return _levelIndex; }
    float maxAnimTime() const { return _maxAnimTime; }
    analytics::DDNAPopupResult popupResult() const { return m_DDNAPopupResult; }
    const LevelData& data() const { return _data; }

    void Show(const LevelData& data, int energyCost, int level);
    void Close();
    void OnMaskClick();
    void OnStartClick();
    void OnStartCloseClick() { Close(); }
    virtual void OnShowFinished();
    virtual void OnCloseFinish();
    void SendDDNA();
    void CheckPopup(bool show);
    void ShowAnim();
    // The parts every tip template has: plate, mask, body with title and start button, close
    // button group; the tip's settings point at them.
    static void BuildTemplateParts(SelectTip& tip);
    // The start button's text for the cost and the player's energy.
    static std::string StartText(int cost, int energy);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
};

} // namespace game
