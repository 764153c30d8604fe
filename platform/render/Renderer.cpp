#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoading.h"
#include "platform/core/SceneManager.h"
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
Subscription g_sceneLoading;
}  // namespace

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
    // A loading scene's drawings start on the workers while it builds.
    g_sceneLoading = SceneLoadingEvent().Subscribe([](int index) {
        if (g_renderer && g_renderer->drawings_)
            g_renderer->drawings_->SceneLoading(SceneManager::NameOf(index));
    });
    SDL_RendererInfo info{};
    targets_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    // The software renderer draws into a surface that keeps its pixels from frame to frame.
    software_ = r && (info.flags & SDL_RENDERER_SOFTWARE);
    ctx_->SetSoftware(software_);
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

// What one item shows: the drawable, its inherited state, its colour and order, its own look and
// where its transform puts it. base gets the look without the placement. False when the drawable
// cannot tell.
bool Renderer::ItemLook(const Item& item, Look& look, std::string& base) {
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
    // A sprite settles its raster size (steps while it moves, exact once still) even on a frame
    // that is not drawn, so a resting screen still gets its sharp raster.
    if (auto* s = dynamic_cast<Sprite*>(&d)) {
        int w = 0, h = 0;
        s->Want(SpaceScale(st.space), st.space == Space::UI, *drawings_, w, h);
    }
    bool known = d.PutLook(look);
    base = look.bytes();
    // Where the object's unit square lands: position, rotation and scale, all of its parents'.
    const Transform& t = d.transform();
    look.Put(t.TransformPoint({0, 0, 0}));
    look.Put(t.TransformPoint({1, 0, 0}));
    look.Put(t.TransformPoint({0, 1, 0}));
    return known;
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
    bases_.resize(prepared_.size());
    known_.assign(prepared_.size(), true);
    Look look;
    for (size_t i = 0; i < prepared_.size(); ++i) {
        look.Clear();
        known_[i] = ItemLook(prepared_[i], look, bases_[i]);
        looks_[i] = look.bytes();
    }
    if (Redraws()) Diff();
}

bool Renderer::Redraws() const {
    return redrawChanged && software_ && engine_ && engine_->restsWhenStill() && ctx_ && ctx_->renderer();
}

namespace {
bool Overlap(int ax0, int ay0, int ax1, int ay1, int bx0, int by0, int bx1, int by1) {
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}
}  // namespace

// Compares the prepared frame with the one on screen, item by item. An item whose look held shows
// the same pixels. One whose look changed is drawn into a record only (nothing reaches the screen):
// if what it would draw is what it drew, its pixels held too (a slow animation moves a drawing less
// than a pixel on most frames). Where pixels changed (an item's old and new place, an item that came
// or went) the frame redraws; a copy that SDL scales is never cut by a redrawn rectangle, since SDL
// samples a cut copy from where it is cut. A frame whose items changed order, whose screen or camera
// changed, or whose changes cover most of the screen is drawn whole.
void Renderer::Diff() {
    constexpr size_t kNone = static_cast<size_t>(-1);
    const size_t n = prepared_.size();
    nextHead_ = HeadLook();
    int W = 0, H = 0;
    SDL_GetRendererOutputSize(ctx_->renderer(), &W, &H);
    bool whole = whole_ || !shownValid_ || nextHead_ != shownHead_;
    std::unordered_map<const Drawable*, size_t> old;
    old.reserve(shown_.size());
    for (size_t j = 0; j < shown_.size(); ++j) old.emplace(shown_[j].drawable, j);
    std::vector<char> kept(shown_.size(), 0);
    next_.resize(n);
    dirty_.clear();
    // Where pixels changed, on the screen: a change off it (a page out of view) changes none.
    bool changed = whole;
    auto add = [&](const DrawRecord& r) {
        if (r.empty()) return;
        Rect d{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, W), std::min(r.y1, H)};
        if (d.x1 <= d.x0 || d.y1 <= d.y0) return;
        dirty_.push_back(d);
        changed = true;
    };
    std::vector<std::pair<size_t, size_t>> fresh;  // items to record, with their place on screen
    std::vector<size_t> held(n, kNone);            // where an item showed the same pixels on screen
    size_t last = kNone;
    bool ordered = true;
    for (size_t i = 0; i < n; ++i) {
        Shown& sh = next_[i];
        sh.drawable = prepared_[i].drawable;
        sh.known = known_[i];
        sh.look = looks_[i];
        size_t j = kNone;
        if (auto it = old.find(sh.drawable); it != old.end()) {
            j = it->second;
            kept[j] = 1;
            if (last != kNone && j < last) ordered = false;
            last = j;
            const Shown& o = shown_[j];
            if (sh.known && o.known && o.look == sh.look) {
                sh.pixels = o.pixels;
                sh.rec = o.rec;
                held[i] = j;
                continue;
            }
        }
        fresh.emplace_back(i, j);
    }
    if (fresh.size() > 1) {
        std::vector<Item> wanted;
        for (auto [i, j] : fresh) wanted.push_back(prepared_[i]);
        Prefetch(wanted);
    }
    for (auto [i, j] : fresh) {
        Shown& sh = next_[i];
        sh.rec.Clear();
        ctx_->Record(&sh.rec, false);
        DrawItem(prepared_[i]);
        ctx_->Record(nullptr, true);
        sh.pixels = bases_[i];
        sh.pixels += sh.rec.stream;
        // One that cannot tell what it shows may draw anywhere: the frame is drawn whole.
        if (!sh.known) whole = true;
        if (j != kNone && sh.known && shown_[j].known && shown_[j].pixels == sh.pixels) held[i] = j;
    }
    // The frame's covers. One that shows the same pixels where it showed them hides every change
    // wholly inside it: the screen already shows it there, over whatever changed under it.
    PlanCovers(n, W, H, [&](size_t i, bool coverOnly, Box& bounds, Box& opaque) {
        bounds = BoundsOf(next_[i].rec);
        opaque = OpaqueOf(next_[i].rec);
        return !coverOnly || !opaque.empty();
    });
    for (Cover& c : covers_) c.shown = held[c.index];
    const Box screen{0, 0, W, H};
    auto hidden = [&](const DrawRecord& r, size_t i, size_t j) {
        Box b = BoundsOf(r).Cut(screen);
        for (const Cover& c : covers_)
            if (c.shown != kNone && (i != kNone ? c.index > i : c.shown > j) && b.Inside(c.box)) return true;
        return false;
    };
    for (auto [i, j] : fresh) {
        if (held[i] != kNone) continue;
        if (!hidden(next_[i].rec, i, kNone)) add(next_[i].rec);
        if (j != kNone && !hidden(shown_[j].rec, kNone, j)) add(shown_[j].rec);
    }
    for (size_t j = 0; j < shown_.size(); ++j)
        if (!kept[j] && !hidden(shown_[j].rec, kNone, j)) add(shown_[j].rec);
    if (!ordered) whole = true;
    // Rectangles that overlap become one, and one that cuts a scaled copy grows to hold it whole.
    for (bool grew = true; grew && !whole;) {
        grew = false;
        for (size_t a = 0; a < dirty_.size(); ++a)
            for (size_t b = a + 1; b < dirty_.size(); ++b) {
                Rect& p = dirty_[a];
                const Rect& q = dirty_[b];
                if (!Overlap(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0, q.x1, q.y1)) continue;
                p = {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
                dirty_.erase(dirty_.begin() + static_cast<long>(b));
                grew = true;
                b = a;
            }
        for (const Shown& sh : next_) {
            const DrawRecord& r = sh.rec;
            if (!r.scaled || r.empty()) continue;
            for (Rect& p : dirty_) {
                if (!Overlap(p.x0, p.y0, p.x1, p.y1, r.x0, r.y0, r.x1, r.y1)) continue;
                Rect u{std::min(p.x0, std::max(r.x0, 0)), std::min(p.y0, std::max(r.y0, 0)),
                       std::max(p.x1, std::min(r.x1, W)), std::max(p.y1, std::min(r.y1, H))};
                if (u.x0 != p.x0 || u.y0 != p.y0 || u.x1 != p.x1 || u.y1 != p.y1) {
                    p = u;
                    grew = true;
                }
            }
        }
        if (dirty_.size() > 12) whole = true;
    }
    long area = 0;
    for (const Rect& p : dirty_) area += static_cast<long>(p.x1 - p.x0) * (p.y1 - p.y0);
    // Past about half the screen, the rectangles cost about what the whole frame does.
    if (area * 2 > static_cast<long>(W) * H) whole = true;
    changed = changed || whole;
    wholeFrame_ = whole;
    changed_ = changed;
    pending_ = changed;
    // A frame that gives the same pixels is already on screen.
    if (!changed) {
        shown_.swap(next_);
        shownHead_ = nextHead_;
        if (verifyRedraws) Verify();
    }
}

// Draws the prepared frame over the one on screen: whole, or only its changed rectangles, each
// cleared and drawn by every item that reaches into it, cut to it.
void Renderer::Redraw(const std::vector<Item>& items) {
    SDL_Renderer* r = ctx_->renderer();
    int W = 0, H = 0;
    SDL_GetRendererOutputSize(r, &W, &H);
    Color bg = Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1);
    lastRedrawn_ = 0;
    lastComposed_ = 0;
    inPart_ = pending_ && !wholeFrame_;
    if (!pending_) return;  // nothing changed: the screen shows this frame already
    if (wholeFrame_) {
        DrawWhole(items);
        lastRedrawn_ = static_cast<long>(W) * H;
    } else {
        for (const Rect& p : dirty_) {
            int xywh[4] = {p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
            SDL_Rect rect{xywh[0], xywh[1], xywh[2], xywh[3]};
            const Box within{p.x0, p.y0, p.x1, p.y1};
            ctx_->SetOuterClip(xywh);
            SDL_RenderSetClipRect(r, &rect);
            if (Hides(within)) {
                ++clearsSkipped_;
            } else {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, bg.R8(), bg.G8(), bg.B8(), 255);
                SDL_RenderFillRect(r, &rect);
            }
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            for (size_t i = 0; i < items.size() && i < next_.size(); ++i) {
                const DrawRecord& rec = next_[i].rec;
                if (rec.empty() || !Overlap(rec.x0, rec.y0, rec.x1, rec.y1, p.x0, p.y0, p.x1, p.y1)) continue;
                if (CoveredIn(i, BoundsOf(rec), within)) {
                    ++lastCovered_;
                    continue;
                }
                DrawItem(items[i]);
            }
            lastRedrawn_ += static_cast<long>(xywh[2]) * xywh[3];
        }
        ctx_->SetOuterClip(nullptr);
        SDL_RenderSetClipRect(r, nullptr);
    }
    shown_.swap(next_);
    shownHead_ = nextHead_;
    shownValid_ = true;
    whole_ = false;
    pending_ = false;
    if (verifyRedraws) Verify();
}

void Renderer::OnEvent(const SDL_Event& e) {
    // A window change may leave the screen's pixels anywhere: the next frame is drawn whole.
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        whole_ = true;
}

bool Renderer::PutFrameLook(Look& look) {
    if (!drawings_) return true;
    Prepare();
    // Redrawing what changed, the renderer itself tells whether any pixel would.
    if (Redraws()) return !changed_;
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

    // Items under a cover are left out of it, so which ones were is part of what it shows.
    auto keyOf = [&](size_t count) {
        std::string key = head;
        for (size_t i = 0; i < count; ++i) key += looks_[i];
        for (size_t i = 0; i < count; ++i) key += i < covered_.size() && covered_[i] ? '1' : '0';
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
            for (size_t i = 0; i < still; ++i) {
                if (i < covered_.size() && covered_[i]) {
                    ++lastCovered_;
                    continue;
                }
                DrawItem(items[i]);
            }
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
    lastCovered_ = 0;
    if (Redraws()) {
        Redraw(items);
        lastDrawCount_ = ctx_->drawCalls() - before;
        return;
    }
    shownValid_ = false;  // drawn whole from the clear; what a redraw would keep is not tracked
    inPart_ = false;
    int W = 0, H = 0;
    SDL_GetRendererOutputSize(ctx_->renderer(), &W, &H);
    lastRedrawn_ = static_cast<long>(W) * H;
    // A frame that shows several new drawings (a scene's first, a panel opening) makes them together.
    Prefetch(items);
    PlanWholeFrame(items);
    DrawWhole(items);
    lastDrawCount_ = ctx_->drawCalls() - before;
}

// The frame from the clear (or the still bottom's copy), every item not wholly under a cover.
void Renderer::DrawWhole(const std::vector<Item>& items) {
    size_t first = composeStill ? DrawStillPrefix(items) : 0;
    lastComposed_ = first;
    // The still bottom is copied over every pixel; an opaque item that fills the screen paints them.
    if (first == 0) {
        int W = 0, H = 0;
        SDL_GetRendererOutputSize(ctx_->renderer(), &W, &H);
        if (Hides({0, 0, W, H}))
            ++clearsSkipped_;
        else
            Clear();
    }
    for (size_t i = first; i < items.size(); ++i) {
        if (i < covered_.size() && covered_[i]) {
            ++lastCovered_;
            continue;
        }
        DrawItem(items[i]);
    }
}

void Renderer::Clear() {
    SDL_Renderer* r = ctx_->renderer();
    Color bg = Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, bg.R8(), bg.G8(), bg.B8(), 255);
    SDL_RenderClear(r);
}

// Finds the frame's covers, the kMaxCovers largest opaque boxes of at least 1/64 of the screen (a
// smaller one hides too little to pay for the looking), and marks every item drawn before one that
// lies wholly inside it: it cannot show. A cover under a cover is hidden too, and what it hid lies
// inside the one over it, so every pixel a skipped item would have drawn is painted by one drawn.
void Renderer::PlanCovers(size_t n, int W, int H, const BoxesOf& boxes) {
    covers_.clear();
    covered_.assign(n, 0);
    if (!occlude || n < 2 || W <= 0 || H <= 0) return;
    const Box screen{0, 0, W, H};
    const long least = std::max(1L, static_cast<long>(W) * H / 64);
    Box bounds, opaque;
    for (size_t i = n; i-- > 1;) {  // the first item has nothing under it
        if (!boxes(i, true, bounds, opaque)) continue;
        Box o = opaque.Cut(screen);
        if (o.area() < least) continue;
        if (covers_.size() < kMaxCovers) {
            covers_.push_back({i, o});
            continue;
        }
        auto smallest = std::min_element(covers_.begin(), covers_.end(), [](const Cover& a, const Cover& b) {
            return a.box.area() < b.box.area();
        });
        if (smallest->box.area() < o.area()) *smallest = {i, o};
    }
    size_t top = 0;
    for (const Cover& c : covers_) top = std::max(top, c.index);
    for (size_t i = 0; i < top; ++i)
        if (boxes(i, false, bounds, opaque)) covered_[i] = CoveredIn(i, bounds, screen);
}

// Whether item i, of these bounds, draws nothing inside `within` that a cover drawn after it does
// not paint over.
bool Renderer::CoveredIn(size_t i, const Box& bounds, const Box& within) const {
    Box b = bounds.Cut(within);
    if (b.empty()) return false;
    for (const Cover& c : covers_)
        if (c.index > i && b.Inside(c.box)) return true;
    return false;
}

bool Renderer::Hides(const Box& area) const {
    for (const Cover& c : covers_)
        if (area.Inside(c.box)) return true;
    return false;
}

// A frame drawn whole keeps no records: each item's bounds and opaque box are recorded (nothing
// drawn) when its look changes, and kept by drawable until then. Only an item that may cover is
// looked at until a cover is found, then the items under it.
void Renderer::PlanWholeFrame(const std::vector<Item>& items) {
    int W = 0, H = 0;
    SDL_GetRendererOutputSize(ctx_->renderer(), &W, &H);
    if (!occlude) {
        PlanCovers(items.size(), W, H, nullptr);
        return;
    }
    const std::string head = HeadLook();
    if (head != boundsHead_) {
        bounds_.clear();
        boundsHead_ = head;
    }
    const uint64_t frame = drawings_->frame();
    DrawRecord rec;
    PlanCovers(items.size(), W, H, [&](size_t i, bool coverOnly, Box& bounds, Box& opaque) {
        const Item& item = items[i];
        if (coverOnly && !(item.state.alpha >= 1 && item.drawable->MayCover())) return false;
        Bound& b = bounds_[item.drawable];
        if (b.seen == 0 || !known_[i] || b.look != looks_[i]) {
            rec.Clear();
            ctx_->Record(&rec, false);
            DrawItem(item);
            ctx_->Record(nullptr, true);
            b.look = looks_[i];
            b.box = BoundsOf(rec);
            b.opaque = OpaqueOf(rec);
        }
        b.seen = frame;
        bounds = b.box;
        opaque = b.opaque;
        return true;
    });
    // Once a second, what went away is forgotten.
    if (frame % 60 == 0)
        for (auto it = bounds_.begin(); it != bounds_.end();)
            it = it->second.seen + 60 < frame ? bounds_.erase(it) : std::next(it);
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

std::vector<uint32_t> Renderer::ReadFrameDrawnWhole() {
    return DrawWholeAside(true);
}

void Renderer::Verify() {
    SDL_Renderer* r = ctx_->renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> screen(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.data(), w * 4) != 0) return;
    ++verified_;
    if (screen != DrawWholeAside(false)) ++mismatches_;
}

std::vector<uint32_t> Renderer::DrawWholeAside(bool pastFrame) {
    std::vector<uint32_t> px;
    SDL_Renderer* r = ctx_ ? ctx_->renderer() : nullptr;
    int w = 0, h = 0;
    if (!r || !targets_ || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return px;
    SDL_Texture* tex = SDL_CreateTexture(r, targetFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return px;
    if (SDL_SetRenderTarget(r, tex) == 0) {
        Color bg = Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, bg.R8(), bg.G8(), bg.B8(), 255);
        SDL_RenderClear(r);
        // As the last frame was drawn: sprites that count the frames they held still count none more.
        const uint64_t frame = drawings_->frame();
        if (pastFrame) drawings_->SetFrame(frame - 1);
        for (const Item& item : Collect()) DrawItem(item);
        drawings_->SetFrame(frame);
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
        SDL_SetRenderTarget(r, nullptr);
    }
    SDL_DestroyTexture(tex);
    return px;
}

void Renderer::EndFrame() {
    if (!drawings_) return;
    drawings_->NextFrame();
    // Once a second, unload drawings unseen for about two seconds.
    if (++frames_ % 60 == 0) drawings_->Trim(120);
}

void Renderer::Shutdown() {
    if (g_renderer == this) g_sceneLoading.Cancel();
    if (prefixTex_) SDL_DestroyTexture(prefixTex_);
    prefixTex_ = nullptr;
    if (drawings_) drawings_->Clear();
    if (fonts_) fonts_->Clear();
    if (ctx_) ctx_->ReleaseTextures();
    if (g_renderer == this) g_renderer = nullptr;
}

}  // namespace bix
