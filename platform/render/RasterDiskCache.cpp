/*
 * Stores rasterised pixels as one file per key, a fixed header followed by run-length words, and
 * loads them back. Write encodes into a temporary file, renames it into place and calls Trim once
 * enough has been written. Read loads the file, has Decode check it against the key and renews its
 * modification time, which Trim sorts by when it picks files to remove. Failures of the disk
 * surface only as a miss or a false result. Threads share just the written byte count, the
 * temporary file serial and the lock around Trim.
 */
#include "platform/render/RasterDiskCache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/FastHash.h"

namespace bix {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[4] = {'B', 'X', 'R', 'P'};
// Raise this when Header or the run format changes: Decode refuses other versions, and Read then
// deletes those files.
constexpr uint32_t kVersion = 1;

// What rasterised the pixels: another SDL_image may draw the same SVG a little differently.
uint32_t RasteriserTag() {
    // Asks the library loaded at run time, not the headers compiled against. Version 2.6.3 would
    // give 0x020603.
    const SDL_version* v = IMG_Linked_Version();
    return (static_cast<uint32_t>(v->major) << 16) | (static_cast<uint32_t>(v->minor) << 8) | v->patch;
}

#pragma pack(push, 1)
// Copied to and from the file as raw bytes, so field order and sizes are the file format. Packed
// it takes 52 bytes; with normal alignment it would be padded to 56.
struct Header {
    char magic[4];
    uint32_t version;
    uint32_t rasteriser;
    uint32_t format;
    uint32_t w, h;    // asked for
    uint32_t rw, rh;  // made
    uint64_t content;
    uint64_t checksum;  // of the decoded pixels
    uint32_t payload;   // bytes of run-length data after the header
};
#pragma pack(pop)

// Runs of one pixel are common in flat drawings (transparent margins, filled shapes): a word with
// the top bit set is a run of that many copies of the next word; without it, that many literal words.
void EncodeRuns(const std::vector<uint32_t>& px, std::vector<uint32_t>& out) {
    constexpr uint32_t kRun = 0x80000000u;
    size_t i = 0, n = px.size();
    while (i < n) {
        size_t j = i + 1;
        while (j < n && px[j] == px[i] && j - i < 0x7FFFFFFF) ++j;
        // A run costs two words, so it only pays from three pixels on. A A A A B C becomes
        // 0x80000004 A 2 B C, five words for six pixels.
        if (j - i >= 3) {
            out.push_back(kRun | static_cast<uint32_t>(j - i));
            out.push_back(px[i]);
            i = j;
            continue;
        }
        // Literals until the next run of three or more.
        size_t start = i;
        // Fewer than three equal pixels start here, so the first pass never breaks and the count
        // is at least 1, as DecodeRuns demands. The cap keeps the count clear of the run bit.
        while (i < n && i - start < 0x7FFFFFFF) {
            if (i + 2 < n && px[i] == px[i + 1] && px[i] == px[i + 2]) break;
            ++i;
        }
        out.push_back(static_cast<uint32_t>(i - start));
        out.insert(out.end(), px.begin() + static_cast<std::ptrdiff_t>(start),
                   px.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool DecodeRuns(const uint32_t* in, size_t words, size_t pixels, std::vector<uint32_t>& out) {
    out.clear();
    out.reserve(pixels);
    size_t i = 0;
    while (i < words) {
        uint32_t c = in[i++];
        size_t count = c & 0x7FFFFFFFu;
        // Checked before anything is inserted, so a damaged count cannot grow the output past the
        // expected size.
        if (count == 0 || out.size() + count > pixels) return false;
        if (c & 0x80000000u) {
            if (i >= words) return false;
            out.insert(out.end(), count, in[i++]);
        } else {
            if (i + count > words) return false;
            out.insert(out.end(), in + i, in + i + count);
            i += count;
        }
    }
    return out.size() == pixels;
}
}  // namespace

RasterDiskCache::RasterDiskCache(std::string dir, uint64_t maxBytes)
    : dir_(std::move(dir)), maxBytes_(maxBytes) {
    std::error_code ec;
    // An error is ignored on purpose of the return-less constructor: without the folder, Read
    // misses and Write returns false.
    fs::create_directories(dir_, ec);
}

std::string RasterDiskCache::PathFor(const Key& key) const {
    char name[96];
    // Named by the size asked for, since a reader does not yet know the size that was made.
    // Content 0xab at 64x32 starts with "/00000000000000ab-64x32-".
    std::snprintf(name, sizeof name, "/%016" PRIx64 "-%dx%d-%08x.px", key.content, key.w, key.h, key.format);
    return dir_ + name;
}

std::string RasterDiskCache::Encode(const Key& key, const Raster& raster) {
    const std::vector<uint32_t>& pixels = raster.px;
    std::vector<uint32_t> runs;
    EncodeRuns(pixels, runs);
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.rasteriser = RasteriserTag();
    h.format = key.format;
    h.w = static_cast<uint32_t>(key.w);
    h.h = static_cast<uint32_t>(key.h);
    h.rw = static_cast<uint32_t>(raster.w);
    h.rh = static_cast<uint32_t>(raster.h);
    h.content = key.content;
    h.checksum = FastHash64(pixels.data(), pixels.size() * 4);
    // Write allows at most 8192 pixels a side, about 2^28 bytes of pixels, which fits 32 bits.
    // Encode itself does not check this.
    h.payload = static_cast<uint32_t>(runs.size() * 4);
    std::string bytes(sizeof h + runs.size() * 4, '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    if (!runs.empty()) std::memcpy(bytes.data() + sizeof h, runs.data(), runs.size() * 4);
    return bytes;
}

std::optional<RasterDiskCache::Raster> RasterDiskCache::Decode(const Key& key, const std::string& bytes) {
    Header h{};
    if (bytes.size() < sizeof h || key.w <= 0 || key.h <= 0) return std::nullopt;
    std::memcpy(&h, bytes.data(), sizeof h);
    // The length must match exactly, so both a cut file and one with extra bytes fail. The limit
    // on rw and rh holds the pixel buffer to 2^26 words before it is reserved.
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion || h.rasteriser != RasteriserTag() ||
        h.format != key.format || h.w != static_cast<uint32_t>(key.w) ||
        h.h != static_cast<uint32_t>(key.h) || h.content != key.content || h.payload % 4 != 0 ||
        bytes.size() != sizeof h + h.payload || h.rw == 0 || h.rh == 0 || h.rw > 8192 || h.rh > 8192)
        return std::nullopt;
    std::vector<uint32_t> words(h.payload / 4);
    if (!words.empty()) std::memcpy(words.data(), bytes.data() + sizeof h, h.payload);
    Raster r;
    r.w = static_cast<int>(h.rw);
    r.h = static_cast<int>(h.rh);
    if (!DecodeRuns(words.data(), words.size(), static_cast<size_t>(h.rw) * h.rh, r.px)) return std::nullopt;
    // Catches damage that still decodes to the right number of pixels, such as a changed colour
    // word.
    if (FastHash64(r.px.data(), r.px.size() * 4) != h.checksum) return std::nullopt;
    return r;
}

std::optional<RasterDiskCache::Raster> RasterDiskCache::Read(const Key& key) {
    std::string path = PathFor(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    in.close();
    auto px = Decode(key, ss.str());
    if (!px) {
        // Torn, damaged or from another rasteriser: drop it, so it is made again.
        ::unlink(path.c_str());
        return std::nullopt;
    }
    // A hit counts as a use, so the bound removes what has not been drawn for longest.
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    return px;
}

bool RasterDiskCache::Write(const Key& key, const Raster& raster) {
    // Refuses sizes that Decode would reject, and a pixel count that does not match them.
    if (raster.w <= 0 || raster.h <= 0 || raster.w > 8192 || raster.h > 8192 ||
        raster.px.size() != static_cast<size_t>(raster.w) * static_cast<size_t>(raster.h))
        return false;
    static std::atomic<unsigned> serial{0};
    std::string bytes = Encode(key, raster);
    std::string path = PathFor(key);
    // Process id and serial keep writers of the same key apart. The file lies in the same folder,
    // so the rename replaces the target in one step and a reader sees the old file or the new one.
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t off = 0;
    bool ok = true;
    while (off < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        // A signal before any byte was written is no failure. A short write just moves off forward
        // and the loop continues.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        off += static_cast<size_t>(n);
    }
    // No fsync: a cache file lost in a crash is made again, and one half written fails its check.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // With the default 96 MiB bound this trims after more than 24 MiB written, so the folder is
    // not scanned on every write.
    if ((written_ += bytes.size()) > maxBytes_ / 4) Trim();
    return true;
}

void RasterDiskCache::Trim() {
    std::lock_guard<std::mutex> lock(trimMutex_);
    written_ = 0;
    struct File {
        fs::path path;
        uint64_t size;
        fs::file_time_type used;
    };
    std::vector<File> files;
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        bool tmp = name.find(".px.tmp") != std::string::npos;
        // Files of other kinds are neither counted nor removed.
        if (!tmp && p.extension() != ".px") continue;
        std::error_code e2;
        uint64_t size = it->file_size(e2);
        auto used = it->last_write_time(e2);
        if (e2) continue;
        // A temporary file an hour old was left by a run that ended mid-write.
        if (tmp) {
            // A younger one may still be in use by another thread or process, so it is left alone.
            if (fs::file_time_type::clock::now() - used > std::chrono::hours(1)) fs::remove(p, e2);
            continue;
        }
        files.push_back({p, size, used});
        total += size;
    }
    if (total <= maxBytes_) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        // Stopping at 72 of 96 MiB leaves room for further writes before files must go again.
        // Dividing first keeps the product from overflowing.
        if (total <= maxBytes_ / 4 * 3) break;
        std::error_code e2;
        // Subtracts only what this call removed; a file already gone or not removable leaves total
        // as it was.
        if (fs::remove(f.path, e2)) total -= f.size;
    }
}

}  // namespace bix
