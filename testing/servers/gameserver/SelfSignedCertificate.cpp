/*
 * Builds an EC key and a certificate signed with that same key through OpenSSL, then returns both
 * as PEM text. Make sets the fields first and signs last, because the signature covers what was
 * set before it. Owning pointers release the OpenSSL objects when Check throws halfway.
 */
#include "testing/servers/gameserver/SelfSignedCertificate.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace gameserver::local {

namespace {

template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("SelfSignedCertificate: ") + what + " failed");
    }
}

// The certificate is passed as both issuer and subject, which is what self-signing means here.
// X509_add_ext stores a copy, so ext is still freed on return.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    Check(ext != nullptr && X509_add_ext(cert, ext.get(), -1) == 1, "adding an extension");
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    Check(bio && write(bio.get()) == 1, "writing PEM");
    // BIO_get_mem_data points into the BIO's own buffer, so the text is copied out before bio
    // frees it.
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

TlsIdentity SelfSignedCertificate::Make(const std::string& commonName) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "making a key");
    CertPtr cert(X509_new());
    Check(cert != nullptr, "making a certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "drawing a serial");
    // The first byte is the most significant: 0xF3 becomes 0x73, and the encoded integer needs no
    // extra leading zero byte.
    serial[0] &= 0x7f; // positive
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    Check(number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get())) != nullptr,
          "setting the serial");
    BN_free(number);
    // Offsets are seconds from now. The early start lets a peer whose clock is up to an hour
    // behind accept the certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Copies the name, so it has to follow the CN entry; issuer and subject would differ
    // otherwise.
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_subject_alt_name, ("DNS:" + commonName + ",IP:127.0.0.1").c_str());
    // The "hash" value is computed from the certificate's public key, so X509_set_pubkey must have
    // run before.
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    // X509_sign returns the signature's size, not 1, hence the test for a positive result.
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    TlsIdentity identity;
    identity.certificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
    identity.privateKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return identity;
}

} // namespace gameserver::local
