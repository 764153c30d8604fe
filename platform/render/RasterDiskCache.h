#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bix {

// Rasterised drawings kept on disk between runs (in the data folder's cache), so a later start reads
// pixels instead of rasterising SVG again. A file is keyed by the drawing's content, its pixel size
// and the pixel format; it is written to a temporary name and renamed, and read back only when its
// header, length and pixel checksum all agree, so a torn or damaged file is a miss (and is removed),
// never a wrong picture. The folder is kept under a size bound, the least recently used files going
// first. Safe to use from several threads at once.
class RasterDiskCache {
public:
    struct Key {
        uint64_t content = 0;  // hash of the drawing's text
        int w = 0, h = 0;      // the size asked for
        uint32_t format = 0;   // SDL pixel format of the pixels
    };
    // What the rasteriser made for that size (it keeps the drawing's aspect, so one side may be less).
    struct Raster {
        int w = 0, h = 0;
        std::vector<uint32_t> px;  // w * h, rows packed
    };

    RasterDiskCache(std::string dir, uint64_t maxBytes);

    // The pixels when a whole file for the key is there.
    std::optional<Raster> Read(const Key& key);
    // Stores the pixels; false when the folder cannot be written (the cache then just misses).
    bool Write(const Key& key, const Raster& raster);
    // Removes the least recently used files until the folder holds at most 3/4 of the bound.
    void Trim();

    const std::string& dir() const { return dir_; }
    uint64_t maxBytes() const { return maxBytes_; }
    std::string PathFor(const Key& key) const;

    // The file's bytes for the pixels, and back; exposed for tests of damaged files.
    static std::string Encode(const Key& key, const Raster& raster);
    static std::optional<Raster> Decode(const Key& key, const std::string& bytes);

    static constexpr uint64_t kDefaultMaxBytes = 96ull << 20;

private:
    std::string dir_;
    uint64_t maxBytes_;
    std::atomic<uint64_t> written_{0};  // bytes written since the last trim
    std::mutex trimMutex_;
};

}  // namespace bix
