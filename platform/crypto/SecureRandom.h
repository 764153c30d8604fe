#pragma once
#include <optional>
#include <string>

namespace bix {

// Unpredictable bytes from the OS (OpenSSL's RAND), for salts, tokens and ids. Not the game's Random.
class SecureRandom {
public:
    static std::optional<std::string> Bytes(size_t n);
    static std::string HexToken(size_t bytes = 16);  // lower-case hex; empty if the OS gives no entropy
    static std::string Salt() { return HexToken(16); }
};

}  // namespace bix
