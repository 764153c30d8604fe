#pragma once
#include <string>
#include <string_view>

namespace bix::localservice {

// Stored form of a password (or of the digest a client sends in its place): a salted, slow hash,
// "pbkdf2-sha256$<rounds>$<salt>$<hash>". The clear text is never stored or logged.
class SecretHash {
public:
    static std::string Make(std::string_view secret, int rounds);
    static bool Verify(std::string_view secret, std::string_view stored);
};

}  // namespace bix::localservice
