/*
 * Saves the current frame as a PNG and announces a file as shared. The two halves meet only
 * through the file on disk: a caller can pass ScreenshotPath to CaptureScreen and then to Share,
 * which refuses if no regular file is there.
 */
#include "platform/device/ShareSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/app/Engine.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {
Event<const std::string&>& SharedEvent() {
    static Event<const std::string&> e;
    return e;
}
}  // namespace

std::string ShareSheet::ScreenshotPath() {
    return Paths::Cache() + "/shared img.png";
}

bool ShareSheet::CaptureScreen(const std::string& path, std::string* error) {
    Engine* engine = Engine::Current();
    SDL_Renderer* r = engine ? engine->display().renderer() : nullptr;
    if (!r) {
        if (error) *error = "no display to capture";
        return false;
    }
    engine->DrawIfStale();
    int w = engine->display().width(), h = engine->display().height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The surface's own pitch is passed because SDL may pad rows: 5 pixels take 15 bytes, but the
    // row can occupy 16.
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    std::filesystem::path p(path);
    if (ok && p.has_parent_path()) AtomicFile::EnsureDirectory(p.parent_path().string());
    // Written beside and renamed, so a share sheet reading the old file never sees half a picture.
    std::string tmp = path + ".part";
    // Each step runs only if the one before it worked, so the first failure leads to the cleanup
    // below and the old picture at path stays in place.
    if (ok) ok = IMG_SavePNG(shot, tmp.c_str()) == 0;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (error) *error = SDL_GetError();
        std::remove(tmp.c_str());
    }
    SDL_FreeSurface(shot);
    return ok;
}

bool ShareSheet::Share(const std::string& file, std::string_view subject, std::string_view text) {
    std::error_code ec;
    // With the error_code argument a path that cannot be examined gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(file, ec)) {
        LogWarning("nothing to share at " + file);
        return false;
    }
    Log("share sheet: " + file + (subject.empty() ? "" : " subject \"" + std::string(subject) + "\"") +
        (text.empty() ? "" : " text \"" + std::string(text) + "\""));
    SharedEvent().Raise(file);
    return true;
}

Event<const std::string&>& ShareSheet::Shared() {
    return SharedEvent();
}

}  // namespace bix
