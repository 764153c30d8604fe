#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bix {

class RasterDiskCache;
class TaskPool;

// Vector drawings (SVG under resources/) rasterised at the pixel size they are shown at, kept by path
// and size. A drawing not drawn for a while is unloaded; its text is reread when needed again.
// With a disk folder, rasterised pixels are also kept between runs (RasterDiskCache), and a batch of
// new drawings (Prefetch) is rasterised on worker threads at once instead of one after another.
class DrawingCache {
public:
    explicit DrawingCache(SDL_Renderer* renderer, std::string diskDir = {});
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;

    // Size the drawing declares (width/height, else the viewBox); false when it cannot be read.
    bool NaturalSize(const std::string& path, Vector2& out);
    // The drawing rasterised for w x h pixels (aspect kept inside), or null.
    SDL_Texture* Get(const std::string& path, int w, int h);
    // The same with every pixel's colour multiplied by rgb (0-255), as a tint would at each copy.
    SDL_Texture* GetTinted(const std::string& path, int w, int h, const uint8_t rgb[3]);
    bool Holds(const std::string& path, int w, int h) const;  // Get would not rasterise
    // Counts the raster as in use this frame (it is on screen, though drawn from a composed texture
    // or not drawn at all on a still frame), so Trim keeps it.
    void Touch(const std::string& path, int w, int h);

    // A drawing that is one flat colour over its whole box (a dim, a plain panel): it looks the same
    // drawn as a fill of that colour, so it need never be rasterised. rgba in 0-255.
    bool SolidColor(const std::string& path, uint8_t rgba[4]);

    struct Want {
        const std::string* path;
        int w, h;
    };
    // Makes every wanted drawing not held yet: read from disk or rasterised, on worker threads when
    // there are several. The next Get of each is a hit.
    void Prefetch(const std::vector<Want>& wants);

    // A scene loads: the drawings it drew in its first frames the last time (a list kept with the disk
    // cache) are read or rasterised on the workers while it builds, so its first frame waits only for
    // what is still in flight. What its first frames draw this time becomes its list. Without a disk
    // folder, or a list (a first start), nothing happens early.
    void SceneLoading(const std::string& scene);
    std::string SceneListPath(const std::string& scene) const;  // empty without a disk folder
    static constexpr int kSceneFrames = 6;                      // drawn frames a scene's list is taken from
    static constexpr size_t kSceneListMax = 1024;               // entries a list keeps at most
    // A list as stored: "w h path" lines under a header, with a checksum line; empty when damaged.
    struct ListEntry {
        std::string path;
        int w = 0, h = 0;
    };
    static std::string EncodeList(const std::vector<ListEntry>& entries);
    static std::vector<ListEntry> DecodeList(const std::string& bytes);

    // Sizes move in steps while a drawing animates, so a tween rasterises a few sizes, not every one.
    static int Bucket(int px);

    void NextFrame() { ++frame_; }
    void SetFrame(uint64_t frame) { frame_ = frame; }  // drawing a past frame again (tests)
    uint64_t frame() const { return frame_; }
    void Trim(int idleFrames);  // unloads what was not drawn for that many frames
    void UnloadUnused() { Trim(0); }
    void Clear();
    void FlushDisk();  // waits for cache files being written (tests, shutdown)

    size_t textureCount() const { return textures_.size(); }
    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }
    uint64_t rasterised() const { return rasterised_; }    // misses made by rasterising SVG
    uint64_t diskHits() const { return diskHits_; }        // misses read from the disk cache
    uint64_t madeAhead() const { return madeAhead_; }      // misses a scene's list had made beforehand
    size_t aheadPending() const { return ahead_.size(); }  // drawings of the list not asked for yet
    RasterDiskCache* disk() const { return disk_.get(); }

    static std::string Resolve(const std::string& path);  // relative paths are under resources/

private:
    struct Source {
        std::string text;
        uint64_t hash = 0;
        Vector2 natural;
        bool ok = false;
        int solid = -1;  // unknown, no (0) or yes (1)
        uint8_t rgba[4] = {0, 0, 0, 0};
        uint64_t lastUsed = 0;
    };
    struct Entry {
        SDL_Texture* tex = nullptr;
        uint64_t lastUsed = 0;
    };
    struct Job;
    struct Ahead;
    Source* Load(const std::string& path);
    SDL_Texture* TakeAhead(const std::string& path, int w, int h, bool& found);
    static void RunAhead(DrawingCache* cache, Ahead& a);
    void Record(const std::string& path, int w, int h);
    void FinishRecording();
    void DropAhead();
    void Make(Job& job, bool writeNow);
    SDL_Texture* Upload(Job& job, const std::string* key = nullptr);
    TaskPool& Pool();
    SDL_Renderer* renderer_;
    uint32_t textureFormat_ = 0;  // the format the renderer gives textures of rasterised drawings
    uint32_t alphaMask_ = 0;      // its alpha bits
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, uint64_t>, Entry> textures_;
    uint64_t frame_ = 1, hits_ = 0, misses_ = 0, rasterised_ = 0, diskHits_ = 0, madeAhead_ = 0;
    // Drawings of the loading scene's list, being made on the workers until they are asked for.
    std::map<std::pair<std::string, uint64_t>, std::shared_ptr<Ahead>> ahead_;
    // What the scene's first frames draw: its next list.
    std::string recScene_;
    std::vector<ListEntry> rec_, recOld_;
    std::set<std::pair<std::string, uint64_t>> recSeen_;
    int recFrames_ = 0;
    uint64_t recFrame_ = 0;
    std::atomic<bool> closing_{false};
    std::unique_ptr<RasterDiskCache> disk_;
    std::unique_ptr<TaskPool> pool_;  // after disk_: its queued writes finish before the disk cache goes
};

}  // namespace bix
