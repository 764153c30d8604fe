#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "localservice/LocalServiceOptions.h"

namespace bix::localservice {

// The data-service and game-backend stand-ins on one HTTP port (their paths do not overlap), with
// their state in one SQLite file. Runs in-process for the app's "embedded" setting and for tests,
// or standalone as bix-localservice.
class LocalService {
public:
    LocalService();
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Opens (or creates and seeds) the database and starts listening. False, with error(), when the
    // database cannot be opened or the port cannot be bound.
    bool Start(const LocalServiceOptions& options);
    void Stop();
    bool running() const;

    int port() const;             // the bound port (the chosen one when asked for 0)
    std::string baseUrl() const;  // "http://127.0.0.1:<port>", for both the data service and the backend
    const std::string& error() const;
    // Non-empty when the last Start found its database damaged and made a new world: where the damaged
    // file was kept (the database path itself when it could not be kept and was removed).
    const std::string& rebuiltFrom() const;

    // Gives a wardrobe item for nothing, as a prize the service decided (see ItemGrants); for tools and
    // tests. True when the player owns it afterwards.
    bool GrantItem(int64_t player, int tipo, int objeto, std::string_view source);

    // A request's method or path as it may be logged: control and non-ASCII bytes as \xNN.
    static std::string EscapeForLog(std::string_view text);

    // The service the app starts for its "embedded" setting: one per process, started on first call
    // with its database at dbPath, and stopped at exit. Returns null (with the reason in error) when
    // it could not start.
    static LocalService* StartEmbedded(const std::string& dbPath, std::string* error = nullptr,
                                       LocalServiceOptions options = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bix::localservice
