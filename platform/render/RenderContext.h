#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/SceneWalk.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_FPoint;

namespace bix {

class Transform;

// Source rectangle of a texture, in texture pixels.
struct TexRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a drawable issued while it drew: its primitives as the screen receives them (see
// RenderContext::Record) and the screen pixels they may touch, in SDL's top-left pixels.
struct DrawRecord {
    std::string stream;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 <= x0: it drew nothing
    // A copy scaled on the way: SDL samples it from where a clip cuts it, so a redraw must not cut it
    // anywhere its full drawing would not be cut.
    bool scaled = false;
    // The largest box of pixels one primitive paints opaque, whatever lies under them (an upright
    // fill or copy of an opaque texture at full alpha, cut to the clip): what is drawn earlier and
    // lies wholly inside it cannot show. ox1 <= ox0: none.
    int ox0 = 0, oy0 = 0, ox1 = 0, oy1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void Clear() {
        stream.clear();
        x0 = y0 = x1 = y1 = 0;
        ox0 = oy0 = ox1 = oy1 = 0;
        scaled = false;
    }
};

// Drawing primitives for one drawable: positions and sizes are in that drawable's space (world units
// or UI units), colours are multiplied by the inherited alpha, and the inherited clip applies.
class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* r) : renderer_(r) {}
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    void Begin(const WalkState& state);
    void End();  // lifts the clip
    const WalkState& state() const { return state_; }
    float unitScale() const { return scale_; }  // screen pixels per unit of the current space

    Vector2 ToScreen(Vector3 p) const;  // screen points (bottom-left origin)

    void FillRect(Vector2 center, Vector2 size, float angleDeg, Color c);
    void FillCircle(Vector2 center, float radius, Color c);
    // Triangles with a colour per vertex, blended across each face; points in this drawable's space,
    // three indices a triangle. Colours are multiplied by `tint` and the inherited alpha.
    void FillGeometry(const Vector2* points, const Color* colors, int count, const int* indices,
                      int indexCount, Color tint = Color::white());
    // A textured quad; pivot is the point of the quad at `at` (0.5, 0.5 the centre), rotation about it.
    void DrawTexture(SDL_Texture* tex, const TexRect* src, Vector3 at, Vector2 size, float angleDeg, Color c,
                     Vector2 pivot = {0.5f, 0.5f});
    // The same in screen pixels, for textures rasterised at their exact on-screen size.
    void DrawTexturePixels(SDL_Texture* tex, const TexRect* src, Vector2 screenAt, Vector2 pixelSize,
                           float angleDeg, Color c, Vector2 pivot = {0.5f, 0.5f});

    // What DrawTexturePixels draws, upright and unflipped, for a texture whose every pixel is the
    // opaque colour rgba: the same pixels, as one blended fill with no texture to read.
    void FillTexturePixels(const uint8_t rgba[4], Vector2 screenAt, Vector2 pixelSize, Color c,
                           Vector2 pivot = {0.5f, 0.5f});

    // Where a transform puts a local point, and the pixel size of one local unit under it.
    static float PixelScale(const Transform& t, float spaceScale);

    int drawCalls() const { return drawCalls_; }
    void ReleaseTextures();

    // While a record is set, every primitive is written to it as the screen receives it (in the
    // software renderer the whole pixels SDL itself rounds to, so two records agree exactly when the
    // pixels they give do), with the pixels it may touch; with draw false nothing reaches the screen.
    void Record(DrawRecord* rec, bool draw);
    // The one part of the screen a frame redraws (null: all of it); every clip is cut to it.
    void SetOuterClip(const int* xywh);
    // Rounds to whole pixels as the software renderer does, so a record sees what the screen gets.
    void SetSoftware(bool software) { software_ = software; }
    // Gives a texture its own number, so a record tells it from a later texture at the same address,
    // with the box of its pixels at full alpha (OpaqueBox: 0, none), which an upright copy paints
    // opaque whatever lies under it.
    static void Tag(SDL_Texture* tex, uint32_t opaqueBox = 0);
    // Of pixels in rows, those at full alpha (alphaMask) in one box: the whole raster, or all but
    // some edges (rounded corners, a column the rasteriser only half covered, a shadow) found by
    // moving edges in, packed as Tag keeps it. 0: no such box, its edges 128 pixels in or more, or
    // a pixel inside it that is not.
    static uint32_t OpaqueBox(const uint32_t* px, int w, int h, uint32_t alphaMask);
    // A texture's opaque box as insets from its left, top, right and bottom edges; false: none.
    static bool OpaqueInset(SDL_Texture* tex, int inset[4]);
    static bool HasOpaqueBox(SDL_Texture* tex) {
        int inset[4];
        return OpaqueInset(tex, inset);
    }
    static bool Opaque(SDL_Texture* tex);  // every pixel at full alpha

private:
    SDL_Texture* Disc(int diameter);
    bool Issue() const { return !rec_ || recDraw_; }
    void RecordGeometry(const SDL_Vertex* v, int count, const int* idx, int indexCount);
    void RecordTexture(SDL_Texture* tex, const TexRect* src, const SDL_FRect& dst, const SDL_FPoint& centre,
                       float angleDeg, int flip, Color c);
    void Touch(float x0, float y0, float x1, float y1, int margin);
    void Cover(int x0, int y0, int x1, int y1);
    void CoverCopy(SDL_Texture* tex, const TexRect* src, const SDL_FRect& dst);
    void ApplyClip();
    SDL_Renderer* renderer_;
    DrawRecord* rec_ = nullptr;
    bool recDraw_ = true, software_ = false, outer_ = false;
    int outerRect_[4] = {0, 0, 0, 0};
    int clipRect_[4] = {0, 0, 0, 0};  // the drawable's clip in SDL pixels, when clipped
    WalkState state_;
    float scale_ = 1;
    int drawCalls_ = 0;
    std::map<int, SDL_Texture*> discs_;
};

}  // namespace bix
