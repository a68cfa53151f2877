/*
 * Both requests answer true before they return, and an empty callback is skipped because calling
 * an empty std::function would throw.
 */
#include "platform/native/VexaAuthorizationBinding.h"

namespace platform {

void VexaAuthorizationBinding::Initialize(std::function<void(bool)> endAction) {
    if (endAction) {
        endAction(true);
    }
}

void VexaAuthorizationBinding::RequestAuthorization(AuthorizationType,
                                                    std::function<void(bool)> resultAction) {
    if (resultAction) {
        resultAction(true);
    }
}

} // namespace platform
