// Rasterised drawings: the disk cache between runs (whole files only, within its bound), batches made
// on worker threads, and flat drawings drawn as fills; each must give the very pixels of a drawing
// rasterised on the spot.
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/core/Paths.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Clip.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/RasterDiskCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix::test {
namespace {
namespace fs = std::filesystem;

const char* kSolid =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
    "  <rect width=\"64\" height=\"64\" fill=\"#1B1733\"/>\n</svg>\n";
const char* kBadge =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"60\" viewBox=\"0 0 80 60\">"
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" "
    "stop-color=\"#F2B134\"/>"
    "<stop offset=\"1\" stop-color=\"#5B3FD9\"/></linearGradient></defs>"
    "<rect x=\"2\" y=\"2\" width=\"76\" height=\"56\" rx=\"12\" fill=\"url(#g)\" stroke=\"#1B1733\" "
    "stroke-width=\"3\"/><circle cx=\"40\" cy=\"30\" r=\"14\" fill=\"#FFFFFF\" fill-opacity=\"0.7\"/></svg>";

// Pixel formats as the cache files name them (any number does: the files only compare it).
constexpr uint32_t kArgb = 0x16362004u, kAbgr = 0x16762004u;

std::vector<uint32_t> ReadFrame(Engine&) {
    return Renderer::Get()->ReadFrame();
}

class DrawingCacheTest : public RenderTest {
protected:
    // Drawing files outside resources/, in this test's folder.
    std::string Svg(const std::string& name, const std::string& text) {
        fs::path p = dir_ / "art" / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    Sprite& Ui(Transform& root, const std::string& path, Vector3 at, Vector2 size, Color c = Color::white()) {
        GameObject& go = World::Get().Create("S", &root);
        go.transform().localPosition = at;
        Sprite& s = go.Add<Sprite>(path, size);
        s.preserveAspect = false;
        s.color = c;
        return s;
    }
    GameObject& UiRoot() {
        GameObject& root = World::Get().Create("UI Root");
        root.Add<UIRoot>();
        return root;
    }
    DrawingCache& cache() { return *Renderer::Get()->drawings(); }
};

TEST_F(DrawingCacheTest, FlatDrawingsAreToldFromTheRest) {
    struct Case {
        const char* name;
        std::string svg;
        bool solid;
    } cases[] = {
        {"whole rect", kSolid, true},
        {"rect past the box",
         "<svg width=\"10\" height=\"10\"><rect x=\"-5\" y=\"-5\" width=\"20\" height=\"20\" "
         "fill=\"#F00\"/></svg>",
         true},
        {"rounded corners",
         "<svg width=\"32\" height=\"32\"><rect width=\"32\" height=\"32\" rx=\"6\" fill=\"#F00\"/></svg>",
         false},
        {"an edge left open",
         "<svg width=\"32\" height=\"32\"><rect width=\"31.5\" height=\"32\" fill=\"#F00\"/></svg>", false},
        {"two shapes",
         "<svg width=\"32\" height=\"32\"><rect width=\"32\" height=\"32\" fill=\"#F00\"/><circle cx=\"16\" "
         "cy=\"16\" r=\"3\" fill=\"#0F0\"/></svg>",
         false},
        {"a gradient", kBadge, false},
        {"too big to test",
         "<svg width=\"2000\" height=\"2000\"><rect width=\"2000\" height=\"2000\" fill=\"#F00\"/></svg>",
         false},
    };
    for (auto& c : cases) {
        uint8_t rgba[4] = {0, 0, 0, 0};
        EXPECT_EQ(cache().SolidColor(Svg(std::string(c.name) + ".svg", c.svg), rgba), c.solid) << c.name;
    }
    uint8_t rgba[4];
    ASSERT_TRUE(cache().SolidColor(Svg("dim.svg", kSolid), rgba));
    EXPECT_EQ(rgba[0], 0x1B);
    EXPECT_EQ(rgba[1], 0x17);
    EXPECT_EQ(rgba[2], 0x33);
    EXPECT_EQ(rgba[3], 0xFF);
}

// The dim drawn as a fill must be the dim drawn from its texture, pixel for pixel, under every tint,
// fade and clip: the same drawing with an empty group added is rasterised instead.
TEST_F(DrawingCacheTest, AFlatDrawingFilledLooksExactlyAsItsTexture) {
    std::string flat = Svg("dim.svg", kSolid);
    std::string textured = Svg(
        "dim_textured.svg", std::string(kSolid).replace(std::string(kSolid).find("</svg>"), 6, "<g/></svg>"));
    std::string badge = Svg("badge.svg", kBadge);
    uint8_t rgba[4];
    ASSERT_TRUE(cache().SolidColor(flat, rgba));
    ASSERT_FALSE(cache().SolidColor(textured, rgba));

    auto draw = [&](const std::string& dim) {
        World::Get().DestroyAll();
        MakeCamera(Color::FromHex("#87C5E8"));
        GameObject& root = UiRoot();
        // A busy picture under the dims, so every blend shows.
        Ui(root.transform(), badge, {0, 0, 0}, {1100, 1900});
        Ui(root.transform(), dim, {0, 0, 0}, {4000, 4000}, Color(1, 1, 1, 0.62f));
        Ui(root.transform(), dim, {-130.3f, 210.6f, 0}, {300.4f, 120.7f}, Color(0.9f, 0.5f, 0.25f, 1));
        Ui(root.transform(), dim, {170.5f, -300.2f, 0}, {211, 333}, Color(0.3f, 1, 0.7f, 0.35f));
        GameObject& faded = World::Get().Create("Faded", &root.transform());
        faded.Add<AlphaGroup>().alpha = 0.5f;
        Ui(faded.transform(), dim, {0, -600, 0}, {700, 90}, Color(1, 1, 1, 0.8f));
        GameObject& clipped = World::Get().Create("Clipped", &root.transform());
        clipped.Add<Clip>().size = {400, 200};
        Ui(clipped.transform(), dim, {60, 40, 0}, {800, 800}, Color(0.2f, 0.4f, 1, 0.5f));
        Frame();
        return ReadFrame(*engine_);
    };
    auto filled = draw(flat);
    auto fromTexture = draw(textured);
    EXPECT_EQ(Differing(filled, fromTexture), 0u);
}

// An opaque tint that holds is baked into a raster of its own (a tinted copy is far slower in
// software): the picture must not visibly change when the baked raster takes over.
TEST_F(DrawingCacheTest, ABakedTintLooksExactlyAsTheTintedCopy) {
    std::string badge = Svg("badge.svg", kBadge);
    MakeCamera(Color::FromHex("#87C5E8"));
    GameObject& root = UiRoot();
    Ui(root.transform(), badge, {0, 0, 0}, {1100, 1900});
    struct Case {
        Vector3 at;
        Vector2 size;
        Color tint;
        float angle;  // turned copies keep their tint at each copy
    } cases[] = {
        {{-200, 300, 0}, {400, 300}, Color::FromHex("#FFC928"), 0},
        {{200, -300, 0}, {301, 227}, Color(0.3f, 1, 0.7f, 1), 0},
        {{0, 0, 0}, {350, 260}, Color::FromHex("#E85D75"), 0},
    };
    std::vector<Sprite*> tinted;
    for (const auto& c : cases) {
        tinted.push_back(&Ui(root.transform(), badge, c.at, c.size));
        tinted.back()->transform().localEulerAngles = {0, 0, c.angle};
    }
    for (int i = 0; i < 5; ++i) Frame();  // the rasters settle on their exact sizes
    for (size_t i = 0; i < tinted.size(); ++i) tinted[i]->color = cases[i].tint;
    Frame();
    auto copied = ReadFrame(*engine_);
    const size_t before = cache().textureCount();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(cache().textureCount(), before + 3) << "each tint baked once";
    // SDL blends a tinted copy on a path of its own, which rounds a little differently: at most two
    // steps of 255 in a channel, anywhere (nothing an eye can tell).
    auto baked = ReadFrame(*engine_);
    ASSERT_EQ(baked.size(), copied.size());
    int worst = 0;
    for (size_t i = 0; i < baked.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((baked[i] >> shift) & 0xFF) -
                                             static_cast<int>((copied[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 2);
}

TEST(RasterDiskCacheFile, OnlyAWholeFileForTheSameKeyReadsBack) {
    RasterDiskCache::Key key{0x1234ABCDull, 40, 30, kArgb};
    RasterDiskCache::Raster r;
    r.w = 40;
    r.h = 20;  // the aspect kept inside: one side short of the size asked
    for (int i = 0; i < r.w * r.h; ++i)
        r.px.push_back(i % 7 < 4 ? 0u : 0xFF000000u | static_cast<uint32_t>(i * 2654435761u));
    const std::string whole = RasterDiskCache::Encode(key, r);
    auto back = RasterDiskCache::Decode(key, whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 40);
    EXPECT_EQ(back->h, 20);
    EXPECT_EQ(back->px, r.px);

    auto other = [&](auto change) {
        RasterDiskCache::Key k = key;
        change(k);
        return k;
    };
    struct Case {
        const char* what;
        RasterDiskCache::Key key;
        std::string bytes;
    } cases[] = {
        {"torn in the header", key, whole.substr(0, 20)},
        {"torn in the pixels", key, whole.substr(0, whole.size() - 5)},
        {"a byte more", key, whole + "x"},
        {"a pixel changed", key,
         [&] {
             std::string b = whole;
             b[b.size() - 3] ^= 0x10;
             return b;
         }()},
        {"not a cache file", key, "<svg></svg>" + std::string(200, ' ')},
        {"another drawing", other([](auto& k) { k.content ^= 1; }), whole},
        {"another size", other([](auto& k) { k.w = 41; }), whole},
        {"another format", other([](auto& k) { k.format = kAbgr; }), whole},
        {"empty", key, ""},
    };
    for (auto& c : cases) EXPECT_FALSE(RasterDiskCache::Decode(c.key, c.bytes)) << c.what;
}

TEST(RasterDiskCacheFolder, ADamagedFileIsAMissAndGoesAndTheFolderKeepsItsBound) {
    fs::path dir = fs::temp_directory_path() / ("bix-raster-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    RasterDiskCache disk(dir.string(), 64 * 1024);
    RasterDiskCache::Raster r;
    r.w = r.h = 32;
    for (int i = 0; i < 32 * 32; ++i) r.px.push_back(static_cast<uint32_t>(i) * 2654435761u);  // no runs
    RasterDiskCache::Key key{7, 32, 32, kArgb};
    ASSERT_TRUE(disk.Write(key, r));
    ASSERT_TRUE(disk.Read(key));
    // Cut the file as a crash in the middle of a write would have.
    fs::resize_file(disk.PathFor(key), fs::file_size(disk.PathFor(key)) / 2);
    EXPECT_FALSE(disk.Read(key));
    EXPECT_FALSE(fs::exists(disk.PathFor(key)));

    // Each file is 4 KiB and more; writing 40 keeps the folder within 64 KiB, the newest kept.
    for (uint64_t k = 100; k < 140; ++k) {
        ASSERT_TRUE(disk.Write({k, 32, 32, kArgb}, r));
        fs::last_write_time(disk.PathFor({k, 32, 32, kArgb}),
                            fs::file_time_type::clock::now() - std::chrono::seconds(1000 - k));
    }
    std::ofstream(dir / "0000000000000001-4x4-16362004.px.tmp99-1") << "half";
    fs::last_write_time(dir / "0000000000000001-4x4-16362004.px.tmp99-1",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    disk.Trim();
    uint64_t total = 0;
    for (auto& e : fs::directory_iterator(dir)) total += e.file_size();
    EXPECT_LE(total, 64u * 1024);
    EXPECT_TRUE(disk.Read({139, 32, 32, kArgb})) << "the newest stays";
    EXPECT_FALSE(fs::exists(disk.PathFor({100, 32, 32, kArgb}))) << "the oldest goes";
    EXPECT_FALSE(fs::exists(dir / "0000000000000001-4x4-16362004.px.tmp99-1"))
        << "a stale half-written file goes";
    fs::remove_all(dir);
}

// A later run reads what an earlier one rasterised, and its picture is the same.
TEST_F(DrawingCacheTest, ALaterRunReadsTheDiskCacheAndDrawsTheSamePicture) {
    std::string badge = Svg("badge.svg", kBadge);
    auto scene = [&] {
        MakeCamera(Color::FromHex("#87C5E8"));
        GameObject& root = UiRoot();
        Ui(root.transform(), badge, {0, 300, 0}, {500, 380});
        Ui(root.transform(), badge, {-200, -300, 0}, {210, 160}, Color(1, 0.8f, 0.8f, 0.7f));
        Sprite& sliced = Ui(root.transform(), badge, {100, -500, 0}, {600, 200});
        sliced.sliceBorder = 14;
        for (int i = 0; i < 4; ++i) Frame();  // past the sizes in steps: the exact sizes too
        return ReadFrame(*engine_);
    };
    auto first = scene();
    EXPECT_GE(cache().rasterised(), 3u);
    EXPECT_EQ(cache().diskHits(), 0u);
    cache().FlushDisk();

    // The next run over the same data folder.
    std::string data = dir_.string();
    engine_.reset();
    EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.width = 240;
    o.height = 400;
    o.drawEveryFrame = true;
    engine_ = std::make_unique<Engine>(o);
    auto second = scene();
    EXPECT_EQ(cache().rasterised(), 0u);
    EXPECT_GE(cache().diskHits(), 3u);
    EXPECT_EQ(Differing(first, second), 0u);
}

// A scene's first frame asks for many new drawings at once: they are made together before it draws,
// each once, and every later ask is a hit.
TEST_F(DrawingCacheTest, ABatchOfNewDrawingsIsMadeTogetherAndEachOnce) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        std::string svg = kBadge;
        svg.replace(svg.find("#F2B134"), 7, "#F2B1" + std::to_string(10 + i));
        paths.push_back(Svg("badge" + std::to_string(i) + ".svg", svg));
    }
    std::vector<DrawingCache::Want> wants;
    for (auto& p : paths) wants.push_back({&p, 40, 30});
    wants.push_back({&paths[0], 40, 30});  // asked twice in one frame, made once
    cache().Prefetch(wants);
    EXPECT_EQ(cache().rasterised(), 6u);
    EXPECT_EQ(cache().misses(), 6u);
    uint64_t hits = cache().hits();
    for (auto& p : paths) {
        EXPECT_TRUE(cache().Holds(p, 40, 30)) << p;
        EXPECT_NE(cache().Get(p, 40, 30), nullptr) << p;
    }
    EXPECT_EQ(cache().hits() - hits, 6u);
    EXPECT_EQ(cache().misses(), 6u);

    // In a frame: six sprites new to the cache, each made once, all drawn.
    cache().Clear();
    MakeCamera(Color::black());
    GameObject& root = UiRoot();
    for (int i = 0; i < 6; ++i)
        Ui(root.transform(), paths[static_cast<size_t>(i)], {-480.0f + 192 * static_cast<float>(i), 0, 0},
           {160, 120});
    uint64_t misses = cache().misses();
    Frame();
    EXPECT_EQ(cache().misses() - misses, 6u);
    for (int i = 0; i < 6; ++i) {
        // Each badge's white middle, over the black clear.
        Color c = Pixel(120 + static_cast<int>(std::lround((-480 + 192 * i) * 400 / 1920.0)), 200);
        EXPECT_GT(c.r + c.g + c.b, 1.0f) << "badge " << i << " " << Str(c);
    }
}

}  // namespace
}  // namespace bix::test
