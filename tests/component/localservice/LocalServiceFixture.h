/*
 * Runs a LocalService inside the test process and gives tests the means to talk to it over HTTP.
 * SetUp builds the options, lets the derived class change them through Configure, starts the
 * service and then points the client at the port it got. Form requests go through Post, which the
 * account and play helpers build on, and JSON requests through Call. The clock is shared state:
 * the service reads now_ while the test moves it. TearDown stops the service before its directory
 * is deleted.
 */
#pragma once
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "localservice/LocalService.h"

namespace bix::localservice::testing {

// One stand-in on an ephemeral loopback port with a small seeded world in a fresh file, a clock the
// test moves, and an HTTP client as the peer.
class LocalServiceTest : public ::testing::Test {
protected:
    using Form = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        // The process id separates test programs that run at once, and the counter separates tests
        // within one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-ls-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        // A process id can come round again, so a directory left by an earlier run is cleared
        // first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        now_ = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        options_.dbPath = (dir_ / "world.db").string();
        options_.populationSize = 40;
        options_.passwordIterations = 1000;  // the stored form is the same, only cheaper to make
        // The lambda holds this fixture's address, so the service must be stopped before the
        // fixture is destroyed; TearDown sees to that.
        options_.clock = [this] { return now_.load(); };
        // Called after the defaults, so an override wins, and after dir_ exists, so it can write
        // files there, as StatsFlow does with its catalogue.
        Configure(options_);
        // A fatal failure here keeps the test body from running, so no test meets a null client_.
        ASSERT_TRUE(service_.Start(options_)) << service_.error();
        ASSERT_GT(service_.port(), 0);
        client_ = std::make_unique<httplib::Client>("127.0.0.1", service_.port());
        // Longer than the 3 seconds that the nested client in ServiceDefencesTest may wait inside
        // a login, so the outer request outlasts the inner one.
        client_->set_read_timeout(20, 0);
    }
    void TearDown() override {
        client_.reset();
        service_.Stop();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    virtual void Configure(LocalServiceOptions&) {}

    // A form post as the client sends it: url-encoded, fields in order. The reply text; "" on failure.
    std::string Post(const std::string& path, const Form& form) {
        std::string body;
        for (const auto& [k, v] : form) {
            if (!body.empty()) body += '&';
            body += Encode(k) + "=" + Encode(v);
        }
        auto res = client_->Post(path.c_str(), body, "application/x-www-form-urlencoded");
        if (!res) {
            ADD_FAILURE() << "no reply from " << path;
            return {};
        }
        // Form endpoints answer 200 even when they refuse, so a refusal shows as an empty or
        // special body. A test that expects another status must use the client directly.
        EXPECT_EQ(res->status, 200) << path;
        return res->body;
    }

    static std::string Encode(const std::string& s) {
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        // The bytes must be unsigned: a negative char is undefined for isalnum and would index hex
        // below zero. The two bytes of ñ become %C3%B1, and a space becomes %20, not a plus.
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
            }
        }
        return out;
    }

    // Empty fields are kept, so "2," gives two fields, and an empty string gives one empty field,
    // not none. Sizes in the tests count on this.
    static std::vector<std::string> Split(const std::string& s) {
        std::vector<std::string> out;
        size_t pos = 0;
        for (;;) {
            size_t c = s.find(',', pos);
            out.push_back(s.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
            if (c == std::string::npos) return out;
            pos = c + 1;
        }
    }

    // The anonymous account of the naming step; returns its id.
    std::string CreateAnonymous(const std::string& nombre = "Bixie") {
        // Each account made here sends the same serial, so several players in one test share a
        // device.
        return Post("/UserData/create", {{"nombre", nombre},
                                         {"edad", "1/1/1753"},
                                         {"pais", "-1"},
                                         {"sexo", "vacio"},
                                         {"profesion", "-1"},
                                         {"estudios", "-1"},
                                         {"mail", "vacio"},
                                         {"pass", "vacio"},
                                         {"tipo", "adulto"},
                                         {"app", "2"},
                                         {"tipoDispositivo", "Desktop"},
                                         {"os", "Linux"},
                                         {"modelo", "PC"},
                                         {"nombreDispositivo", "box"},
                                         {"serial", "dev-1"},
                                         {"faceId", "-1"}});
    }

    std::string PostPlay(const std::string& id, int juego, int aciertos, int errores = 2,
                         double tiempo = 75.5) {
        // std::to_string writes six decimals, so the default time travels as 75.500000. The reply
        // is "correcto" when the play is stored.
        return Post("/Partidas/partida", {{"idUser", id},
                                          {"idJuego", std::to_string(juego)},
                                          {"puntos", "120.5"},
                                          {"tiempo", std::to_string(tiempo)},
                                          {"aciertos", std::to_string(aciertos)},
                                          {"errores", std::to_string(errores)},
                                          {"rachas", "0"},
                                          {"nivel", "3"},
                                          {"zanuis", "40"},
                                          {"principales", "LM,VS"},
                                          {"secundarias", "Lin,NULL"},
                                          {"tipoDispositivo", "Desktop"},
                                          {"os", "Linux"},
                                          {"modelo", "PC"},
                                          {"nombreDispositivo", "box"},
                                          {"serial", "dev-1"},
                                          {"ponderacion", "True"}});
    }

    // A backend call; the envelope as JSON (null when the body is not JSON).
    nlohmann::json Call(const std::string& path, const nlohmann::json& body,
                        const httplib::Headers& headers = {}, int* status = nullptr) {
        auto res = client_->Post(path.c_str(), headers, body.dump(), "application/json");
        if (!res) {
            ADD_FAILURE() << "no reply from " << path;
            return nullptr;
        }
        // The status is handed out unchecked, unlike in Post, so refusals can be tested. Without a
        // reply it keeps its old value.
        if (status) *status = res->status;
        // With exceptions turned off, a body that does not parse gives a discarded value instead
        // of a throw.
        return nlohmann::json::parse(res->body, nullptr, false);
    }

    // The load and the store are two steps, so only one thread may move the clock.
    void Advance(double seconds) { now_ = now_.load() + seconds; }
    double Now() const { return now_.load(); }

    LocalServiceOptions options_;
    LocalService service_;
    std::unique_ptr<httplib::Client> client_;
    std::filesystem::path dir_;
    // Atomic because the service reads it from its own threads while the test writes it.
    std::atomic<double> now_{0};
    // Static because gtest makes a new fixture object for each test; a plain member would start at
    // 0 every time and repeat the directory name.
    static inline int counter_ = 0;
};

}  // namespace bix::localservice::testing
