#include "platform/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/render/Space.h"

namespace bix {
namespace {
SDL_Color ToSDL(Color c) {
    return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
}
}  // namespace

RenderContext::~RenderContext() {
    ReleaseTextures();
}

void RenderContext::ReleaseTextures() {
    for (auto& [d, t] : discs_) SDL_DestroyTexture(t);
    discs_.clear();
}

void RenderContext::Begin(const WalkState& state) {
    state_ = state;
    scale_ = SpaceScale(state.space);
    if (!renderer_) return;
    if (state.clipped) {
        Vector2 tl = Screen::ToSDL({state.clip.x, state.clip.y + state.clip.h});
        SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                   static_cast<int>(std::ceil(state.clip.w)), static_cast<int>(std::ceil(state.clip.h))};
        if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};  // fully clipped
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void RenderContext::End() {
    if (renderer_ && state_.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

Vector2 RenderContext::ToScreen(Vector3 p) const {
    return SpaceToScreen(state_.space, p);
}

float RenderContext::PixelScale(const Transform& t, float spaceScale) {
    Vector3 s = t.lossyScale();
    return spaceScale * std::fabs(s.y);
}

void RenderContext::FillRect(Vector2 center, Vector2 size, float angleDeg, Color c) {
    if (!renderer_) return;
    c.a *= state_.alpha;
    if (c.a <= 0) return;
    Vector2 p = Screen::ToSDL(ToScreen(center));
    Vector2 h = size * (0.5f * scale_);
    ++drawCalls_;
    if (std::fabs(angleDeg) < 0.01f) {
        SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
        SDL_FRect r{p.x - h.x, p.y - h.y, h.x * 2, h.y * 2};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Screen rows run down, so a counter-clockwise angle in the game turns clockwise in SDL pixels.
    float a = -angleDeg * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    SDL_Color col = ToSDL(c);
    SDL_Vertex v[4];
    Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        Vector2 q = corners[i];
        v[i].position = {p.x + q.x * cs - q.y * sn, p.y + q.x * sn + q.y * cs};
        v[i].color = col;
        v[i].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void RenderContext::FillGeometry(const Vector2* points, const Color* colors, int count, const int* indices,
                                 int indexCount, Color tint) {
    if (!renderer_ || count <= 0 || indexCount < 3) return;
    tint.a *= state_.alpha;
    if (tint.a <= 0) return;
    std::vector<SDL_Vertex> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vector2 p = Screen::ToSDL(ToScreen(Vector3(points[i])));
        v[static_cast<size_t>(i)] = {{p.x, p.y}, ToSDL(colors[i] * tint), {0, 0}};
    }
    // Indices outside the vertices would read past them inside SDL: such a mesh is not drawn.
    for (int k = 0; k < indexCount; ++k)
        if (indices[k] < 0 || indices[k] >= count) return;
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, nullptr, v.data(), count, indices, indexCount - indexCount % 3);
}

SDL_Texture* RenderContext::Disc(int d) {
    auto it = discs_.find(d);
    if (it != discs_.end()) return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Coverage-based edge: one pixel of soft falloff keeps small discs round instead of stair-stepped.
    float r = static_cast<float>(d) * 0.5f;
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            float cov = Mathf::Clamp01(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
            uint32_t a = static_cast<uint32_t>(cov * 255.0f + 0.5f);
            px[y * (s->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    discs_[d] = t;
    return t;
}

void RenderContext::FillCircle(Vector2 center, float radius, Color c) {
    if (!renderer_) return;
    float dpx = radius * 2 * scale_;
    if (dpx < 0.5f) return;
    // Discs are rasterised once per whole-pixel diameter (large ones share a few sizes and scale).
    if (dpx > 512) {
        // Big discs as a fan of thin triangles: no texture that large, and no blur from stretching one.
        c.a *= state_.alpha;
        Vector2 p = Screen::ToSDL(ToScreen(center));
        float r = dpx * 0.5f;
        int n = 180;
        std::vector<SDL_Vertex> v(static_cast<size_t>(n) + 1);
        std::vector<int> idx;
        SDL_Color col = ToSDL(c);
        v[0] = {{p.x, p.y}, col, {0, 0}};
        for (int i = 0; i < n; ++i) {
            float a = static_cast<float>(i) * 2 * Mathf::PI / static_cast<float>(n);
            v[static_cast<size_t>(i) + 1] = {{p.x + r * std::cos(a), p.y + r * std::sin(a)}, col, {0, 0}};
            idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
        }
        ++drawCalls_;
        SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        return;
    }
    int d = std::max(1, static_cast<int>(std::lround(dpx)));
    SDL_Texture* t = Disc(d);
    if (!t) return;
    DrawTexturePixels(t, nullptr, ToScreen(center), {dpx, dpx}, 0, c);
}

void RenderContext::DrawTexture(SDL_Texture* tex, const TexRect* src, Vector3 at, Vector2 size,
                                float angleDeg, Color c, Vector2 pivot) {
    DrawTexturePixels(tex, src, ToScreen(at), size * scale_, angleDeg, c, pivot);
}

void RenderContext::FillTexturePixels(const uint8_t rgba[4], Vector2 screenAt, Vector2 px, Color c,
                                      Vector2 pivot) {
    if (!renderer_) return;
    c.a *= state_.alpha;
    if (c.a <= 0 || px.x <= 0 || px.y <= 0) return;
    Vector2 p = Screen::ToSDL(screenAt);
    SDL_FRect dst{std::round(p.x - pivot.x * px.x), std::round(p.y - (1 - pivot.y) * px.y), px.x, px.y};
    // The texture path multiplies each channel by the tint in whole steps of 1/255 (SDL's colour
    // and alpha modulation); the fill blends the same numbers the same way.
    auto mod = [](uint8_t v, uint8_t m) { return static_cast<uint8_t>(static_cast<unsigned>(v) * m / 255); };
    SDL_SetRenderDrawColor(renderer_, mod(rgba[0], c.R8()), mod(rgba[1], c.G8()), mod(rgba[2], c.B8()),
                           mod(rgba[3], c.A8()));
    ++drawCalls_;
    SDL_RenderFillRectF(renderer_, &dst);
}

void RenderContext::DrawTexturePixels(SDL_Texture* tex, const TexRect* src, Vector2 screenAt, Vector2 px,
                                      float angleDeg, Color c, Vector2 pivot) {
    if (!renderer_ || !tex) return;
    c.a *= state_.alpha;
    if (c.a <= 0 || px.x == 0 || px.y == 0) return;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (px.x < 0) {
        flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_HORIZONTAL);
        px.x = -px.x;
        pivot.x = 1 - pivot.x;
    }
    if (px.y < 0) {
        flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_VERTICAL);
        px.y = -px.y;
        pivot.y = 1 - pivot.y;
    }
    Vector2 p = Screen::ToSDL(screenAt);
    // Pivot y counts up from the bottom; SDL's rectangle from the top.
    SDL_FPoint centre{pivot.x * px.x, (1 - pivot.y) * px.y};
    SDL_FRect dst{p.x - centre.x, p.y - centre.y, px.x, px.y};
    // Pixel-exact quads snap to whole pixels so 1:1 rasterised drawings and text stay sharp.
    if (std::fabs(angleDeg) < 0.01f) {
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(tex, c.A8());
    SDL_Rect s;
    if (src) s = SDL_Rect{src->x, src->y, src->w, src->h};
    ++drawCalls_;
    SDL_RenderCopyExF(renderer_, tex, src ? &s : nullptr, &dst, -angleDeg, &centre, flip);
}

}  // namespace bix
