#pragma once
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace bix {

// Where frames are drawn: a window with SDL's renderer, or, headless, an off-screen surface with the
// software renderer, so both produce the same pictures.
class Display {
public:
    Display() = default;
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Open(bool headless, int width, int height, std::string* error);
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    int width() const;  // drawable size in pixels
    int height() const;

    void Clear(unsigned char r, unsigned char g, unsigned char b);
    void Present();
    bool SavePNG(const std::string& path, std::string* error = nullptr);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool headless_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace bix
