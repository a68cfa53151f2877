/*
 * Logs the sign-in and sign-out messages and changes no game state. The handlers are reached
 * through the constant route table that Routes() gives to the receiver base.
 */
#include "platform/publishing/SocialDelegate.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::SocialDelegate)

namespace platform {

namespace {

void OnSocialSignInSuccess(const LMKMessage*, const std::string&) {
    engine::Debug::Log("SocialDelegate::OnSocialSignInSuccess");
}

void OnSocialSignInFail(const LMKMessage*, const std::string&) {
    engine::Debug::Log("SocialDelegate::OnSocialSignInFail");
}

void OnSocialSignOut(const LMKMessage*, const std::string&) {
    engine::Debug::Log("SocialDelegate::OnSocialSignOut");
}

// The flag is false on all three routes, as no handler here looks at its message body; a handler
// that starts to read one needs its route looked at too.
const LMKReceiver::Route kSocialDelegateRoutes[] = {
    {"OnSocialSignInSuccess", false, &OnSocialSignInSuccess},
    {"OnSocialSignInFail", false, &OnSocialSignInFail},
    {"OnSocialSignOut", false, &OnSocialSignOut},
};

} // namespace

std::span<const LMKReceiver::Route> SocialDelegate::Routes() const {
    return kSocialDelegateRoutes;
}

} // namespace platform
