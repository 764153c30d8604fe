/*
 * Captures a headless engine's screen to a PNG and shares it by path. The test reads the picture's
 * header straight from the file's bytes, to check size and pixel format without an image decoder.
 * It shares twice to the same path, so replacing an existing picture is covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDataDir.h"
#include "platform/app/Engine.h"
#include "platform/device/ShareSheet.h"

namespace bix::test {
namespace {

struct PngHeader {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = -1;
};
// Relies on the PNG layout: the header chunk comes first, with big-endian width at byte 16 and
// height at 20, then bit depth at 24 and colour type at 25, hence the minimum of 26 bytes. A file
// that fails the check returns the defaults, whose colour type of -1 matches no real picture.
PngHeader ReadHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PngHeader h;
    if (b.size() < 26 || b.compare(1, 3, "PNG") != 0) return h;
    auto u32 = [&](size_t at) {
        // Going through uint8_t keeps bytes of 0x80 and above from being sign-extended when
        // widened.
        return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
               (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
    };
    h.width = u32(16);
    h.height = u32(20);
    h.bitDepth = uint8_t(b[24]);
    h.colorType = uint8_t(b[25]);
    return h;
}

TEST(ShareSheet, CapturesTheScreenAsRgbAndSharesThePath) {
    TempDataDir data{"share"};
    EngineOptions o;
    o.headless = true;
    o.dataDir = data.dir().string();
    o.width = 120;
    o.height = 200;
    Engine engine(o);
    engine.StepFixed();
    const std::string path = ShareSheet::ScreenshotPath();
    EXPECT_NE(path.find("/cache/shared img.png"), std::string::npos);
    std::vector<std::string> shared;
    auto sub = ShareSheet::Shared().Subscribe([&](const std::string& f) { shared.push_back(f); });
    for (int i = 0; i < 2; ++i) {  // the second share replaces the first picture
        std::string err;
        ASSERT_TRUE(ShareSheet::CaptureScreen(path, &err)) << err;
        EXPECT_TRUE(ShareSheet::Share(path, "", ""));
    }
    PngHeader h = ReadHeader(path);
    EXPECT_EQ(h.width, 120u);
    EXPECT_EQ(h.height, 200u);
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_EQ(h.colorType, 2) << "RGB without alpha";
    EXPECT_EQ(shared, (std::vector<std::string>{path, path}));
    // No partial file may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(ShareSheet::Share(data.File("nothing.png"), "", ""));
}

}  // namespace
}  // namespace bix::test
