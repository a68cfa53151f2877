#pragma once
// FCLeaderboardsPopup: the contest's ranking screen; its event tab pages through the finished
// contests' rankings. Opened by the contest list when no reward waits and by the result popup when
// it closes (template "fashioncontest_leaderboards_popup", hide type HideAll); owned by the engine
// on the popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class FCRankEventLayer;
class FCRankGeneralLayer;

class FCLeaderboardsPopup : public ComPopupBase {
    HF_COMPONENT(FCLeaderboardsPopup, "game::FCLeaderboardsPopup")
public:
    static constexpr const char* kTemplatePath = "fashioncontest_leaderboards_popup";
    static constexpr const char* popupKeyName = "fashioncontest_leaderboard";

    FCLeaderboardsPopup() = default;
    FCLeaderboardsPopup(const FCLeaderboardsPopup& other)
        : ComPopupBase(other), m_EventLayer(other.m_EventLayer), m_GeneralLayer(other.m_GeneralLayer) {}

    static FCLeaderboardsPopup* Create();

    engine::Ref<FCRankEventLayer> m_EventLayer;
    engine::Ref<FCRankGeneralLayer> m_GeneralLayer;

    void Init() override;
    void SetEventLayer();
    // Ignored while the event layer slides between contests.
    void SetGeneralLayer();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
