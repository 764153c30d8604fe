// Hostile input for the stand-ins' form and body parsers and for every handler behind them. The
// first byte picks a data-service path or a backend operation; the rest is the body.
#include <cstddef>
#include <cstdint>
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
    if (pick < 128) {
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
