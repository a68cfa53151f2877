#pragma once
// UiXpControl: the heads-up experience bar; it owns the player's experience and level (the record's
// `xp`, `level` and the queue `lvUpEffect` of levels whose level-up popup has not been shown). A
// save converts experience into levels at once with the level table of the design table "general";
// each level reached is raised on the class-wide level-up signal and queued. What the bar shows
// catches up afterwards, a level at a time, and once the shown level has caught up the bar opens
// the level-up popup of each queued level, one after the other (where canShowLvPop allows it).
// The registered bar is instance(); injected view owned by the engine, main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class ComPopupBase;

// Where the bar's fill stands.
enum class XpBarFillStatus { None = 0, Fill = 1, LvUp = 2 };

// What a UiXpControl holds once it runs; a clone of its template starts without it.
struct UiXpControlRun {
    // What the bar shows.
    std::string valueText;
    float fillAmount = 0.0f;
    int curGetXp = 0;
    int curLv = 0;
    int curXp = 0;
    XpBarFillStatus fillStatus = XpBarFillStatus::None;
    float fillToValue = 0.0f;
    // Level ceiling of saves and fills; the largest int once registered (levels are not capped).
    int maxLv = 0;
    // The level-up popup this bar opened, while it exists.
    engine::Ref<ComPopupBase> curLvUpPopup;
    bool isEffecting = false;
};

struct UiXpControlHeld {
    bool _popupUnavailable = false;
};

class UiXpControl : public ComUiBarBase,
                    public base::FreshOnCopyFields<UiXpControlRun>,
                    private base::FreshOnCopyFields<UiXpControlHeld> {
    HF_COMPONENT(UiXpControl, "game::UiXpControl")
    HF_INJECTABLE(UiXpControl, ComUiBarBase);

public:
    static constexpr const char* kLevelUpPopup = "LevelUpPopup";

    using FillStatus = XpBarFillStatus;

    UiXpControl() = default;
    UiXpControl(const UiXpControl&) = default;

    // The bar on screen, or null.
    static UiXpControl* instance() { return InstanceOf<UiXpControl>(); }
    std::string FlyType() const override { return "XP"; }

    // GameLevelTable's level-up signal.
    static inject::Signal<int>& LevelUpSignal();
    // Raised whenever the bar redraws its level and fill.
    static base::Event<>& updateUiEvent();

    // The level curve of GameLevelTable: the table, its largest level and the experience needed
    // at a level.
    static const std::map<int, int>& lvDic();
    static int m_configMaxLevel();
    static int GetMaxXp(int pLv);

    // One save's conversion of experience into levels.
    struct XpGain {
        int xp = 0;
        int level = 0;
        std::vector<int> levelsReached;
        // The table gave a need of 0 or less: the conversion stopped there.
        bool stoppedOnBadNeed = false;
    };
    // Adds `gain` to `xp` (in 64 bits, kept within the record's range) and steps levels while the
    // experience covers the need of the level, up to `maxLevel`.
    static XpGain ConvertXp(int xp, int level, int gain, int maxLevel);

    // Converts the experience into levels, queues each level for its popup and saves. Zero or
    // negative amounts, and any amount while ForceRefuse is set, change nothing.
    void AddValueForSave(int pValue) override;
    // The record's part of a save, for a path that grants experience with no bar bound to its
    // record: converts `gain` into levels (up to `maxLevel`), raises LevelUpSignal and queues each
    // level reached; the caller saves the record. Zero or negative amounts change nothing.
    static void AddXpToRecord(GameRecordStateModel& record, int gain, int maxLevel);
    // Grants experience through the bar's save path: the bar on screen when it shows this record
    // (and does not refuse), else the record itself (saved). Saves made inside a commit join it.
    static bool SaveXp(GameRecordStateModel& record, int gain);
    // Adds to the experience waiting to be shown; the per-frame step shows it.
    void AddValueForEffect(int pValue) override;
    bool isShowingEffect() const override;
    // Plays the star's level flash from its start.
    void ShakeScale();
    // Shows level pLv and the fill of pCurXp within it, then raises updateUiEvent.
    void UpdateUis(int pCurXp, int pLv);

    bool canShowLvPop() const { return _canShowLvPop; }
    void set_canShowLvPop(bool value) { _canShowLvPop = value; }

    float fillSpeed = 2.0f;
    float maxPercent = 0.91f;
    engine::Ref<engine::Animator> starAnim;
    // While set, AddValueForSave adds nothing to the record (a saving fly effect only animates).
    bool ForceRefuse = false;
    // The bar's coming-soon tip shows; the map lowers its mission bar under it meanwhile.
    bool showComSoonTip = false;

    // The per-frame step: the popup of a queued level once the shown level caught up, else the fill.
    void Update() override;

protected:
    void Start() override;
    void OnRegister() override;
    int ReadValue(GameRecordStateModel& record) override { return record.xp(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_xp(value); }

private:
    // Opens the popup of the first queued level; true when one opened.
    bool OpenQueuedPopup();
    bool _canShowLvPop = false;
};

} // namespace game
