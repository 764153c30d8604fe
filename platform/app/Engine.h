#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Display.h"
#include "platform/app/EngineModule.h"

namespace bix {

struct EngineOptions {
    bool headless = false;
    std::string dataDir;            // empty: the default data folder
    std::optional<uint64_t> seed;   // fixed random seed
    int width = 540, height = 960;  // window or off-screen size
    double fixedStep = 1.0 / 60.0;  // headless frame step
    bool openDisplay = true;        // false for pure logic tests
    double startWallClock = -1;     // virtual clock start (epoch seconds); -1 = now
    // A window draws every frame. Headless, a frame is drawn only when something looks at it (a
    // screenshot, a pixel read, a captured share picture, a requested frame), unless this is set:
    // tests of the drawing itself and the frame benchmarks set it.
    bool drawEveryFrame = false;
    // A frame that looks exactly as the last one drawn (no drawable, transform, text, colour, camera
    // or window size changed, no input) is not drawn again, and the windowed loop sleeps until the
    // next event or timer. Unset: a window rests, a headless run does not (tests of it set it).
    std::optional<bool> restWhenStill;
};

// Owns the frame loop: time, modules, the world's phases, drawing and scene loads.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    const EngineOptions& options() const { return options_; }
    Display& display() { return display_; }

    void Step(double dt);  // one frame
    void StepFixed() { Step(options_.fixedStep); }
    void RunFrames(int n);
    void RunSeconds(double seconds);  // fixed steps covering the time
    int RunWindowed();                // real-time loop until the window closes; exit code

    // The next frame is drawn even headless (the last frame of a headless run).
    void RequestDraw() { drawRequested_ = true; }
    // Draws the world as it stands when the last frame was not drawn, so what is read back is current.
    void DrawIfStale();
    void DrawNow() { Draw(); }  // draws the world as it stands (tests comparing ways of drawing)
    bool drawsEveryFrame() const { return !options_.headless || options_.drawEveryFrame; }
    uint64_t framesDrawn() const { return framesDrawn_; }  // frames drawn since the engine started
    bool restsWhenStill() const { return options_.restWhenStill.value_or(!options_.headless); }
    bool rested() const { return rested_; }      // the last frame changed nothing and was not drawn
    void RequestRedraw() { forceDraw_ = true; }  // the next frame is drawn even if nothing changed

    // The shortest time between the starts of two frames in a window. Frames come at 60 a second.
    // Once nobody touched the window for a while, frames that change only part of the screen (a
    // mascot breathing, a box wobbling, thumbnails drifting: slow loops that move a pixel or two a
    // frame at these rates) come less often: kIdleRate a second after kIdleAfter seconds, kRestRate
    // after kRestAfter. A frame that changes the whole screen (a page sliding, a panel opening) keeps
    // 60, and any input brings 60 back at once.
    static constexpr double kIdleAfter = 2.0, kIdleRate = 20.0;
    static constexpr double kRestAfter = 8.0, kRestRate = 12.0;
    static double FrameInterval(double secondsSinceInput, bool frameInPart);

    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // The app going to the background and back; every component hears OnApplicationPause.
    void NotifyPause(bool paused);
    bool paused() const { return paused_; }

    template <class T>
    T* GetModule() const {
        for (auto& m : modules_)
            if (auto* p = dynamic_cast<T*>(m.get())) return p;
        return nullptr;
    }
    void AddModule(std::unique_ptr<EngineModule> m);

private:
    void HandleEvent(const SDL_Event& e);
    void Draw();
    bool FrameChanged();
    EngineOptions options_;
    Display display_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    bool quit_ = false, paused_ = false, sdl_ = false;
    bool drawRequested_ = false, stale_ = false;
    double lastPrefsSave_ = 0;
    uint64_t framesDrawn_ = 0;
    bool rested_ = false, forceDraw_ = true;
    double lastInput_ = 0;  // the performance counter's seconds at the last event
    std::string lastLook_;
};

}  // namespace bix
