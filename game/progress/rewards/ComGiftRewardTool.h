#pragma once
// ComGiftRewardTool: the gift box's companion that grants a reward bundle (when asked to) and shoots
// its contents out one entry at a time: currencies, experience, skills and goods as icons flying to
// their heads-up bars, clothes and unlocked buildings as cards flying to the profile avatar. It
// lives and dies with its ComGiftRewardPopup (the popup's template holds both).

#include "game/core/GameRewardData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class ComFlyEffectTool;
struct LevelUpRewardItemData;

// What a ComGiftRewardTool holds once it runs; a clone of its template starts without it.
struct ComGiftRewardToolRun {
    // The bundle shown (and granted with saveRewardAtStart); none: the popup closes at its start.
    std::optional<GameRewardData> rewardData;
    // Entries still in the box.
    int rewardAmount = 0;
};

struct ComGiftRewardToolHeld {
    // The tap area's button reaches ClickGiftBox (wired once, at the first InitUis).
    bool _tapListening = false;
    std::vector<std::string> _shot;
};

class ComGiftRewardTool : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<ComGiftRewardToolRun>,
                          private base::FreshOnCopyFields<ComGiftRewardToolHeld> {
    HF_COMPONENT(ComGiftRewardTool, "game::ComGiftRewardTool")
public:
    // Between two entries leaving the box.
    static constexpr float kShootGap = 0.75f;
    // All clothes a level unlocks leave the box as one card with this icon, drawn smaller.
    static constexpr const char* kUnlockClothesIcon = "BuildingPrefabs/icon/Unlock_clothes";
    static constexpr float kUnlockIconScale = 0.6f;

    ComGiftRewardTool() = default;
    ComGiftRewardTool(const ComGiftRewardTool&) = default;

    bool saveRewardAtStart = true;
    // Every entry comes out without a tap.
    bool m_AutoOpen = false;
    float showDelayTime = 0.2f;

    engine::Ref<engine::GameObject> clickGiftBtn;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> unlockText;

    // Hides caption, tap area and panel; grants the bundle with saveRewardAtStart (shown later, the
    // energy cap kept); counts the entries.
    void InitUis();
    // The shooting sequence; ends when everything left the box.
    engine::Routine ShowFlyIconsEffect();
    // The player (or the back key) opened the box: hides the tap area.
    void ClickGiftBox();
    // Shows the tap area, except in automated play.
    void SetGiftClickEnable();
    void SetUiEnable(bool enable);
    void SetAutoOpen(bool value) { m_AutoOpen = value; }
    void UpdateAmountText();
    // Open: m_AutoOpen, or the tap area is hidden.
    bool IsOpen() const;
    bool TapAreaShown() const;

    // What left the box so far, in order (reward keys, clothes ids, building names).
    const std::vector<std::string>& shotEntries() const { return _shot; }

private:
    void PlayShootAnim();
    ComFlyEffectTool* CreateRewardPrefab(const std::string& key, int amount);
    // A general or unlock reward card under the tool, filled from the record, at scale 0.
    engine::GameObject* CreatRewardItem(const LevelUpRewardItemData& data, bool general);
    void FlyIcons(engine::GameObject* card, std::function<void()> finishAction);
    void FlyItems(engine::GameObject* card);
    // Hands a popped-out icon to its bar; keys no bar knows go to the experience bar and grant nothing.
    static void SendToBar(ComFlyEffectTool* icon, const std::string& key);
};

} // namespace game
