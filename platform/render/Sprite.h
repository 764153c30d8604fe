#pragma once
#include <cstdint>
#include <string>

#include "platform/render/Drawable.h"

namespace bix {

class DrawingCache;

// A vector drawing from resources/ (for example "ui/coin.svg"), tinted by its colour. It is
// rasterised at the pixel size it covers on screen, so it stays sharp at any screen size.
class Sprite : public Widget {
public:
    enum class Fill { None, Horizontal, Vertical };

    Sprite() = default;
    explicit Sprite(std::string path, Vector2 sz = {0, 0}) : path_(std::move(path)) { size = sz; }

    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }  // swap the drawing

    bool preserveAspect = true;  // fit the drawing inside size instead of stretching it
    Fill fill = Fill::None;      // a progress fill shows fillAmount of the drawing from the left/bottom
    float fillAmount = 1;
    // Nine-slice: corners of this many drawing pixels keep their shape while the middle stretches
    // (panels and bars of any size from one drawing). 0 draws the drawing whole.
    float sliceBorder = 0;

    // Size to the drawing's own: SVG pixels are UI units; in the world 960 of them make one unit
    // (a full-height drawing on a 1920 screen is two units, the camera's height).
    void MakeNativeSize();
    static constexpr float kWorldPixelsPerUnit = 960.0f;

    void Draw(RenderContext& ctx) override;
    bool PutLook(Look& look) const override;
    bool MayCover() const override { return opaque_ && color.A8() == 255; }
    // The raster the next Draw will ask the drawing cache for (in a space of `unitScale` pixels a
    // unit), so a frame's new drawings can be made together; false when it asks for none.
    bool Want(float unitScale, bool ui, DrawingCache& cache, int& rw, int& rh);

private:
    Vector2 Box(float unitScale) const;
    Vector2 Shown(DrawingCache& cache, Vector2 box);
    static void RasterSize(Vector2 shown, int stable, int& rw, int& rh);
    bool SlicedRaster(float unitScale, bool ui, DrawingCache& cache, int& rw, int& rh);
    bool SolidFill(Vector2 box, Vector2 shown, DrawingCache& cache, uint8_t rgba[4]);
    void DrawSliced(RenderContext& ctx);
    void Settle(const DrawingCache& cache, int w, int h);
    bool Baked() const { return tintStable_ >= 3 && tint_ != 0xFFFFFFFFu && (tint_ >> 24) == 0xFF; }
    std::string path_;
    int lastW_ = 0, lastH_ = 0, stable_ = 0;
    uint64_t touchedFrame_ = 0;  // when Want last told the cache its raster is in use
    int touchedW_ = 0, touchedH_ = 0;
    uint32_t tint_ = 0xFFFFFFFFu;  // the colour's bytes, and the frames it held
    int tintStable_ = 0;
    uint64_t settledFrame_ = 0;
    bool worldSpace_ = false;
    bool opaque_ = false;  // the last raster or fill it drew had a box of pixels at full alpha
};

}  // namespace bix
