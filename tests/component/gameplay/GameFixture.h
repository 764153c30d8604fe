#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/TopUI.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix::test {

// A headless engine on a virtual clock in a fresh data folder, with the log captured.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        EngineOptions o;
        o.headless = true;
        o.openDisplay = false;
        o.dataDir = dir_.string();
        o.seed = 7;
        engine_ = std::make_unique<Engine>(o);
        previous_ = Logger::SetSink([this](LogLevel, std::string_view s) { log_.emplace_back(s); });
    }
    void TearDown() override {
        Logger::SetSink(previous_);
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine_->Step(dt);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Logged(std::string_view text) const {
        for (auto& l : log_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    World& world() { return World::Get(); }

    // Writes down what the profile would send.
    class Remote : public ProfileRemote {
    public:
        explicit Remote(std::vector<std::string>* log) : log_(log) {}
        void GamesUserData(int id, int pos) override { log_->push_back("resumen " + std::to_string(id)); }
        void ActualizarMonedero() override { log_->push_back("monedero"); }
        void GetFirstData() override { log_->push_back("firstdata"); }
        void Event(const std::string& name, const Pairs& pairs) override {
            std::string s = "event " + name;
            for (auto& [k, v] : pairs) s += " " + k + "=" + v;
            log_->push_back(s);
        }

    private:
        std::vector<std::string>* log_;
    };

    // A profile as the boot scene leaves it: initialised, with the games catalogue and a level.
    Bix& MakeProfile(int level = 3, int vidas = 3, float shield = 0) {
        GameObject& top = world().CreatePersistent("TopUI");
        top.Add<TopUI>();
        GameObject& vore = world().CreatePersistent("Vore");
        Bix& b = vore.Add<Bix>(ProfileSetup::Load());
        Frames(20);
        b.set_remote(std::make_unique<Remote>(&sent_));
        b.status = "init";
        b.level = level;
        b.vidas = vidas;
        b.shield = shield;
        b.idbix = 41;
        return b;
    }
    // Loads a game scene for the game with this id; the slides are skipped unless asked for.
    void LoadGame(int id, bool slides = false, int scene = kGameScene) {
        Prefs::SetInt("gameID", id);
        Prefs::SetInt("REPLAY", slides ? 0 : 1);
        SceneManager::LoadScene(scene);
        Frames(3);
    }
    bool Sent(std::string_view text) const {
        for (auto& l : sent_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> sent_;

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> log_;
    Logger::Sink previous_;
    static inline int counter_ = 0;
};

// A game built from its template on a phone-sized screen with a main camera, for games that pick,
// drag or aim through the camera.
class PhoneGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Screen::OverrideSize(540, 960);
        world().Create("Main Camera").Add<Camera>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::OverrideSize(0, 0);
        GameFixture::TearDown();
    }
    // The game's controller from "Games/<id>", with the generator seeded first, after one frame.
    template <typename T>
    T& MakeGame(const std::string& path, uint64_t seed) {
        Random::InitState(seed);
        GameObject* root = Prefabs::Instantiate(path);
        EXPECT_NE(root, nullptr) << path;
        T* g = root ? root->GetComponent<T>() : nullptr;
        Frames(1);
        return *g;
    }
};

}  // namespace bix::test
