#pragma once
// UiSkillBarBase: the base of the three horse-skill bars (jump, speed, stamina). Each owns one skill
// record of the game record ({level, curXp, maxLv}), converts skill experience into levels with the
// skill's level table of the activities table, and caps the level by the level of the building
// where the skill is trained: experience beyond the cap keeps the skill at a full level until the
// building's upgrade lets it through. What the bar shows catches up a level at a time, as the
// experience bar does. A missing skill record is created with a new horse's values when it is first
// written. Injected views owned by the engine; main thread.

#include "game/core/GameActivitiesGLD.h"
#include "game/core/BuildingType.h"
#include "game/core/GameSkillRecord.h"
#include "game/core/SkillState.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/json/JsonMapper.h"

#include <functional>
#include <map>

namespace engine {
class Animator;
}

namespace game {

class BuildingStateManager;

// Where the bar's fill stands.
enum class SkillBarFillStatus { None = 0, Fill = 1, LvUp = 2 };

// What a UiSkillBarBase holds once it runs; a clone of its template starts without it.
struct UiSkillBarBaseRun {
    // The record's skill, taken when the bar starts.
    SkillState curSkillState;
    std::string valueText;
    float fillBar = 0.0f;
    std::string lvText;
    int curGetXp = 0;
    int curLv = 0;
    int curXp = 0;
    SkillBarFillStatus fillStatus = SkillBarFillStatus::None;
    float fillToValue = 0.0f;
    bool isEffecting = false;
};

struct UiSkillBarBaseHeld {
    engine::Ref<BuildingStateManager> _buildings;
    inject::ListenerId _upgradeListener = 0;
    bool _listening = false;
};

class UiSkillBarBase : public ComUiBarBase,
                       public base::FreshOnCopyFields<UiSkillBarBaseRun>,
                       private base::FreshOnCopyFields<UiSkillBarBaseHeld> {
    HF_INJECTABLE(UiSkillBarBase, ComUiBarBase);

public:
    using FillStatus = SkillBarFillStatus;

    UiSkillBarBase() = default;
    UiSkillBarBase(const UiSkillBarBase&) = default;

    // One save's conversion of skill experience into levels.
    struct SkillGain {
        int level = 0;
        int curXp = 0;
        // The table gave a need of 0 or less: the conversion stopped there.
        bool stoppedOnBadNeed = false;
    };
    // Adds `gain` (in 64 bits, kept within the record's range) and steps levels while the experience
    // covers the need; at `maxLevel` the skill holds exactly one full level.
    static SkillGain ConvertSkillXp(int level, int curXp, int gain, int maxLevel,
                                    const std::function<int(int)>& need);
    // The highest skill level the rows allow at the building level (0 when none does).
    static int MaxLevelAt(const std::map<int, SkillLevelData>& levels, int buildingLevel);

    // Experience needed at the level, else at maxLv's row, else 0.
    int GetMaxXp(int pLv);
    // The bonus of the level's row, else of the row of maxLv, else 0.
    float GetBouns(int pLv) override;
    // The record's skill level is at the cap.
    bool IsMaxLevel();
    // At the cap with a full slider.
    bool IsMax();
    // Raises maxLv to what the building's current level allows; never lowers it.
    void UpdateMaxLevel();
    void UpdateUis(int pCurXp, int pLv, bool pUpdateSlider);

    // Converts the experience into levels, saves the record and uploads the profile. Negative
    // amounts do nothing; 0 re-runs the conversion.
    void AddValueForSave(int pValue) override;
    // Adds to the experience waiting to be shown; at the cap a gain shows the max-level tip.
    void AddValueForEffect(int pValue) override;
    bool isShowingEffect() const override;
    // Plays the icon animator's "PlayEffect".
    void ShakeScale() override;
    // These bars slide sideways.
    void ShowUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;
    void HideUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;
    // A building finished upgrading: the cap may have risen, so a held full level may go through.
    void OnUpgradeOverEvent(BuildingType type);

    // The per-frame fill.
    void Update() override;

    float fillSpeed = 2.0f;
    // The highest skill level the building allows now.
    int maxLv = 0;
    engine::Ref<engine::Animator> iconAnim;

    // The record's skill; a missing or broken record reads as a new horse's.
    static SkillState ReadSkill(const json::Tree& skill);
    static void WriteSkill(json::Tree& skill, const SkillState& state);

    // The building that caps the skill.
    virtual BuildingType buildingType() const = 0;

protected:
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;

    virtual json::Tree& Skill(GameRecordStateModel& record) = 0;
    // The skill's level table, or null before the activities table is loaded.
    virtual const std::map<int, SkillLevelData>* LevelTable() = 0;

    int ReadValue(GameRecordStateModel& record) override { return GameSkillRecord::CurXp(Skill(record)); }
    void WriteValue(GameRecordStateModel& record, int value) override {
        GameSkillRecord::SetCurXp(Skill(record), value);
    }

private:
    const SkillLevelData* Row(int pLv);
    BuildingStateManager* Buildings();
};

} // namespace game
