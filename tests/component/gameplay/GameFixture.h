#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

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

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> log_;
    Logger::Sink previous_;
    static inline int counter_ = 0;
};

}  // namespace bix::test
