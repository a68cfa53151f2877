#include "game/ui/DialogTextControl.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct DialogFlags {
    bool enableAutoWork = false;
};
} // namespace

bool DialogTextControl::enableAutoWork() {
    return studio::detail::World<DialogFlags>().enableAutoWork;
}

void DialogTextControl::set_enableAutoWork(bool enable) {
    studio::detail::World<DialogFlags>().enableAutoWork = enable;
}

} // namespace game
