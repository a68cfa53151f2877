#pragma once
// MapFashionContestPopup: the contest hub opened from the map: the open and played contests with
// their countdowns, the countdown to the next contest once every open one is played, the empty
// tip when the server lists nothing, and the entry: the cost is checked here (1 blue energy, or
// 10 gems for a premium contest) and charged only after the server accepted the entry. A popup of
// the popup manager; it owns its rows.

#include "game/ui/ComPopupBase.h"
#include "online/contest/ContestMenuData.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class ContestEnergyView;
class MapFashionContestItemView;

class MapFashionContestPopup : public ComPopupBase {
    HF_COMPONENT(MapFashionContestPopup, "game::MapFashionContestPopup")
public:
    static constexpr const char* POPUPKEY = "fashioncontest_main";
    static constexpr const char* kTemplate = "MapFashionContestPopup";
    static constexpr int kPremiumCost = 10;

    MapFashionContestPopup() = default;
    MapFashionContestPopup(const MapFashionContestPopup&) = default;

    engine::Ref<engine::Transform> m_ContestRoot;
    engine::Ref<engine::Transform> m_PlayedRoot;
    engine::Ref<engine::GameObject> m_LoadingTarget;
    engine::Ref<engine::GameObject> m_EmptyTip;
    engine::Ref<engine::GameObject> m_EmptyTipPlayed;
    engine::Ref<engine::GameObject> m_NextTimeRoot;
    engine::Ref<engine::Text> m_TextNextTime;
    engine::Ref<ContestEnergyView> m_EnergyView;

    // With network the list popup, else the no-internet popup and none; endAction runs when the
    // shown popup closes.
    static MapFashionContestPopup* Create(std::function<void()> endAction = {});
    // "{0}d {1}h" with a whole day or more left, else "{0}h {1}m {2}s"; never below 0.
    static std::string NextTimeLabel(const base::TimeSpan& left);
    // True for no list, an empty one, or one whose active contests are all played.
    static bool IsAllPlayed(const online::ContestMenuData* menu);
    // The cloud-save start-up has finished (or this build has no cloud save).
    static bool IsStartUpCompleted();

    void SetForceShow() { m_ForceShow = true; }
    void PlayContest(MapFashionContestItemView* row);
    // The entry of a chosen contest: the cost check, then the preparation scene.
    void EnterContest(const online::FashionContestItemData& contest);
    void OnContestTimeout(MapFashionContestItemView* row);

    bool EmptyTipShown() const;
    bool InRequestMenuData() const { return m_InRequestMenuData; }
    const std::vector<engine::Ref<MapFashionContestItemView>>& Rows() const { return m_ContestItemList; }

    void Start() override;
    void ShowUis() override;
    void OnReShow() override;

private:
    engine::Routine InitOpenContest(bool needUpdate);
    void InitUIContestList(std::shared_ptr<online::ContestMenuData> menu);
    engine::Routine TimeCheck();
    engine::Routine PlayNextTime(std::int64_t seconds);
    engine::Routine RefreshLastContestLater();
    void SetEmptyTip(bool shown);
    void UpdatePlayedTip();

    std::vector<engine::Ref<MapFashionContestItemView>> m_ContestItemList;
    std::vector<engine::Ref<MapFashionContestItemView>> m_PlayedList;
    std::shared_ptr<online::ContestMenuData> m_MenuData;
    bool m_ForceShow = false;
    bool m_InRequestMenuData = false;
    bool m_InNextTimeCountdown = false;
    bool m_TimeCheckRunning = false;
};

} // namespace game
