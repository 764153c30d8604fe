#pragma once
#include <cstdint>
#include <memory>
#include <string>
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
    bool KeepsLastFrame() const override { return Redraws(); }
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
