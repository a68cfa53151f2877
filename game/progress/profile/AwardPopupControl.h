#pragma once
// AwardPopupControl: the award of a finished competition run: a gift chosen by the player's place
// opens, then the experience, coins and gems won are shown and, when the player collects them, fly
// to the heads-up bars. It only animates the bars' shown values; granting the award belongs to
// whoever computed it. The run's CompetitionData comes from the game context. The gift animation
// object is shown and hidden and the state it plays is named (playedAnimation); the engine has no
// 2D skeletal animation of its own. Owned by the engine while shown.

#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class AwardPopupControl : public ComPopupBase {
    HF_COMPONENT(AwardPopupControl, "game::AwardPopupControl")
public:
    static constexpr const char* kTemplatePath = "Popup/AwardPopup";

    AwardPopupControl() = default;
    AwardPopupControl(const AwardPopupControl& other) = default;

    // Shows "Popup/AwardPopup"; null when it could not be shown.
    static AwardPopupControl* Create();

    engine::Ref<engine::Transform> _xpPos, _coinPos, _horeseshoesPos;
    engine::Ref<engine::Text> _xpText, _coinText, _horseshoesText;
    // Each row: glow (0), icon (1), value (2).
    engine::Ref<engine::GameObject> _xpItem, _coinItem, _horseshoesItem;
    engine::Ref<engine::GameObject> _giftBox1, _award, _shield;
    engine::Ref<engine::GameObject> _gitAnim;
    engine::Ref<engine::CanvasGroup> _bgCanvasGroup;
    engine::Ref<engine::Image> _prizeImage;
    engine::Ref<engine::GameObject> collectBtnParent;
    float lightScaleAnim = 0.25f;
    float iconScaleDelay = 0.1f;
    float iconScaleAnim = 0.25f;

    std::vector<int> _awardList;
    int _ranking = 0;
    int _step = 0;
    bool _isClose = false;
    // The gift animation state last played ("play_01" for the first place); empty once released.
    std::string playedAnimation;

    // The collect button.
    void DelayClose();
    // The experience, coin or gem bar is still counting.
    bool IsShowEffect() const;

    void ShowPopup() override;
    void OnShowFinished() override;
    void ClosePopup() override;

protected:
    void Init() override;

private:
    engine::Routine ShowAnim();
    engine::Routine ShowAward();
    engine::Routine DelayClosePopup();
    void FlyAward();
    int Award(std::size_t index) const;
};

} // namespace game
