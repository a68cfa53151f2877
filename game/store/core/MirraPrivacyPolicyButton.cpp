/*
 * Opens the privacy policy on a tap, through a replaceable opener held per engine world or, when
 * none is set, through the plug-in manager. The base OnClick is not called.
 */
#include "game/store/core/MirraPrivacyPolicyButton.h"

#include "platform/native/MirraPluginManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraPrivacyPolicyButton)

namespace game {

namespace {

struct PrivacyPolicyPageOpener {
    std::function<void()> open;
};

} // namespace

void MirraPrivacyPolicyButton::set_OpenPage(std::function<void()> open) {
    // Passing an empty function brings the plug-in manager's page back, since OnClick tests the
    // stored function before using it.
    studio::detail::World<PrivacyPolicyPageOpener>().open = std::move(open);
}

void MirraPrivacyPolicyButton::OnClick() {
    const auto& open = studio::detail::World<PrivacyPolicyPageOpener>().open;
    if (open) {
        open();
        return;
    }
    platform::MirraPluginManager::showPrivacyPolicy();
}

} // namespace game
