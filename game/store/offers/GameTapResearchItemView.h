#pragma once
// GameTapResearchItemView: one survey tile, for one in-game currency that the survey panel can pay
// out (its currency name comes with the template). It shows the placement's best payout, looks
// enabled or disabled, pulses while enabled and hands a press to its owner through OnClickAction.
// Owned by the engine; it lives in the tiles' container.

#include "platform/services/GameTapResearchControl.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class GameTapResearchItemView;
class GameUINormalButton;

// What a GameTapResearchItemView holds once it runs; a clone of its template starts without it.
struct GameTapResearchItemViewRun {
    std::function<void(GameTapResearchItemView*)> OnClickAction;
};

struct GameTapResearchItemViewHeld {
    platform::GameTapResearchControl::Placement m_Placement;
    bool m_Enabled = false;
    bool m_ClickHooked = false;
};

class GameTapResearchItemView : public engine::MonoBehaviour,
                                public base::FreshOnCopyFields<GameTapResearchItemViewRun>,
                                private base::FreshOnCopyFields<GameTapResearchItemViewHeld> {
    HF_COMPONENT(GameTapResearchItemView, "game::GameTapResearchItemView")

public:
    using Placement = platform::GameTapResearchControl::Placement;

    GameTapResearchItemView() = default;
    GameTapResearchItemView(const GameTapResearchItemView&) = default;

    std::string m_CurrencyName;
    engine::Ref<engine::Text> m_TextReward;
    engine::Ref<engine::Image> m_ImageReward;
    engine::Ref<GameUINormalButton> m_Button;
    engine::Ref<engine::GameObject> m_TargetEnable;
    engine::Ref<engine::GameObject> m_TargetDisable;

    const std::string& PlacementID() const { return m_Placement.placementIdentifier; }
    const std::string& CurrencyName() const { return m_CurrencyName; }
    const Placement& placement() const { return m_Placement; }
    bool IsEnabled() const { return m_Enabled; }

    void SetPlacement(const Placement& placement);
    void SetEnable(bool enable);
    // The button's press: the owner's action, while the tile is enabled.
    void OnButtonClick();

    static std::string RewardText(int maxPayout);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void KillTweens();
};

} // namespace game
