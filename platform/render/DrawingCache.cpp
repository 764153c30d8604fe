#include "platform/render/DrawingCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/FastHash.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TaskPool.h"
#include "platform/render/RasterDiskCache.h"
#include "platform/render/RenderContext.h"

namespace bix {
namespace {
uint64_t Key(int w, int h) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(w)) << 32) | static_cast<uint32_t>(h);
}

// The value of attribute `name` in an element's text: after whitespace, optional spaces around '=',
// in single or double quotes. Empty when absent.
std::string Attribute(const std::string& tag, const char* name) {
    size_t n = std::strlen(name);
    for (size_t i = tag.find(name); i != std::string::npos; i = tag.find(name, i + 1)) {
        if (i == 0 || !std::isspace(static_cast<unsigned char>(tag[i - 1]))) continue;
        size_t j = i + n;
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (j >= tag.size() || tag[j] != '=') continue;
        ++j;
        while (j < tag.size() && std::isspace(static_cast<unsigned char>(tag[j]))) ++j;
        if (j >= tag.size() || (tag[j] != '"' && tag[j] != '\'')) continue;
        size_t end = tag.find_first_of("\"'", j + 1);
        if (end == std::string::npos) continue;
        return tag.substr(j + 1, end - j - 1);
    }
    return {};
}

// Reads the outer <svg> element's size: width/height in px (or plain numbers), else the viewBox.
Vector2 ParseNaturalSize(const std::string& text) {
    auto open = text.find("<svg");
    if (open == std::string::npos) return {};
    auto close = text.find('>', open);
    std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
    float w = std::strtof(Attribute(tag, "width").c_str(), nullptr),
          h = std::strtof(Attribute(tag, "height").c_str(), nullptr);
    if (w > 0 && h > 0) return {w, h};
    std::istringstream vb(Attribute(tag, "viewBox"));
    float x = 0, y = 0;
    if (vb >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
    return {};
}

// A drawing worth testing for one flat colour: a single <rect> and nothing else that draws.
bool OneRect(const std::string& text) {
    int elements = 0;
    bool rect = false;
    for (size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        if (i + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1]))) continue;
        if (text.compare(i + 1, 3, "svg") == 0) continue;
        ++elements;
        rect = text.compare(i + 1, 4, "rect") == 0;
    }
    return elements == 1 && rect;
}

SDL_Surface* Rasterise(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return surf;
}

// The surface's pixels in `format`, rows packed: what a texture of that format holds.
bool Pixels(SDL_Surface* surf, uint32_t format, RasterDiskCache::Raster& out) {
    SDL_Surface* conv = surf->format->format == format ? surf : SDL_ConvertSurfaceFormat(surf, format, 0);
    if (!conv) return false;
    out.w = conv->w;
    out.h = conv->h;
    out.px.resize(static_cast<size_t>(conv->w) * static_cast<size_t>(conv->h));
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(out.px.data() + static_cast<size_t>(y) * static_cast<size_t>(conv->w),
                    static_cast<const uint8_t*>(conv->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(conv->pitch),
                    static_cast<size_t>(conv->w) * 4);
    SDL_UnlockSurface(conv);
    if (conv != surf) SDL_FreeSurface(conv);
    return true;
}
}  // namespace

// One drawing to make: what it is, and what it became.
struct DrawingCache::Job {
    const std::string* path;
    const Source* source;
    int w, h;
    RasterDiskCache::Raster raster;
    bool ok = false, fromDisk = false;
    uint32_t opaque = 0;  // the box of its pixels at full alpha (RenderContext::OpaqueBox)
    std::string error;
};

// A drawing of a loading scene's list, made by a worker (or by the main thread when it is asked for
// before a worker took it).
struct DrawingCache::Ahead {
    std::string path, file;  // as sprites name it, and the file read
    Source source;
    Job job{nullptr, nullptr, 0, 0, {}, false, false, false, {}};
    std::mutex m;
    std::condition_variable cv;
    int state = 0;  // queued, being made, made
    bool dropped = false;
};

DrawingCache::DrawingCache(SDL_Renderer* renderer, std::string diskDir) : renderer_(renderer) {
    if (!renderer_) return;
    // The format SDL gives a texture made from the rasteriser's surfaces: pixels converted to it on a
    // worker upload as they are, and the disk cache keeps them in it.
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    if (SDL_Texture* t = probe ? SDL_CreateTextureFromSurface(renderer_, probe) : nullptr) {
        SDL_QueryTexture(t, &textureFormat_, nullptr, nullptr, nullptr);
        SDL_DestroyTexture(t);
    }
    if (probe) SDL_FreeSurface(probe);
    if (SDL_BYTESPERPIXEL(textureFormat_) != 4) textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    int bpp = 0;
    uint32_t rm = 0, gm = 0, bm = 0;
    SDL_PixelFormatEnumToMasks(textureFormat_, &bpp, &rm, &gm, &bm, &alphaMask_);
    if (!diskDir.empty())
        disk_ = std::make_unique<RasterDiskCache>(diskDir, RasterDiskCache::kDefaultMaxBytes);
}

DrawingCache::~DrawingCache() {
    FinishRecording();  // a scene left after fewer frames than a list takes keeps what they drew
    closing_ = true;
    DropAhead();
    pool_.reset();
    Clear();
}

std::string DrawingCache::Resolve(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return Paths::Resource(path);
}

TaskPool& DrawingCache::Pool() {
    if (!pool_) {
        pool_ = std::make_unique<TaskPool>(TaskPool::DefaultThreads(4));
        // Keep the disk folder within its bound, once a run, off the main thread.
        if (disk_) pool_->Post([d = disk_.get()] { d->Trim(); });
    }
    return *pool_;
}

void DrawingCache::FlushDisk() {
    if (pool_) pool_->WaitIdle();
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
            s.hash = FastHash64(s.text.data(), s.text.size());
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

bool DrawingCache::SolidColor(const std::string& path, uint8_t rgba[4]) {
    Source* s = Load(path);
    if (s->solid < 0) {
        s->solid = 0;
        // The rectangle's own pixels at its declared size: a rect that leaves any edge partly
        // uncovered, rounds a corner or fades shows there as a pixel unlike the others.
        int w = static_cast<int>(std::lround(s->natural.x)), h = static_cast<int>(std::lround(s->natural.y));
        if (s->ok && w > 0 && h > 0 && w <= 256 && h <= 256 && OneRect(s->text))
            if (SDL_Surface* surf = Rasterise(s->text, w, h)) {
                RasterDiskCache::Raster r;
                if (Pixels(surf, SDL_PIXELFORMAT_ARGB8888, r) && !r.px.empty()) {
                    bool flat = true;
                    for (uint32_t p : r.px) flat = flat && p == r.px[0];
                    if (flat) {
                        s->solid = 1;
                        s->rgba[0] = static_cast<uint8_t>(r.px[0] >> 16);
                        s->rgba[1] = static_cast<uint8_t>(r.px[0] >> 8);
                        s->rgba[2] = static_cast<uint8_t>(r.px[0]);
                        s->rgba[3] = static_cast<uint8_t>(r.px[0] >> 24);
                    }
                }
                SDL_FreeSurface(surf);
            }
    }
    if (s->solid == 1) std::memcpy(rgba, s->rgba, 4);
    return s->solid == 1;
}

int DrawingCache::Bucket(int px) {
    if (px <= 16) return std::max(px, 1);
    // Eight steps per octave: at most 9% larger than asked, scaled down when drawn.
    int step = 1;
    while ((step << 4) < px) step <<= 1;
    step = std::max(step, 2);
    return (px + step - 1) / step * step;
}

// Reads the drawing from the disk cache or rasterises it; may run on a worker thread (it touches
// only the job, the source text, the disk cache and the pool, made before any batch). A fresh raster
// is written to the disk cache at once, or by a worker afterwards.
void DrawingCache::Make(Job& job, bool writeNow) {
    RasterDiskCache::Key key{job.source->hash, job.w, job.h, textureFormat_};
    // The box of a raster's pixels at full alpha hides what its upright copies cover (see Renderer).
    auto opaque = [&] {
        return RenderContext::OpaqueBox(job.raster.px.data(), job.raster.w, job.raster.h, alphaMask_);
    };
    if (disk_) {
        if (auto r = disk_->Read(key)) {
            job.raster = std::move(*r);
            job.ok = job.fromDisk = true;
            job.opaque = opaque();
            return;
        }
    }
    SDL_Surface* surf = Rasterise(job.source->text, job.w, job.h);
    if (!surf) {
        job.error = SDL_GetError();
        return;
    }
    job.ok = Pixels(surf, textureFormat_, job.raster);
    SDL_FreeSurface(surf);
    job.opaque = job.ok ? opaque() : 0;
    if (!job.ok || !disk_) return;
    if (writeNow) {
        disk_->Write(key, job.raster);
    } else {
        Pool().Post([d = disk_.get(), key, r = job.raster] { d->Write(key, r); });
    }
}

SDL_Texture* DrawingCache::Upload(Job& job, const std::string* key) {
    ++misses_;
    Entry e;
    e.lastUsed = frame_;
    if (job.ok) {
        if (job.fromDisk)
            ++diskHits_;
        else
            ++rasterised_;
        e.tex = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, job.raster.w,
                                  job.raster.h);
        if (e.tex) {
            SDL_UpdateTexture(e.tex, nullptr, job.raster.px.data(), job.raster.w * 4);
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
            RenderContext::Tag(e.tex, job.opaque);
        }
    } else if (job.source->ok) {
        LogWarning("drawing could not be rasterised: " + *job.path + " (" + job.error + ")");
    }
    // A failed drawing is remembered too, so a missing file is not reread every frame.
    textures_[std::make_pair(key ? *key : *job.path, Key(job.w, job.h))] = e;
    return e.tex;
}

void DrawingCache::Touch(const std::string& path, int w, int h) {
    auto it = textures_.find(std::make_pair(path, Key(std::min(w, 4096), std::min(h, 4096))));
    if (it != textures_.end()) it->second.lastUsed = frame_;
    if (auto s = sources_.find(path); s != sources_.end()) s->second.lastUsed = frame_;
}

bool DrawingCache::Holds(const std::string& path, int w, int h) const {
    return textures_.count(std::make_pair(path, Key(std::min(w, 4096), std::min(h, 4096)))) > 0;
}

SDL_Texture* DrawingCache::Get(const std::string& path, int w, int h) {
    if (w <= 0 || h <= 0 || !renderer_) return nullptr;
    w = std::min(w, 4096);
    h = std::min(h, 4096);
    Record(path, w, h);
    auto key = std::make_pair(path, Key(w, h));
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        ++hits_;
        it->second.lastUsed = frame_;
        if (auto s = sources_.find(path); s != sources_.end()) s->second.lastUsed = frame_;
        return it->second.tex;
    }
    if (!ahead_.empty()) {
        bool found = false;
        SDL_Texture* t = TakeAhead(path, w, h, found);
        if (found) return t;
    }
    Source* src = Load(path);
    Job job{&path, src, w, h, {}, false, false, false, {}};
    if (src->ok) Make(job, false);
    return Upload(job);
}

SDL_Texture* DrawingCache::GetTinted(const std::string& path, int w, int h, const uint8_t rgb[3]) {
    if (rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255) return Get(path, w, h);
    if (w <= 0 || h <= 0 || !renderer_) return nullptr;
    w = std::min(w, 4096);
    h = std::min(h, 4096);
    std::string key = path;
    key += '\x01';
    key.append(reinterpret_cast<const char*>(rgb), 3);
    auto it = textures_.find(std::make_pair(key, Key(w, h)));
    if (it != textures_.end()) {
        ++hits_;
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    Source* src = Load(path);
    Job job{&path, src, w, h, {}, false, false, false, {}};
    if (src->ok) Make(job, false);
    if (job.ok) {
        // What SDL's colour modulation does to each pixel of a copy: v * m / 255, alpha kept.
        uint32_t rm = 0, gm = 0, bm = 0, am = 0;
        int bpp = 0;
        SDL_PixelFormatEnumToMasks(textureFormat_, &bpp, &rm, &gm, &bm, &am);
        auto scale = [](uint32_t px, uint32_t mask, uint8_t m) {
            if (!mask) return px & mask;
            int shift = 0;
            while (!((mask >> shift) & 1)) ++shift;
            uint32_t v = (px & mask) >> shift;
            return ((v * m / 255) << shift) & mask;
        };
        for (uint32_t& p : job.raster.px)
            p = (p & am) | scale(p, rm, rgb[0]) | scale(p, gm, rgb[1]) | scale(p, bm, rgb[2]);
    }
    return Upload(job, &key);
}

void DrawingCache::Prefetch(const std::vector<Want>& wants) {
    if (!renderer_) return;
    std::vector<Job> jobs;
    std::vector<Want> aheads;  // made from the scene's list, maybe still in flight
    for (const Want& want : wants) {
        if (want.w <= 0 || want.h <= 0) continue;
        int w = std::min(want.w, 4096), h = std::min(want.h, 4096);
        // A frame drawn whole asks for every sprite's raster here, those drawn from a composed
        // texture too.
        Record(*want.path, w, h);
        if (textures_.count(std::make_pair(*want.path, Key(w, h)))) continue;
        if (ahead_.count(std::make_pair(*want.path, Key(w, h)))) {
            aheads.push_back({want.path, w, h});
            continue;
        }
        bool dup = false;
        for (const Job& j : jobs) dup = dup || (j.w == w && j.h == h && *j.path == *want.path);
        if (dup) continue;
        Source* src = Load(*want.path);
        if (!src->ok) continue;  // Get remembers the failure
        jobs.push_back(Job{want.path, src, w, h, {}, false, false, false, {}});
    }
    // One new drawing is made where it is drawn; a batch goes to the workers.
    if (jobs.size() >= 2) {
        std::vector<std::function<void()>> tasks;
        tasks.reserve(jobs.size());
        // Files are written by the workers after the batch, so the frame does not wait for the disk.
        for (Job& j : jobs) tasks.emplace_back([this, &j] { Make(j, false); });
        Pool().RunAll(tasks);
        for (Job& j : jobs) Upload(j);
    }
    for (const Want& a : aheads) {
        bool found = false;
        TakeAhead(*a.path, a.w, a.h, found);
    }
}

// Makes one drawing of a list: its text read, then its pixels read from disk or rasterised (the file
// written at once: this is a worker already). Whoever comes first makes it; a dropped one is skipped.
void DrawingCache::RunAhead(DrawingCache* cache, Ahead& a) {
    {
        std::lock_guard<std::mutex> lock(a.m);
        if (a.state != 0) return;
        if (a.dropped || cache->closing_) {
            a.state = 2;
            a.cv.notify_all();
            return;
        }
        a.state = 1;
    }
    std::ifstream in(a.file, std::ios::binary);
    if (in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        a.source.text = ss.str();
        a.source.natural = ParseNaturalSize(a.source.text);
        a.source.ok = a.source.natural.x > 0 && a.source.natural.y > 0;
        a.source.hash = FastHash64(a.source.text.data(), a.source.text.size());
    }
    if (a.source.ok) cache->Make(a.job, true);
    {
        std::lock_guard<std::mutex> lock(a.m);
        a.state = 2;
    }
    a.cv.notify_all();
}

// The listed drawing for that size, made (waiting for the worker making it, or made here); found is
// false when the list does not name it or its file could not be read (the plain way then reports it).
SDL_Texture* DrawingCache::TakeAhead(const std::string& path, int w, int h, bool& found) {
    found = false;
    auto it = ahead_.find(std::make_pair(path, Key(w, h)));
    if (it == ahead_.end()) return nullptr;
    std::shared_ptr<Ahead> a = it->second;
    ahead_.erase(it);
    RunAhead(this, *a);
    {
        std::unique_lock<std::mutex> lock(a->m);
        a->cv.wait(lock, [&] { return a->state == 2; });
    }
    if (!a->source.ok) return nullptr;
    found = true;
    if (a->job.ok) ++madeAhead_;
    SDL_Texture* t = Upload(a->job);
    auto [src, fresh] = sources_.try_emplace(path);
    if (fresh) src->second = std::move(a->source);
    src->second.lastUsed = frame_;
    return t;
}

void DrawingCache::DropAhead() {
    for (auto& [k, a] : ahead_) {
        std::lock_guard<std::mutex> lock(a->m);
        a->dropped = true;
    }
    ahead_.clear();
}

namespace {
constexpr const char* kListHeader = "bix-scene-drawings 1";

// A scene's name as a file name: letters, digits, '-' and '_' only.
std::string ListName(const std::string& scene) {
    std::string out;
    for (char c : scene)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') out += c;
    return out.substr(0, 64);
}

// A listed path must name a drawing under resources/: relative, no step up, nothing unprintable.
bool ListablePath(const std::string& p) {
    if (p.empty() || p.size() > 512 || p[0] == '/' || p.find("..") != std::string::npos) return false;
    for (unsigned char c : p)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

std::string DrawingCache::SceneListPath(const std::string& scene) const {
    std::string name = ListName(scene);
    if (!disk_ || name.empty()) return {};
    return disk_->dir() + "/scenes/" + name + ".list";
}

std::string DrawingCache::EncodeList(const std::vector<ListEntry>& entries) {
    std::string body = std::string(kListHeader) + "\n";
    for (const ListEntry& e : entries)
        body += std::to_string(e.w) + " " + std::to_string(e.h) + " " + e.path + "\n";
    char sum[48];
    std::snprintf(sum, sizeof sum, "sum %016" PRIx64 "\n", FastHash64(body.data(), body.size()));
    return body + sum;
}

std::vector<DrawingCache::ListEntry> DrawingCache::DecodeList(const std::string& bytes) {
    // The checksum covers every byte before its line, so a torn or altered list is ignored whole.
    size_t last = bytes.size() >= 2 ? bytes.rfind('\n', bytes.size() - 2) : std::string::npos;
    if (last == std::string::npos || bytes.back() != '\n') return {};
    std::string body = bytes.substr(0, last + 1), tail = bytes.substr(last + 1);
    char sum[48];
    std::snprintf(sum, sizeof sum, "sum %016" PRIx64 "\n", FastHash64(body.data(), body.size()));
    if (tail != sum || body.rfind(std::string(kListHeader) + "\n", 0) != 0) return {};
    std::vector<ListEntry> out;
    std::istringstream in(body.substr(std::strlen(kListHeader) + 1));
    std::string line;
    while (std::getline(in, line)) {
        ListEntry e;
        int used = 0;
        if (std::sscanf(line.c_str(), "%d %d %n", &e.w, &e.h, &used) != 2 || used <= 0) return {};
        e.path = line.substr(static_cast<size_t>(used));
        if (e.w < 1 || e.h < 1 || e.w > 4096 || e.h > 4096 || !ListablePath(e.path)) return {};
        if (out.size() >= kSceneListMax) return {};
        out.push_back(std::move(e));
    }
    return out;
}

void DrawingCache::SceneLoading(const std::string& scene) {
    FinishRecording();
    DropAhead();
    std::string file = SceneListPath(scene);
    if (!renderer_ || file.empty()) return;
    recScene_ = scene;
    recOld_.clear();
    if (auto bytes = AtomicFile::Read(file)) recOld_ = DecodeList(*bytes);
    for (const ListEntry& e : recOld_) {
        auto key = std::make_pair(e.path, Key(e.w, e.h));
        if (textures_.count(key) || ahead_.count(key)) continue;
        auto a = std::make_shared<Ahead>();
        a->path = e.path;
        a->file = Resolve(e.path);
        a->job.path = &a->path;
        a->job.source = &a->source;
        a->job.w = e.w;
        a->job.h = e.h;
        ahead_.emplace(std::move(key), a);
        Pool().Post([this, a] { RunAhead(this, *a); });
    }
}

// Notes what the loading scene's first frames draw (a frame is one with any drawing asked for).
void DrawingCache::Record(const std::string& path, int w, int h) {
    if (recScene_.empty()) return;
    if (frame_ != recFrame_) {
        recFrame_ = frame_;
        if (++recFrames_ > kSceneFrames) {
            FinishRecording();
            return;
        }
    }
    if (!ListablePath(path) || rec_.size() >= kSceneListMax) return;
    if (recSeen_.insert(std::make_pair(path, Key(w, h))).second) rec_.push_back({path, w, h});
}

// Writes the scene's list from what its first frames drew. A scene left sooner (or a run ended) keeps
// the last list's entries as well, so a short visit does not forget what a full one saw.
void DrawingCache::FinishRecording() {
    if (recScene_.empty()) return;
    std::string file = SceneListPath(recScene_);
    bool complete = recFrames_ > kSceneFrames;
    recScene_.clear();
    if (!rec_.empty() && !file.empty()) {
        std::vector<ListEntry> out = std::move(rec_);
        if (!complete)
            for (const ListEntry& e : recOld_)
                if (out.size() < kSceneListMax &&
                    recSeen_.insert(std::make_pair(e.path, Key(e.w, e.h))).second)
                    out.push_back(e);
        std::string bytes = EncodeList(out);
        std::string dir = file.substr(0, file.rfind('/'));
        Pool().Post([dir, file, bytes] {
            AtomicFile::EnsureDirectory(dir);
            AtomicFile::Write(file, bytes);
        });
    }
    rec_.clear();
    recOld_.clear();
    recSeen_.clear();
    recFrames_ = 0;
    recFrame_ = 0;
    // What the list named and those frames never drew is no longer needed.
    if (complete) DropAhead();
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
    DropAhead();
    for (auto& [k, e] : textures_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    textures_.clear();
    sources_.clear();
}

}  // namespace bix
