#pragma once
// DressageRankView: the screen side of the dressage ranking, one component for its three
// widgets, told apart by UiTypeIndex on the template: 0 the gift bar over the non-gold leagues
// with a ruler per league (it hands out the league gifts the medals have reached), 1 the short
// list of the contestants on the selection screen (the player's row moved to its new place), 2
// the rank popup "DressageRankPopup" (the full list, the medal count, and the finished season's
// reward claimed once before it closes). The rules and numbers come from DressageRankControl;
// the tournament's save is changed and saved here. Owned by the engine on its widget's object.

#include "game/competition/DressagaRankData.h"
#include "game/competition/OpponentData.h"
#include "game/core/GameRewardData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class ComPopupBase;
class DressageCompetiitonSaveData;
class DressageRankItem;

// What the DressageRankView holds once it runs; a clone of its template starts without it.
struct DressageRankViewRun {
    // The popup's reward ranges by their first place (the first row of a start kept).
    std::map<int, DressagaRankData> rankRewardDic;
};

struct DressageRankViewHeld {
    std::map<int, engine::Ref<DressageRankItem>> m_RankGiftRulerDic;
    std::vector<engine::Ref<DressageRankItem>> _rows;
    std::vector<engine::Ref<DressageRankItem>> _splits;
    std::vector<engine::Ref<DressageRankItem>> _topRewards;
    std::vector<engine::Ref<DressageRankItem>> _movingRows;
    int _moveDirection = 0;
    bool _miniAnimating = false;
    int m_MiniRankRefreshCount = 0;
    int _miniBuilds = 0;
    std::vector<DressagaRankData> _rankDatas;
    std::vector<DressagaRankData> _handedOut;
    engine::Ref<ComPopupBase> m_SelfPopup;
    float _barValue = 0.0f;
    int _lastFrom = 0;
    int _lastTo = 0;
    bool _seasonClaimed = false;
    bool m_MiniRankUiInited = false;
    // Next game time (unscaled seconds) the countdown text is written.
    float m_EndTimeCount = 0.0f;
    inject::ListenerId _refreshListener = 0;
    bool m_RankPopupUiInited = false;
};

class DressageRankView : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<DressageRankViewRun>,
                         private base::FreshOnCopyFields<DressageRankViewHeld> {
    HF_COMPONENT(DressageRankView, "game::DressageRankView")
public:
    static constexpr int kGiftBar = 0;
    static constexpr int kMiniList = 1;
    static constexpr int kRankPopup = 2;
    static constexpr float kBarTweenSeconds = 0.5f;
    // The short list's row pitch, the height one place takes.
    static constexpr float kMiniRowHeight = 80.0f;
    static constexpr float kMiniMoveSeconds = 0.4f;
    static constexpr int kGiftPopupLayer = 24;

    DressageRankView() = default;
    DressageRankView(const DressageRankView& other);

    // --- Template settings ---
    int UiTypeIndex = kGiftBar;
    engine::Ref<engine::Slider> RankGiftSlider;
    engine::Ref<engine::Transform> giftRulerParent;
    float barWidth = 600.0f;
    engine::Ref<engine::GameObject> RankGiftGrayBg;
    engine::Ref<engine::Transform> rankGrid;
    engine::Ref<engine::Text> medalText;
    engine::Ref<engine::Text> timeEndText;
    engine::Ref<engine::GameObject> RankPopMask;
    engine::Ref<engine::GameObject> claimPanel;
    // The short list's background; a tap on it opens the rank popup.
    engine::Ref<engine::Transform> MiniRankBg;
    // The rank popup's grid of the rewards of places 1 to 3 (the widget itself when unset).
    engine::Ref<engine::Transform> topRankRewardGrid;

    // The list order of a move: rows ranked 0, 1, ... and the player's old and new place.
    struct RankMove {
        std::vector<DressagaRankData> rows;
        int from = 0;
        int to = 0;
    };
    // Short list: the player ranked with its medals (to); its old place is the saved LastRank
    // clamped to the list (from).
    static RankMove MiniRankOrder(const std::vector<OpponentData>& riders, const std::string& playerName,
                                  int curMedals, int lastRank);
    // Rank popup: the player's place with the medals last shown (from) and with its medals now (to).
    static RankMove GoldRankOrder(const std::vector<OpponentData>& riders, const std::string& playerName,
                                  int lastMedals, int curMedals);
    // Where the ruler of the league at position j of n non-gold leagues sits along the bar.
    static float RulerX(float width, int position, int nonGoldLeagues);
    // The gift box shown by a league gift's popup, its place and its scale, by league index.
    static int GetGiftModelIndex(int leagueIndex);
    static engine::Vector3 GetGiftModelPos(int leagueIndex);
    static float GetGiftModelScale(int leagueIndex);

    // Rebuilds the widget (the short list counts one pending rebuild per call while it animates).
    void InitUis();
    // RefreshRankAc: the rank data changed, the widget shows them again.
    void OnRefreshRankEvent();
    // "MiniRankBg" opens the rank popup; other names do nothing.
    void ProcessClickChildBtn(const std::string& buttonName);
    // Closes the popup this widget belongs to (nothing outside a popup).
    void ProcessClosePopup();
    void InitRankGiftUis();
    // The gift bar moves to the medals now held, and the league gifts they reached are handed out
    // once each: granted, recorded and saved in one step before anything plays, so a kill during
    // the presentation neither loses nor repeats one; their popups only show them. lastMedalCount
    // then equals the medals.
    engine::Routine ShowGiftEffect();
    void InitMiniRankUis();
    // The player's row moves from its old place to its new one: the rows it passes make room, up
    // when the player drops (to > from) and down when it climbs; the rows then show the medal
    // order and pending rebuilds run.
    engine::Routine ProcessMiniRankUpEffect(int from, int to);
    void InitGoldRankUis();
    // The rank popup: the medal count counts up, the list centres the player, and a finished
    // season's reward is claimed once before the popup closes (a season sat out is cleared).
    engine::Routine StartPlayRankUpEffect();

    // --- Read by the scene and tests ---
    const std::vector<DressagaRankData>& rankDatas() const { return _rankDatas; }
    const std::map<int, engine::Ref<DressageRankItem>>& rulers() const { return m_RankGiftRulerDic; }
    float barValue() const;
    int lastMove(int& from) const {
        from = _lastFrom;
        return _lastTo;
    }
    bool seasonClaimed() const { return _seasonClaimed; }
    std::vector<DressagaRankData> handedOutGifts() const { return _handedOut; }
    // The short list's contestant rows and separators, in their order among the list's children.
    std::vector<DressageRankItem*> listChildren() const;
    // The rows that made room in the last move, and the way they moved (-1 up, +1 down, 0 none).
    const std::vector<engine::Ref<DressageRankItem>>& movingRows() const { return _movingRows; }
    int moveDirection() const { return _moveDirection; }
    bool miniRankAnimating() const { return _miniAnimating; }
    int miniRankRefreshCount() const { return m_MiniRankRefreshCount; }
    int miniRankBuilds() const { return _miniBuilds; }

    // The popup's time-left text: the rest's "--" while the tournament rests, else "ends in" and
    // the time to the week's end.
    static std::string TimeLeftText(const DressageCompetiitonSaveData& save, base::DateTime now);
    static const std::string& m_ResetTip();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildRows(const std::vector<DressagaRankData>& rows, int typeIndex);
    // Separators of the reward ranges from 4 on among the rows; in the popup the ranges 1..3 go to
    // the top-three grid.
    void BuildSplits(int typeIndex, std::size_t recordCount);
    void ClearRows();
    void SetBar(float value);
    engine::Routine TweenBar(float to, float seconds);
    engine::Routine MoveVisuals(std::vector<engine::Ref<engine::Transform>> visuals, float dy, float seconds);
    engine::Routine SeasonClaim();
    static std::string PlayerName();
};

} // namespace game
