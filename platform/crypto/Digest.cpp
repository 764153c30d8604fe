/*
 * Turns bytes into lower-case hex digests and compares secrets. The two plain digests share one
 * OpenSSL EVP routine and differ only in the algorithm handed to it, while the password hash
 * derives its bytes separately. Both routes end in the same hex encoder, and a failure in OpenSSL
 * comes back as an empty string.
 */
#include "platform/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace bix {
namespace {
std::string EvpHex(const EVP_MD* md, std::string_view data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // n receives the digest's real length, so one buffer serves MD5 (16 bytes, 32 digits) and
    // SHA-256 (32 bytes, 64 digits).
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &n) != 1)
        return {};
    return Digest::ToHex(out, n);
}
}  // namespace

std::string Digest::ToHex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        // High half first: byte 0x3F gives '3' and then 'f'.
        s[2 * i] = digits[bytes[i] >> 4];
        s[2 * i + 1] = digits[bytes[i] & 15];
    }
    return s;
}

std::string Digest::Md5Hex(std::string_view data) {
    return EvpHex(EVP_md5(), data);
}
std::string Digest::Sha256Hex(std::string_view data) {
    return EvpHex(EVP_sha256(), data);
}

std::string Digest::PasswordHashHex(std::string_view password, std::string_view salt, int iterations) {
    unsigned char out[32];
    if (iterations < 1) iterations = 1;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1)
        return {};
    return ToHex(out, sizeof out);
}

bool Digest::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Two empty views are equal without their data pointers, which may be null, being read.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace bix
