#include "platform/device/TrustedClock.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

namespace bix {
namespace {

struct Anchor {
    std::string boot;
    double sinceBoot = 0;  // boot clock at the anchor
    double utc = 0;        // trusted time at the anchor
    double last = 0;       // latest trusted time ever given out (or saved)
};

struct State {
    bool loaded = false;
    std::string loadedFrom;
    Anchor anchor;
    double saved = -1;  // `last` as written to the file
    ClockSource source = ClockSource::System();
};
State& S() {
    static State s;
    return s;
}

// Seconds between writes of `last` while the app runs; pause and quit always write.
constexpr double kSaveEvery = 30;

std::string ReadBootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id.empty() ? "unknown-boot" : id;
}

double SteadyClock() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

double BootClock() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

bool Write(const std::string& path, const Anchor& a) {
    nlohmann::json j = {{"boot", a.boot}, {"sinceBoot", a.sinceBoot}, {"utc", a.utc}, {"last", a.last}};
    std::string err;
    if (!AtomicFile::Write(path, j.dump() + "\n", &err)) {
        LogWarning("trusted clock not saved: " + err);
        return false;
    }
    return true;
}

std::optional<Anchor> Read(const std::string& path) {
    auto text = AtomicFile::Read(path);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto num = [&](const char* k) -> std::optional<double> {
        auto it = j.find(k);
        if (it == j.end() || !it->is_number()) return std::nullopt;
        double v = it->get<double>();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    };
    auto boot = j.find("boot");
    auto s = num("sinceBoot"), u = num("utc"), l = num("last");
    if (boot == j.end() || !boot->is_string() || !s || !u || !l) return std::nullopt;
    return Anchor{boot->get<std::string>(), *s, *u, std::max(*l, *u)};
}

void Load() {
    State& s = S();
    std::string path = TrustedClock::path();
    if (s.loaded && s.loadedFrom == path) return;
    s.loaded = true;
    s.loadedFrom = path;
    std::string boot = s.source.bootId();
    double since = s.source.sinceBoot();
    double device = s.source.deviceUtc();
    auto stored = Read(path);
    if (stored && stored->boot == boot && since >= stored->sinceBoot) {
        s.anchor = *stored;  // same boot: the boot clock carries on from the anchor
        s.saved = stored->last;
        return;
    }
    if (!stored && AtomicFile::Read(path)) LogWarning("trusted clock file unreadable, anchoring anew");
    // New boot (or no anchor yet): the time spent switched off is unknown, so take the device clock,
    // but never go back behind what the clock already said.
    double floor = stored ? stored->last : device;
    s.anchor = Anchor{boot, since, std::max(device, floor), std::max(device, floor)};
    Write(path, s.anchor);
    s.saved = s.anchor.last;
}

}  // namespace

ClockSource ClockSource::System() {
    ClockSource c;
    // Headless runs follow the engine's virtual clock, so scenarios and tests can move time.
    c.bootId = [] {
        static const std::string id = ReadBootId();
        return id;
    };
    c.sinceBoot = [] {
        static const double b0 = BootClock(), m0 = Time::Monotonic(), s0 = SteadyClock();
        double engine = Time::Monotonic() - m0;
        if (Time::IsVirtual()) return b0 + engine;
        // The real boot clock (it counts sleep) plus whatever Time::Advance added on top.
        return BootClock() + (engine - (SteadyClock() - s0));
    };
    c.deviceUtc = [] { return Time::UtcNow(); };
    return c;
}

std::string TrustedClock::path() {
    return Paths::Data() + "/trustedclock.json";
}

double TrustedClock::UtcNow() {
    Load();
    State& s = S();
    double since = s.source.sinceBoot();
    if (since < s.anchor.sinceBoot) {
        // The boot clock went back: a new boot behind our back. Re-anchor without going back.
        s.anchor = Anchor{s.source.bootId(), since, s.anchor.last, s.anchor.last};
        Write(path(), s.anchor);
        s.saved = s.anchor.last;
    }
    double now = s.anchor.utc + (since - s.anchor.sinceBoot);
    now = std::max(now, s.anchor.last);
    s.anchor.last = now;
    if (now - s.saved >= kSaveEvery) Save();
    return now;
}

void TrustedClock::Save() {
    State& s = S();
    if (!s.loaded) return;
    if (Write(path(), s.anchor)) s.saved = s.anchor.last;
}

void TrustedClock::SetSource(ClockSource source) {
    S().source = std::move(source);
    Forget();
}

void TrustedClock::Forget() {
    S().loaded = false;
}

}  // namespace bix
