#pragma once
// DressageSelectCompetitionUIControl: the choice screen of the dressage scene: the title, the
// medal count, the week's three competition cards sliding in (or, while the tournament rests, the
// rest panel), the league gift bar and the short rank list, and the first-visit guide on the first
// card. The dressage scene shows it, builds its cards with its own select and rush actions, and
// hides it while the dress-up step runs. The last created screen is instance(); owned by the
// engine, it lives with its scene.

#include "game/competition/CompetitionDemand.h"
#include "game/competition/DressagaRankData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class LayoutGroup;
class Text;
class Transform;
} // namespace engine

namespace game {

class ComDialogPlane;
class CompetitionDemandElement;
class DressageCompetiitonSaveData;
class DressageRankView;

// What a DressageSelectCompetitionUIControl holds once it runs; a clone of its template starts without it.
struct DressageSelectCompetitionUIControlRun {
    // The rank widgets (the gift bar and the short list), made once by Init through the rank
    // control's own builders.
    engine::Ref<DressageRankView> RankGiftBarControl;
    engine::Ref<DressageRankView> RankMiniUiControl;
    engine::Ref<ComDialogPlane> m_guideDialog;
    std::map<int, engine::Ref<CompetitionDemandElement>> curDemandElementsDic;
    std::vector<engine::Ref<engine::Transform>> DemandItemList;
    bool layoutGroupEnabled = true;
    bool m_needGuide = false;
    // The guide dialog reported its end.
    bool guideDialogEnded = false;
    std::function<void()> BackBtnEvent;
    engine::Vector3 m_rankGiftPos{260.7f, 119.8f, 0.0f};
    engine::Vector3 m_miniRankPos{460.3f, 78.9f, 0.0f};
    float m_localPosY = 681.0f;
    float m_animTime = 0.25f;
};

struct DressageSelectCompetitionUIControlHeld {
    std::optional<DressagaRankData> _restSeason;
    std::function<void(int)> _onSelect;
    std::function<void(CompetitionDemandElement*)> _onSpeedUp;
};

class DressageSelectCompetitionUIControl
    : public engine::MonoBehaviour,
      public base::FreshOnCopyFields<DressageSelectCompetitionUIControlRun>,
      private base::FreshOnCopyFields<DressageSelectCompetitionUIControlHeld> {
    HF_COMPONENT(DressageSelectCompetitionUIControl, "game::DressageSelectCompetitionUIControl")
public:
    static constexpr const char* kGuideDialog = "Dialog_DressageGuide";
    static constexpr float kTitleDelay = 0.2f;
    static constexpr float kTitleSeconds = 0.3f;
    static constexpr float kWhiteBgY = -15.2f;
    static constexpr float kCardGap = 0.1f;

    DressageSelectCompetitionUIControl() = default;
    DressageSelectCompetitionUIControl(const DressageSelectCompetitionUIControl&) = default;

    static DressageSelectCompetitionUIControl* instance();

    engine::Ref<engine::Transform> _demandUIRoot;
    engine::Ref<engine::Text> _rewardCount;
    // The time until the week closes (or the rest's "--").
    engine::Ref<engine::Text> _endTime;
    engine::Ref<engine::GameObject> m_resetPlane;
    // The rest panel's time until the next week opens.
    engine::Ref<engine::Text> ResetTime;
    engine::Ref<engine::GameObject> m_rankButton;
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    // The title block (lowered on wide screens) and its image (unfolded by the intro).
    engine::Ref<engine::Transform> m_titleObject;
    engine::Ref<engine::Transform> titleImg;
    engine::Ref<engine::Transform> whiteBgImg;
    // The cards' horizontal layout: on while cards are built, off while they slide. layoutGroup is
    // the card root's layout component when its template has one.
    engine::Ref<engine::LayoutGroup> layoutGroup;
    void SetLayoutGroupEnabled(bool enabled);
    // The tournament record the screen shows: the live one of the game save (never a copy, so a
    // restored save is shown as it is); none without a game save.
    static std::optional<DressageCompetiitonSaveData> curSaveData();
    static constexpr const char* m_resetTip = "<color=#502B65>--</color>";

    // The season the rest panel shows: the one before the current season, none when not stored.
    const std::optional<DressagaRankData>& restSeason() const { return _restSeason; }
    // The close-time text and the rest panel's time for a record at a time.
    static std::string EndTimeText(const DressageCompetiitonSaveData& save, base::DateTime now);
    static std::string ResetTimeText(const DressageCompetiitonSaveData& save, base::DateTime now);

    // Shows the screen: the HUD bars placed, Init, the title intro, the rank widgets' visibility.
    void ShowUI(bool needGuide);
    // The title folded, the background hidden, the medal count, and the gift bar and short rank
    // list made under the cards' parent (each once).
    void Init();
    // Builds the cards of the week (or the rest panel while the tournament rests).
    void InitDemandUI(std::function<void(int)> onSelect,
                      std::function<void(CompetitionDemandElement*)> onSpeedUp);
    // The end of the title intro: the guide on a first visit, else the background and the cards.
    void ShowWhiteBgImg();
    // Rank widgets shown after the first finished competition, outside the guide and the rest.
    void CheckRankUI();
    void UpdateRewardCount();
    void HideDialog();
    // Alpha 1 and touchable, or alpha 0 and untouchable.
    void ControlShow(bool show);
    void BackBtnCallBack();
    void RefreshElement(int index, const CompetitionDemand& demand);
    CompetitionDemandElement* Card(int index) const;

    engine::Routine StartShowTitleUI();
    engine::Routine ShowDemandItemList();
    engine::Routine ShowGuideUI();
    engine::Routine RefreshElementAnim(int index, CompetitionDemand demand);

    // Wider than 11:6, the title sits lower.
    static constexpr float kWideAspect = 1.8333334f;

    void Update() override;
    void Start() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void ApplyCardState(CompetitionDemandElement& card, int index, const DressageCompetiitonSaveData& save);
};

} // namespace game
