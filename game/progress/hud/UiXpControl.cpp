#include "game/progress/hud/UiXpControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct XpSignals {
    inject::Signal<int> levelUp;
};
} // namespace

inject::Signal<int>& UiXpControl::LevelUpSignal() {
    return studio::detail::World<XpSignals>().levelUp;
}

void UiXpControl::AddValueForSave(int pValue) {
    if (!ForceRefuse) {
        ComUiBarBase::AddValueForSave(pValue);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiXpControl)
