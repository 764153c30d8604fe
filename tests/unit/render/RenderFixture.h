#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace bix::test {

// A headless engine with an off-screen display, so frames are really drawn and can be read back.
class RenderTest : public ::testing::Test {
protected:
    // rest: frames that look as the last one drawn are skipped, as in a window.
    void Open(int w, int h, bool rest = false) {
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir_.string();
        o.width = w;
        o.height = h;
        o.drawEveryFrame = true;  // these tests look at every frame
        if (rest) o.restWhenStill = true;
        engine_ = std::make_unique<Engine>(o);
    }
    void SetUp() override { Open(240, 400); }  // aspect 0.6: half-height 1
    void TearDown() override {
        engine_.reset();
        Screen::OverrideSize(0, 0);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameObject& MakeCamera(Color bg = Color::black()) {
        GameObject& go = World::Get().Create("Main Camera");
        go.Add<Camera>().backgroundColor = bg;
        return go;
    }
    void Frame() { engine_->Step(1.0 / 60); }
    Color Pixel(int x, int y) { return Renderer::Get()->ReadPixel(x, y); }
    static bool Near(Color a, Color b, float tol = 0.03f) {
        return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
    }
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    static inline int counter_ = 0;
};

inline std::string Str(Color c) {
    return c.ToHex();
}

// Pixels that differ between two frames read back (a size mismatch counts every missing pixel).
inline size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

}  // namespace bix::test
