/*
 * Draws random bytes from OpenSSL and offers them raw or as hex. A failed draw is nullopt, which
 * the hex form turns into an empty string.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include "platform/crypto/Digest.h"

namespace bix {

std::optional<std::string> SecureRandom::Bytes(size_t n) {
    std::string s(n, '\0');
    if (n && RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(n)) != 1)
        return std::nullopt;
    return s;
}

std::string SecureRandom::HexToken(size_t bytes) {
    auto b = Bytes(bytes);
    if (!b) return {};
    return Digest::ToHex(reinterpret_cast<const unsigned char*>(b->data()), b->size());
}

}  // namespace bix
