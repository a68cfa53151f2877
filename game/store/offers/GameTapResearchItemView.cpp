/*
 * Shows one survey tile and passes its presses to whoever set OnClickAction. The owner calls
 * SetPlacement for the payout and SetEnable for the look, the button state and the pulse. Start
 * hooks the button, and a press reaches the owner only while the tile is enabled.
 */
#include "game/store/offers/GameTapResearchItemView.h"

#include "game/ui/GameUINormalButton.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::GameTapResearchItemView)

namespace game {

std::string GameTapResearchItemView::RewardText(int maxPayout) {
    return base::Format("Earn up to\n{0}", maxPayout);
}

void GameTapResearchItemView::Start() {
    // The flag limits the tile to one subscription, so a press can't be reported twice.
    if (GameUINormalButton* button = m_Button.get(); button != nullptr && !m_ClickHooked) {
        m_ClickHooked = true;
        engine::Ref<GameTapResearchItemView> self(this);
        button->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (GameTapResearchItemView* tile = self.get()) {
                tile->OnButtonClick();
            }
        });
    }
}

void GameTapResearchItemView::OnDestroy() {
    KillTweens();
}

// Public, so it checks m_Enabled itself and doesn't rely on the button being disabled. Without an
// owner's action the press is dropped.
void GameTapResearchItemView::OnButtonClick() {
    if (m_Enabled && OnClickAction) {
        OnClickAction(this);
    }
}

void GameTapResearchItemView::SetPlacement(const Placement& placement) {
    m_Placement = placement;
    if (engine::Text* text = m_TextReward.get()) {
        text->set_text(RewardText(placement.maxPayoutInCurrency));
    }
}

// The key is this tile's address, the same one SetEnable passes to SetTarget; the two must match
// for the kill to find the pulse.
void GameTapResearchItemView::KillTweens() {
    tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(this)));
}

void GameTapResearchItemView::SetEnable(bool enable) {
    m_Enabled = enable;
    if (engine::GameObject* on = m_TargetEnable.get()) {
        on->SetActive(enable);
    }
    if (engine::GameObject* off = m_TargetDisable.get()) {
        off->SetActive(!enable);
    }
    if (GameUINormalButton* button = m_Button.get()) {
        button->set_enabled(enable);
    }
    // The old pulse is stopped before the scale is reset; otherwise repeated calls would stack
    // endless tweens on one transform. A disabled tile rests at 0.9, an enabled one swings between
    // 0.9 and 0.95.
    KillTweens();
    transform()->set_localScale(engine::Vector3(0.9f, 0.9f, 0.9f));
    if (enable) {
        engine::Ref<engine::Transform> ref(transform());
        tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                         [ref](engine::Vector3 v) {
                             if (ref) {
                                 ref->set_localScale(v);
                             }
                         },
                         engine::Vector3(0.95f, 0.95f, 0.95f), 0.5f)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetTarget(this)
            .SetLink([ref] { return ref.IsAlive(); });
    }
}

} // namespace game
