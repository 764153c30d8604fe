#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/SceneWalk.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bix {

class Transform;

// Source rectangle of a texture, in texture pixels.
struct TexRect {
    int x = 0, y = 0, w = 0, h = 0;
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

private:
    SDL_Texture* Disc(int diameter);
    SDL_Renderer* renderer_;
    WalkState state_;
    float scale_ = 1;
    int drawCalls_ = 0;
    std::map<int, SDL_Texture*> discs_;
};

}  // namespace bix
