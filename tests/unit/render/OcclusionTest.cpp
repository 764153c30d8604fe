// What an opaque item covers is not drawn: every picture must be the one drawing everything gives,
// and the items left out must be exactly those wholly under an opaque box drawn after them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/anim/TweenPosition.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Clip.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/Label.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix::test {
namespace {
namespace fs = std::filesystem;

// 100 x 100 drawings, shown 1:1 (400 UI units at a quarter of a pixel each): opaque all over (a
// gradient and a disc, so it is rasterised rather than filled), the same with one pixel left out at
// (60, 40), and one with rounded corners.
const char* kOpaque =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F2B134"/>)svg"
    R"svg(<stop offset="1" stop-color="#5B3FD9"/></linearGradient></defs>)svg"
    R"svg(<rect width="100" height="100" fill="url(#g)"/><circle cx="50" cy="50" r="20" fill="#FFFFFF"/></svg>)svg";
const char* kHoled =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<path fill="#2B8A3E" fill-rule="evenodd" d="M0 0H100V100H0Z M60 40H61V41H60Z"/>)svg"
    R"svg(<circle cx="20" cy="20" r="10" fill="#FFFFFF"/></svg>)svg";
const char* kRounded =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<rect width="100" height="100" rx="12" fill="#2B8A3E"/><circle cx="20" cy="20" r="10" fill="#FFF"/></svg>)svg";
const char* kTall =  // opaque, its aspect 9:16
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="54" height="96" viewBox="0 0 54 96">)svg"
    R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2B2350"/>)svg"
    R"svg(<stop offset="1" stop-color="#2E8CCC"/></linearGradient></defs>)svg"
    R"svg(<rect width="54" height="96" fill="url(#g)"/><circle cx="20" cy="30" r="3" fill="#FFF"/></svg>)svg";
const char* kHalfEdge =  // opaque but for its last column, half covered
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<rect width="99.5" height="100" fill="#2B8A3E"/><circle cx="50" cy="50" r="9" fill="#FFF"/></svg>)svg";
const char* kRing =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<path fill="#2B8A3E" fill-rule="evenodd" d="M0 0H100V100H0Z M30 30H70V70H30Z"/></svg>)svg";
const char* kBand =  // its left fifth empty
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<rect x="20" width="80" height="100" fill="#2B8A3E"/><circle cx="60" cy="50" r="9" fill="#FFF"/></svg>)svg";
const char* kFlat =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg"
    R"svg(<rect width="64" height="64" fill="#1B1733"/></svg>)svg";

constexpr int kW = 270, kH = 480;  // a quarter of the UI's 1080 x 1920: 4 UI units a pixel
const Color kSky = Color::FromHex("#87C5E8"), kRed = Color::FromHex("#E03131");

class OcclusionTest : public RenderTest {
protected:
    void SetUp() override { Open(kW, kH); }
    std::string Svg(const std::string& name, const char* text) {
        fs::path p = dir_ / "art" / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    GameObject& Node(const char* name, Vector2 px, Transform* parent = nullptr) {
        GameObject& go = World::Get().Create(name, parent ? parent : &root->transform());
        go.transform().localPosition = {px.x * 4, px.y * 4, 0};  // pixels from the centre, up
        return go;
    }
    // Sizes in pixels; later ones draw over earlier ones.
    Sprite& Drawing(const std::string& path, Vector2 px, Vector2 size, int order,
                    Transform* parent = nullptr) {
        Sprite& s = Node("Drawing", px, parent).Add<Sprite>(path, Vector2{size.x * 4, size.y * 4});
        s.preserveAspect = false;
        s.sortingOrder = order;
        return s;
    }
    Shape& Rect(Vector2 px, Vector2 size, Color c, int order, Transform* parent = nullptr) {
        Shape& s = Node("Rect", px, parent).Add<Shape>(Shape::Kind::Rect, Vector2{size.x * 4, size.y * 4}, c);
        s.sortingOrder = order;
        return s;
    }
    void Scene() {
        World::Get().DestroyAll();
        MakeCamera(kSky);
        root = &World::Get().Create("UI Root");
        root->Add<UIRoot>();
    }
    // The picture with covers on, the items they left out, and the picture with them off.
    struct Shot {
        std::vector<uint32_t> on, off;
        long covered = 0, clears = 0;
    };
    // Drawn whole: headless as every frame; in a window (the screen keeps its pixels) after the
    // camera's colour changed and came back, which redraws the whole screen twice. Compared with
    // the world drawn whole with covers off.
    Shot Shoot() {
        Renderer& r = *Renderer::Get();
        r.verifyRedraws = window_;
        for (int i = 0; i < 5; ++i) Frame();  // rasters settled at their exact sizes
        if (window_) {
            Camera::main()->backgroundColor = kRed;
            Frame();
            Camera::main()->backgroundColor = kSky;
        }
        Shot s;
        const long clears = r.clearsSkipped();
        Frame();
        s.on = r.ReadFrame();
        s.covered = r.lastCovered();
        s.clears = r.clearsSkipped() - clears;
        EXPECT_EQ(r.redrawMismatches(), 0);
        r.occlude = false;
        if (window_) {
            s.off = r.ReadFrameDrawnWhole();
        } else {
            Frame();
            s.off = r.ReadFrame();
            EXPECT_EQ(r.lastCovered(), 0);
        }
        r.occlude = true;
        return s;
    }
    bool window_ = false;
    void Table();
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) {  // SDL's pixels, rows down
        return px.at(static_cast<size_t>(y) * kW + static_cast<size_t>(x));
    }
    static uint32_t Argb(Color c) {
        return 0xFF000000u | (uint32_t{c.R8()} << 16) | (uint32_t{c.G8()} << 8) | c.B8();
    }
    GameObject* root = nullptr;
};

class OcclusionRestTest : public OcclusionTest {
protected:
    void SetUp() override {
        Open(kW, kH, true);
        window_ = true;
    }
};

// The cover is a 100 px box in the middle of the screen: pixels x 85-184, y 190-289 (SDL's, rows
// down). What lies under it is a red rectangle, a text or a drawing, drawn before it. Headless frames
// find covers among the items that say they may cover; a window's among what every item recorded.
void OcclusionTest::Table() {
    const std::string opaque = Svg("opaque.svg", kOpaque), holed = Svg("holed.svg", kHoled),
                      rounded = Svg("rounded.svg", kRounded), flat = Svg("flat.svg", kFlat);
    struct Case {
        const char* what;
        std::function<void()> build;
        long covered;
        int x = -1, y = -1;  // a pixel that must show the red under it, when set
    } cases[] = {
        {"a rectangle under an opaque drawing",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1);
         },
         1},
        {"a rectangle one pixel wider to the right",
         [&] {
             Rect({1, 0}, {100, 96}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1);
         },
         0, 185, 240},
        {"a rectangle drawn after the drawing",
         [&] {
             Drawing(opaque, {0, 0}, {100, 100}, 0);
             Rect({0, 0}, {60, 60}, kRed, 1);
         },
         0, 135, 240},
        {"under a drawing with one transparent pixel",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(holed, {0, 0}, {100, 100}, 1);
         },
         0, 145, 230},
        {"under a drawing with rounded corners",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(rounded, {0, 0}, {100, 100}, 1);
         },
         0, 87, 192},
        {"inside a drawing's rounded corners",
         [&] {
             Rect({0, 0}, {84, 84}, kRed, 0);
             Drawing(rounded, {0, 0}, {100, 100}, 1);
         },
         1},
        {"under the middle of a nine-slice panel, not its corners",
         [&] {
             Rect({0, 0}, {100, 80}, kRed, 0);                         // x 85-184, y 200-279
             Rect({-96, 76}, {8, 8}, kRed, 0);                         // in its top left corner
             Sprite& panel = Drawing(rounded, {0, 0}, {200, 160}, 1);  // x 35-234, y 160-319
             panel.sliceBorder = 20;
         },
         1},
        // The panel's middle is its 25 px raster's columns 1-23 stretched to 198 pixels (x 36-233),
        // the first four of them empty: a scaled copy blends each pixel from those about it, so
        // the box starts two columns past the empty band (x 36 + 6 x 8.6 = 88).
        {"right of where a stretched panel's empty band ends",
         [&] {
             Rect({-44, 0}, {4, 40}, kRed, 0);  // x 89-92: just clear of the band
             Rect({-48, 0}, {4, 40}, kRed, 0);  // x 85-88: where the band's blend reaches
             Sprite& panel = Drawing(Svg("band.svg", kBand), {0, 0}, {200, 160}, 1);
             panel.sliceBorder = 4;
         },
         1},
        {"under a drawing stretched off its aspect",
         [&] {
             Rect({0, 0}, {50, 90}, kRed, 0);
             Drawing(Svg("tall.svg", kTall), {0, 0}, {70, 120}, 1);
         },
         1},
        {"under a drawing faded to 0.99",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1).color.a = 0.99f;
         },
         0},
        {"under a drawing tinted at 254 of 255",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1).color = Color(1, 0.5f, 0.5f, 254 / 255.0f);
         },
         0},
        {"under an opaque tint",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1).color = Color(0.5f, 1, 0.5f, 1);
         },
         1},
        {"under a drawing in a group faded to 0.9",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             GameObject& group = Node("Group", {0, 0});
             group.Add<AlphaGroup>().alpha = 0.9f;
             Drawing(opaque, {0, 0}, {100, 100}, 1, &group.transform());
         },
         0},
        {"under a turned drawing",
         [&] {
             Rect({0, 0}, {40, 40}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1).transform().localEulerAngles = {0, 0, 90};
         },
         0},
        {"under a mirrored drawing",
         [&] {
             Rect({0, 0}, {40, 40}, kRed, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1).transform().localScale = {-1, 1, 1};
         },
         0},
        {"under a flat fill at full alpha",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(flat, {0, 0}, {100, 100}, 1);
         },
         1},
        {"under a flat fill at 0.62 (a dim)",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Drawing(flat, {0, 0}, {100, 100}, 1).color.a = 0.62f;
         },
         0},
        {"under an opaque shape",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Rect({0, 0}, {100, 100}, Color::FromHex("#5B3FD9"), 1);
         },
         1},
        {"a text and a drawing under an opaque drawing",
         [&] {
             Node("Text", {0, 10}).Add<Label>("Bix", 40, kRed).sortingOrder = 0;
             Drawing(rounded, {0, -20}, {40, 40}, 0);
             Drawing(opaque, {0, 0}, {100, 100}, 1);
         },
         2},
        {"under a text",
         [&] {
             Rect({0, 0}, {10, 10}, kRed, 0);
             Node("Text", {0, 0}).Add<Label>("MMMM", 120, Color::FromHex("#1B1733")).sortingOrder = 1;
         },
         0},
        {"the half of a clipped drawing that shows covers, the half cut away does not",
         [&] {
             Rect({0, 22}, {30, 30}, kRed, 0);   // y 203-232: under the half that shows
             Rect({0, -25}, {40, 40}, kRed, 0);  // y 245-284: under the half cut away
             GameObject& clip = Node("Clip", {0, 25});
             clip.Add<Clip>().size = {400, 200};  // y 190-239
             Drawing(opaque, {0, -25}, {100, 100}, 1, &clip.transform());
         },
         1, 135, 265},
        {"under a screen-filling drawing",
         [&] {
             Rect({0, 0}, {96, 96}, kRed, 0);
             Rect({-80, 100}, {50, 50}, kRed, 0);
             Drawing(opaque, {0, 0}, {kW, kH}, 1);
         },
         2},
    };
    for (auto& c : cases) {
        Scene();
        c.build();
        Shot s = Shoot();
        EXPECT_TRUE(s.on == s.off) << c.what << ": the pictures differ";
        EXPECT_EQ(s.covered, c.covered) << c.what;
        if (c.x >= 0) {
            EXPECT_EQ(At(s.on, c.x, c.y), Argb(kRed)) << c.what << ": the red shows there";
        }
        EXPECT_EQ(s.clears, std::string(c.what) == "under a screen-filling drawing" ? 1 : 0) << c.what;
    }
}

TEST_F(OcclusionTest, OnlyWhatLiesWhollyUnderAnOpaqueBoxIsLeftOut) {
    Table();
}

TEST_F(OcclusionRestTest, OnlyWhatLiesWhollyUnderAnOpaqueBoxIsLeftOutOfAWindowsFrame) {
    Table();
}

// A raster knows the box of its pixels at full alpha when it is rasterised and when it is read back
// from the disk.
TEST_F(OcclusionTest, ARasterKnowsTheBoxOfItsPixelsAtFullAlpha) {
    const std::string opaque = Svg("opaque.svg", kOpaque), holed = Svg("holed.svg", kHoled),
                      rounded = Svg("rounded.svg", kRounded), half = Svg("half.svg", kHalfEdge),
                      ring = Svg("ring.svg", kRing);
    auto check = [&](const char* when) {
        DrawingCache& cache = *Renderer::Get()->drawings();
        EXPECT_TRUE(RenderContext::Opaque(cache.Get(opaque, 100, 100))) << when;
        EXPECT_TRUE(RenderContext::Opaque(cache.Get(opaque, 37, 37))) << when;
        const uint8_t tint[3] = {200, 100, 50};
        EXPECT_TRUE(RenderContext::Opaque(cache.GetTinted(opaque, 100, 100, tint))) << when;
        EXPECT_FALSE(RenderContext::HasOpaqueBox(cache.Get(holed, 100, 100))) << when << ": a hole inside";
        EXPECT_FALSE(RenderContext::HasOpaqueBox(cache.Get(ring, 100, 100))) << when << ": nothing inside";
        // Rounded corners (a radius of 12): the box keeps clear of them, about 4 pixels in.
        int in[4] = {-1, -1, -1, -1};
        EXPECT_FALSE(RenderContext::Opaque(cache.Get(rounded, 100, 100))) << when;
        ASSERT_TRUE(RenderContext::OpaqueInset(cache.Get(rounded, 100, 100), in)) << when;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(in[i], 3) << when << " " << i;
            EXPECT_LE(in[i], 6) << when << " " << i;
        }
        // A last column half covered: the box stops a column short of it (and a row short of the top
        // and bottom edges it touches).
        ASSERT_TRUE(RenderContext::OpaqueInset(cache.Get(half, 100, 100), in)) << when;
        EXPECT_EQ(in[0], 0) << when;
        EXPECT_EQ(in[2], 1) << when;
        EXPECT_LE(in[1], 1) << when;
        EXPECT_LE(in[3], 1) << when;
    };
    check("rasterised");
    EXPECT_GE(Renderer::Get()->drawings()->rasterised(), 6u);
    Renderer::Get()->drawings()->FlushDisk();
    std::string data = dir_.string();
    engine_.reset();
    EngineOptions o;
    o.headless = true;
    o.dataDir = data;
    o.width = kW;
    o.height = kH;
    o.drawEveryFrame = true;
    engine_ = std::make_unique<Engine>(o);
    check("read from the disk");
    EXPECT_EQ(Renderer::Get()->drawings()->rasterised(), 0u);
    EXPECT_GE(Renderer::Get()->drawings()->diskHits(), 6u);
}

// A page of five items still long enough to be composed, under a drawing that comes over part of it,
// hides it whole (the page composed again meanwhile, without what it hides), comes back to part of it,
// slides off and goes: each frame as drawing everything draws it, whether the still bottom is
// composed or not.
TEST_F(OcclusionTest, ACoverComingAndGoingOverTheStillBottomLooksAsDrawingEverything) {
    const std::string opaque = Svg("opaque.svg", kOpaque), rounded = Svg("rounded.svg", kRounded);
    auto run = [&](bool occlude, bool compose, long* covered) {
        Renderer::Get()->occlude = occlude;
        Renderer::Get()->composeStill = compose;
        Scene();
        Rect({-60, 150}, {80, 60}, kRed, 0);
        Shape& changing = Rect({0, 0}, {60, 60}, Color::FromHex("#F2B134"), 0);
        Drawing(rounded, {60, 100}, {50, 50}, 0);
        Node("Text", {0, -60}).Add<Label>("Bix", 60, Color::FromHex("#1B1733")).sortingOrder = 0;
        Rect({-40, -150}, {60, 30}, Color::FromHex("#5B3FD9"), 0);
        Sprite& cover = Drawing(opaque, {0, 0}, {200, 200}, 1);
        cover.gameObject().SetActive(false);
        std::vector<std::vector<uint32_t>> frames;
        for (int i = 0; i < 70; ++i) {
            if (i == 10) cover.gameObject().SetActive(true);
            if (i == 20) cover.transform().localScale = {2, 3, 1};  // the whole screen
            if (i == 30) changing.color = Color::FromHex("#2B8A3E");
            if (i == 40) cover.transform().localScale = {1, 1, 1};
            if (i == 45) cover.transform().localPosition = {240, 0, 0};  // 60 px right: half off
            if (i == 60) cover.gameObject().SetActive(false);
            // Its tint changes every frame, so it is never part of the still bottom under it.
            cover.color = i % 2 ? Color::white() : Color(0.96f, 1, 1, 1);
            Frame();
            frames.push_back(Renderer::Get()->ReadFrame());
            *covered += Renderer::Get()->lastCovered();
        }
        return frames;
    };
    long plain = 0, composed = 0, drawn = 0;
    auto reference = run(false, false, &drawn);
    auto whole = run(true, false, &plain);
    auto still = run(true, true, &composed);
    Renderer::Get()->occlude = Renderer::Get()->composeStill = true;
    ASSERT_EQ(reference.size(), whole.size());
    ASSERT_EQ(reference.size(), still.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        EXPECT_TRUE(reference[i] == whole[i]) << "frame " << i << " drawn whole";
        EXPECT_TRUE(reference[i] == still[i]) << "frame " << i << " with the still bottom composed";
    }
    EXPECT_EQ(drawn, 0);
    EXPECT_GT(plain, 30) << "the page under the cover was left out on most frames it stood";
    EXPECT_GT(composed, 0) << "and out of the still bottom composed under it";
}

// In a window the screen keeps its pixels: a change wholly under a cover that holds is already
// hidden on screen, so the frame rests; the cover sliding off redraws what it uncovers.
TEST_F(OcclusionRestTest, AChangeUnderAStillCoverRedrawsNothingAndItsGoingRedrawsIt) {
    const std::string opaque = Svg("opaque.svg", kOpaque);
    Renderer& r = *Renderer::Get();
    r.verifyRedraws = true;
    Scene();
    Rect({-60, 150}, {80, 60}, kRed, 0);
    Shape& moving = Rect({0, 0}, {40, 40}, Color::FromHex("#F2B134"), 0);
    auto& slide = moving.gameObject().Add<TweenPosition>();
    slide.from = {-100, 0, 0};
    slide.to = {100, 0, 0};
    slide.duration = 2;
    Sprite& cover = Drawing(opaque, {0, 0}, {160, 160}, 1);
    for (int i = 0; i < 30; ++i) Frame();  // drawn, and resting
    slide.PlayForward();
    const uint64_t before = engine_->framesDrawn();
    long covered = 0;
    for (int i = 0; i < 60; ++i) Frame();  // the square moves 100 units (25 px) under the cover
    EXPECT_EQ(engine_->framesDrawn(), before) << "nothing on screen changed";
    cover.transform().localPosition = {0, -1200, 0};  // 300 px down: off the square
    for (int i = 0; i < 60; ++i) {
        Frame();
        covered += r.lastCovered();
    }
    EXPECT_GT(engine_->framesDrawn(), before);
    EXPECT_EQ(r.redrawMismatches(), 0) << "of " << r.redrawsVerified();
    EXPECT_GT(r.redrawsVerified(), 30);
    // Uncovered, the moving square shows.
    EXPECT_EQ(covered, 0);
    cover.transform().localPosition = {0, 0, 0};
    covered = 0;
    for (int i = 0; i < 5; ++i) {
        Frame();
        covered += r.lastCovered();
    }
    EXPECT_GT(covered, 0) << "the cover back over the square: the square is left out of the redraw";
    EXPECT_EQ(r.redrawMismatches(), 0);

    // Only a cover that holds hides: a new one under it hides nothing the screen still shows over
    // the one that holds (a badge over the cover goes as a drawing comes under the cover).
    Shape& badge = Rect({0, 0}, {30, 30}, kRed, 2);
    Sprite& under = Drawing(opaque, {0, 0}, {100, 100}, 0);
    under.gameObject().SetActive(false);
    for (int i = 0; i < 10; ++i) Frame();
    const int verified = r.redrawsVerified();
    badge.gameObject().SetActive(false);
    under.gameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_GT(r.redrawsVerified(), verified);
    EXPECT_EQ(r.redrawMismatches(), 0) << "the badge is gone from the screen";
}

}  // namespace
}  // namespace bix::test
