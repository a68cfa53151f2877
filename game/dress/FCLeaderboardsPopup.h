#pragma once
// FCLeaderboardsPopup: the contest's ranking screen; its event tab pages through the finished
// contests' rankings. Opened by the contest list when no reward waits and by the result popup when
// it closes (template "fashioncontest_leaderboards_popup", hide type HideAll); owned by the engine
// on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// What a FCLeaderboardsButton holds once it runs; a clone of its template starts without it.
struct FCLeaderboardsButtonRun {
    std::function<void()> OnClickAction;
};

// A tab of the leaderboards popup: its selected or normal look; a tap acts only on the normal
// (unselected) tab.
class FCLeaderboardsButton : public engine::MonoBehaviour,
                             public base::FreshOnCopyFields<FCLeaderboardsButtonRun> {
    HF_COMPONENT(FCLeaderboardsButton, "game::FCLeaderboardsButton")
public:
    FCLeaderboardsButton() = default;
    FCLeaderboardsButton(const FCLeaderboardsButton&) = default;

    engine::Ref<engine::GameObject> m_Selected;
    engine::Ref<engine::GameObject> m_Normal;
    engine::Ref<engine::Button> m_Button;

    void SetSelected(bool selected);
    bool IsSelected() const;
    // The tap: OnClickAction, only while the tab is not selected.
    void OnClick();

    void Start() override;
};

class FCRankEventLayer;
class FCRankGeneralLayer;

class FCLeaderboardsPopup : public ComPopupBase {
    HF_COMPONENT(FCLeaderboardsPopup, "game::FCLeaderboardsPopup")
    friend class FCLeaderboardsButton;
public:
    static constexpr const char* kTemplatePath = "fashioncontest_leaderboards_popup";
    static constexpr const char* popupKeyName = "fashioncontest_leaderboard";
    // The template's general boards: each group's height and the gap between groups.
    static constexpr float kGeneralGroupHeight = 260.0f;
    static constexpr float kGeneralGroupSpacing = 20.0f;

    FCLeaderboardsPopup() = default;
    FCLeaderboardsPopup(const FCLeaderboardsPopup&) = default;

    // Sends the popup's open event, then opens it.
    static FCLeaderboardsPopup* Create();

    engine::Ref<FCLeaderboardsButton> m_ButtonEvent;
    engine::Ref<FCLeaderboardsButton> m_ButtonGeneral;
    engine::Ref<FCRankEventLayer> m_EventLayer;
    engine::Ref<FCRankGeneralLayer> m_GeneralLayer;

    void Init() override;
    // Scrolling in the event layer starts once the popup has shown; hidden behind another popup
    // neither layer scrolls.
    void OnShowFinished() override;
    void HideUis() override;
    void OnReShow() override;
    void SetEventLayer();
    // Ignored while the event layer slides between contests.
    void SetGeneralLayer();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
