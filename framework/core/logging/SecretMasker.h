#pragma once
// Masks secrets in a log text before it leaves the device: the value after a secret-looking name
// (token, key, secret, password, passwd, auth, session, deviceId, device_id, ...) followed by '=' or
// ':' (quotes allowed around name and value) keeps its first and last 4 characters only, as the
// logging convention asks ("abcd...wxyz", "***" for values of 8 characters or fewer).

#include <string>

namespace fw {

struct SecretMasker {
    static std::string Mask(const std::string& text);

    // The same scan for any kind of name: masks the value after every name the test accepts.
    using NameTest = bool (*)(const std::string& name);
    static std::string MaskValuesAfter(const std::string& text, NameTest isMaskedName);
};

} // namespace fw
