#pragma once
// LeadboardPopup: the result board after an obstacle-competition run (template "Popup/Leadboard",
// key "leadboard"). It counts the run's score up (base, stamina, style), reveals the eight riders'
// final scores one row at a time while the rows slide into order, shows the confirm button (after
// the tutorial or out-of-stamina hint where one applies) and, on confirm, hands a podium place on
// to the gift popup (OnJoinGiftPopup) or flies the experience to its bar and opens the retry popup.
// The competition scene opens it and sees its close under the key "leadboard". Owned by the
// engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class CompetitionData;
class CountDownProgress;

// One row of the board: a rider, its score, and whether it is the player.
struct LeadboardRow {
    std::string name;
    int score = 0;
    bool isMe = false;
    // The text the row shows (the player's name is escaped for rich text).
    std::string label;
    // Where the row stands now, 1 (top) to 8, and the shown score text.
    int slot = 0;
    std::string scoreText = "0";
};

class LeadboardPopup : public ComPopupBase {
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
    float _viewHeight = 500.0f;

    // Opens the gift popup (podium places); set by the scene.
    std::function<void()> OnJoinGiftPopup;

    // --- State the scene and tests read ---
    bool animOver() const { return _animOver; }
    bool ShowDialog() const { return showDialog; }
    int curRanking() const { return _curRanking; }
    // The rows in their display order at the start (the player in slot 4).
    const std::vector<LeadboardRow>& rows() const { return _rows; }
    // The content's vertical scroll position.
    float contentY() const { return _contentY; }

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
    engine::Routine ShowLeadboardAnim();
    engine::Routine ShowAnimOver();
    engine::Routine Dialog();
    engine::Routine NoStaminaDialog();
    engine::Routine ShakePrize();
    engine::Routine ShowGiftAnim();
    engine::Routine ShowGetExp();
    // Every row at once in its final place with its final score (the skip).
    void SetRankFinalState();
    void CloseAnim();

private:
    void InitData();
    void InitUI();
    void Skip();
    void ShowSureButton();
    engine::Routine RunDialog(std::string dialogName);

    CompetitionData* _data = nullptr;
    std::function<void()> _onScoreShow;
    std::vector<LeadboardRow> _rows;
    int _competitionInteger = 0;
    int _staminaInteger = 0;
    int _styleScore = 0;
    int _total = 0;
    int _curRanking = 0;
    float _contentY = 0.0f;
    bool _animOver = false;
    bool showDialog = false;
    bool _closingStarted = false;
    int _scoreRoutine = 0;
    int _shakeRoutine = 0;
};

} // namespace game
