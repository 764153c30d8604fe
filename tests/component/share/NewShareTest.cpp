/*
 * Runs a real engine without a window, asks NewShare to share the screen, and inspects the picture
 * that reaches the share sheet. The request only takes effect when a frame is stepped, so each
 * check on the result follows a call to Frames. The subscriber collects the path of every share,
 * and the test then reads that file back and decodes its PNG header by hand. Files go to a
 * temporary folder that belongs to the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ui/NewShare.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/ShareSheet.h"

namespace bix::test {
namespace {

// A headless engine with its off-screen display, so there is a finished frame to capture.
class NewShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder;
        // leftovers under the same id are removed first.
        dir_ = std::filesystem::temp_directory_path() / ("bix-share-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir_.string();
        o.width = 270;
        o.height = 480;
        engine_ = std::make_unique<Engine>(o);
    }
    void TearDown() override {
        // The engine goes before its data folder, so nothing it still holds or writes there
        // outlives the folder.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(1.0 / 60);
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static uint32_t BigEndian(const std::string& s, size_t at) {
        uint32_t v = 0;
        // The cast to unsigned char stops bytes of 128 and above from being sign-extended into the
        // result. The bytes 0, 0, 1, 14 give 1 * 256 + 14 = 270.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
        return v;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(NewShareTest, SharesTheWholeFrameAsAnRgbPicture) {
    auto& share = World::Get().CreatePersistent("Vore").Add<NewShare>();
    std::vector<std::string> shared;
    auto s = ShareSheet::Shared().Subscribe([&](const std::string& file) { shared.push_back(file); });
    share.Compartir();
    EXPECT_TRUE(shared.empty()) << "only once the frame is drawn";
    Frames(1);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0], ShareSheet::ScreenshotPath());
    EXPECT_EQ(std::filesystem::path(shared[0]).filename(), "shared img.png");

    std::string png = Read(shared[0]);
    // The 8-byte signature and the 25-byte header chunk make 33 bytes, so the fixed offsets read
    // below are all in range.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(png, 16), 270u);  // the display's pixels, not world or UI units
    EXPECT_EQ(BigEndian(png, 20), 480u);
    EXPECT_EQ(png[25], 2) << "truecolour without alpha";

    // Twice in a row: the sheet opens twice on the one file, rewritten.
    auto firstWrite = std::filesystem::last_write_time(shared[0]);
    share.Compartir();
    share.Compartir();
    // Both requests were made before this one frame, and each still reports its own share: 1 + 2 =
    // 3.
    Frames(1);
    EXPECT_EQ(shared.size(), 3u);
    EXPECT_GE(std::filesystem::last_write_time(shared[0]), firstWrite);
}

}  // namespace
}  // namespace bix::test
