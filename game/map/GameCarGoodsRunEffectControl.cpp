/*
 * Plays three groups of particle systems in two timed sequences, one for leaving and one for
 * returning. Both sequences share running_, so starting either one first stops the coroutine that
 * is under way, and each begins by stopping all groups. The stones play along with both kinds of
 * smoke.
 */
#include "game/map/GameCarGoodsRunEffectControl.h"

#include "game/map/GameCarModelTag.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::GameCarGoodsRunEffectControl)

namespace game {

namespace {

using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

void PlayAll(const Systems& systems) {
    for (const auto& system : systems) {
        // Empty entries in the lists are skipped.
        if (system) {
            system->Play();
        }
    }
}

void StopAll(const Systems& systems) {
    for (const auto& system : systems) {
        if (system) {
            system->Stop();
        }
    }
}

} // namespace

GameCarGoodsRunEffectControl* GameCarGoodsRunEffectControl::Create(engine::Transform* root) {
    GameCarModelTag* tag =
        root != nullptr ? root->gameObject()->GetComponentInChildren<GameCarModelTag>(true) : nullptr;
    // The caller gets null when the root is null or has no tagged model below it, and must check
    // for that.
    if (tag == nullptr) {
        return nullptr;
    }
    engine::Transform* bone = tag->m_BoxBone ? tag->m_BoxBone.get() : tag->transform();
    return studio::MirraLoad::InstantiateOrCreate<GameCarGoodsRunEffectControl>(
        kEffectPath, bone, studio::MirraLoad::TransStayOption::Non);
}

void GameCarGoodsRunEffectControl::PlayOutEffect() {
    if (running_) {
        StopCoroutine(running_);
    }
    running_ = StartCoroutine(PlayOut());
}

void GameCarGoodsRunEffectControl::PlayInEffect() {
    if (running_) {
        StopCoroutine(running_);
    }
    running_ = StartCoroutine(PlayIn());
}

// Stops the particles and not the coroutine in running_: the sequences themselves call it between
// and after their phases.
void GameCarGoodsRunEffectControl::Stop() {
    StopAll(m_BigSomkes);
    StopAll(m_SmillSomkes);
    StopAll(m_Stones);
}

void GameCarGoodsRunEffectControl::PlayBigSmoke() {
    PlayAll(m_BigSomkes);
    PlayAll(m_Stones);
}

void GameCarGoodsRunEffectControl::PlaySmallSmkoe() {
    PlayAll(m_SmillSomkes);
    PlayAll(m_Stones);
}

engine::Routine GameCarGoodsRunEffectControl::PlayOut() {
    Stop();
    PlaySmallSmkoe();
    co_yield engine::WaitForSeconds{7.5f};
    // No Stop comes before this, so the small smoke is left on beside the big one until everything
    // stops at 7.5 + 10 = 17.5 s.
    PlayBigSmoke();
    co_yield engine::WaitForSeconds{10.0f};
    Stop();
}

engine::Routine GameCarGoodsRunEffectControl::PlayIn() {
    Stop();
    PlayBigSmoke();
    co_yield engine::WaitForSeconds{10.0f};
    // Unlike on the way out, the first smoke is stopped before the second starts; the whole
    // sequence takes 20 s.
    Stop();
    PlaySmallSmkoe();
    co_yield engine::WaitForSeconds{10.0f};
    Stop();
}

} // namespace game
