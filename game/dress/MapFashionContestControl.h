#pragma once
// MapFashionContestControl: the contest entry on the map: whether the contest button shows, the
// one-time intro popup (queued once from level 3 and once from level 6), the reminder list and
// the contest list popup the button opens. A component of the map's interface; the map owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <vector>

namespace game {

struct FashionContestSaveData;
class MapFashionContestButton;
class MapFashionContestPopup;
class FCUIPosition;

class MapFashionContestControl : public engine::MonoBehaviour {
    HF_COMPONENT(MapFashionContestControl, "game::MapFashionContestControl")
public:
    static constexpr const char* kRecommendPopupId = "FashionContestRecommendPopup";

    MapFashionContestControl() = default;
    MapFashionContestControl(const MapFashionContestControl&) = default;

    engine::Ref<MapFashionContestButton> m_ButtonFashionContest;
    std::vector<engine::Ref<FCUIPosition>> m_PositionList;
    bool m_HasAddedRecommendPopup = false;

    // The intro is due before level 6 once (from level 3) and from level 6 once.
    static bool IsIntroDue(int level, const FashionContestSaveData& save);
    // Opens the contest list (the no-internet popup without network); the list, or none.
    static MapFashionContestPopup* ShowFashionContestPopup(bool autoOpen);

    void Start() override;
    void OnDestroy() override;
    void AddRecommendPopup();
    void ShowContestButton(bool show);
    void OnLevelUp(int level);
    bool ButtonShown() const;

private:
    engine::Routine RequestNotificationData();
};

} // namespace game
