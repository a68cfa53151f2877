#pragma once
// SignInRecord: whether the last games-platform sign-in on the device succeeded, kept in the
// stored preference "google_sign_in_last_signed" (1 after a success, 0 after a failure or a
// sign-out, absent before the first attempt). It decides whether the silent sign-in at start-up may
// try the platform at all, so a player who never signed in or signed out is never prompted.
// Static; main thread only.

#include <string>

namespace platform {

class SignInRecord {
public:
    static constexpr const char* PREFS_KEY_LAST_SIGNED = "google_sign_in_last_signed";

    static bool IsSignedIn();
    static void MarkSignedIn(bool signedIn);
};

} // namespace platform
