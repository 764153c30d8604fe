#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bix::localservice {

// Everything the stand-ins take from outside: where to listen, where to keep state, and the values
// the real services would hold in their own configuration.
struct LocalServiceOptions {
    std::string host = "127.0.0.1";  // loopback unless told otherwise
    int port = 0;                    // 0: an ephemeral port, read back with LocalService::port()
    std::string dbPath;              // the one SQLite file; ":memory:" for a throw-away world
    // A file that is damaged or no database is kept aside (dbPath.bad...) and a new world made in its
    // place, instead of refusing to start (the embedded service: the game must go on).
    bool rebuildDamaged = false;
    int threads = 4;      // workers kept ready
    int maxThreads = 64;  // workers at most, while slow connections hold the others

    // "/AppStatus/vm2": empty maintenance text means the service is available.
    std::string maintenance;
    std::string requiredVersion = "5.1";

    // Game backend. An empty title id accepts any TitleId the client sends.
    std::string titleId;
    bool clientCurrencyChanges = true;  // AddUserVirtualCurrency / SubtractUserVirtualCurrency allowed
    double sessionLifetime = 24 * 3600.0;
    int passwordIterations = 100000;  // PBKDF2 rounds for stored password hashes

    // The seeded population of other players: same seed, same world.
    uint64_t populationSeed = 20240611;
    int populationSize = 300;
    // The dice of the bean's tier and prize; 0: a fresh seed each start.
    uint64_t prizeSeed = 0;
    // The game catalogue (ids and what each game trains); empty: the game's own resources/data/games.json.
    std::string catalogPath;
    // The games the population plays and events use; empty: the catalogue's, else DefaultGames().
    std::vector<int> games;

    // Epoch seconds (UTC). The app can pass its own clock so a virtual clock moves the world too.
    std::function<double()> clock;

    bool logRequests = false;  // one line per request (method, path, status) on stderr; never contents

    static std::vector<int> DefaultGames() {
        std::vector<int> g;
        for (int i = 1; i <= 20; ++i) g.push_back(i);
        return g;
    }
};

}  // namespace bix::localservice
