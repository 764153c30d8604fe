#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bix::localservice {

// Stored form of a password (or of the digest a client sends in its place): a salted, slow hash,
// "pbkdf2-sha256$<rounds>$<salt>$<hash>". The clear text is never stored or logged.
class SecretHash {
public:
    static std::string Make(std::string_view secret, int rounds);
    static bool Verify(std::string_view secret, std::string_view stored);
    // A stored form for no account: checking a login for an unknown address against it costs what a
    // real check costs, so the answer's time does not tell who is registered.
    static const std::string& Decoy(int rounds);
    static uint64_t derivations();  // how many derivations ran (tests)
    // Called during each derivation, with the lock released (tests).
    static void SetDerivationHookForTests(std::function<void()> hook);
};

}  // namespace bix::localservice
