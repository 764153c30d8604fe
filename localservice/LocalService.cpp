#include "localservice/LocalService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "localservice/DataService.h"
#include "localservice/EventSchedule.h"
#include "localservice/GameBackend.h"
#include "localservice/GameTraits.h"
#include "localservice/ItemGrants.h"
#include "localservice/Population.h"
#include "localservice/PromoCodes.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceSchema.h"
#include "platform/core/Paths.h"

namespace bix::localservice {

namespace {
// Connections wait for a free worker; when every worker is busy (a slow client holds one while it
// dribbles its request) another is started, up to a limit, so slow clients hold only their own
// threads and the game's requests still go through.
class ElasticPool : public httplib::TaskQueue {
public:
    ElasticPool(size_t base, size_t most) : most_(std::max(base, most)) {
        std::lock_guard<std::mutex> hold(lock_);
        for (size_t i = 0; i < base; ++i) Spawn();
    }
    ~ElasticPool() override { shutdown(); }
    void enqueue(std::function<void()> fn) override {
        std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back(std::move(fn));
        if (idle_ < jobs_.size() && threads_.size() < most_) Spawn();
        wake_.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (stop_) return;
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    void Spawn() {
        threads_.emplace_back([this] { Work(); });
    }
    void Work() {
        for (;;) {
            std::function<void()> fn;
            {
                std::unique_lock<std::mutex> hold(lock_);
                ++idle_;
                wake_.wait(hold, [this] { return stop_ || !jobs_.empty(); });
                --idle_;
                if (jobs_.empty()) return;  // stopping with nothing left
                fn = std::move(jobs_.front());
                jobs_.pop_front();
            }
            fn();
        }
    }
    const size_t most_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stop_ = false;
};
}  // namespace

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
    std::string rebuiltFrom;

    ServiceResponse Serve(const httplib::Request& req);
    bool FromTheGame(const httplib::Request& req) const;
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

// A web page the player visits can reach a loopback port too: a request naming another host (DNS
// rebinding) or carrying a browser's Origin is not the game's, and is refused before it is read.
bool LocalService::Impl::FromTheGame(const httplib::Request& req) const {
    if (req.has_header("Origin")) return false;
    const std::string host = req.get_header_value("Host");
    const std::string suffix = ":" + std::to_string(port);
    for (const std::string& name :
         {options.host, std::string("127.0.0.1"), std::string("localhost"), std::string("[::1]")})
        if (host == name + suffix) return true;
    return false;
}

// Paths go to the log with every control or non-ASCII byte written as \xNN, so a request cannot
// forge log lines.
std::string LocalService::EscapeForLog(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text.substr(0, 512)) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > 512) out += "...";
    return out;
}

ServiceResponse LocalService::Impl::Serve(const httplib::Request& req) {
    if (!FromTheGame(req)) return {403, "text/plain; charset=utf-8", ""};
    ServiceRequest request = ToRequest(req);
    ServiceContext::Held hold(*ctx);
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
    m.rebuiltFrom.clear();
    auto db = Database::Open(m.options.dbPath, ServiceSchema());
    std::string damage = db ? db->CheckPages() : db.status().damaged() ? db.error() : std::string();
    if (!damage.empty() && m.options.rebuildDamaged && m.options.dbPath != ":memory:") {
        if (db) db->Close();
        m.rebuiltFrom = Database::KeepAside(m.options.dbPath);
        std::fprintf(
            stderr,
            "bix-localservice: the database could not be used (%s); kept aside as %s, a new world is made\n",
            EscapeForLog(damage).c_str(), m.rebuiltFrom.empty() ? "(nothing)" : m.rebuiltFrom.c_str());
        if (m.rebuiltFrom.empty()) m.rebuiltFrom = m.options.dbPath;
        db = Database::Open(m.options.dbPath, ServiceSchema());
        damage.clear();
    }
    if (db && !damage.empty()) {
        m.error = "database: " + damage;
        return false;
    }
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
    int most = std::max(threads, m.options.maxThreads);
    m.server->new_task_queue = [threads, most] {
        return new ElasticPool(static_cast<size_t>(threads), static_cast<size_t>(most));
    };
    m.server->set_payload_max_length(GameBackend::kMaxBody + 1);
    // A client gets 5 s for each read of its request (the server library has no deadline for the
    // whole head); a slow one holds only its own worker meanwhile.
    m.server->set_read_timeout(5, 0);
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
            std::fprintf(stderr, "bix-localservice: %s %s %d\n", EscapeForLog(req.method).c_str(),
                         EscapeForLog(req.path).c_str(), res.status);
        });

    // The library listens with a backlog of 5: fifty clients connecting at once would lose SYNs and
    // wait a second for the retry. The listening socket is noted as it is made and given a real queue.
    int listening = -1;
    m.server->set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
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
    if (listening >= 0) ::listen(listening, 256);
    m.port = port;
    m.thread = std::thread([&m] { m.server->listen_after_bind(); });
    // Until the loop runs, stop() cannot reach it: a Stop right after Start would wait for ever.
    for (int i = 0; i < 5000 && !m.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

bool LocalService::GrantItem(int64_t player, int tipo, int objeto, std::string_view source) {
    if (!impl_->ctx) return false;
    ServiceContext::Held hold(*impl_->ctx);
    const auto r = ItemGrants::Grant(impl_->ctx->db(), player, tipo, objeto, source, impl_->ctx->Now());
    return r == ItemGrants::Result::Granted || r == ItemGrants::Result::AlreadyOwned;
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
const std::string& LocalService::rebuiltFrom() const {
    return impl_->rebuiltFrom;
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
    options.rebuildDamaged = true;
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
