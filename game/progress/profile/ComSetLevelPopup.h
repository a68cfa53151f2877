#pragma once
// ComSetLevelPopup: the popup that tells a player whose early-version progress was put back to a
// level about the reset and hands out the compensation, and the reset itself (ResetUserProgress,
// run by the cover page and the cloud-save sync before the popup is due). Owned by the engine when
// shown; the reset is class-level and works on the game record of the context.
//
// The compensation is marked paid in the record ("resetCompensationPaid") in the same save that
// adds the gems, so a popup shown again after a kill between that save and clearing the stored
// "needResetProgress" grants nothing twice. A new reset clears the mark.

#include "game/ui/ComPopupBase.h"

#include "runtime/engine/core/Ref.h"

namespace game {

class GameRecordStateModel;

class ComSetLevelPopup : public ComPopupBase {
    HF_COMPONENT(ComSetLevelPopup, "game::ComSetLevelPopup")
public:
    static constexpr const char* kTemplatePath = "ComSetLevelPopup";
    static constexpr const char* kNarrativeTable = "NaMission";
    static constexpr const char* kCompensationPaidKey = "resetCompensationPaid";
    static constexpr float kGirlHiddenX = -1200.0f;
    static constexpr float kGirlShownX = -362.0f;
    static constexpr float kSlideTime = 0.3f;

    ComSetLevelPopup() = default;
    ComSetLevelPopup(const ComSetLevelPopup& other) = default;

    int curResetLevel = 4;
    engine::Ref<engine::GameObject> girlImage;
    int rewardDiamond = 200;

    // Puts the player back to the level: no experience, no pending level-ups, the first-time flow
    // finished (step 13), no feeding plan, no new-item marks; at level 4 the missions of narrative
    // day 10; the starting horse and rider powers of the general table; buildings capped to the
    // level with their timers ended; skills capped to their buildings; competitions back to level
    // 3; land re-initialised. Saves the record and uploads the profile. Nothing without a game
    // record in the context.
    static void ResetUserProgress(int pLv);
    // Replaces the story step and the missions by those of narrative day n. Refused (logged, the
    // record unchanged) when the narrative table cannot be read, holds no mission of the day or no
    // mission reader is registered. No save; true when the missions were replaced.
    static bool GetNcMissionListByCluster(GameRecordStateModel& record, int n);

    void CloseBtnClick() override;

protected:
    void Start() override;
    void OnShowFinished() override;

private:
    void SlideGirl(float x, float seconds);
    bool _granted = false;
};

} // namespace game
