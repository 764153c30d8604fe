// bix-localservice: the data-service and game-backend stand-ins as a standalone server.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "localservice/LocalService.h"
#include "platform/app/CommandLine.h"
#include "platform/app/StartClock.h"

namespace {
const char* kUsage =
    "usage: bix-localservice --db FILE [--port N] [--host ADDR] [--maintenance TEXT] [--app-version V]\n"
    "                        [--title-id ID] [--population N] [--seed N] [--clock WHEN] [--log]\n"
    "  --db FILE        the SQLite file holding the whole world (created and seeded when new)\n"
    "  --port N         0 or absent: any free port, printed on start\n"
    "  --host ADDR      default 127.0.0.1\n"
    "  --maintenance T  answer the status check with maintenance text T\n"
    "  --app-version V  the app version the status check requires (default 5.1)\n"
    "  --clock WHEN     the service's clock starts at WHEN (epoch seconds or a UTC date such as\n"
    "                   2026-06-11T10:00:00Z) and runs on from there; default: the system clock\n";

// A signal handler may write an object of this type, so it does nothing more than set the flag,
// and the loop in main does the actual stopping.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

// Accepts the text only if strtoll used it up to the end, so "80x" fails. Empty text needs its own
// test, because there the end pointer also stands on the terminator. The output is written even on
// failure, so callers read it only after a true result.
bool ToInt(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}
}  // namespace

int main(int argc, char** argv) {
    using namespace bix;
    CommandLine::Parse(argc, argv);
    auto db = CommandLine::Get("db");
    if (CommandLine::Has("help") || !db) {
        std::fputs(kUsage, db ? stdout : stderr);
        return db ? 0 : 2;
    }
    localservice::LocalServiceOptions opt;
    opt.dbPath = *db;
    long long n = 0;
    if (auto p = CommandLine::Get("port")) {
        if (!ToInt(*p, n) || n < 0 || n > 65535) {
            std::fprintf(stderr, "bix-localservice: --port wants 0..65535\n");
            return 2;
        }
        opt.port = static_cast<int>(n);
    }
    if (auto h = CommandLine::Get("host")) opt.host = *h;
    if (auto m = CommandLine::Get("maintenance")) opt.maintenance = *m;
    if (auto v = CommandLine::Get("app-version")) opt.requiredVersion = *v;
    if (auto t = CommandLine::Get("title-id")) opt.titleId = *t;
    // A malformed or negative value is ignored and the default stays, unlike a bad --port or
    // --clock, which ends the program with code 2.
    if (auto p = CommandLine::Get("population"); p && ToInt(*p, n) && n >= 0)
        opt.populationSize = static_cast<int>(n);
    if (auto s = CommandLine::Get("seed"); s && ToInt(*s, n)) opt.populationSeed = static_cast<uint64_t>(n);
    if (auto c = CommandLine::Get("clock")) {
        auto when = ParseStartClock(*c);
        if (!when) {
            std::fprintf(stderr, "bix-localservice: --clock wants epoch seconds or a UTC date\n");
            return 2;
        }
        // The time passed is measured on the steady clock, so a change to the system clock does
        // not move the service's time. With a start of 1000, a call 2.5 seconds later returns
        // 1002.5.
        auto start = std::chrono::steady_clock::now();
        opt.clock = [base = *when, start] {
            return base + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
    // Scanned by hand: a bare "--log" before another option would take that option as its value.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--log") opt.logRequests = true;

    localservice::LocalService service;
    if (!service.Start(opt)) {
        std::fprintf(stderr, "bix-localservice: %s\n", service.error().c_str());
        return 1;
    }
    std::printf("bix-localservice: listening on %s\n", service.baseUrl().c_str());
    // Output to a pipe or file is normally buffered, and without the flush a program waiting for
    // this address would not see it while the loop runs.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Also ends when the service stops running by itself, not only on a signal.
    while (!gStop && service.running()) {
        struct timespec ts {
            0, 100 * 1000 * 1000
        };
        // Sleeps a tenth of a second between checks. A signal cuts the sleep short, and its result
        // is not needed because the loop tests its conditions again either way.
        nanosleep(&ts, nullptr);
    }
    service.Stop();
    return 0;
}
