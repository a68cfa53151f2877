#include "game/store/core/MirraPrivacyPolicyButton.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraPrivacyPolicyButton)

namespace game {

namespace {

struct PrivacyPolicyPageOpener {
    std::function<void()> open;
};

} // namespace

void MirraPrivacyPolicyButton::set_OpenPage(std::function<void()> open) {
    studio::detail::World<PrivacyPolicyPageOpener>().open = std::move(open);
}

void MirraPrivacyPolicyButton::OnClick() {
    const auto& open = studio::detail::World<PrivacyPolicyPageOpener>().open;
    if (!open) {
        engine::Debug::LogWarning("MirraPrivacyPolicyButton: no way to open the privacy policy page");
        return;
    }
    open();
}

} // namespace game
