/*
 * Charges a premium contest entry and plays the matching animation in one coroutine. The spend is
 * reported and the gems are taken before the first wait; then the token flies, the target pulses
 * and the caller's callback runs. The entry has already been accepted by then, so a payment that
 * fails is logged and the sequence still runs to its end.
 */
#include "game/dress/ContestDiamondView.h"

#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/dress/FCCounterTweens.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

void ContestDiamondView::PlayConsume(engine::GameObject* target, engine::Vector3 endPosition,
                                     std::function<void()> end) {
    // The raw target is wrapped in a Ref because the coroutine uses it again a second later.
    StartCoroutine(PlayConsumeProgress(engine::Ref<engine::GameObject>(target), endPosition, std::move(end)),
                   "PlayConsume");
}

engine::Routine ContestDiamondView::PlayConsumeProgress(engine::Ref<engine::GameObject> target,
                                                        engine::Vector3 endPosition, std::function<void()> end) {
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", kPremiumCost);
    game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false);

    UiDiamondControl* gems = m_DiamondControl.get();
    // The bar wired to this view comes first; the shared instance is only a fallback.
    if (gems == nullptr) {
        gems = UiDiamondControl::instance();
    }
    if (gems != nullptr && gems->recordStateModel) {
        const fw::LooseCommit entry("the gems pay for an entry the contest's server has already accepted");
        if (!PayTogether("contest premium entry", gems->recordStateModel, {PayCurrency::Diamond, kPremiumCost},
                         nullptr)) {
            engine::Debug::LogError("ContestDiamondView->PlayConsume: the gems of the accepted entry were not taken");
        }
        gems->AddValueForEffect(0);
    } else {
        engine::Debug::LogError("ContestDiamondView->PlayConsume: no gem bar; the gems are not taken");
    }

    if (engine::GameObject* token = m_ConsumeTarget.get()) {
        token->SetActive(true);
        FCCounterTweens::Move(engine::Ref<engine::Transform>(token->transform()), endPosition, 1.0f);
    }
    co_yield engine::WaitForSeconds{1.0f};
    // Fetched again rather than kept across the wait, because the token may be gone by now.
    if (engine::GameObject* token = m_ConsumeTarget.get()) {
        token->SetActive(false);
    }
    if (target) {
        studio::MirraAudio::PlayOnTarget(target.get(), "star_add");
        FCCounterTweens::Pulse(engine::Ref<engine::Transform>(target->transform()), 1.3f, 0.2f);
    }
    co_yield engine::WaitForSeconds{0.5f};
    // Runs about 1.5 seconds after the start, whether or not the gems were taken or a token was
    // shown, so a caller waiting for it is not left hanging.
    if (end) {
        end();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ContestDiamondView)
