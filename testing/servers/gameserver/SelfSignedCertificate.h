#pragma once
// SelfSignedCertificate: a TLS identity made on the spot for the local game server's TLS listener: a
// fresh P-256 key and a certificate for "localhost" and 127.0.0.1 that is its own authority, valid
// from an hour ago for a day. A test trusts exactly that certificate (give its PEM to the client as
// the trusted authority), so nothing on the machine is trusted or changed. Plain value.

#include <string>

namespace gameserver::local {

// A certificate chain and its private key, both PEM.
struct TlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

class SelfSignedCertificate {
public:
    // Throws std::runtime_error when OpenSSL can't make one.
    static TlsIdentity Make(const std::string& commonName = "localhost");
};

} // namespace gameserver::local
