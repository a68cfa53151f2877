/*
 * Decides between the native SDK, the facade's off-device choice and none.
 */
#include "platform/publishing/LMKImpl.h"

#include "platform/LMKCore.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/PublisherSdk.h"

#include <string>

namespace platform::lmk {

ImplKind Choose(const char* facade, const char* getter, ImplKind offDevice) {
    // Tested first, so off the device the SDK is not queried and no error is logged.
    if (!LMKCore::OnDevice()) {
        return offDevice;
    }
    if (!sdk::PublisherSdk::Current().HasService(getter)) {
        engine::Debug::LogError(std::string(facade) + "::Impl: failed to create native impl");
        return ImplKind::None;
    }
    return ImplKind::Native;
}

} // namespace platform::lmk
