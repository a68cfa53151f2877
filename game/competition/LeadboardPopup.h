#pragma once
// LeadboardPopup: the result board after an obstacle-competition run (template "Popup/Leadboard",
// key "leadboard"). It counts the run's score up (base, stamina, style), reveals the eight riders'
// final scores one row at a time while the rows slide into order, shows the confirm button (after
// the tutorial or out-of-stamina hint where one applies) and, on confirm, hands a podium place on
// to the gift popup (OnJoinGiftPopup) or flies the experience to its bar and opens the retry popup.
// The competition scene opens it and sees its close under the key "leadboard". Owned by the
// engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationCurve;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class CompetitionData;
class CountDownProgress;
class LeadboardBgItem;
class LeadboardItem;
class UiXpControl;

// One row of the board: a rider, its score, and whether it is the player.
struct LeadboardRow {
    std::string name;
    int score = 0;
    bool isMe = false;
    // The text the row shows (the player's name is escaped for rich text).
    std::string label;
    // Where the row stands now, 1 (top) to 8.
    int slot = 0;
    engine::Ref<LeadboardItem> item;
};

// What the LeadboardPopup holds once it runs; a clone of its template starts without it.
struct LeadboardPopupRun {
    // Opens the gift popup (podium places); set by the scene.
    std::function<void()> OnJoinGiftPopup;
};

struct LeadboardPopupHeld {
    std::function<void()> _onScoreShow;
    CompetitionData* _data = nullptr;
    std::vector<LeadboardRow> _rows;
    int _competitionInteger = 0;
    int _staminaInteger = 0;
    int _styleScore = 0;
    int _total = 0;
    int _curRanking = 0;
    bool _animOver = false;
    bool showDialog = false;
    bool _forceRefuseSet = false;
    engine::Coroutine _score;
    engine::Coroutine _shake;
    std::vector<engine::Ref<LeadboardBgItem>> _bgItems;
    engine::Ref<engine::GameObject> _prize;
};

class LeadboardPopup : public ComPopupBase,
                       public base::FreshOnCopyFields<LeadboardPopupRun>,
                       private base::FreshOnCopyFields<LeadboardPopupHeld> {
    HF_COMPONENT(LeadboardPopup, "game::LeadboardPopup")
public:
    static constexpr const char* kTemplatePath = "Popup/Leadboard";
    static constexpr const char* kPopupKey = "leadboard";
    static constexpr const char* _noStaminaGuideKey = "NoStaminaGuide";
    static constexpr int kRows = 8;
    static constexpr float height = 82.0f;
    static constexpr float offsetX = 11.4f;
    static constexpr float lineHeight = 10.0f;
    static constexpr float _hidePosX = 1200.0f;

    LeadboardPopup() = default;
    LeadboardPopup(const LeadboardPopup& other);

    // Shows the board with the callback run when the score display is complete; the scene then
    // sets OnJoinGiftPopup. None when the board cannot be shown.
    static LeadboardPopup* Create(std::function<void()> onScoreShow);

    // --- Template parts (any may be unset) ---
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::GameObject> _shield;
    engine::Ref<engine::GameObject> _maskButton;
    engine::Ref<engine::GameObject> _sureButton;
    engine::Ref<CountDownProgress> _staminaBar;
    engine::Ref<engine::Text> _styleBonus;
    engine::Ref<engine::Text> _totalScore;
    engine::Ref<engine::GameObject> _styleObject;
    engine::Ref<engine::Transform> _center;
    // The panel that slides in and out, and the parent of the prize model.
    engine::Ref<engine::Transform> _panel;
    engine::Ref<engine::Transform> modelParent;
    engine::Ref<engine::GameObject> _myPrizeImage;
    // Where the podium prize flies before the gift popup opens (placed by Create3DPrize).
    engine::Ref<engine::Transform> _giftPos;
    float _viewHeight = 500.0f;
    // The prize shake's swing (times 20 degrees): three swings dying out unless the template sets one.
    std::shared_ptr<engine::AnimationCurve> _shakeCurve = DefaultShakeCurve();

    // --- State the scene and tests read ---
    bool animOver() const { return _animOver; }
    bool ShowDialog() const { return showDialog; }
    int curRanking() const { return _curRanking; }
    // The rows in their display order at the start (the player in slot 4).
    const std::vector<LeadboardRow>& rows() const { return _rows; }
    // The content's vertical scroll position.
    float contentY() const;
    // The slot a row stands in (1 at the top), by its display index.
    int SlotOf(std::size_t row) const { return _rows.at(row).slot; }
    // The player's row's display index.
    std::size_t MyRow() const;
    // Where slot s (1 to 8) lies in the content: the line under place 3 pushes the lower rows.
    static engine::Vector3 SlotPosition(int slot);
    bool prizeShaking() const { return static_cast<bool>(_shake) && !_shake.IsFinished(); }

    void Init() override;
    void ShowPopup() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    bool OnBackButtonPress() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void OnVButtonClick();
    void OnDestroy() override;

    engine::Routine ShowScore();
    // One score part's count-up: its own figure runs from `from` down to 0 while the total climbs
    // by `part` over `time`; answers the new total. EndPartCount settles the shown total.
    float StartPartCount(float total, float part, float from, float time, std::function<void(float)> showPart);
    void EndPartCount(float total);
    engine::Routine ShowLeadboardAnim();
    engine::Routine ShowAnimOver();
    engine::Routine Dialog();
    engine::Routine NoStaminaDialog();
    // Every 4 s: the prize picture white, and a shake.
    engine::Routine ShakePrize();
    void ShakeUi(engine::GameObject* target);
    static std::shared_ptr<engine::AnimationCurve> DefaultShakeCurve();
    engine::Routine ShowGiftAnim();
    // The podium place's prize model under modelParent, posed over the player row's prize picture;
    // nothing for places below 3 or without the model's template.
    void Create3DPrize();
    engine::GameObject* prize() const { return _prize.get(); }
    engine::Routine ShowGetExp();
    // Every row at once in its final place with its final score (the skip).
    void SetRankFinalState();
    void CloseAnim();

private:
    // The counter's loop, played while the scores count up and stopped by whatever ends the counting.
    static constexpr const char* kCounterSound = "Coin Counter new";

    void InitData();
    void InitUI();
    void Skip();
    void ShowSureButton();
    engine::Routine RunDialog(std::string dialogName);
    void MoveRow(LeadboardRow& row, int slot, float duration, float delay);
    void ScrollTo(float y, float duration);
    void SlidePanel(float x, float duration, tween::Ease ease);
    void SetStaminaShown(float value);
    void SetTotalShown(float value);
};

} // namespace game
