#pragma once
#include <string>
#include <string_view>

namespace bix {

// Message digests through OpenSSL, as lower-case hex.
class Digest {
public:
    static std::string Md5Hex(std::string_view data);
    static std::string Sha256Hex(std::string_view data);

    // Slow salted hash for storing passwords (PBKDF2 with HMAC-SHA-256).
    static std::string PasswordHashHex(std::string_view password, std::string_view salt,
                                       int iterations = 100000);

    // Compares without an early exit, so timing does not tell how much of a secret matched.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);

    static std::string ToHex(const unsigned char* bytes, size_t n);
};

}  // namespace bix
