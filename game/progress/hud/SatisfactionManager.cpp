#include "game/progress/hud/SatisfactionManager.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct SatisfactionState {
    engine::Ref<SatisfactionManager> instance;
    inject::Signal<bool> changeState;
};
SatisfactionState& State() {
    return studio::detail::World<SatisfactionState>();
}
} // namespace

SatisfactionManager* SatisfactionManager::Instance() {
    SatisfactionManager* manager = State().instance.get();
    return manager != nullptr && !manager->IsDestroyPending() ? manager : nullptr;
}

inject::Signal<bool>& SatisfactionManager::ChangeStateSignal() {
    return State().changeState;
}

void SatisfactionManager::DispatchChangeSate() {
    ChangeStateSignal().Dispatch(m_FunctionEnable);
}

void SatisfactionManager::Awake() {
    if (Instance() == nullptr) {
        State().instance = engine::Ref<SatisfactionManager>(this);
    }
}

void SatisfactionManager::OnDestroy() {
    if (State().instance.get() == this) {
        State().instance = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SatisfactionManager)
