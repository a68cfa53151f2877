#include "game/progress/hud/UISatisfactionControl.h"

#include "game/progress/hud/SatisfactionManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct SatisfactionBarInstance {
    engine::Ref<UISatisfactionControl> bar;
};
engine::Ref<UISatisfactionControl>& Slot() {
    return studio::detail::World<SatisfactionBarInstance>().bar;
}
} // namespace

UISatisfactionControl* UISatisfactionControl::instance() {
    UISatisfactionControl* bar = Slot().get();
    return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
}

void UISatisfactionControl::UpdateContent() {
    SatisfactionManager* manager = SatisfactionManager::Instance();
    m_ShowsFeature = manager != nullptr && manager->FunctionEnable();
}

void UISatisfactionControl::Awake() {
    if (instance() == nullptr) {
        Slot() = engine::Ref<UISatisfactionControl>(this);
    }
}

void UISatisfactionControl::OnDestroy() {
    if (Slot().get() == this) {
        Slot() = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::UISatisfactionControl)
