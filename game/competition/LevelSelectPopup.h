#pragma once
// LevelSelectPopup: the competition's level map (template "LevelSelect", popup key "LevelSelect").
// One node per level up to the highest playable one; a tap opens the level's tip: the newest
// open level's requirements and start button, a passed level's record, or a notice for a level
// not open yet. Starting spends the level's energy, writes the choice into the visit's
// CompetitionData.SelectedLevelIndex and closes the popup, whose close the competition scene
// answers. The first visit shows a guide hand (game record key "SlectLevelTip").
//
// Opened by the competition scene, which forgets it when its close is reported; owned by the
// engine on the popup stack. Its tips live under it and go with it.

#include "game/core/LevelInfo.h"
#include "game/competition/LevelItem.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class CompetitionData;
class GameRecordStateModel;
class GameSaveModule;
class LevelInfoManager;
class SelectTip;

// What the LevelSelectPopup finds, builds and chooses once it opens; a clone of its template starts
// without it.
struct LevelSelectPopupHeld {
    static constexpr int kDefaultLevelEnergy = 10;

    CompetitionData* _data = nullptr;
    GameRecordStateModel* recordStateModel = nullptr;
    GameSaveModule* _gameSave = nullptr;
    LevelInfoManager* _levelInfoManager = nullptr;
    std::vector<LevelInfo> _config;
    std::map<std::string, engine::Ref<SelectTip>> _secondPopupDictionary;
    std::map<int, engine::Ref<LevelItem>> _levelItems;
    engine::Ref<LevelItem> _curNewestItem;
    engine::Ref<LevelItem> _curSelectItem;
    LevelInfo _curSelectInfo;
    int _curSelectID = 0;
    bool _needGuide = false;
    bool _needAutoOpen = false;
    int _autoOpenIndex = -1;
    int _levelNeedEnergy = kDefaultLevelEnergy;
    int _cloudCount = 0;
    bool _levelChosen = false;
    bool _initialised = false;
    bool _barsMoved = false;
    engine::Vector3 _recordPos;
    // The popup manager's notices, chained to what was set before this popup opened.
    bool _hooked = false;
    std::function<void(ComPopupBase*)> _prevShowCallback;
    std::function<void(ComPopupBase*)> _prevWillCloseCallback;
};

class LevelSelectPopup : public ComPopupBase,
                         private base::FreshOnCopyFields<LevelSelectPopupHeld> {
    HF_COMPONENT(LevelSelectPopup, "game::LevelSelectPopup")
public:
    static constexpr const char* kTemplatePath = "LevelSelect";
    static constexpr const char* GuideKey = "SlectLevelTip";
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* COMPLETE = "Complete";
    static constexpr const char* READY = "Ready";
    // The highest level shown and played.
    static constexpr int _mvpMaxLevel = 28;
    static constexpr int kDefaultLevelEnergy = LevelSelectPopupHeld::kDefaultLevelEnergy;
    // How long the popup stays after a level is chosen, seconds of unscaled time.
    static constexpr float kCloseAfterChoice = 1.0f;

    LevelSelectPopup() = default;
    LevelSelectPopup(const LevelSelectPopup& other);
    ~LevelSelectPopup() override;

    // Shows the popup over the others (HideAll); none when it cannot be shown.
    static LevelSelectPopup* CreateSlectLevelPopup();

    // --- Template settings ---
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewPort;
    engine::Ref<engine::Transform> _secondPopupRoot;
    engine::Ref<engine::Transform> _decorateRoot;
    engine::Ref<engine::Transform> _energyPos;
    engine::Ref<engine::GameObject> _shelter;
    engine::Ref<engine::GameObject> _handTip;

    // Show the requirement guide in the newest level's tip.
    bool NeedShowGuide = true;

    // As a tap on the level's node; nothing when there is none.
    void ClickLevel(int level);
    void ClickLevelItem(LevelItem* item);
    // The tip's start button: whether the tip may close. Spends the energy and chooses the level
    // when the player may start it.
    bool OnClickStart();
    void OnSelectLevel(int level);
    // Opens the level the current competition mission asks for.
    void AutoOpenSelect();
    void ShowGuide();
    void HideGuide();
    // Destroys the nodes and builds them again (the debug skill panel).
    void ReGenerNode();
    void UpdateSkillButton() {}
    void HideForNewTopPopup() {}

    // Where the map's content sits so that the node is centred, within the content's reach.
    static float CenterOffset(float contentWidth, float canvasWidth, float nodeX);
    // The node list until the edited level list is loaded: one entry per level of the table,
    // along a winding path.
    static std::vector<LevelInfo> DefaultLevelList(int count);

    // --- Read by the scene and tests ---
    bool needGuide() const { return _needGuide; }
    bool handShown() const;
    int curSelectID() const { return _curSelectID; }
    // True once Init has built the level nodes (the popup's first frame).
    bool initialised() const { return _initialised; }
    int levelNeedEnergy() const { return _levelNeedEnergy; }
    bool levelChosen() const { return _levelChosen; }
    LevelItem* levelItem(int level) const;
    LevelItem* curNewestItem() const { return _curNewestItem.get(); }
    std::size_t levelItemCount() const { return _levelItems.size(); }
    int cloudCount() const { return _cloudCount; }
    // The tip of that kind, none before its first use.
    SelectTip* tip(const std::string& kind) const;
    // The tip showing now, if any.
    SelectTip* showingTip() const;
    int autoOpenIndex() const { return _autoOpenIndex; }

    void Init() override;
    void OnShowFinished() override;
    void ClickChildBtn(const std::string& buttonName) override;
    bool OnBackButtonPress() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void OnDestroy() override;

private:
    void BuildNodes();
    void ClearNodes();
    void CentreOnNewest();
    void DestroyTips();
    void OnOtherPopupShow(ComPopupBase* popup);
    void OnPopupWillClose(ComPopupBase* popup);
    void PayAndChoose(int answer);
    void RestoreBars();
    engine::Routine CloseAfterChoice();
};

} // namespace game
