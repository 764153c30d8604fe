#include "platform/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/UIRoot.h"

namespace bix {

void Sprite::MakeNativeSize() {
    Renderer* r = Renderer::Get();
    Vector2 n;
    if (!r || !r->drawings() || !r->drawings()->NaturalSize(path_, n)) return;
    bool ui = gameObject().GetComponentInParent<UIRoot>() != nullptr;
    size = ui ? n : n / kWorldPixelsPerUnit;
}

Vector2 Sprite::Box(float unitScale) const {
    Vector3 ls = transform().lossyScale();
    return {size.x * ls.x * unitScale, size.y * ls.y * unitScale};
}

Vector2 Sprite::Shown(DrawingCache& cache, Vector2 box) {
    Vector2 shown{std::fabs(box.x), std::fabs(box.y)};
    if (preserveAspect) {
        Vector2 n;
        if (cache.NaturalSize(path_, n)) {
            float k = std::min(shown.x / n.x, shown.y / n.y);
            shown = {n.x * k, n.y * k};
        }
    }
    return shown;
}

// While the size keeps changing (a scale tween), rasterise in steps; once it holds still for a few
// frames, rasterise at the exact size so the resting picture is pixel-sharp.
void Sprite::RasterSize(Vector2 shown, int stable, int& rw, int& rh) {
    int w = std::max(1, static_cast<int>(std::lround(shown.x)));
    int h = std::max(1, static_cast<int>(std::lround(shown.y)));
    rw = w;
    rh = h;
    if (stable < 3) {
        rw = DrawingCache::Bucket(w);
        rh = std::max(1, static_cast<int>(std::lround(static_cast<float>(rw) * shown.y / shown.x)));
    }
}

// Counts the frames the shown size has held, once a frame, whether the frame is drawn or only looked at.
void Sprite::Settle(const DrawingCache& cache, int w, int h) {
    if (settledFrame_ == cache.frame()) return;
    settledFrame_ = cache.frame();
    stable_ = (w == lastW_ && h == lastH_) ? stable_ + 1 : 0;
    const uint32_t tint = (static_cast<uint32_t>(color.A8()) << 24) |
                          (static_cast<uint32_t>(color.R8()) << 16) |
                          (static_cast<uint32_t>(color.G8()) << 8) | color.B8();
    tintStable_ = tint == tint_ ? tintStable_ + 1 : 0;
    tint_ = tint;
    lastW_ = w;
    lastH_ = h;
}

bool Sprite::Want(float unitScale, bool ui, DrawingCache& cache, int& rw, int& rh) {
    if (path_.empty()) return false;
    Vector2 box = Box(unitScale);
    if (std::fabs(box.x) < 0.5f || std::fabs(box.y) < 0.5f) return false;
    if (sliceBorder > 0) {
        if (!SlicedRaster(unitScale, ui, cache, rw, rh)) return false;
        cache.Touch(path_, rw, rh);
        return true;
    }
    Vector2 shown = Shown(cache, box);
    int w = std::max(1, static_cast<int>(std::lround(shown.x)));
    int h = std::max(1, static_cast<int>(std::lround(shown.y)));
    Settle(cache, w, h);
    RasterSize(shown, stable_, rw, rh);
    // The cache unloads what went unused for two seconds: telling it every half second will do.
    if (rw != touchedW_ || rh != touchedH_ || cache.frame() >= touchedFrame_ + 30) {
        cache.Touch(path_, rw, rh);
        touchedFrame_ = cache.frame();
        touchedW_ = rw;
        touchedH_ = rh;
    }
    uint8_t rgba[4];
    return !SolidFill(box, shown, cache, rgba);
}

// A flat opaque drawing shown upright and whole is the same picture as a fill of its colour.
bool Sprite::SolidFill(Vector2 box, Vector2 shown, DrawingCache& cache, uint8_t rgba[4]) {
    if ((fill != Fill::None && fillAmount < 1) || box.x <= 0 || box.y <= 0 || shown.x < 1 || shown.y < 1 ||
        transform().rotationZ() != 0)
        return false;
    return cache.SolidColor(path_, rgba) && rgba[3] == 255;
}

bool Sprite::PutLook(Look& look) const {
    PutWidget(look);
    look.Put(path_);
    look.Put(preserveAspect);
    look.Put(fill);
    look.Put(fillAmount);
    look.Put(sliceBorder);
    // Which raster it shows: sizes in steps until it holds still, then the exact one.
    look.Put(lastW_);
    look.Put(lastH_);
    look.Put(stable_ >= 3);
    look.Put(Baked());
    return true;
}

void Sprite::Draw(RenderContext& ctx) {
    Renderer* r = Renderer::Get();
    if (path_.empty() || !r || !r->drawings()) return;
    DrawingCache& cache = *r->drawings();
    const Transform& t = transform();
    Vector2 box = Box(ctx.unitScale());
    if (std::fabs(box.x) < 0.5f || std::fabs(box.y) < 0.5f) return;
    if (sliceBorder > 0) {
        DrawSliced(ctx);
        return;
    }
    Vector2 shown = Shown(cache, box);
    int w = std::max(1, static_cast<int>(std::lround(shown.x)));
    int h = std::max(1, static_cast<int>(std::lround(shown.y)));
    Settle(cache, w, h);
    int rw = w, rh = h;
    RasterSize(shown, stable_, rw, rh);

    Vector2 c, sz;
    LocalBounds(c, sz);
    Vector2 at = ctx.ToScreen(t.TransformPoint(Vector3(c)));
    Vector2 px{box.x < 0 ? -shown.x : shown.x, box.y < 0 ? -shown.y : shown.y};
    if (uint8_t rgba[4]; SolidFill(box, shown, cache, rgba)) {
        opaque_ = true;
        ctx.FillTexturePixels(rgba, at, px, color);
        return;
    }
    // An opaque tint that held for a few frames is baked into a raster of its own: software copies
    // a tinted texture far slower than a plain one.
    if ((fill == Fill::None || fillAmount >= 1) && Baked() && ctx.state().alpha >= 1 && t.rotationZ() == 0) {
        const uint8_t rgb[3] = {color.R8(), color.G8(), color.B8()};
        if (SDL_Texture* baked = cache.GetTinted(path_, rw, rh, rgb)) {
            opaque_ = RenderContext::HasOpaqueBox(baked);
            ctx.DrawTexturePixels(baked, nullptr, at, px, t.rotationZ(), Color::white());
            return;
        }
    }
    SDL_Texture* tex = cache.Get(path_, rw, rh);
    opaque_ = RenderContext::HasOpaqueBox(tex);
    if (!tex) return;
    int tw = rw, th = rh;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (fill == Fill::None || fillAmount >= 1) {
        ctx.DrawTexturePixels(tex, nullptr, at, px, t.rotationZ(), color);
        return;
    }
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    TexRect src{0, 0, tw, th};
    if (fill == Fill::Horizontal) {
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * f)));
        px.x *= static_cast<float>(src.w) / static_cast<float>(tw);
        // Anchor the kept part at the drawing's left edge.
        at.x -= (shown.x - std::fabs(px.x)) * 0.5f * (box.x < 0 ? -1.0f : 1.0f);
    } else {
        src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * f)));
        src.y = th - src.h;
        px.y *= static_cast<float>(src.h) / static_cast<float>(th);
        at.y -= (shown.y - std::fabs(px.y)) * 0.5f * (box.y < 0 ? -1.0f : 1.0f);
    }
    // The fill shortens along the unrotated axis; fills are used on upright bars.
    ctx.DrawTexturePixels(tex, &src, at, px, t.rotationZ(), color);
}

bool Sprite::SlicedRaster(float unitScale, bool ui, DrawingCache& cache, int& rw, int& rh) {
    Vector2 n;
    if (!cache.NaturalSize(path_, n)) return false;
    const Transform& t = transform();
    float pixelScale = RenderContext::PixelScale(t, unitScale);
    // One drawing pixel covers this many screen pixels at the corners.
    float k = ui ? pixelScale : pixelScale / kWorldPixelsPerUnit;
    Vector3 ls = t.lossyScale();
    float sx = std::fabs(size.x * ls.x * unitScale), sy = std::fabs(size.y * ls.y * unitScale);
    float b = std::min({sliceBorder * k, sx * 0.5f, sy * 0.5f});
    k = b / sliceBorder;
    rw = std::max(1, static_cast<int>(std::lround(n.x * k)));
    rh = std::max(1, static_cast<int>(std::lround(n.y * k)));
    return true;
}

void Sprite::DrawSliced(RenderContext& ctx) {
    DrawingCache& cache = *Renderer::Get()->drawings();
    Vector2 n;
    int rw = 0, rh = 0;
    if (!cache.NaturalSize(path_, n) ||
        !SlicedRaster(ctx.unitScale(), ctx.state().space == Space::UI, cache, rw, rh))
        return;
    const Transform& t = transform();
    Vector3 ls = t.lossyScale();
    float sx = std::fabs(size.x * ls.x * ctx.unitScale()), sy = std::fabs(size.y * ls.y * ctx.unitScale());
    SDL_Texture* tex = cache.Get(path_, rw, rh);
    opaque_ = RenderContext::HasOpaqueBox(tex);
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    int tb = std::clamp(static_cast<int>(std::lround(sliceBorder * static_cast<float>(tw) / n.x)), 1,
                        std::min(tw, th) / 2);
    Vector2 c, sz;
    LocalBounds(c, sz);
    Vector2 centre = ctx.ToScreen(t.TransformPoint(Vector3(c)));
    float x0 = std::round(centre.x - sx * 0.5f), y0 = std::round(centre.y - sy * 0.5f);
    float x3 = std::round(centre.x + sx * 0.5f), y3 = std::round(centre.y + sy * 0.5f);
    float bp = static_cast<float>(tb);
    float xs[4] = {x0, x0 + bp, x3 - bp, x3}, ys[4] = {y0, y0 + bp, y3 - bp, y3};
    int us[4] = {0, tb, tw - tb, tw}, vs[4] = {th, th - tb, tb, 0};  // texture rows run down
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            if (w <= 0 || h <= 0) continue;
            TexRect src{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            if (src.w <= 0 || src.h <= 0) continue;
            ctx.DrawTexturePixels(tex, &src, {xs[i], ys[j]}, {w, h}, 0, color, {0, 0});
        }
}

}  // namespace bix
