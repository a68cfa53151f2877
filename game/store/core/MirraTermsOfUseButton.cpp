/*
 * A tap runs the page opener stored for the current engine world, or the native plug-in call when
 * none is set, never both.
 */
#include "game/store/core/MirraTermsOfUseButton.h"

#include "platform/native/MirraPluginManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraTermsOfUseButton)

namespace game {

namespace {

struct TermsOfUsePageOpener {
    std::function<void()> open;
};

} // namespace

// An empty function may be stored too and brings the plug-in call back.
void MirraTermsOfUseButton::set_OpenPage(std::function<void()> open) {
    studio::detail::World<TermsOfUsePageOpener>().open = std::move(open);
}

void MirraTermsOfUseButton::OnClick() {
    const auto& open = studio::detail::World<TermsOfUsePageOpener>().open;
    if (open) {
        open();
        return;
    }
    platform::MirraPluginManager::showTermsOfUse();
}

} // namespace game
