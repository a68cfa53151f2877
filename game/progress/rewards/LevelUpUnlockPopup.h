#pragma once
// LevelUpUnlockPopup: after the level-up gift, shows what the new level made available (buildings,
// the taming activity, clothes), at most six icons. Opened and filled only by the level-up popup,
// which closes itself when this one is about to close. Template "LevelUpUnlockPopup" on the game's
// popup stack; owned by the engine.

#include "game/core/ClothesData.h"
#include "game/core/BuildingType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// What a LevelUpUnlockPopup holds once it runs; a clone of its template starts without it.
struct LevelUpUnlockPopupRun {
    int curLv = 1;
    std::vector<ClothesDataPtr> unlockClothes;
    std::vector<BuildingType> unlockBuildings;
    std::vector<std::string> unlockActivity;
};

class LevelUpUnlockPopup : public ComPopupBase, public base::FreshOnCopyFields<LevelUpUnlockPopupRun> {
    HF_COMPONENT(LevelUpUnlockPopup, "game::LevelUpUnlockPopup")
public:
    static constexpr const char* kItemTemplatePath = "LevelUpUnlockItem";
    static constexpr int kMaxItems = 6;
    static constexpr float kIconHeight = 110.0f;

    LevelUpUnlockPopup() = default;
    LevelUpUnlockPopup(const LevelUpUnlockPopup&) = default;

    // Loads the sprite into the image at native size, scaled so the icon stands 110 units high; a
    // missing sprite leaves the image as it is.
    static void SetIcon(engine::Image* image, const std::string& iconPath);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Transform> itemParent;

    // The icon paths shown, in order (buildings, activities, clothes; at most six).
    std::vector<std::string> ShownIcons() const;

    void Start() override;
    void OnShowFinished() override;
    void OKButtonClick();
    void ClickChildBtn(const std::string& buttonName) override;

private:
    void BuildItems();
    engine::Routine AutoWorkThenOk();
};

} // namespace game
