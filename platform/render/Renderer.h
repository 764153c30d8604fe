#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/EngineModule.h"
#include "platform/core/Color.h"
#include "platform/render/SceneWalk.h"

namespace bix {

class Drawable;
class RenderContext;
class DrawingCache;
class FontCache;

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
    void EndFrame() override;
    void Shutdown() override;

    struct Item {
        Drawable* drawable;
        WalkState state;
    };
    // The drawables of the current scene in the order they are drawn.
    static std::vector<Item> Collect();

    DrawingCache* drawings() const { return drawings_.get(); }
    FontCache& fonts() const { return *fonts_; }
    int lastDrawCount() const { return lastDrawCount_; }
    // The colour of the last frame at a screen point (origin bottom-left); black without a display.
    Color ReadPixel(int x, int y) const;
    // The whole last frame, 0xAARRGGBB, rows from the top; empty without a display.
    std::vector<uint32_t> ReadFrame(int* width = nullptr, int* height = nullptr) const;

private:
    void Prefetch(const std::vector<Item>& items);
    Engine* engine_ = nullptr;
    std::unique_ptr<RenderContext> ctx_;
    std::unique_ptr<DrawingCache> drawings_;
    std::unique_ptr<FontCache> fonts_;
    int lastDrawCount_ = 0;
    unsigned frames_ = 0;
};

}  // namespace bix
