#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/DrawingCache.h"
#include "platform/render/FontCache.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Space.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {
Renderer* g_renderer = nullptr;
}

BIX_REGISTER_MODULE("renderer", Renderer);

Renderer::Renderer() = default;
Renderer::~Renderer() {
    if (g_renderer == this) g_renderer = nullptr;
}

Renderer* Renderer::Get() {
    return g_renderer;
}

void Renderer::Start(Engine& e) {
    engine_ = &e;
    g_renderer = this;
    SDL_Renderer* r = e.display().renderer();
    ctx_ = std::make_unique<RenderContext>(r);
    // Rasterised drawings are kept on disk too, so a later start reads them instead.
    drawings_ = std::make_unique<DrawingCache>(r, r ? Paths::Cache() + "/drawings" : std::string());
    fonts_ = std::make_unique<FontCache>();
    SDL_RendererInfo info{};
    targets_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    // Composed pixels in the screen's own format, so copying them back converts nothing.
    SDL_Window* win = e.display().window();
    targetFormat_ = win ? SDL_GetWindowPixelFormat(win) : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    if (targetFormat_ == SDL_PIXELFORMAT_UNKNOWN) targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
}

std::vector<Renderer::Item> Renderer::Collect() {
    std::vector<Item> items;
    WalkScene([&](GameObject& go, const WalkState& st) {
        for (auto& c : go.components())
            if (c->enabled())
                if (auto* d = dynamic_cast<Drawable*>(c.get())) items.push_back({d, st});
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.state.space != b.state.space) return a.state.space == Space::World;
        if (a.drawable->sortingLayer != b.drawable->sortingLayer)
            return a.drawable->sortingLayer < b.drawable->sortingLayer;
        if (a.drawable->sortingOrder != b.drawable->sortingOrder)
            return a.drawable->sortingOrder < b.drawable->sortingOrder;
        return a.state.treeIndex < b.state.treeIndex;
    });
    return items;
}

void Renderer::Prefetch(const std::vector<Item>& items) {
    std::vector<DrawingCache::Want> wants;
    for (const Item& item : items)
        if (auto* s = dynamic_cast<Sprite*>(item.drawable)) {
            int w = 0, h = 0;
            if (s->Want(SpaceScale(item.state.space), item.state.space == Space::UI, *drawings_, w, h))
                wants.push_back({&s->path(), w, h});
        }
    drawings_->Prefetch(wants);
}

// What one item shows: the drawable, its inherited state, its colour and order, where its transform
// puts it, and its own look. False when the drawable cannot tell.
bool Renderer::ItemLook(const Item& item, Look& look) {
    Drawable& d = *item.drawable;
    const WalkState& st = item.state;
    look.Put(&d);
    look.Put(st.space);
    look.Put(st.alpha);
    look.Put(st.clipped);
    if (st.clipped) look.Put(st.clip);
    look.Put(d.color);
    look.Put(d.sortingLayer);
    look.Put(d.sortingOrder);
    // Where the object's unit square lands: position, rotation and scale, all of its parents'.
    const Transform& t = d.transform();
    look.Put(t.TransformPoint({0, 0, 0}));
    look.Put(t.TransformPoint({1, 0, 0}));
    look.Put(t.TransformPoint({0, 1, 0}));
    // A sprite settles its raster size (steps while it moves, exact once still) even on a frame
    // that is not drawn, so a resting screen still gets its sharp raster.
    if (auto* s = dynamic_cast<Sprite*>(&d)) {
        int w = 0, h = 0;
        s->Want(SpaceScale(st.space), st.space == Space::UI, *drawings_, w, h);
    }
    return d.PutLook(look);
}

// The clear colour, the screen and the camera: a change of any redraws everything.
std::string Renderer::HeadLook() const {
    Look look;
    int w = 0, h = 0;
    if (ctx_ && ctx_->renderer()) SDL_GetRendererOutputSize(ctx_->renderer(), &w, &h);
    look.Put(w);
    look.Put(h);
    look.Put(Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1));
    WorldView view = WorldView::Current();
    look.Put(view.center);
    look.Put(view.halfHeight);
    look.Put(SpaceScale(Space::UI));
    look.Put(SpaceScale(Space::World));
    return look.bytes();
}

void Renderer::Prepare() {
    if (preparedFrame_ != 0 && drawings_ && preparedFrame_ == drawings_->frame()) return;
    prepared_ = Collect();
    preparedFrame_ = drawings_ ? drawings_->frame() : 0;
    looks_.resize(prepared_.size());
    known_.assign(prepared_.size(), true);
    Look look;
    for (size_t i = 0; i < prepared_.size(); ++i) {
        look.Clear();
        known_[i] = ItemLook(prepared_[i], look);
        looks_[i] = look.bytes();
    }
}

bool Renderer::PutFrameLook(Look& look) {
    if (!drawings_) return true;
    Prepare();
    look.Put(HeadLook());
    bool known = true;
    for (size_t i = 0; i < prepared_.size(); ++i) {
        look.Put(looks_[i]);
        known = known && known_[i];
    }
    return known;
}

// Draws the longest run of items from the bottom that held still for two frames from a texture
// composed once, and returns how many it covered (0: none). Those items start from the clear, so
// their composed pixels are the very pixels drawing them would give, and what comes after is drawn
// over them as usual: a page under an open panel, or a page under a small animation, costs a copy.
size_t Renderer::DrawStillPrefix(const std::vector<Item>& items) {
    SDL_Renderer* r = ctx_->renderer();
    const std::string head = HeadLook();
    const size_t n = items.size();
    std::vector<int> streak(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (known_[i] && i < lastLooks_.size() && head == lastHead_ && looks_[i] == lastLooks_[i])
            streak[i] = (i < streak_.size() ? streak_[i] : 0) + 1;
    size_t still = 0;
    while (still < n && streak[still] >= 2) ++still;
    lastLooks_ = looks_;
    lastHead_ = head;
    streak_ = std::move(streak);

    auto keyOf = [&](size_t count) {
        std::string key = head;
        for (size_t i = 0; i < count; ++i) key += looks_[i];
        return key;
    };
    bool valid = prefixTex_ && prefixCount_ > 0 && prefixCount_ <= n && keyOf(prefixCount_) == prefixKey_;
    constexpr size_t kWorthIt = 4;  // fewer items draw about as fast as the copy
    if (!(valid && still <= prefixCount_) && still >= kWorthIt && targets_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (prefixTex_ && (prefixW_ != w || prefixH_ != h)) {
            SDL_DestroyTexture(prefixTex_);
            prefixTex_ = nullptr;
        }
        if (!prefixTex_) {
            prefixTex_ = SDL_CreateTexture(r, targetFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
            prefixW_ = w;
            prefixH_ = h;
            if (prefixTex_) SDL_SetTextureBlendMode(prefixTex_, SDL_BLENDMODE_NONE);
        }
        valid = false;
        if (prefixTex_ && SDL_SetRenderTarget(r, prefixTex_) == 0) {
            // The same clear the engine gives the screen, then the items as the screen would get them.
            Color bg = Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1);
            SDL_SetRenderDrawColor(r, bg.R8(), bg.G8(), bg.B8(), 255);
            SDL_RenderClear(r);
            for (size_t i = 0; i < still; ++i) DrawItem(items[i]);
            SDL_SetRenderTarget(r, nullptr);
            prefixCount_ = still;
            prefixKey_ = keyOf(still);
            valid = true;
        }
    }
    if (!valid) {
        prefixCount_ = 0;
        prefixKey_.clear();
        return 0;
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, prefixTex_, nullptr, nullptr);
    return prefixCount_;
}

void Renderer::DrawItem(const Item& item) {
    ctx_->Begin(item.state);
    World::SafeCall(*item.drawable, "Draw", [&] { item.drawable->Draw(*ctx_); });
    ctx_->End();
}

void Renderer::Render() {
    if (!ctx_ || !ctx_->renderer()) return;
    int before = ctx_->drawCalls();
    Prepare();
    std::vector<Item> items;
    items.swap(prepared_);
    preparedFrame_ = 0;
    // A frame that shows several new drawings (a scene's first, a panel opening) makes them together.
    Prefetch(items);
    size_t first = composeStill ? DrawStillPrefix(items) : 0;
    lastComposed_ = first;
    for (size_t i = first; i < items.size(); ++i) DrawItem(items[i]);
    lastDrawCount_ = ctx_->drawCalls() - before;
}

Color Renderer::ReadPixel(int x, int y) const {
    if (engine_) engine_->DrawIfStale();
    SDL_Renderer* r = ctx_ ? ctx_->renderer() : nullptr;
    if (!r) return Color::black();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Rect px{x, h - 1 - y, 1, 1};
    uint32_t v = 0;
    if (SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_ARGB8888, &v, 4) != 0) return Color::black();
    auto f = [&](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return {f(16), f(8), f(0), f(24)};
}

std::vector<uint32_t> Renderer::ReadFrame(int* width, int* height) const {
    if (engine_) engine_->DrawIfStale();
    SDL_Renderer* r = ctx_ ? ctx_->renderer() : nullptr;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    if (r && SDL_GetRendererOutputSize(r, &w, &h) == 0 && w > 0 && h > 0) {
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
    }
    if (width) *width = px.empty() ? 0 : w;
    if (height) *height = px.empty() ? 0 : h;
    return px;
}

void Renderer::EndFrame() {
    if (!drawings_) return;
    drawings_->NextFrame();
    // Once a second, unload drawings unseen for about two seconds.
    if (++frames_ % 60 == 0) drawings_->Trim(120);
}

void Renderer::Shutdown() {
    if (prefixTex_) SDL_DestroyTexture(prefixTex_);
    prefixTex_ = nullptr;
    if (drawings_) drawings_->Clear();
    if (fonts_) fonts_->Clear();
    if (ctx_) ctx_->ReleaseTextures();
    if (g_renderer == this) g_renderer = nullptr;
}

}  // namespace bix
