/*
 * Opens one SDL renderer, over a window or an off-screen surface, and clears, presents and saves
 * pictures through it. The renderer's presence marks the display as open: Open either ends with
 * one or releases whatever it had made. The object owns its SDL handles, so copying is ruled out.
 */
#include "platform/app/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace bix {

Display::~Display() {
    Close();
}

bool Display::Open(bool headless, int width, int height, std::string* error) {
    Close();
    headless_ = headless;
    width_ = width;
    height_ = height;
    if (headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        window_ = SDL_CreateWindow("Bix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // Where no accelerated renderer can be had, the window still gets a software one.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        // Copied before Close, whose SDL calls could replace the message.
        if (error) *error = SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void Display::Close() {
    // The renderer goes before the window or surface it draws into. Clearing the pointers lets
    // Close run again, as Open and the destructor do.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    window_ = nullptr;
    surface_ = nullptr;
}

int Display::width() const {
    // The requested size answers while there is no renderer. With one, the output size follows
    // resizing and can exceed the window's size on a high-DPI screen.
    int w = width_, h = height_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}
int Display::height() const {
    int w = width_, h = height_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Display::Clear(unsigned char r, unsigned char g, unsigned char b) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
}

void Display::Present() {
    if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

bool Display::SavePNG(const std::string& path, std::string* error) {
    if (!renderer_) {
        if (error) *error = "no display";
        return false;
    }
    int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::error_code ec;
        // The error code keeps this from throwing; if the folder cannot be made, the save below
        // fails and reports it.
        std::filesystem::create_directories(p.parent_path(), ec);
    }
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    // SDL_image reports through SDL's own error text, so one message serves a failed read and a
    // failed save.
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace bix
