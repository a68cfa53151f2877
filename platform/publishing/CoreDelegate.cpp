/*
 * Maps four SDK messages one to one onto LMKCore events through a fixed route table.
 */
#include "platform/publishing/CoreDelegate.h"
#include "platform/LMKCore.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::CoreDelegate)

namespace platform {

namespace {

void OnNewLMKSession(const LMKMessage*, const std::string&) {
    LMKCore::OnNewLMKSessionEvent().Invoke();
}

void OnRemoteConfigUpdate(const LMKMessage*, const std::string&) {
    LMKCore::OnRemoteConfigUpdateEvent().Invoke();
}

void OnPopupShown(const LMKMessage*, const std::string&) {
    LMKCore::OnPopupShownEvent().Invoke();
}

void OnPopupClosed(const LMKMessage*, const std::string&) {
    LMKCore::OnPopupClosedEvent().Invoke();
}

// The flags are false because these handlers never touch body: the arrival of the message is the
// whole information. A handler that starts reading body needs true, as in the other delegates'
// tables.
const LMKReceiver::Route kCoreDelegateRoutes[] = {
    {"OnNewLMKSession", false, &OnNewLMKSession},
    {"OnRemoteConfigUpdate", false, &OnRemoteConfigUpdate},
    {"OnPopupShown", false, &OnPopupShown},
    {"OnPopupClosed", false, &OnPopupClosed},
};

} // namespace

std::span<const LMKReceiver::Route> CoreDelegate::Routes() const {
    return kCoreDelegateRoutes;
}

} // namespace platform
