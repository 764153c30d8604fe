#include "localservice/SecretHash.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "localservice/FormFields.h"
#include "localservice/ServiceContext.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

namespace bix::localservice {
namespace {
constexpr std::string_view kScheme = "pbkdf2-sha256";
std::atomic<uint64_t> derived{0};
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

// The slow part, with the service's lock released.
std::string Derive(std::string_view secret, std::string_view salt, int rounds) {
    std::string out;
    ServiceContext::Unlocked([&] {
        out = Digest::PasswordHashHex(secret, salt, rounds);
        if (Hook()) Hook()();
    });
    ++derived;
    return out;
}
}  // namespace

void SecretHash::SetDerivationHookForTests(std::function<void()> hook) {
    Hook() = std::move(hook);
}

uint64_t SecretHash::derivations() {
    return derived;
}

const std::string& SecretHash::Decoy(int rounds) {
    static std::mutex lock;
    static std::map<int, std::string> made;
    std::lock_guard<std::mutex> hold(lock);
    std::string& d = made[rounds];
    if (d.empty()) d = std::string(kScheme) + "$" + std::to_string(std::max(1, rounds)) + "$decoy$00";
    return d;
}

std::string SecretHash::Make(std::string_view secret, int rounds) {
    if (rounds < 1) rounds = 1;
    std::string salt = SecureRandom::Salt();
    if (salt.empty()) return {};  // no entropy: refuse rather than store a predictable hash
    return std::string(kScheme) + "$" + std::to_string(rounds) + "$" + salt + "$" +
           Derive(secret, salt, rounds);
}

bool SecretHash::Verify(std::string_view secret, std::string_view stored) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (parts.size() < 4) {
        size_t d = stored.find('$', pos);
        parts.push_back(stored.substr(pos, d == std::string_view::npos ? std::string_view::npos : d - pos));
        if (d == std::string_view::npos) break;
        pos = d + 1;
    }
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    auto rounds = ParseDecimal(parts[1]);
    if (!rounds || *rounds < 1 || *rounds > 10'000'000) return false;
    return Digest::ConstantTimeEquals(Derive(secret, parts[2], static_cast<int>(*rounds)), parts[3]);
}

}  // namespace bix::localservice
