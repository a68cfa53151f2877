#pragma once
// FCRankResultPopup: the results of the finished contests the player entered, one unclaimed reward
// at a time; claiming flies the points into the achievement-point counter and moves on to the next
// unclaimed reward, and after the last one the popup closes and the leaderboards open. Opened by
// the contest list when the leaderboard cache holds rewards (template
// "fashioncontest_leaderboards_result", hide type HideAll); owned by the engine on the popup stack.

#include "game/dress/FCRankResultPopupData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FCAchievementPointView;
class FCRankResultItemView;

// What the FCRankResultPopup holds once it runs; a clone of its template starts without it.
struct FCRankResultPopupRun {
    engine::Ref<FCRankResultItemView> m_CurrentPage;
    engine::Ref<FCRankResultItemView> m_LeftPage;
    engine::Ref<FCRankResultItemView> m_RightPage;
    bool m_InMove = false;
};

struct FCRankResultPopupHeld {
    std::unique_ptr<FCRankResultPopupData> m_PopupData;
};

class FCRankResultPopup : public ComPopupBase,
                          public base::FreshOnCopyFields<FCRankResultPopupRun>,
                          private base::FreshOnCopyFields<FCRankResultPopupHeld> {
    HF_COMPONENT(FCRankResultPopup, "game::FCRankResultPopup")
public:
    static constexpr const char* kTemplatePath = "fashioncontest_leaderboards_result";
    static constexpr const char* popupKeyName = "fashioncontest_leaderboard_rewardcollect";
    static constexpr float LayerWidth = 1500.0f;
    static constexpr float kSlideSeconds = 0.3f;

    FCRankResultPopup() = default;
    FCRankResultPopup(const FCRankResultPopup& other);

    static FCRankResultPopup* Create();

    engine::Ref<FCAchievementPointView> mAchievementPointPointView;
    engine::Ref<engine::Transform> m_LayerRoot;
    engine::Ref<FCRankResultItemView> m_ItemTemplate;
    engine::Ref<engine::GameObject> m_ButtonLeft;
    engine::Ref<engine::GameObject> m_ButtonRight;

    const FCRankResultPopupData* PopupData() const { return m_PopupData.get(); }

    void Init() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void OnClickLeft();
    void OnClickRight();

private:
    FCRankResultItemView* CreateResultView(int index, float x);
    void UpdateSideButtons();
    void Slide(bool toLeft);
    void OnCollectReward(FCRankResultItemView* view);
};

} // namespace game
