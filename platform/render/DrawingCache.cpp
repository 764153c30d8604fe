#include "platform/render/DrawingCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {
uint64_t Key(int w, int h) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(w)) << 32) | static_cast<uint32_t>(h);
}

// Reads the outer <svg> element's size: width/height in px (or plain numbers), else the viewBox.
Vector2 ParseNaturalSize(const std::string& text) {
    auto open = text.find("<svg");
    if (open == std::string::npos) return {};
    auto close = text.find('>', open);
    std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto attr = [&](const char* name) -> std::string {
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
        std::smatch m;
        return std::regex_search(tag, m, re) ? m[1].str() : std::string();
    };
    float w = std::strtof(attr("width").c_str(), nullptr), h = std::strtof(attr("height").c_str(), nullptr);
    if (w > 0 && h > 0) return {w, h};
    std::istringstream vb(attr("viewBox"));
    float x = 0, y = 0;
    if (vb >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
    return {};
}
}  // namespace

DrawingCache::DrawingCache(SDL_Renderer* renderer) : renderer_(renderer) {}
DrawingCache::~DrawingCache() {
    Clear();
}

std::string DrawingCache::Resolve(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return Paths::Resource(path);
}

DrawingCache::Source* DrawingCache::Load(const std::string& path) {
    auto it = sources_.find(path);
    if (it == sources_.end()) {
        Source s;
        std::ifstream in(Resolve(path), std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            s.text = ss.str();
            s.natural = ParseNaturalSize(s.text);
            s.ok = s.natural.x > 0 && s.natural.y > 0;
        }
        if (!s.ok) LogWarning("drawing not found or unreadable: " + path);
        it = sources_.emplace(path, std::move(s)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

bool DrawingCache::NaturalSize(const std::string& path, Vector2& out) {
    Source* s = Load(path);
    if (!s->ok) return false;
    out = s->natural;
    return true;
}

int DrawingCache::Bucket(int px) {
    if (px <= 16) return std::max(px, 1);
    // Eight steps per octave: at most 9% larger than asked, scaled down when drawn.
    int step = 1;
    while ((step << 4) < px) step <<= 1;
    step = std::max(step, 2);
    return (px + step - 1) / step * step;
}

SDL_Texture* DrawingCache::Get(const std::string& path, int w, int h) {
    if (w <= 0 || h <= 0 || !renderer_) return nullptr;
    w = std::min(w, 4096);
    h = std::min(h, 4096);
    auto key = std::make_pair(path, Key(w, h));
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        ++hits_;
        it->second.lastUsed = frame_;
        if (auto s = sources_.find(path); s != sources_.end()) s->second.lastUsed = frame_;
        return it->second.tex;
    }
    ++misses_;
    Source* src = Load(path);
    Entry e;
    e.lastUsed = frame_;
    if (src->ok) {
        SDL_RWops* rw = SDL_RWFromConstMem(src->text.data(), static_cast<int>(src->text.size()));
        SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (surf) {
            e.tex = SDL_CreateTextureFromSurface(renderer_, surf);
            SDL_FreeSurface(surf);
            if (e.tex) {
                SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
            }
        } else {
            LogWarning("drawing could not be rasterised: " + path + " (" + SDL_GetError() + ")");
        }
    }
    // A failed drawing is remembered too, so a missing file is not reread every frame.
    textures_[key] = e;
    return e.tex;
}

void DrawingCache::Trim(int idleFrames) {
    uint64_t limit =
        frame_ > static_cast<uint64_t>(idleFrames) ? frame_ - static_cast<uint64_t>(idleFrames) : 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed < limit) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
        bool stale = it->second.lastUsed < limit;
        it = stale ? sources_.erase(it) : std::next(it);
    }
}

void DrawingCache::Clear() {
    for (auto& [k, e] : textures_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    textures_.clear();
    sources_.clear();
}

}  // namespace bix
