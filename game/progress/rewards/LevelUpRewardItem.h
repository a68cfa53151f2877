#pragma once
// LevelUpRewardItem: the small widget that shows one reward or unlock icon with its glow and, for a
// material, its count. Instances come from the templates "LevelUpRewardItem" and
// "LevelUpRewardItem_Unlock" (the gift box and the unlock popup make them); owned by the engine.

#include "game/progress/rewards/LevelUpRewardItemData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class LevelUpRewardItem : public engine::MonoBehaviour {
    HF_COMPONENT(LevelUpRewardItem, "game::LevelUpRewardItem")
public:
    static constexpr const char* kTemplatePath = "LevelUpRewardItem";
    static constexpr const char* kUnlockTemplatePath = "LevelUpRewardItem_Unlock";
    static constexpr float kGlowScale = 0.65f;
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kIconDelay = 0.1f;

    LevelUpRewardItem() = default;
    LevelUpRewardItem(const LevelUpRewardItem& other) = default;

    // Shows the item: its sprite at native size, the count "+{0}" only for a material; glow and icon
    // start at scale 0.
    void InitUis(const LevelUpRewardItemData& data);
    // After the delay the glow grows to 0.65, 0.1 s later the icon to 1 (0.25 s each, ease-out-back).
    void ShowUis(float delay);

    engine::Ref<engine::GameObject> lightUis;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> RewardCount;
};

} // namespace game
