#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bix {

// Vector drawings (SVG under resources/) rasterised at the pixel size they are shown at, kept by path
// and size. A drawing not drawn for a while is unloaded; its text is reread when needed again.
class DrawingCache {
public:
    explicit DrawingCache(SDL_Renderer* renderer);
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;

    // Size the drawing declares (width/height, else the viewBox); false when it cannot be read.
    bool NaturalSize(const std::string& path, Vector2& out);
    // The drawing rasterised to exactly w x h pixels (aspect kept inside), or null.
    SDL_Texture* Get(const std::string& path, int w, int h);

    // Sizes move in steps while a drawing animates, so a tween rasterises a few sizes, not every one.
    static int Bucket(int px);

    void NextFrame() { ++frame_; }
    void Trim(int idleFrames);  // unloads what was not drawn for that many frames
    void UnloadUnused() { Trim(0); }
    void Clear();

    size_t textureCount() const { return textures_.size(); }
    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }

    static std::string Resolve(const std::string& path);  // relative paths are under resources/

private:
    struct Source {
        std::string text;
        Vector2 natural;
        bool ok = false;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        SDL_Texture* tex = nullptr;
        uint64_t lastUsed = 0;
    };
    Source* Load(const std::string& path);
    SDL_Renderer* renderer_;
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, uint64_t>, Entry> textures_;
    uint64_t frame_ = 1, hits_ = 0, misses_ = 0;
};

}  // namespace bix
