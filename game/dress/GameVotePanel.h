#pragma once
// The vote panel of the popup template "baas_bridge/MPVotePanelPopup": two works of one running
// contest side by side; the player taps the one they like, both like counts appear with the chosen
// one bumped, and after a short pause the next pair follows, fetched ahead while the current one is
// on show. Every like feeds the vote energy (the bar of likes towards the next point; the energy
// count plays a gain when a point is earned) and goes to the multiplayer bridge, which sends the
// vote. Either outfit can be previewed on the rider.
//
// GameVotePanel is the panel (beside the popup's SelectionPopup); PopupVotingWorkPairView the pair
// view inside it; PopupVotingWorkInfo the card of one work. The view's show and hide animations are
// tweens whose ends call OnShown and OnHidden. Main thread only: callbacks, routines and tweens.

#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {
class ContestEnergyView;
class GameUINormalButton;
} // namespace game
namespace online {
class ProgressBar;
} // namespace online

namespace game {


using VotingPairPtr = std::shared_ptr<online::VotingWorkPairResponse>;

class PopupVotingWorkInfo;

// What a PopupVotingWorkInfo holds once it runs; a clone of its template starts without it.
struct PopupVotingWorkInfoRun {
    std::function<void(PopupVotingWorkInfo*)> OnVoteAction;
    std::function<void(PopupVotingWorkInfo*)> OnOutfitAction;
};

struct PopupVotingWorkInfoHeld {
    std::int64_t _likes = 0;
    bool _wired = false;
};

class PopupVotingWorkInfo : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<PopupVotingWorkInfoRun>,
                            private base::FreshOnCopyFields<PopupVotingWorkInfoHeld> {
    HF_COMPONENT(PopupVotingWorkInfo, "online::PopupVotingWorkInfo")
public:
    PopupVotingWorkInfo() = default;
    PopupVotingWorkInfo(const PopupVotingWorkInfo&) = default;

    engine::Ref<engine::RawImage> workImage;
    engine::Ref<engine::GameObject> likesGo;
    engine::Ref<engine::Text> likesText;
    engine::Ref<engine::GameObject> highlightGo;
    engine::Ref<game::GameUINormalButton> m_VoteButton;
    engine::Ref<game::GameUINormalButton> m_ButtonOutfit;
    // 0 for the left card, 1 for the right one.
    int m_VoteIndex = 0;

    void OnEnable() override;
    // The photo; the like badge and the highlight are hidden.
    void SetWork(engine::Texture2D* workTexture);
    // "{0} Likes" on the badge, shown.
    void ShowLikes(std::int64_t likes);
    // Highlight, badge bump (1.5 for a hit, else 1.2), the new count, 0.5 s, then endAction.
    void MarkLiked(bool hit, std::int64_t likes, std::function<void()> endAction);
    void SetButtonEnable(bool enable);
    std::int64_t Likes() const { return _likes; }
};

// What a PopupVotingWorkPairView holds once it runs; a clone of its template starts without it.
struct PopupVotingWorkPairViewRun {
    std::function<void(bool)> OnPreviewShow;
    std::function<void()> OnHiddenAction;
    std::function<void()> OnVoteAction;
    // (response, index, hit) for every like; the multiplayer bridge subscribes.
    base::Event<VotingPairPtr, int, bool> OnLikeHit;
};

struct PopupVotingWorkPairViewHeld {
    VotingPairPtr _responseData;
    bool _inShow = false;
    bool _wired = false;
    std::vector<std::shared_ptr<online::IVotingWork>> _works;
    bool m_SelectEnable = false;
    // Work id -> the like count this view last showed or counted for it.
    std::map<std::string, std::int64_t> m_VoteNumberDict;
};

class PopupVotingWorkPairView : public engine::MonoBehaviour,
                                public base::FreshOnCopyFields<PopupVotingWorkPairViewRun>,
                                private base::FreshOnCopyFields<PopupVotingWorkPairViewHeld> {
    HF_COMPONENT(PopupVotingWorkPairView, "online::PopupVotingWorkPairView")
public:
    static constexpr float SHOW_TIME = 0.25f;
    static constexpr float HIDE_TIME = 0.2f;

    PopupVotingWorkPairView() = default;
    PopupVotingWorkPairView(const PopupVotingWorkPairView&) = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> m_VS;
    std::vector<engine::Ref<PopupVotingWorkInfo>> workInfos;

    const VotingPairPtr& ResponseData() const { return _responseData; }
    bool InShow() const { return _inShow; }
    bool SelectEnable() const { return m_SelectEnable; }

    void OnEnable() override;
    void ShowContent(VotingPairPtr responseData);
    void SelectWork(int workIndex);
    void Hide();
    // Ends of the show and hide animations.
    void OnShown();
    void OnHidden();

private:
    void Show();
    void OnChoose(PopupVotingWorkInfo* card);
    void OnPreview(PopupVotingWorkInfo* card);
    void ShowLikeResult(int selectIndex, std::function<void()> endAction);
    void SetSelectEnable(bool enable);
    std::string WorkIdOf(int index) const;
    std::string UserIdOf(int index) const;
};

// What the GameVotePanel holds once it runs; a clone of its template starts without it.
struct GameVotePanelRun {
    std::function<void()> OnCloseAction;
};

struct GameVotePanelHeld {
    bool m_IsClosed = false;
    VotingPairPtr m_PreWorkResponse;
    bool m_InRequestData = false;
    bool _wired = false;
    base::Subscription _energyChanged;
    base::Subscription _energyAdd;
};

class GameVotePanel : public engine::MonoBehaviour,
                      public base::FreshOnCopyFields<GameVotePanelRun>,
                      private base::FreshOnCopyFields<GameVotePanelHeld> {
    HF_COMPONENT(GameVotePanel, "online::GameVotePanel")
public:
    static constexpr const char* popupKey = "fashioncontest_vote";
    static constexpr const char* kNoEnoughWorkMessage = "No enough contest data, please try again later.";
    static constexpr const char* kLoadFailedMessage =
        "We have failed to load new outfits to be voted. Please check your internet connection and try again";

    GameVotePanel() = default;
    GameVotePanel(const GameVotePanel& other);

    // Opens the panel's popup with the pair fetched ahead (or none) and sends its likes to the
    // multiplayer bridge; nothing (logged) when the popup cannot be shown. The bridge's
    // LaunchVotePanel runs it.
    static void Launch(VotingPairPtr pair);

    engine::Ref<game::ContestEnergyView> m_EnergyView;
    engine::Ref<engine::GameObject> m_Loading;
    engine::Ref<online::ProgressBar> progressBar;
    engine::Ref<engine::GameObject> m_FlyFrom;
    engine::Ref<PopupVotingWorkPairView> workPairView;

    void OnEnable() override;
    // Lets go of the energy events and destroys the photos of pairs the contest cache does not hold.
    void OnDestroy() override;

    void SetPreWorkResponse(VotingPairPtr response) { m_PreWorkResponse = std::move(response); }
    // Starts showing the next pair, unless the panel has closed itself.
    void Play();
    void ShowWorkPair(VotingPairPtr workPairResponse);
    void SetInLoading(bool inLoading);
    void Close();
    PopupVotingWorkPairView* WorkView() const { return workPairView.get(); }
    base::Event<VotingPairPtr, int, bool>* OnLikeHit();

    bool IsClosed() const { return m_IsClosed; }
    bool InRequestData() const { return m_InRequestData; }
    const VotingPairPtr& PreWorkResponse() const { return m_PreWorkResponse; }

private:
    void RefreshEnergy(bool immediately);
    void OnOutfitPreviewShow(bool isShow);
    engine::Routine PlayProgress();
    engine::Routine GetWorkResponse(std::function<void(VotingPairPtr)> callback);
    engine::Routine PrepareWorkResponse();
    // The pair request; a failed task ends it as no answer.
    engine::Routine RequestPair(std::function<void(VotingPairPtr)> callback);
};

} // namespace game
