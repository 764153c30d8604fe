// The local service under load: 50 clients at once, each a mix of the game's requests with logins
// among them (a login derives a password hash: 100000 PBKDF2 rounds). Reports requests per second and
// the latency of the game's other requests (p50, p99) and of the logins, then checks that every play
// and balance the service acknowledged is there afterwards.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "localservice/LocalService.h"

namespace {
using namespace bix;
using Clock = std::chrono::steady_clock;

// An account is made for each client before the timing starts; then one thread per client sends
// its requests one after another over its own connection. While they run, a thread writes only its
// own slots of the acknowledged totals and keeps its timings to itself, merging them under the
// lock at the end. Once all threads are joined, the totals are compared with what the service
// reports, and the figures go out as counters.
constexpr int kClients = 50;
constexpr int kRequestsPerClient = 40;
constexpr const char* kDigest = "900150983cd24fb0d6963f7d28e17f72";

// A failed connection, a timeout and a status other than 200 all come back as an empty string, so
// callers need one test; a 200 with an empty body looks the same to them.
std::string Post(httplib::Client& c, const std::string& path, const std::string& body) {
    auto r = c.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    return r && r->status == 200 ? r->body : std::string();
}

// Sorts its own copy, so the caller's order stays. The index is p times the count, held to the
// last element: 200 logins at 0.99 give index 198, the second slowest. An empty list gives 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void BM_LocalServiceFiftyClients(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's database.
    auto dir = std::filesystem::temp_directory_path() / ("bix-load-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    localservice::LocalServiceOptions o;
    o.dbPath = (dir / "load.db").string();
    o.populationSize = 300;
    localservice::LocalService service;
    if (!service.Start(o)) {
        state.SkipWithError(service.error().c_str());
        return;
    }
    const int port = service.port();
    std::vector<std::string> ids(kClients);
    {
        httplib::Client c("127.0.0.1", port);
        for (int i = 0; i < kClients; ++i)
            ids[i] = Post(c, "/UserData/create",
                          "nombre=P" + std::to_string(i) + "&mail=p" + std::to_string(i) +
                              "%40example.com&pass=" + kDigest + "&tipo=adulto&app=2&faceId=-1");
    }
    for (auto _ : state) {
        std::mutex lock;
        std::vector<double> game, logins;
        std::atomic<int> failed{0}, lost{0};
        // -1 marks a client with no acknowledged balance; 0 would not do, since request 0 can
        // write a balance of 0.
        std::vector<int> hitsAcked(kClients, 0), lastBalance(kClients, -1);
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] {
                httplib::Client c("127.0.0.1", port);
                // Logins are slow by design and queue up under load; one that ran out of time
                // would count as failed instead of showing its latency.
                c.set_read_timeout(60, 0);
                std::vector<double> mine, mineLogin;
                for (int n = 0; n < kRequestsPerClient; ++n) {
                    // 7 and 10 share no factor, so any ten requests in a row cover all ten kinds
                    // once, and i shifts where a client starts: client 0 goes 0, 7, 4, 1. Over 40
                    // requests that makes 4 logins, 8 plays and 8 balance writes per client.
                    const int kind = (n * 7 + i) % 10;
                    const auto t0 = Clock::now();
                    std::string reply;
                    if (kind == 0) {
                        reply =
                            Post(c, "/UserData/login",
                                 "mail=p" + std::to_string(i) + "%40example.com&pass=" + kDigest + "&app=2");
                    } else if (kind <= 2) {
                        reply = Post(c, "/Partidas/partida",
                                     "idUser=" + ids[i] +
                                         "&idJuego=2&puntos=3&tiempo=30&aciertos=3&errores=0&rachas=0"
                                         "&nivel=1&zanuis=0&principales=LM&secundarias=VS&idCliente=c" +
                                         std::to_string(i) + "x" + std::to_string(n));
                        // Each play reports 3 hits, so a client with all 8 plays acknowledged
                        // expects 24.
                        if (reply == "correcto") hitsAcked[i] += 3;
                    } else if (kind <= 4) {
                        reply = Post(c, "/UserData/actualizarMonedero",
                                     "idUser=" + ids[i] + "&zanuis=" + std::to_string(n) + "&idCliente=m" +
                                         std::to_string(i) + "x" + std::to_string(n));
                        // The reply must echo the balance sent. A client's requests run in
                        // sequence, so the last one kept is the newest: for client 0, whose writes
                        // fall on n = 2, 9, 12 and so on, that is 39.
                        if (reply == std::to_string(n)) lastBalance[i] = n;
                    } else if (kind <= 6) {
                        reply = Post(c, "/UserData/firstdata", "idUser=" + ids[i]);
                    } else if (kind <= 8) {
                        reply = Post(c, "/Games/seven", "idUser=" + ids[i] + "&idJuego=2");
                    } else {
                        auto r = c.Get("/AppStatus/vm2");
                        reply = r && r->status == 200 ? r->body : "";
                    }
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                    // The status call (kind 9) may answer with nothing without being counted as
                    // failed.
                    if (reply.empty() && kind != 9) ++failed;
                    (kind == 0 ? mineLogin : mine).push_back(ms);
                }
                // Merging once per client, after its last request, keeps the threads from waiting
                // on each other while they are being timed.
                std::lock_guard<std::mutex> hold(lock);
                game.insert(game.end(), mine.begin(), mine.end());
                logins.insert(logins.end(), mineLogin.begin(), mineLogin.end());
            });
        for (auto& t : clients) t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        // Every acknowledged write is there.
        httplib::Client c("127.0.0.1", port);
        static int rounds = 0;
        ++rounds;
        for (int i = 0; i < kClients; ++i) {
            std::string summary = Post(c, "/UserData/resumenJuego", "idUser=" + ids[i] + "&idJuego=2");
            if (std::atoi(summary.c_str()) != hitsAcked[i] * rounds) ++lost;
            std::string first = Post(c, "/UserData/firstdata", "idUser=" + ids[i]);
            // The balance is the number after the first comma. A reply without a comma counts as a
            // lost write if the client had one acknowledged.
            size_t comma = first.find(',');
            if (lastBalance[i] >= 0 &&
                (comma == std::string::npos || std::atoi(first.c_str() + comma + 1) != lastBalance[i]))
                ++lost;
        }
        state.counters["req_per_s"] = static_cast<double>(kClients * kRequestsPerClient) / seconds;
        state.counters["game_p50_ms"] = Percentile(game, 0.50);
        state.counters["game_p99_ms"] = Percentile(game, 0.99);
        state.counters["login_p50_ms"] = Percentile(logins, 0.50);
        state.counters["login_p99_ms"] = Percentile(logins, 0.99);
        state.counters["failed"] = failed.load();
        state.counters["acked_writes_missing"] = lost.load();
    }
    // The service has to stop before the folder holding its database is deleted.
    service.Stop();
    std::filesystem::remove_all(dir);
}
// One iteration is already 2000 requests. Real time is used because the work runs in other threads
// while this one mostly waits in join.
BENCHMARK(BM_LocalServiceFiftyClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
