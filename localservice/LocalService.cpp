#include "localservice/LocalService.h"

#include <httplib.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "localservice/DataService.h"
#include "localservice/EventSchedule.h"
#include "localservice/GameBackend.h"
#include "localservice/GameTraits.h"
#include "localservice/Population.h"
#include "localservice/PromoCodes.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceSchema.h"
#include "platform/core/Paths.h"

namespace bix::localservice {

struct LocalService::Impl {
    LocalServiceOptions options;
    Database db;
    std::unique_ptr<ServiceContext> ctx;
    std::unique_ptr<DataService> data;
    std::unique_ptr<GameBackend> backend;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string error;

    ServiceResponse Serve(const httplib::Request& req);
    static ServiceRequest ToRequest(const httplib::Request& req);
};

ServiceRequest LocalService::Impl::ToRequest(const httplib::Request& req) {
    ServiceRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    size_t q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.headers) r.headers.emplace_back(name, value);
    return r;
}

ServiceResponse LocalService::Impl::Serve(const httplib::Request& req) {
    ServiceRequest request = ToRequest(req);
    std::lock_guard<std::mutex> hold(ctx->lock());
    if (GameBackend::Serves(request.path) || request.path.rfind("/Client/", 0) == 0 ||
        request.path.rfind("/CloudScript/", 0) == 0)
        return backend->Handle(request);
    if (!data->Serves(request.path)) return {404, "text/plain; charset=utf-8", ""};
    // A multipart form arrives already split by the server library; keep its fields.
    if (req.is_multipart_form_data()) {
        FormFields form;
        for (const auto& [name, file] : req.files) form.Add(name, file.content);
        return {200, "text/plain; charset=utf-8", data->Handle(request.path, form)};
    }
    return data->Handle(request);
}

LocalService::LocalService() : impl_(std::make_unique<Impl>()) {}
LocalService::~LocalService() {
    Stop();
}

bool LocalService::Start(const LocalServiceOptions& options) {
    Stop();
    Impl& m = *impl_;
    m.options = options;
    m.error.clear();
    if (m.options.dbPath.empty()) {
        m.error = "no database path";
        return false;
    }
    auto db = Database::Open(m.options.dbPath, ServiceSchema());
    if (!db) {
        m.error = "database: " + db.error();
        return false;
    }
    m.db = std::move(*db);
    // What the games train, and which games there are, come from the game's own catalogue.
    std::string catalog =
        m.options.catalogPath.empty() ? Paths::Resource("data/games.json") : m.options.catalogPath;
    std::vector<GameTraits> traits = GameTraits::Load(catalog, LocalServiceOptions::DefaultGames());
    if (m.options.games.empty())
        for (const auto& t : traits) m.options.games.push_back(t.id);
    m.db.Execute("PRAGMA journal_mode = WAL");  // readers of the file never block the server
    m.ctx = std::make_unique<ServiceContext>(m.db, m.options);
    SqlStatus seeded = Population::Ensure(m.db, m.options, m.ctx->Now());
    if (seeded) seeded = PromoCodes::Seed(m.db);
    if (seeded) seeded = EventSchedule::Bring(m.db, m.options, m.ctx->Now());
    if (auto s = seeded; !s) {
        m.error = "population: " + s.message();
        m.db.Close();
        return false;
    }
    m.data = std::make_unique<DataService>(*m.ctx, std::move(traits));
    m.backend = std::make_unique<GameBackend>(*m.ctx);

    m.server = std::make_unique<httplib::Server>();
    int threads = std::max(1, m.options.threads);
    m.server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    m.server->set_payload_max_length(GameBackend::kMaxBody + 1);
    m.server->set_read_timeout(10, 0);
    m.server->set_write_timeout(10, 0);
    // One request per connection: an idle kept-alive connection holds a worker thread for seconds,
    // so a client with more requests in flight than threads (the start-up sends a dozen) would stall.
    m.server->set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        ServiceResponse out = impl_->Serve(req);
        res.status = out.status;
        res.set_content(out.body, out.contentType.c_str());
    };
    m.server->Get(".*", handler);
    m.server->Post(".*", handler);
    m.server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("", "text/plain");
    });
    if (m.options.logRequests)
        m.server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
            // Method, path and status only: forms and bodies carry digests, tickets and tokens.
            std::fprintf(stderr, "bix-localservice: %s %s %d\n", req.method.c_str(), req.path.c_str(),
                         res.status);
        });

    int port = m.options.port > 0
                   ? (m.server->bind_to_port(m.options.host.c_str(), m.options.port) ? m.options.port : -1)
                   : m.server->bind_to_any_port(m.options.host.c_str());
    if (port <= 0) {
        m.error = "cannot listen on " + m.options.host + ":" + std::to_string(m.options.port);
        m.server.reset();
        m.db.Close();
        return false;
    }
    m.port = port;
    m.thread = std::thread([&m] { m.server->listen_after_bind(); });
    return true;
}

void LocalService::Stop() {
    Impl& m = *impl_;
    if (m.server) m.server->stop();
    if (m.thread.joinable()) m.thread.join();
    m.server.reset();
    m.backend.reset();
    m.data.reset();
    m.ctx.reset();
    m.db.Close();
    m.port = 0;
}

bool LocalService::running() const {
    return impl_->server != nullptr;
}
int LocalService::port() const {
    return impl_->port;
}
std::string LocalService::baseUrl() const {
    std::string host = impl_->options.host == "0.0.0.0" ? "127.0.0.1" : impl_->options.host;
    return "http://" + host + ":" + std::to_string(impl_->port);
}
const std::string& LocalService::error() const {
    return impl_->error;
}

LocalService* LocalService::StartEmbedded(const std::string& dbPath, std::string* error,
                                          LocalServiceOptions options) {
    static std::mutex lock;
    static LocalService* service = nullptr;  // lives to process exit; its destructor stops the server
    static std::string lastError;
    std::lock_guard<std::mutex> hold(lock);
    if (service && service->running()) return service;
    static LocalService instance;
    options.dbPath = dbPath;
    options.host = "127.0.0.1";
    options.port = 0;
    if (!instance.Start(options)) {
        lastError = instance.error();
        if (error) *error = lastError;
        return nullptr;
    }
    service = &instance;
    return service;
}

}  // namespace bix::localservice
