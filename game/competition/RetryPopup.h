#pragma once
// RetryPopup: after an obstacle-competition run placed 4th or worse, offers to run the same level
// again for its energy cost (template "Popup/RetryPopup"). A paid retry sets the visit's
// RetryTrigger; the leaderboard opens it and the scene restarts the run when the leaderboard has
// closed. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class CompetitionData;
class GameRecordStateModel;
class LevelInfoManager;

// What the RetryPopup holds once it runs; a clone of its template starts without it.
struct RetryPopupRun {
    base::Event<> OnRetryClose;
};

struct RetryPopupHeld {
    CompetitionData* _sceneData = nullptr;
    GameRecordStateModel* recordStateModel = nullptr;
    LevelInfoManager* _levelInfoManager = nullptr;
    int _energyCost = 0;
    bool _paid = false;
};

class RetryPopup : public ComPopupBase,
                   public base::FreshOnCopyFields<RetryPopupRun>,
                   private base::FreshOnCopyFields<RetryPopupHeld> {
    HF_COMPONENT(RetryPopup, "game::RetryPopup")
public:
    static constexpr const char* kTemplatePath = "Popup/RetryPopup";
    // Width added to the retry text's preferred width for its button.
    static constexpr float kButtonPadding = 165.0f;

    RetryPopup() = default;
    RetryPopup(const RetryPopup& other);

    // Opens the popup over the others (HideAll); the callback runs when it has closed. None when
    // it cannot be shown.
    static RetryPopup* Create(std::function<void()> callback);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _retryInfo;
    engine::Ref<engine::Text> _rankTip;
    engine::Ref<engine::GameObject> _retryButton;

    int energyCost() const { return _energyCost; }

    void Init() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void OnClickRetry();
    void Update() override;

private:
    void OnEnergyAnswer(int answer);
};

} // namespace game
