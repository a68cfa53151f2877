/*
 * Keeps the last sign-in result as an integer preference; a missing value reads as not signed in.
 */
#include "platform/services/SignInRecord.h"

#include "runtime/engine/prefs/PlayerPrefs.h"

namespace platform {

bool SignInRecord::IsSignedIn() {
    return engine::PlayerPrefs::GetInt(PREFS_KEY_LAST_SIGNED, 0) == 1;
}

void SignInRecord::MarkSignedIn(bool signedIn) {
    engine::PlayerPrefs::SetInt(PREFS_KEY_LAST_SIGNED, signedIn ? 1 : 0);
}

} // namespace platform
