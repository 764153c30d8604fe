/*
 * Gives each test its own Engine and advances it by hand. SetUp builds the engine on a new folder,
 * Frames steps it by a fixed dt so that simulated time follows the frame count, and TearDown drops
 * the engine before deleting the folder it uses.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/World.h"

namespace bix::test {

// A headless engine on a virtual clock in a fresh data folder, without a display.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running side by side, and the counter separates
        // tests within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        EngineOptions o;
        o.headless = true;
        o.openDisplay = false;
        o.dataDir = dir_.string();
        o.seed = 7;
        engine_ = std::make_unique<Engine>(o);
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        // The error_code overload reports a failed delete through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(dir_, ec);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine_->Step(dt);
    }
    World& world() { return World::Get(); }
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    static inline int counter_ = 0;
};

}  // namespace bix::test
