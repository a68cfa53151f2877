#pragma once
// How a player signs in; stored as a number under "mw_baas_sign_mode". No signer exists for Apple.

#include <string>

namespace online {

enum class SignMode : int {
    None = 0,
    PersistentAnonymous = 1,
    DynamicAnonymous = 2,
    Facebook = 3,
    Apple = 4,
    Google = 5,
};

// "None", "PersistentAnonymous", ...; the number for any other value.
std::string SignModeName(SignMode mode);

} // namespace online
