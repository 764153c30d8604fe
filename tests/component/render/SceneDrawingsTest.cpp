// A scene's drawings made ahead: a later load of a scene starts, on the workers, the drawings its first
// frames drew last time (a list kept with the disk cache), and its frames are the very pictures the
// first load drew. A damaged list is ignored, and a listed drawing that is gone or no longer used
// breaks nothing.
#include <filesystem>
#include <fstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "unit/render/RenderFixture.h"

namespace bix::test {
namespace {
namespace fs = std::filesystem;

constexpr int kScene = 9101;
constexpr int kFrames = 10;  // past the sizes in steps, the exact sizes and the list's frames

std::string Badge(int i) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"60\" viewBox=\"0 0 80 60\">"
           "<rect x=\"2\" y=\"2\" width=\"76\" height=\"56\" rx=\"12\" fill=\"#F2B1" +
           std::to_string(10 + i) +
           "\" stroke=\"#1B1733\" stroke-width=\"3\"/>"
           "<circle cx=\"40\" cy=\"30\" r=\"14\" fill=\"#FFFFFF\" fill-opacity=\"0.7\"/></svg>";
}

class SceneDrawingsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        oldResources_ = Paths::Resources();
        // The scene's drawings are resource paths, as the game's are: under this test's folder.
        Paths::SetResources((dir_ / "res").string());
        for (int i = 0; i < kBadges; ++i) {
            fs::create_directories(dir_ / "res" / "art");
            std::ofstream(dir_ / "res" / "art" / ("badge" + std::to_string(i) + ".svg")) << Badge(i);
        }
        SceneManager::Register(kScene, "SceneDrawingsTestScene", [this](Scene& scene) {
            scene.Create("Main Camera").Add<Camera>().backgroundColor = Color::FromHex("#87C5E8");
            GameObject& root = scene.Create("UI Root");
            root.Add<UIRoot>();
            for (int i = 0; i < kBadges; ++i) {
                if (i == skip_) continue;
                GameObject& go = scene.Create("Badge", &root.transform());
                go.transform().localPosition = {-450.0f + 180 * static_cast<float>(i), 300.0f * (i % 2), 0};
                // 400 pixels show 1920 UI units: widths of 40, 48 and 56 px lie on the steps a first
                // frame rasterises at, 41, 50 and 58 px between them (its raster then differs from
                // the settled one), all 24 px high.
                const float px[kBadges] = {40, 41, 48, 50, 56, 58};
                Sprite& s = go.Add<Sprite>("art/badge" + std::to_string(i) + ".svg",
                                           Vector2(px[i] * 4.8f, 24 * 4.8f));
                s.preserveAspect = false;
            }
        });
    }
    void TearDown() override {
        engine_.reset();
        Paths::SetResources(oldResources_);
        RenderTest::TearDown();
    }
    // A new engine over the same data folder: a later start of the game.
    void Restart() {
        engine_.reset();
        EngineOptions o;
        o.headless = true;
        o.dataDir = dir_.string();
        o.width = 240;
        o.height = 400;
        o.drawEveryFrame = true;
        engine_ = std::make_unique<Engine>(o);
    }
    DrawingCache& cache() { return *Renderer::Get()->drawings(); }
    std::string ListFile() { return cache().SceneListPath("SceneDrawingsTestScene"); }

    // Loads the scene (built at the start of the next frame, which draws it) and draws its frames.
    struct Run {
        std::vector<std::vector<uint32_t>> frames;
        uint64_t aheadAtFirstFrame = 0, rasterisedAtFirstFrame = 0;
        size_t listed = 0;  // the drawings its list had started as it loaded
    };
    Run Play() {
        Run run;
        SceneManager::LoadScene(kScene);
        for (int i = 0; i < kFrames; ++i) {
            Frame();
            if (i == 0) {
                run.aheadAtFirstFrame = cache().madeAhead();
                run.rasterisedAtFirstFrame = cache().rasterised();
                run.listed = cache().aheadPending() + cache().madeAhead();
            }
            run.frames.push_back(Renderer::Get()->ReadFrame());
        }
        cache().FlushDisk();  // the list and the cache files written
        return run;
    }
    static constexpr int kBadges = 6;
    static constexpr size_t kListed = 9;  // each badge's settled raster, and three stepped ones
    int skip_ = -1;                       // a badge the scene leaves out
    std::string oldResources_;
};

void ExpectSamePictures(const std::vector<std::vector<uint32_t>>& a,
                        const std::vector<std::vector<uint32_t>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(Differing(a[i], b[i]), 0u) << "frame " << i;
}

TEST_F(SceneDrawingsTest, ALaterLoadFindsTheFirstFramesDrawingsMadeAheadAndDrawsTheSamePictures) {
    // A first start: nothing listed, the first frame makes its drawings itself.
    Run first = Play();
    EXPECT_EQ(first.listed, 0u);
    EXPECT_EQ(first.aheadAtFirstFrame, 0u);
    EXPECT_EQ(first.rasterisedAtFirstFrame, static_cast<uint64_t>(kBadges));
    auto list = AtomicFile::Read(ListFile());
    ASSERT_TRUE(list.has_value());
    // The stepped sizes of the first frames and the exact ones that follow.
    EXPECT_EQ(DrawingCache::DecodeList(*list).size(), kListed);

    // A later start: every drawing of the first frame was made from the list before it was drawn.
    Restart();
    Run later = Play();
    EXPECT_EQ(later.listed, kListed);
    EXPECT_EQ(later.aheadAtFirstFrame, static_cast<uint64_t>(kBadges));
    EXPECT_EQ(later.rasterisedAtFirstFrame, 0u);
    EXPECT_EQ(cache().madeAhead(), kListed);  // the settled sizes too
    EXPECT_EQ(cache().rasterised(), 0u);
    EXPECT_EQ(cache().aheadPending(), 0u);
    ExpectSamePictures(first.frames, later.frames);
}

TEST_F(SceneDrawingsTest, ADamagedListIsIgnoredAndWrittenAnew) {
    Run first = Play();
    std::string file = ListFile();
    auto good = AtomicFile::Read(file);
    ASSERT_TRUE(good.has_value());
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"torn", good->substr(0, good->size() / 2)},
        {"a size changed",
         [&] {
             std::string b = *good;
             b[b.find('\n') + 1] = '9';
             return b;
         }()},
        {"empty", ""},
        {"not a list", "<svg/>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(AtomicFile::Write(file, c.bytes));
        Run later = Play();
        EXPECT_EQ(later.listed, 0u);
        EXPECT_EQ(cache().madeAhead(), 0u);
        ExpectSamePictures(first.frames, later.frames);
        auto again = AtomicFile::Read(file);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *good);
    }
}

TEST_F(SceneDrawingsTest, ADrawingGoneOrNoLongerUsedBreaksNothing) {
    Play();
    // The scene no longer shows badge 2, and badge 4's file is gone: the list still names both.
    skip_ = 2;
    fs::remove(dir_ / "res" / "art" / "badge4.svg");
    Restart();
    Run later = Play();
    // Badge 4 (one raster: 56 px lies on a step) was asked for and could not be made.
    EXPECT_EQ(later.listed, kListed - 1);
    EXPECT_EQ(later.aheadAtFirstFrame, static_cast<uint64_t>(kBadges - 2));  // all but the two
    EXPECT_EQ(cache().aheadPending(), 0u);                                   // the unused one dropped
    EXPECT_EQ(cache().Get("art/badge4.svg", 100, 100), nullptr);
    // The next list holds only what the scene drew.
    auto list = DrawingCache::DecodeList(AtomicFile::Read(ListFile()).value_or(""));
    EXPECT_FALSE(list.empty());
    for (const auto& e : list) {
        EXPECT_NE(e.path, "art/badge2.svg");
    }

    // The same scene drawn with no list at all gives the same pictures.
    fs::remove(ListFile());
    Restart();
    Run plain = Play();
    EXPECT_EQ(plain.listed, 0u);
    ExpectSamePictures(plain.frames, later.frames);
}

TEST(SceneDrawingsList, OnlyAWholeListOfResourceDrawingsReadsBack) {
    std::vector<DrawingCache::ListEntry> entries{{"Menu/a.svg", 120, 80}, {"Menu/Thumbs/b c.svg", 1, 4096}};
    std::string good = DrawingCache::EncodeList(entries);
    auto back = DrawingCache::DecodeList(good);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].path, "Menu/Thumbs/b c.svg");
    EXPECT_EQ(back[1].w, 1);
    EXPECT_EQ(back[1].h, 4096);
    EXPECT_TRUE(DrawingCache::DecodeList(DrawingCache::EncodeList({})).empty());

    // Lists a damaged or altered file could hold: each is ignored whole, checksum or not.
    struct Case {
        const char* what;
        std::vector<DrawingCache::ListEntry> entries;
    } bad[] = {
        {"an absolute path", {{"Menu/a.svg", 10, 10}, {"/etc/passwd", 10, 10}}},
        {"a step up", {{"../../secret.svg", 10, 10}}},
        {"no size", {{"Menu/a.svg", 0, 10}}},
        {"too large", {{"Menu/a.svg", 10, 4097}}},
        {"no path", {{"", 10, 10}}},
    };
    for (const Case& c : bad)
        EXPECT_TRUE(DrawingCache::DecodeList(DrawingCache::EncodeList(c.entries)).empty()) << c.what;
    std::string flipped = good;
    flipped[flipped.find("Menu/a")] = 'X';
    EXPECT_TRUE(DrawingCache::DecodeList(flipped).empty());
    EXPECT_TRUE(DrawingCache::DecodeList(good.substr(0, good.size() - 1)).empty());
    std::vector<DrawingCache::ListEntry> many(DrawingCache::kSceneListMax + 1, {"Menu/a.svg", 10, 10});
    EXPECT_TRUE(DrawingCache::DecodeList(DrawingCache::EncodeList(many)).empty());
}

}  // namespace
}  // namespace bix::test
