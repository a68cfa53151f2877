#pragma once
// MapFashionContestPopup: the contest hub opened from the map: the open and played contests with
// their countdowns, the countdown to the next contest once every open one is played, the empty
// tip when the server lists nothing, and the entry: the cost is checked here (1 blue energy, or
// 10 gems for a premium contest) and charged only after the server accepted the entry. A popup of
// the popup manager; it owns its rows.

#include "game/ui/ComPopupBase.h"
#include "online/contest/module/ContestMenuData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace online {
struct VotingWorkPairResponse;
}

namespace studio {
class MirraUINormalButton;
}

namespace game {

class ContestEnergyView;
class GameSelectButton;
class MFCLastContestView;
class MapFashionContestItemView;

class MapFashionContestPopup : public ComPopupBase {
    HF_COMPONENT(MapFashionContestPopup, "game::MapFashionContestPopup")
public:
    static constexpr const char* POPUPKEY = "fashioncontest_main";
    static constexpr const char* kTemplate = "MapFashionContestPopup";
    static constexpr int kPremiumCost = 10;

    MapFashionContestPopup() = default;
    MapFashionContestPopup(const MapFashionContestPopup&) = default;

    engine::Ref<MFCLastContestView> m_LastContestView;
    engine::Ref<GameSelectButton> m_ButtonOpen;
    engine::Ref<GameSelectButton> m_ButtonPlayed;
    engine::Ref<engine::ScrollRect> m_ContestScrollRect;
    engine::Ref<engine::ScrollRect> m_PlayedScrollRect;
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
    // The last-contest view's buttons: the result popup while rewards wait, else the leaderboards;
    // the vote panel with a prefetched pair (nothing without one).
    void PlayResult();
    void LaunchVoteFlow(std::shared_ptr<online::VotingWorkPairResponse> pair);
    // The tabs: the shown tab's scroll view at zero, the other out of sight (y 5000).
    void ShowOpenContest();
    void ShowPlayedContest();
    bool OpenTabShown() const { return m_OpenTabShown; }
    static constexpr float kHiddenTabY = 5000.0f;

    bool EmptyTipShown() const;
    bool InRequestMenuData() const { return m_InRequestMenuData; }
    const std::vector<engine::Ref<MapFashionContestItemView>>& Rows() const { return m_ContestItemList; }

    void Awake() override;
    void Start() override;
    void ShowUis() override;
    void HideUis() override;
    void OnReShow() override;

private:
    engine::Routine InitOpenContest(bool needUpdate);
    void InitUIContestList(std::shared_ptr<online::ContestMenuData> menu);
    engine::Routine TimeCheck();
    engine::Routine PlayNextTime(std::int64_t seconds);
    engine::Routine RefreshLastContestLater();
    void SetEmptyTip(bool shown);
    void SetContestScrollEnabled(bool enabled);
    void FitRoots();
    engine::Routine FitRootsNextFrame();
    void UpdatePlayedTip();

    std::vector<engine::Ref<MapFashionContestItemView>> m_ContestItemList;
    std::vector<engine::Ref<MapFashionContestItemView>> m_PlayedList;
    std::shared_ptr<online::ContestMenuData> m_MenuData;
    bool m_ForceShow = false;
    bool m_InRequestMenuData = false;
    bool m_InNextTimeCountdown = false;
    bool m_TimeCheckRunning = false;
    bool m_OpenTabShown = true;
};

// What a MapFashioncontestEnterPopup holds once it runs; a clone of its template starts without it.
struct MapFashioncontestEnterPopupRun {
    std::function<void(const online::FashionContestItemData&)> EnterAction;
};

struct MapFashioncontestEnterPopupHeld {
    std::optional<online::FashionContestItemData> m_ItemData;
};

// The entry popup of a contest: its cost (1 blue energy, or 10 gems for a premium contest) and the
// start button. Template "MPMessagePopup_FashionContestEnter" (hide type NotHide).
class MapFashioncontestEnterPopup : public ComPopupBase,
                                    public base::FreshOnCopyFields<MapFashioncontestEnterPopupRun>,
                                    private base::FreshOnCopyFields<MapFashioncontestEnterPopupHeld> {
    HF_COMPONENT(MapFashioncontestEnterPopup, "game::MapFashioncontestEnterPopup")
public:
    static constexpr const char* kTemplate = "MPMessagePopup_FashionContestEnter";
    static constexpr const char* kNormalText =
        "The contest is on. Participate in it NOW with 1 energy. Get awesome rewards by winning the contest.";
    static constexpr const char* kPremiumText =
        "The premium contest is on. Participate in it NOW with 10 gems. Get awesome rewards by winning the contest.";

    MapFashioncontestEnterPopup() = default;
    MapFashioncontestEnterPopup(const MapFashioncontestEnterPopup&) = default;

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextContent;
    engine::Ref<engine::GameObject> m_NormalRoot;
    engine::Ref<engine::GameObject> m_PremiumRoot;
    engine::Ref<engine::Button> m_ButtonStart;

    static MapFashioncontestEnterPopup* Create();
    void Init(const online::FashionContestItemData& contest,
              std::function<void(const online::FashionContestItemData&)> enterAction);
    // The start button: the popup closes, then the enter action runs with the contest.
    void OnClickStart();
    const std::optional<online::FashionContestItemData>& ItemData() const { return m_ItemData; }

    void Start() override;
};

// The two not-enough popups of an entry (blue energy, gems). Only their button runs the action
// (closing them otherwise does not); also used by the submission.
class MapFashionContestEnterCheck : public engine::MonoBehaviour {
    HF_COMPONENT(MapFashionContestEnterCheck, "game::MapFashionContestEnterCheck")
public:
    MapFashionContestEnterCheck() = default;
    MapFashionContestEnterCheck(const MapFashionContestEnterCheck&) = default;

    std::function<void()> OnClickAction;

    static ComPopupBase* CreateNormal(std::function<void()> action = {});
    static ComPopupBase* CreatePremium(std::function<void()> action = {});
    // The button: the popup closes without animation, then the action when set.
    void OnClick();

    void Start() override;

private:
    static ComPopupBase* Show(const char* templateName, const char* title, const char* message,
                              const char* analyticsName, std::function<void()> action);
    engine::Ref<studio::MirraUINormalButton> m_Button;
    engine::Ref<ComPopupBase> m_Popup;
};

} // namespace game
