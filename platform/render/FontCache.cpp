/*
 * Opens SDL_ttf fonts on demand and remembers them, along with the text widths measured with them.
 * Width and Provides both go through Get, which clamps the size, looks the font up and otherwise
 * opens it from the style's bytes in memory. SDL_ttf reads those bytes in place for as long as the
 * font is open, so bytes_ must not change under an open font. The cache owns the fonts it returns:
 * Clear closes them and leaves earlier pointers dangling.
 */
#include "platform/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

FontCache::FontCache() {
    if (TTF_WasInit() || TTF_Init() == 0)
        ttf_ = true;
    else
        LogError(std::string("fonts unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Clear();
    if (ttf_) TTF_Quit();  // reference counted by SDL_ttf
}

std::string FontCache::FileFor(FontStyle style) {
    const char* name = style == FontStyle::Bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf";
    const char* fallback = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    for (std::string p : {Paths::Resource(std::string("fonts/") + name),
                          std::string("/usr/share/fonts/truetype/quicksand/") + name,
                          std::string("/usr/share/fonts/truetype/dejavu/") + fallback})
        if (std::filesystem::exists(p, ec)) return p;
    return {};
}

bool FontCache::Provides(FontStyle style, char32_t codePoint) {
    TTF_Font* f = Get(style, 32);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

TTF_Font* FontCache::Get(FontStyle style, int px) {
    if (!ttf_) return nullptr;
    px = std::clamp(px, 4, 512);
    auto key = std::make_pair(static_cast<int>(style), px);
    // A failed open is stored as null and found here too, so it is neither retried nor logged
    // again until Clear.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string file = FileFor(style);
    int s = style == FontStyle::Bold ? 1 : 0;
    if (!read_[s] && !file.empty()) {
        // Set whatever the read brings, so an unreadable file is tried only once.
        read_[s] = true;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        bytes_[s] = ss.str();
    }
    TTF_Font* f = nullptr;
    if (!bytes_[s].empty())
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes_[s].data(), static_cast<int>(bytes_[s].size())))
            f = TTF_OpenFontRW(rw, 1, px);  // closes the RWops with the font; the bytes stay here
    if (!f)
        LogError("font could not be opened: " + file);
    else
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

int FontCache::Width(FontStyle style, int px, const std::string& text) {
    if (text.empty()) return 0;
    // Clamped as in Get, so sizes 2 and 4 share one entry.
    WidthKey key{static_cast<int>(style), std::clamp(px, 4, 512), text};
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    TTF_Font* f = Get(style, px);
    if (!f) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    if (widths_.size() >= 8192) widths_.clear();  // bounded: a ticking counter measures a new text a frame
    widths_.emplace(std::move(key), w);
    return w;
}

// The bytes and read_ stay, so fonts opened later need no second read of the file.
void FontCache::Clear() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    widths_.clear();
}

}  // namespace bix
