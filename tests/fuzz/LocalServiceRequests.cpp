// Hostile input for the stand-ins' form and body parsers and for every handler behind them. An input
// that starts with "/" names its data-service path on the first line ("/Evo/ints" posts the rest,
// "/Evo/ints?" sends it as the query), so a seed keeps its endpoint when paths are added; otherwise
// the first byte picks a path by its place or a backend operation, and the rest is the body.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localservice/DataService.h"
#include "localservice/FormFields.h"
#include "localservice/GameBackend.h"
#include "localservice/GameTraits.h"
#include "localservice/Population.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceSchema.h"

namespace {
using namespace bix;
using namespace bix::localservice;

struct World {
    LocalServiceOptions options;
    Database db;
    std::unique_ptr<ServiceContext> ctx;
    std::unique_ptr<DataService> data;
    std::unique_ptr<GameBackend> backend;
    std::vector<std::string> paths;
    std::string ticket, token;

    World() {
        options.populationSize = 12;
        options.games = LocalServiceOptions::DefaultGames();
        options.passwordIterations = 1;
        options.clock = [] { return 1.75e9; };
        db = Database::Open(":memory:", ServiceSchema()).value();
        ctx = std::make_unique<ServiceContext>(db, options);
        Population::Ensure(db, options, ctx->Now());
        data = std::make_unique<DataService>(*ctx, GameTraits::Load("", LocalServiceOptions::DefaultGames()));
        backend = std::make_unique<GameBackend>(*ctx);
        paths = data->paths();
        // A player and a backend session for the handlers to act on.
        data->Handle("/UserData/create", *FormFields::ParseUrlEncoded("nombre=F&mail=vacio&pass=vacio"));
        ServiceRequest login;
        login.path = "/Client/LoginWithCustomID";
        login.headers = {{"Content-Type", "application/json"}};
        login.body = R"({"TitleId":"F","CustomId":"fuzz","CreateAccount":true})";
        auto reply = nlohmann::json::parse(backend->Handle(login).body);
        ticket = reply["data"]["SessionTicket"];
        token = reply["data"]["EntityToken"]["EntityToken"];
    }
};

const char* kBackendOps[] = {"/Client/LoginWithAndroidDeviceID",
                             "/Client/LoginWithCustomID",
                             "/Client/LoginWithEmailAddress",
                             "/Client/AddUsernamePassword",
                             "/Client/UnlinkAndroidDeviceID",
                             "/Client/UpdateUserData",
                             "/Client/GetUserData",
                             "/Client/GetUserInventory",
                             "/Client/AddUserVirtualCurrency",
                             "/Client/SubtractUserVirtualCurrency",
                             "/Client/ExecuteCloudScript",
                             "/CloudScript/ExecuteFunction"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static World world;
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(bytes + 1), size - 1);
    unsigned pick = bytes[0];
    std::lock_guard<std::mutex> hold(world.ctx->lock());
    if (pick == '/') {
        const std::string text(reinterpret_cast<const char*>(bytes), size);
        const size_t eol = std::min(text.find('\n'), text.size());
        std::string path = text.substr(0, eol);
        ServiceRequest r;
        const bool get = !path.empty() && path.back() == '?';
        if (get) path.pop_back();
        // A path the service does not know still reaches one of its handlers.
        const auto& paths = world.paths;
        r.path = std::find(paths.begin(), paths.end(), path) != paths.end()
                     ? path
                     : paths[std::hash<std::string>{}(path) % paths.size()];
        r.method = get ? "GET" : "POST";
        (get ? r.query : r.body) = eol < text.size() ? text.substr(eol + 1) : std::string();
        world.data->Handle(r);
    } else if (pick < 128) {
        ServiceRequest r;
        r.path = world.paths[pick % world.paths.size()];
        r.method = pick & 64 ? "GET" : "POST";
        (pick & 64 ? r.query : r.body) = body;
        world.data->Handle(r);
    } else {
        ServiceRequest r;
        r.path = kBackendOps[pick % std::size(kBackendOps)];
        r.headers = {{"Content-Type", "application/json"},
                     {"X-Authorization", world.ticket},
                     {"X-EntityToken", pick & 16 ? world.token : std::string("bad")}};
        r.body = body;
        auto out = world.backend->Handle(r);
        // Every answer is one JSON envelope with a code.
        auto j = nlohmann::json::parse(out.body, nullptr, false);
        if (j.is_discarded() || !j.contains("code")) __builtin_trap();
    }
    return 0;
}
