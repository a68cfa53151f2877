/*
 * Shows the contest energy count and animates its changes. UpdateText copies the bridge's balance
 * into m_EnergyCount, which the text and ConsumeEnable work from. PlayConsume takes one point from
 * the bridge's wallet and flies a token out, while PlayAdd flies a token in and raises just the
 * local count. Both run as coroutines, so the objects they use are checked again after each wait.
 */
#include "game/dress/ContestEnergyView.h"

#include "framework/data/LooseCommit.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/dress/FCCounterTweens.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

namespace {
constexpr const char* kEnergyCurrency = "energyMultiplayerBalance";
constexpr const char* kStarAddSound = "star_add";
} // namespace

void ContestEnergyView::Start() {
    UpdateText();
}

void ContestEnergyView::UpdateText() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    // Without a bridge the count is 0, so ConsumeEnable reports that no entry can be paid.
    m_EnergyCount = bridge ? bridge->CurrEnergyCount() : 0;
    WriteCount(m_EnergyCount);
}

void ContestEnergyView::WriteCount(int count) {
    if (engine::Text* text = m_TextCount.get()) {
        text->set_text(base::Format("{0}", count));
    }
}

void ContestEnergyView::PlayConsume(engine::GameObject* target, std::function<void()> end,
                                    const std::string& contestId) {
    StartCoroutine(PlayConsumeProgress(engine::Ref<engine::GameObject>(target), std::move(end), contestId),
                   "PlayConsume");
}

// contestId is taken by value because the coroutine can outlive the caller's string, such as the
// temporary made for the default argument.
engine::Routine ContestEnergyView::PlayConsumeProgress(engine::Ref<engine::GameObject> target,
                                                       std::function<void()> end, std::string contestId) {
    analytics::Products spent;
    spent.AddVirtualCurrency(kEnergyCurrency, 1);
    game::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false);

    // Lowers only the shown number, before the wallet is asked, so 3 turns into 2 at once.
    // m_EnergyCount itself is not changed here.
    WriteCount(m_EnergyCount - 1);
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    const fw::LooseCommit entry(
        "the blue energy pays for an entry the contest's server has already accepted");
    // A refusal is only logged; the animation and `end` still follow, so the caller's flow
    // completes.
    if (bridge == nullptr || !bridge->ConsumeEnergy()) {
        // The server has taken the entry already; the wallet could not pay for it.
        engine::Debug::LogError("ContestEnergyView->PlayConsume: the blue energy of the entry in contest " +
                                contestId + " could not be taken");
    }

    engine::GameObject* token = m_ConsumeTarget.get();
    // The token appears only when there is a target to fly to; the waits below run either way, so
    // `end` comes at the same time.
    if (token != nullptr && target) {
        token->SetActive(true);
        FCCounterTweens::Move(engine::Ref<engine::Transform>(token->transform()), target->transform()->position(),
                              1.0f);
    }
    co_yield engine::WaitForSeconds{1.0f};
    if (engine::GameObject* spentToken = m_ConsumeTarget.get()) {
        spentToken->SetActive(false);
    }
    if (target) {
        studio::MirraAudio::PlayOnTarget(target.get(), kStarAddSound);
        FCCounterTweens::Pulse(engine::Ref<engine::Transform>(target->transform()), 1.3f, 0.2f);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (end) {
        end();
    }
}

void ContestEnergyView::PlayAdd(engine::GameObject* start) {
    StartCoroutine(PlayAddProgress(engine::Ref<engine::GameObject>(start)), "PlayAddProgress");
}

engine::Routine ContestEnergyView::PlayAddProgress(engine::Ref<engine::GameObject> start) {
    // Reports the point as received; this routine makes no call to the bridge, so the wallet is
    // not credited here.
    analytics::Products received;
    received.AddVirtualCurrency(kEnergyCurrency, 1);
    game::GameDDNATransactionData::LunchDDNA(&received, nullptr, false);

    engine::Ref<engine::GameObject> token;
    if (const engine::GameObject* flyTemplate = m_AddFlyTemplate.get()) {
        engine::GameObject* copy = engine::Object::Instantiate(flyTemplate, m_FlyRoot.get());
        // Held as a Ref outside this block so that the steps after the wait can tell whether the
        // copy still exists. Without a template it stays empty and the point is counted with no
        // flight.
        token = copy;
        if (start) {
            copy->transform()->set_position(start->transform()->position());
        }
        copy->SetActive(true);
        engine::Ref<engine::Transform> moving(copy->transform());
        FCCounterTweens::Scale(moving, 0.8f, 0.8f, tween::Ease::InSine);
        // Without an end mark the copy only scales where it stands.
        if (m_AddFlyEnd) {
            FCCounterTweens::Move(moving, m_AddFlyEnd->position(), 1.0f, tween::Ease::InSine);
        }
    }
    co_yield engine::WaitForSeconds{1.0f};
    if (token) {
        studio::MirraAudio::PlayOnTarget(token.get(), kStarAddSound);
        FCCounterTweens::Pulse(engine::Ref<engine::Transform>(token->transform()), 1.1f, 0.2f,
                               tween::Ease::InSine, [token] {
                                   // The copy belongs to this one flight, so it is destroyed when
                                   // its pulse ends, unless something else has removed it by then.
                                   if (token) {
                                       engine::Object::Destroy(token.get());
                                   }
                               });
    }
    co_yield engine::WaitForSeconds{0.2f};
    // Counted only after the flight and the pulse, about 1.2 seconds in, so the number rises as
    // the token lands: 3 becomes 4.
    ++m_EnergyCount;
    WriteCount(m_EnergyCount);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ContestEnergyView)
