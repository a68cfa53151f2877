#pragma once
// LevelUpPopup: celebrates a level reached. It opens the level-up gift box (which grants the level's
// bundle), works out what the level unlocks (clothes, buildings, the taming activity), marks those
// as new, hands the unlocks to the unlock popup and, on the way out, queues the popups that hang on
// levels (rate-us, the dressage introduction at 3, the starter pack after the first level-up). It
// grants nothing itself. The experience bar opens it from the template "LevelUpPopup" for the first
// level of the record's lvUpEffect, one at a time; owned by the engine.

#include "game/core/ClothesData.h"
#include "game/core/BuildingType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class ComGiftRewardPopup;
class GameRecordStateModel;

// What a LevelUpPopup holds once it runs; a clone of its template starts without it.
struct LevelUpPopupRun {
    int curLevel = 2;
    engine::Ref<engine::Canvas> selfCanvas;
    std::vector<ClothesDataPtr> unlockClothes;
    std::vector<BuildingType> unlockAllTypes;
    std::vector<std::string> unlockActivity;
    // The gift box this popup opened (empty once it is gone).
    engine::Ref<ComGiftRewardPopup> giftBox;
};

struct LevelUpPopupHeld {
    bool _closeRequested = false;
};

class LevelUpPopup : public ComPopupBase,
                     public base::FreshOnCopyFields<LevelUpPopupRun>,
                     private base::FreshOnCopyFields<LevelUpPopupHeld> {
    HF_COMPONENT(LevelUpPopup, "game::LevelUpPopup")
public:
    static constexpr const char* kTemplatePath = "LevelUpPopup";
    static constexpr const char* kUnlockTemplatePath = "LevelUpUnlockPopup";
    static constexpr const char* kTamingIcon = "icon_taming";
    static constexpr int kStarterPackHours = 48;

    LevelUpPopup() = default;
    LevelUpPopup(const LevelUpPopup&) = default;

    // Shows the popup for the level on the popup stack (hiding everything); none when the template or
    // the stack is missing (logged).
    static LevelUpPopup* Open(int level);

    // The clothes types a level can unlock.
    static bool IsUnlockableClothesType(ClothesType type);
    // The clothes the player can use now: horse hair, girl clothes without the rider house and horse
    // tack without the horse house leave the list.
    static std::vector<ClothesDataPtr> UsableClothes(std::vector<ClothesDataPtr> clothes, bool riderHouseBuilt,
                                                     bool horseHouseBuilt);

    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::CanvasGroup> flagUi1;
    engine::Ref<engine::CanvasGroup> flagUi2;

    void Start() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    // Queues the follow-up popups of the level (rate-us, the dressage introduction at 3).
    void ShowPopup() override;
    void ShowRateUS();

private:
    engine::Routine ShowRewardPanelEffect();
    // Finds what the level unlocks and marks it new in the record (saved by the gift box).
    void CollectUnlocks(GameRecordStateModel& record);
    static void PutBarsBack();
    void FinishClose();
};

} // namespace game
