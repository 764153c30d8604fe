#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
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

void Renderer::Render() {
    if (!ctx_ || !ctx_->renderer()) return;
    int before = ctx_->drawCalls();
    std::vector<Item> items = Collect();
    // A frame that shows several new drawings (a scene's first, a panel opening) makes them together.
    Prefetch(items);
    for (auto& item : items) {
        ctx_->Begin(item.state);
        World::SafeCall(*item.drawable, "Draw", [&] { item.drawable->Draw(*ctx_); });
        ctx_->End();
    }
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
    if (drawings_) drawings_->Clear();
    if (fonts_) fonts_->Clear();
    if (ctx_) ctx_->ReleaseTextures();
    if (g_renderer == this) g_renderer = nullptr;
}

}  // namespace bix
