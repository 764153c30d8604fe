#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/app/EngineModule.h"
#include "platform/core/Color.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SceneWalk.h"

struct SDL_Texture;

namespace bix {

class Drawable;
class RenderContext;
class DrawingCache;
class FontCache;
class Look;

// Draws every active Drawable each frame in sorting order, and owns what the drawings share:
// rasterised vector drawings and fonts.
class Renderer : public EngineModule {
public:
    Renderer();
    ~Renderer() override;
    static Renderer* Get();  // the running engine's renderer, or null

    int order() const override { return 100; }
    void Start(Engine& e) override;
    void Render() override;
    bool PutFrameLook(Look& look) override;
    void EndFrame() override;
    void Shutdown() override;
    void OnEvent(const SDL_Event& e) override;
    // The renderer clears the screen itself: not under a still bottom copied whole, nor under an
    // opaque item that fills it.
    bool KeepsLastFrame() const override { return ctx_ && ctx_->renderer(); }
    bool LastFrameInPart() const override { return inPart_; }

    struct Item {
        Drawable* drawable;
        WalkState state;
    };
    // The drawables of the current scene in the order they are drawn.
    static std::vector<Item> Collect();

    DrawingCache* drawings() const { return drawings_.get(); }
    FontCache& fonts() const { return *fonts_; }
    int lastDrawCount() const { return lastDrawCount_; }
    // Draw the still bottom of a frame from a texture composed once (see DrawStillPrefix); tests
    // turn it off to compare.
    bool composeStill = true;
    size_t lastComposed() const { return lastComposed_; }  // items the last frame drew from it
    // On a resting screen drawn by the software renderer (whose screen keeps its pixels), a frame
    // redraws only the rectangles where something changed (see Diff); tests turn it off to compare.
    bool redrawChanged = true;
    // The world as it stands drawn whole from the clear into a texture aside, as the last frame drew
    // it (called between frames), 0xAARRGGBB rows from the top, leaving the screen as it is: tests
    // compare the screen with it. Empty without a display.
    std::vector<uint32_t> ReadFrameDrawnWhole();
    // Tests: every frame a redraw leaves on screen (drawn in part, or not drawn at all) is compared
    // at once with the world drawn whole aside; mismatches counts those that differ.
    bool verifyRedraws = false;
    int redrawMismatches() const { return mismatches_; }
    int redrawsVerified() const { return verified_; }
    // Pixels the last drawn frame drew anew: the whole screen, or its changed rectangles.
    long lastRedrawn() const { return lastRedrawn_; }
    // An item wholly inside the opaque box of an item drawn after it (a page under a full-screen
    // panel, a row under an opaque card; see PlanCovers) is not drawn, nor composed into the still
    // bottom, nor redrawn in a changed rectangle it does not show in; nor is the clear under an
    // opaque item that fills the screen or the rectangle. Tests turn it off to compare.
    bool occlude = true;
    long lastCovered() const { return lastCovered_; }      // items the last frame did not draw for that
    long clearsSkipped() const { return clearsSkipped_; }  // clears left out under covers, all frames
    // The colour of the last frame at a screen point (origin bottom-left); black without a display.
    Color ReadPixel(int x, int y) const;
    // The whole last frame, 0xAARRGGBB, rows from the top; empty without a display.
    std::vector<uint32_t> ReadFrame(int* width = nullptr, int* height = nullptr) const;

private:
    void Prefetch(const std::vector<Item>& items);
    void Prepare();  // collects this frame's items and their looks, once a frame
    bool ItemLook(const Item& item, Look& look, std::string& base);
    std::string HeadLook() const;
    size_t DrawStillPrefix(const std::vector<Item>& items);
    void DrawItem(const Item& item);
    bool Redraws() const;
    void Diff();
    void Redraw(const std::vector<Item>& items);
    void DrawWhole(const std::vector<Item>& items);
    void Clear();

    // A box of screen pixels, SDL's top-left pixels; x1 <= x0: none.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
        Box Cut(const Box& o) const {
            return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        }
        bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    };
    static Box BoundsOf(const DrawRecord& r) { return {r.x0, r.y0, r.x1, r.y1}; }
    static Box OpaqueOf(const DrawRecord& r) { return {r.ox0, r.oy0, r.ox1, r.oy1}; }
    // An item that paints a box opaque: the few largest of a frame are kept.
    struct Cover {
        size_t index;            // in the frame's drawing order
        Box box;                 // cut to the screen
        size_t shown = kNoItem;  // its place in the frame on screen when it shows the same pixels there
    };
    static constexpr size_t kNoItem = static_cast<size_t>(-1);
    static constexpr size_t kMaxCovers = 4;
    // What PlanCovers asks of item i: its bounds and opaque box; with coverOnly, false when it
    // cannot cover (and its bounds are not needed).
    using BoxesOf = std::function<bool(size_t i, bool coverOnly, Box& bounds, Box& opaque)>;
    void PlanCovers(size_t n, int W, int H, const BoxesOf& boxes);
    bool CoveredIn(size_t i, const Box& bounds, const Box& within) const;
    bool Hides(const Box& area) const;  // a cover paints all of it
    // Headless and GPU frames keep no records: what each item drew last, by its look.
    struct Bound {
        std::string look;
        Box box, opaque;
        uint64_t seen = 0;
    };
    std::unordered_map<const Drawable*, Bound> bounds_;
    std::string boundsHead_;
    void PlanWholeFrame(const std::vector<Item>& items);
    std::vector<Cover> covers_;
    std::vector<char> covered_;  // per prepared item: wholly under a cover
    long lastCovered_ = 0, clearsSkipped_ = 0;

    // What each drawable of the frame on screen showed: its look, the pixels it gave (its look
    // without its placement, plus what it drew), and where they went.
    struct Shown {
        const Drawable* drawable = nullptr;
        std::string look, pixels;
        DrawRecord rec;
        bool known = true;
    };
    struct Rect {
        int x0, y0, x1, y1;
    };
    std::vector<std::string> bases_;  // per prepared item: its look without its placement
    std::vector<Shown> shown_, next_;
    std::vector<Rect> dirty_;  // where the prepared frame differs from the screen
    std::string shownHead_, nextHead_;
    bool shownValid_ = false, whole_ = false, wholeFrame_ = true, changed_ = true, pending_ = false;
    bool software_ = false;
    long lastRedrawn_ = 0;
    int mismatches_ = 0, verified_ = 0;
    bool inPart_ = false;
    std::vector<uint32_t> DrawWholeAside(bool pastFrame);
    void Verify();

    std::vector<Item> prepared_;
    std::vector<std::string> looks_;  // per prepared item
    std::vector<bool> known_;
    uint64_t preparedFrame_ = 0;
    // The still bottom of the last frames, composed into a texture.
    std::vector<std::string> lastLooks_;
    std::vector<int> streak_;  // frames each item's look has held
    std::string lastHead_, prefixKey_;
    SDL_Texture* prefixTex_ = nullptr;
    int prefixW_ = 0, prefixH_ = 0;
    size_t prefixCount_ = 0, lastComposed_ = 0;
    bool targets_ = false;
    uint32_t targetFormat_ = 0;
    Engine* engine_ = nullptr;
    std::unique_ptr<RenderContext> ctx_;
    std::unique_ptr<DrawingCache> drawings_;
    std::unique_ptr<FontCache> fonts_;
    int lastDrawCount_ = 0;
    unsigned frames_ = 0;
};

}  // namespace bix
