/*
 * Makes and checks stored password hashes. Make and Verify both go through Derive, which gives up
 * the request lock, waits for a slot in the gate and then computes. Because other requests may run
 * meanwhile, whatever a caller read from the database before either call can be out of date
 * afterwards.
 */
#include "localservice/SecretHash.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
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

// A few derivations at a time: fifty logins at once would otherwise take every core from the game's
// own requests. The waiting is done with the service's lock released.
class Gate {
public:
    void Enter() {
        std::unique_lock<std::mutex> hold(lock_);
        free_.wait(hold, [this] { return busy_ < kAtOnce; });
        ++busy_;
    }
    void Leave() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            --busy_;
        }
        free_.notify_one();
    }

private:
    // With 8 hardware threads this allows 4 at once; the floor of 2 also covers
    // hardware_concurrency returning 0 when the count is unknown.
    static inline const int kAtOnce = std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    std::mutex lock_;
    std::condition_variable free_;
    int busy_ = 0;
};
Gate gate;

// The slow part, with the service's lock released.
std::string Derive(std::string_view secret, std::string_view salt, int rounds) {
    std::string out;
    ServiceContext::Unlocked([&] {
        gate.Enter();
        // The destructor frees the slot even if hashing or the hook throws, and before Unlocked
        // takes the request lock back, so no thread waits for that lock while holding a slot.
        struct Out {
            ~Out() { gate.Leave(); }
        } leave;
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
    // Map entries do not move when others are added, so the returned reference stays valid.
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
    // Checked before deriving, so a malformed stored value costs no hashing.
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    auto rounds = ParseDecimal(parts[1]);
    // The upper limit keeps the cast to int in range and bounds how long one check can occupy a
    // slot.
    if (!rounds || *rounds < 1 || *rounds > 10'000'000) return false;
    return Digest::ConstantTimeEquals(Derive(secret, parts[2], static_cast<int>(*rounds)), parts[3]);
}

}  // namespace bix::localservice
