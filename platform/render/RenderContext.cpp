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

template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A rectangle as the software renderer keeps it: each number cut to a whole pixel (toward zero), as
// SDL does when it queues a copy or a fill; other renderers get the numbers as they are.
void PutRect(std::string& out, const SDL_FRect& r, bool software) {
    if (software && r.w >= 1 && r.h >= 1) {
        int q[4] = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
        Put(out, q);
    } else {
        Put(out, r);
    }
}

// A texture's tag: its number over its opaque box (the box's 29 bits: a bit saying there is one,
// then four insets of 7 bits).
static_assert(sizeof(uintptr_t) == 8, "a texture's tag holds its number and its opaque box");
uintptr_t g_serial = 0;
uintptr_t NextSerial() {
    return ++g_serial << 32;
}
}  // namespace

void RenderContext::Tag(SDL_Texture* tex, uint32_t opaqueBox) {
    if (tex) SDL_SetTextureUserData(tex, reinterpret_cast<void*>(NextSerial() | opaqueBox));
}

uint32_t RenderContext::OpaqueBox(const uint32_t* px, int w, int h, uint32_t alphaMask) {
    constexpr int kMost = 128;
    if (!alphaMask || !px || w <= 0 || h <= 0) return 0;
    auto solid = [&](int x, int y) {
        return (px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & alphaMask) ==
               alphaMask;
    };
    if (!solid(w / 2, h / 2)) return 0;  // a ring, an icon on nothing: no box worth looking for
    // Moves in, a pixel at a time, the edge with the largest share of pixels that are not: a band
    // along one edge (a shadow, a half covered column) costs only that edge, a rounded corner each.
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    for (;;) {
        if (x1 <= x0 || y1 <= y0 || x0 >= kMost || y0 >= kMost || w - x1 >= kMost || h - y1 >= kMost)
            return 0;
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int x = x0; x < x1; ++x) {
            top += !solid(x, y0);
            bottom += !solid(x, y1 - 1);
        }
        for (int y = y0; y < y1; ++y) {
            left += !solid(x0, y);
            right += !solid(x1 - 1, y);
        }
        if (!top && !bottom && !left && !right) break;
        const int across = x1 - x0, down = y1 - y0;
        // Shares compared without dividing: a row's count over its width, a column's over its height.
        if (std::max(top, bottom) * down >= std::max(left, right) * across) {
            if (top >= bottom)
                ++y0;
            else
                --y1;
        } else if (left >= right) {
            ++x0;
        } else {
            --x1;
        }
    }
    for (int y = y0 + 1; y < y1 - 1; ++y)
        for (int x = x0 + 1; x < x1 - 1; ++x)
            if (!solid(x, y)) return 0;
    return 1u | static_cast<uint32_t>(x0) << 1 | static_cast<uint32_t>(y0) << 8 |
           static_cast<uint32_t>(w - x1) << 15 | static_cast<uint32_t>(h - y1) << 22;
}

bool RenderContext::OpaqueInset(SDL_Texture* tex, int inset[4]) {
    if (!tex) return false;
    const auto tag = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(tex));
    if (!(tag & 1u)) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(tex, &mode) != 0 ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE))
        return false;
    for (int i = 0; i < 4; ++i) inset[i] = static_cast<int>((tag >> (1 + 7 * i)) & 0x7Fu);
    return true;
}

bool RenderContext::Opaque(SDL_Texture* tex) {
    int in[4];
    return OpaqueInset(tex, in) && in[0] == 0 && in[1] == 0 && in[2] == 0 && in[3] == 0;
}

void RenderContext::Record(DrawRecord* rec, bool draw) {
    rec_ = rec;
    recDraw_ = draw;
}

void RenderContext::SetOuterClip(const int* xywh) {
    outer_ = xywh != nullptr;
    if (xywh) std::copy(xywh, xywh + 4, outerRect_);
}

void RenderContext::ApplyClip() {
    if (!renderer_ || !Issue()) return;
    if (!state_.clipped && !outer_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clipRect_[0], clipRect_[1], clipRect_[2], clipRect_[3]};
    if (outer_) {
        SDL_Rect o{outerRect_[0], outerRect_[1], outerRect_[2], outerRect_[3]};
        if (state_.clipped) {
            if (!SDL_IntersectRect(&r, &o, &r)) r = SDL_Rect{-2, -2, 1, 1};
        } else {
            r = o;
        }
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

// Grows the record's bounds by a primitive's box (SDL pixels), cut to the drawable's clip.
void RenderContext::Touch(float x0, float y0, float x1, float y1, int margin) {
    if (!rec_) return;
    int a = static_cast<int>(std::floor(x0)) - margin, b = static_cast<int>(std::floor(y0)) - margin;
    int c = static_cast<int>(std::ceil(x1)) + margin, d = static_cast<int>(std::ceil(y1)) + margin;
    if (state_.clipped) {
        a = std::max(a, clipRect_[0]);
        b = std::max(b, clipRect_[1]);
        c = std::min(c, clipRect_[0] + clipRect_[2]);
        d = std::min(d, clipRect_[1] + clipRect_[3]);
    }
    if (c <= a || d <= b) return;
    if (rec_->empty()) {
        rec_->x0 = a;
        rec_->y0 = b;
        rec_->x1 = c;
        rec_->y1 = d;
        return;
    }
    rec_->x0 = std::min(rec_->x0, a);
    rec_->y0 = std::min(rec_->y0, b);
    rec_->x1 = std::max(rec_->x1, c);
    rec_->y1 = std::max(rec_->y1, d);
}

// Keeps the largest opaque box of the record's primitives, cut to the drawable's clip.
void RenderContext::Cover(int x0, int y0, int x1, int y1) {
    if (!rec_) return;
    if (state_.clipped) {
        x0 = std::max(x0, clipRect_[0]);
        y0 = std::max(y0, clipRect_[1]);
        x1 = std::min(x1, clipRect_[0] + clipRect_[2]);
        y1 = std::min(y1, clipRect_[1] + clipRect_[3]);
    }
    if (x1 <= x0 || y1 <= y0) return;
    auto area = [](long w, long h) { return w > 0 && h > 0 ? w * h : 0L; };
    if (area(x1 - x0, y1 - y0) <= area(rec_->ox1 - rec_->ox0, rec_->oy1 - rec_->oy0)) return;
    rec_->ox0 = x0;
    rec_->oy0 = y0;
    rec_->ox1 = x1;
    rec_->oy1 = y1;
}

// The screen pixels an upright copy (whole numbers) of part of a texture paints opaque: its opaque
// box's, copied 1:1 exactly. A scaled copy blends each screen pixel from the texture pixels about
// where it falls, so the box keeps two texture pixels off each of its edges that is not the
// texture's own (SDL clamps there); it is mapped inward to whole screen pixels.
void RenderContext::CoverCopy(SDL_Texture* tex, const TexRect* src, const SDL_FRect& dst) {
    int in[4], tw = 0, th = 0;
    if (!OpaqueInset(tex, in) || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
    const TexRect s = src ? *src : TexRect{0, 0, tw, th};
    const int dx = static_cast<int>(dst.x), dy = static_cast<int>(dst.y), dw = static_cast<int>(dst.w),
              dh = static_cast<int>(dst.h);
    if (s.w <= 0 || s.h <= 0) return;
    const int slack = s.w != dw || s.h != dh ? 2 : 0;
    int bx0 = in[0] > 0 ? in[0] + slack : 0, by0 = in[1] > 0 ? in[1] + slack : 0;
    int bx1 = in[2] > 0 ? tw - in[2] - slack : tw, by1 = in[3] > 0 ? th - in[3] - slack : th;
    bx0 = std::max(bx0, s.x);
    by0 = std::max(by0, s.y);
    bx1 = std::min(bx1, s.x + s.w);
    by1 = std::min(by1, s.y + s.h);
    if (bx1 <= bx0 || by1 <= by0) return;
    const double kx = static_cast<double>(dw) / s.w, ky = static_cast<double>(dh) / s.h;
    // Edges of the copied part map to the copy's own; others inward.
    auto lo = [](int b, int s0, int d0, double k) {
        return b == s0 ? d0 : d0 + static_cast<int>(std::ceil((b - s0) * k));
    };
    auto hi = [](int b, int s0, int s1, int d0, int d1, double k) {
        return b == s1 ? d1 : d0 + static_cast<int>(std::floor((b - s0) * k));
    };
    Cover(lo(bx0, s.x, dx, kx), lo(by0, s.y, dy, ky), hi(bx1, s.x, s.x + s.w, dx, dx + dw, kx),
          hi(by1, s.y, s.y + s.h, dy, dy + dh, ky));
}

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
    if (state.clipped) {
        Vector2 tl = Screen::ToSDL({state.clip.x, state.clip.y + state.clip.h});
        SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                   static_cast<int>(std::ceil(state.clip.w)), static_cast<int>(std::ceil(state.clip.h))};
        if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};  // fully clipped
        clipRect_[0] = r.x;
        clipRect_[1] = r.y;
        clipRect_[2] = r.w;
        clipRect_[3] = r.h;
        if (rec_) Put(rec_->stream, clipRect_);
    }
    ApplyClip();
}

void RenderContext::End() {
    if (!renderer_ || !Issue() || !state_.clipped) return;
    if (outer_) {
        SDL_Rect o{outerRect_[0], outerRect_[1], outerRect_[2], outerRect_[3]};
        SDL_RenderSetClipRect(renderer_, &o);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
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
    if (std::fabs(angleDeg) < 0.01f) {
        SDL_FRect r{p.x - h.x, p.y - h.y, h.x * 2, h.y * 2};
        if (rec_) {
            rec_->stream += 'R';
            Put(rec_->stream, ToSDL(c));
            PutRect(rec_->stream, r, software_);
            Touch(r.x, r.y, r.x + r.w, r.y + r.h, 1);
            // An opaque fill paints the pixels both the software renderer's whole pixels (each
            // number cut toward zero) and a GPU's pixel centres agree it covers.
            if (c.A8() == 255 && r.w >= 1 && r.h >= 1) {
                int tx = static_cast<int>(r.x), ty = static_cast<int>(r.y);
                Cover(std::max(tx, static_cast<int>(std::ceil(r.x))),
                      std::max(ty, static_cast<int>(std::ceil(r.y))),
                      std::min(tx + static_cast<int>(r.w), static_cast<int>(std::floor(r.x + r.w))),
                      std::min(ty + static_cast<int>(r.h), static_cast<int>(std::floor(r.y + r.h))));
            }
        }
        if (!Issue()) return;
        ++drawCalls_;
        SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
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
    RecordGeometry(v, 4, idx, 6);
    if (!Issue()) return;
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// Triangles keep their exact corners in a record: the rasteriser's own rounding is not assumed.
void RenderContext::RecordGeometry(const SDL_Vertex* v, int count, const int* idx, int indexCount) {
    if (!rec_ || count <= 0) return;
    rec_->stream += 'G';
    Put(rec_->stream, count);
    rec_->stream.append(reinterpret_cast<const char*>(v), sizeof(SDL_Vertex) * static_cast<size_t>(count));
    rec_->stream.append(reinterpret_cast<const char*>(idx), sizeof(int) * static_cast<size_t>(indexCount));
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        x1 = std::max(x1, v[i].position.x);
        y1 = std::max(y1, v[i].position.y);
    }
    Touch(x0, y0, x1, y1, 2);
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
    RecordGeometry(v.data(), count, indices, indexCount - indexCount % 3);
    if (!Issue()) return;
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
    Tag(t);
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
        RecordGeometry(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        if (!Issue()) return;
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
    // Whole sizes, as an upright copy of a texture gets them.
    if (dst.w >= 1) dst.w = std::round(dst.w);
    if (dst.h >= 1) dst.h = std::round(dst.h);
    // The texture path multiplies each channel by the tint in whole steps of 1/255 (SDL's colour
    // and alpha modulation); the fill blends the same numbers the same way.
    auto mod = [](uint8_t v, uint8_t m) { return static_cast<uint8_t>(static_cast<unsigned>(v) * m / 255); };
    const SDL_Color fill{mod(rgba[0], c.R8()), mod(rgba[1], c.G8()), mod(rgba[2], c.B8()),
                         mod(rgba[3], c.A8())};
    if (rec_) {
        rec_->stream += 'R';
        Put(rec_->stream, fill);
        PutRect(rec_->stream, dst, software_);
        Touch(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 1);
        // Whole numbers: the fill paints exactly this box.
        if (fill.a == 255 && dst.w >= 1 && dst.h >= 1)
            Cover(static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.x + dst.w),
                  static_cast<int>(dst.y + dst.h));
    }
    if (!Issue()) return;
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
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
    const bool upright = std::fabs(angleDeg) < 0.01f;
    if (upright) {
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        // Whole sizes too: a drawing rasterised at its rounded size is copied 1:1, not squeezed by
        // the pixel SDL would cut off (a plain copy is also about three times cheaper in software).
        if (dst.w >= 1) dst.w = std::round(dst.w);
        if (dst.h >= 1) dst.h = std::round(dst.h);
    }
    if (rec_) {
        RecordTexture(tex, src, dst, centre, upright ? 0 : angleDeg, flip, c);
        // An upright, unturned, unflipped copy at full alpha paints the pixels its texture's opaque
        // box goes to opaque. A turned or flipped copy goes another way through SDL: never.
        if (angleDeg == 0 && flip == SDL_FLIP_NONE && c.A8() == 255 && dst.w >= 1 && dst.h >= 1)
            CoverCopy(tex, src, dst);
    }
    if (!Issue()) return;
    SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(tex, c.A8());
    SDL_Rect s;
    if (src) s = SDL_Rect{src->x, src->y, src->w, src->h};
    ++drawCalls_;
    SDL_RenderCopyExF(renderer_, tex, src ? &s : nullptr, &dst, -angleDeg, &centre, flip);
}

// A copy of a texture: which texture (its address and number), what part, how tinted, where and how
// turned. Upright copies do not depend on the centre; turned ones keep it and the angle exactly.
void RenderContext::RecordTexture(SDL_Texture* tex, const TexRect* src, const SDL_FRect& dst,
                                  const SDL_FPoint& centre, float angleDeg, int flip, Color c) {
    std::string& out = rec_->stream;
    out += 'T';
    Put(out, tex);
    void* serial = SDL_GetTextureUserData(tex);
    // An untagged texture may hold anything: it never reads as the same.
    Put(out, serial ? reinterpret_cast<uintptr_t>(serial) : NextSerial());
    if (src)
        Put(out, *src);
    else
        out += '-';
    Put(out, ToSDL(c));
    Put(out, flip);
    PutRect(out, dst, software_);
    int tw = 0, th = 0;
    if (src) {
        tw = src->w;
        th = src->h;
    } else {
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    }
    if (tw != static_cast<int>(dst.w) || th != static_cast<int>(dst.h)) rec_->scaled = true;
    if (angleDeg == 0) {
        Touch(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 1);
        return;
    }
    Put(out, angleDeg);
    Put(out, centre);
    // The turned quad's corners, about the centre, as SDL turns it (clockwise on screen).
    float a = -angleDeg * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    float ox = dst.x + centre.x, oy = dst.y + centre.y;
    float xs[4] = {dst.x, dst.x + dst.w, dst.x + dst.w, dst.x},
          ys[4] = {dst.y, dst.y, dst.y + dst.h, dst.y + dst.h};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        float dx = xs[i] - ox, dy = ys[i] - oy;
        float x = ox + dx * cs - dy * sn, y = oy + dx * sn + dy * cs;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    Touch(x0, y0, x1, y1, 3);
}

}  // namespace bix
