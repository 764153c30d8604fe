#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "component/profile/ProfileFixture.h"
#include "core/backend/DataService.h"
#include "core/backend/PlayFabController.h"
#include "core/backend/ProfileSync.h"
#include "faultproxy/FaultProxy.h"
#include "localservice/LocalService.h"
#include "platform/app/Settings.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

namespace bix::test {

// The profile's persistent objects talking over real HTTP to the local stand-ins, started on an
// ephemeral loopback port with a small world of their own that follows the test's clock.
class LocalServiceTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        localservice::LocalServiceOptions o;
        o.dbPath = (dir_ / "service.db").string();
        o.populationSize = 40;  // enough for full top tens
        o.passwordIterations = 1000;
        o.sessionLifetime = 3600;
        o.clock = [this] { return clock_; };
        ASSERT_TRUE(service.Start(o)) << service.error();
        DataService::SetHost(service.baseUrl());
        Settings::Set(Settings::kBackendUrl, service.baseUrl());
        Settings::Set(Settings::kTitleId, "bixtest");
    }
    void TearDown() override {
        HttpClient::Instance().CancelAll();
        DataService::SetHost("");
        ProfileTest::TearDown();
        service.Stop();
    }

    // Frames until cond holds; the deadline only keeps a broken build from hanging.
    bool RunUntil(const std::function<bool()>& cond) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Frames(1);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return true;
    }
    // Frames until no request of the game is waiting for its answer.
    bool Settle() {
        return RunUntil([] { return HttpClient::Instance().inFlight() == 0; }) &&
               RunUntil([] { return HttpClient::Instance().inFlight() == 0; });
    }

    // One form post straight to the stand-in, as another client would make it.
    std::string Post(const std::string& path, const HttpFields& form) {
        auto reply = Http::PostForm(service.baseUrl() + path, form);
        EXPECT_TRUE(RunUntil([&] { return reply.IsDone(); }));
        return reply.value().ok() ? reply.value().text : "";
    }
    int CreatePlayer() {
        std::string id = Post("/UserData/create", {{"nombre", "vacio"},
                                                   {"edad", "0"},
                                                   {"pais", "0"},
                                                   {"sexo", "0"},
                                                   {"profesion", "0"},
                                                   {"estudios", "0"},
                                                   {"mail", "vacio"},
                                                   {"pass", "vacio"},
                                                   {"tipo", "0"},
                                                   {"app", "1"},
                                                   {"tipoDispositivo", "Desktop"},
                                                   {"os", "Linux"},
                                                   {"modelo", "PC"},
                                                   {"nombreDispositivo", "pc"},
                                                   {"serial", "s"},
                                                   {"faceId", "0"}});
        return std::atoi(id.c_str());
    }

    // The profile with the real synchronisation, a known player in the local save, loaded.
    Bix& LoadedProfile(int id) {
        Bix& b = MakeProfile();
        b.gameObject().Add<PlayFabController>();
        b.set_remote(std::make_unique<ProfileSync>(b));
        EXPECT_TRUE(save().GuardarData(id, "vacio", "0"));  // adopts the row and loads it
        EXPECT_TRUE(RunUntil([&] { return b.status == "init" && b.exp_leida; }));
        EXPECT_TRUE(Settle());
        return b;
    }
    ProfileSync& sync() { return *static_cast<ProfileSync*>(bix().remote()); }
    PlayFabController& backend() { return *bix().gameObject().GetComponent<PlayFabController>(); }

    localservice::LocalService service;
};

// The same, with the fault proxy between the game and the stand-in, and a short request timeout so
// a hanging service is given up on quickly.
class FaultProxyTest : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        ASSERT_TRUE(proxy.Start(service.baseUrl()));
        DataService::SetHost(proxy.baseUrl());
        Settings::Set("http-timeout", "2");
    }
    void TearDown() override {
        Settings::Set("http-timeout", "");
        proxy.Stop();
        LocalServiceTest::TearDown();
    }
    FaultProxy proxy;
};

}  // namespace bix::test
