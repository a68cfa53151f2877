/*
 * Creates the platform's binding at the first update and keeps it, so a later change of platform
 * has no effect on this instance.
 */
#include "platform/publishing/AdsControlBinding.h"

#include "platform/publishing/AdsControlAndroidBinding.h"
#include "platform/publishing/AdsControlDefaultBinding.h"
#include "runtime/engine/app/Application.h"

namespace platform {

void AdsControlBinding::UpdatePopupConfiguration(const std::string& json) {
    if (!_impl) {
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            _impl = std::make_unique<AdsControlAndroidBinding>();
        } else {
            _impl = std::make_unique<AdsControlDefaultBinding>();
        }
    }
    _impl->UpdatePopupConfiguration(json);
}

} // namespace platform
