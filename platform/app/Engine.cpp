/*
 * Owns the display and the modules and drives each frame of the world. Modules are built from
 * registered factories, sorted by order() and started in the constructor. RunWindowed passes SDL
 * events to HandleEvent, then calls Step with the measured time and sleeps for as long as the last
 * frame allows. Step runs the world's phases in a fixed order and draws only when asked to or when
 * the picture may have changed. World, time, input and preferences are shared by the whole
 * process, so one engine is current at a time.
 */
#include "platform/app/Engine.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Look.h"
#include "platform/render/Screen.h"

namespace bix {
namespace {
Engine* g_current = nullptr;

std::vector<std::pair<std::string, EngineModules::Factory>>& Registry() {
    // Made on first use, so a static initialiser elsewhere can register a module whatever order
    // they run in.
    static std::vector<std::pair<std::string, EngineModules::Factory>> r;
    return r;
}

// `out` is written only when the result is true, so callers must test that first. Android's Back
// key counts as Escape.
bool MapKey(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = Key::Escape;
            return true;
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_LEFT:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
            out = Key::Right;
            return true;
        case SDLK_UP:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
            out = Key::Down;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = Key::Return;
            return true;
        case SDLK_BACKSPACE:
            out = Key::Backspace;
            return true;
        default:
            return false;
    }
}
}  // namespace

void EngineModules::Register(std::string name, Factory f) {
    auto& r = Registry();
    // A name registered again swaps the factory but keeps its place in the list. Engines already
    // built keep the modules they have.
    for (auto& [n, fac] : r)
        if (n == name) {
            fac = std::move(f);
            return;
        }
    r.emplace_back(std::move(name), std::move(f));
}
const std::vector<std::pair<std::string, EngineModules::Factory>>& EngineModules::All() {
    return Registry();
}

Engine* Engine::Current() {
    return g_current;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current) LogWarning("a second engine replaces the first");
    g_current = this;
    Screen::Attach(&display_, options_.width, options_.height);
    Time::Reset(options_.headless, options_.startWallClock);
    if (options_.seed) Random::InitState(*options_.seed);
    if (!options_.dataDir.empty())
        Paths::SetData(options_.dataDir);
    else
        Paths::SetData(Paths::Data());
    Prefs::Open(Paths::Data() + "/prefs.json");
    Input::Reset();

    if (options_.openDisplay) {
        // SDL_Init picks its driver from the hints, so they must be set before it. The dummy
        // drivers need no screen or sound device.
        if (options_.headless) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        }
        // A finger arrives as mouse events, which HandleEvent reads, while the mouse makes no
        // touch events of its own.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            LogError(std::string("SDL could not start: ") + SDL_GetError());
        } else {
            sdl_ = true;
            std::string err;
            if (!display_.Open(options_.headless, options_.width, options_.height, &err))
                LogError("no display: " + err);
        }
    }
    // All are built before the first starts, so that Start can follow order(). The stable sort
    // keeps registration order among equals.
    for (auto& [name, factory] : EngineModules::All()) modules_.push_back(factory());
    std::stable_sort(modules_.begin(), modules_.end(),
                     [](auto& a, auto& b) { return a->order() < b->order(); });
    for (auto& m : modules_) m->Start(*this);
}

Engine::~Engine() {
    World& w = World::Get();
    for (auto* go : w.Roots())
        for (auto& c : go->components())
            if (c->isActiveAndEnabled())
                World::SafeCall(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    // Objects go while the modules still run. The modules then shut down in reverse order, so one
    // can lean on those sorted before it until its own turn.
    w.DestroyAll();
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown();
    modules_.clear();
    Prefs::Close();
    SceneManager::Reset();
    // Must come before SDL_Quit, which would take SDL away from under the window and renderer.
    display_.Close();
    if (sdl_) SDL_Quit();
    // An engine that has been replaced leaves the newer one's screen attached.
    if (g_current == this) {
        g_current = nullptr;
        Screen::Attach(nullptr, 0, 0);
    }
}

// The module starts at once, after those already running, whatever its order(); sorting affects
// later calls. Not for use from inside a loop over modules_, such as a module's BeginFrame, since
// the push and the sort move the elements.
void Engine::AddModule(std::unique_ptr<EngineModule> m) {
    m->Start(*this);
    modules_.push_back(std::move(m));
    std::stable_sort(modules_.begin(), modules_.end(),
                     [](auto& a, auto& b) { return a->order() < b->order(); });
}

void Engine::Step(double dt) {
    World& w = World::Get();
    // Before the first frame a waiting scene is loaded at once, so its objects take part in that
    // frame. Later scene changes wait for the end of the step.
    if (SceneManager::HasPending() && Time::frameCount() == 0) SceneManager::ProcessPending();
    Time::BeginFrame(dt);
    for (auto& m : modules_) m->BeginFrame();
    for (auto& m : modules_) m->FixedStep();
    w.RunStarts();
    w.RunUpdates();
    w.RunInvokes();
    w.RunRoutines();
    for (auto& m : modules_) m->AfterUpdate();
    w.RunLateUpdates();
    if (drawsEveryFrame() || drawRequested_) {
        // Compared even when a draw is forced, so the stored look is this frame's and the next one
        // is measured against it.
        bool changed = restsWhenStill() ? FrameChanged() : true;
        rested_ = !changed && !drawRequested_ && !forceDraw_;
        if (!rested_) Draw();
        drawRequested_ = forceDraw_ = false;
    } else {
        // The picture is now behind the world until DrawIfStale or a later frame draws it. A
        // forceDraw_ set by an event also stays set until then.
        stale_ = true;
    }
    w.RunEndOfFrame();
    w.FlushDestroyed();
    for (auto& m : modules_) m->EndFrame();
    Input::EndFrame();
    // Written at most once a second, so values that change every frame do not cause a write every
    // frame.
    if (Prefs::dirty() && Time::realtimeSinceStartup() - lastPrefsSave_ >= 1.0) {
        Prefs::Save();
        lastPrefsSave_ = Time::realtimeSinceStartup();
    }
    SceneManager::ProcessPending();
}

void Engine::Draw() {
    stale_ = false;
    ++framesDrawn_;
    if (!display_.IsOpen()) return;
    bool keep = false;
    // One module that keeps the last frame is enough to leave the old picture in place.
    for (auto& m : modules_) keep = keep || m->KeepsLastFrame();
    Color bg = Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1);
    if (!keep) display_.Clear(bg.R8(), bg.G8(), bg.B8());
    for (auto& m : modules_) m->Render();
    display_.Present();
}

// Gathers what shapes the picture (size, background, view and each module's share) as bytes and
// compares them with the last gathered. A module that returns false cannot describe its share, so
// the frame counts as changed.
bool Engine::FrameChanged() {
    Look look;
    look.Put(display_.width());
    look.Put(display_.height());
    look.Put(Camera::main() ? Camera::main()->backgroundColor : Color(0, 0, 0, 1));
    WorldView view = WorldView::Current();
    look.Put(view.center);
    look.Put(view.halfHeight);
    bool known = true;
    // The call stands before `known`, so each module still adds its bytes after another has
    // returned false.
    for (auto& m : modules_) known = m->PutFrameLook(look) && known;
    bool changed = !known || look.bytes() != lastLook_;
    lastLook_ = look.bytes();
    return changed;
}

void Engine::DrawIfStale() {
    if (stale_) Draw();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) StepFixed();
}

void Engine::RunSeconds(double seconds) {
    // Rounds a part frame up: 0.05 s at a step of 0.02 is 2.5, plus 0.999, so 3 frames. Adding
    // less than 1 keeps a tiny rounding error in the division from costing an extra frame.
    int frames = static_cast<int>(seconds / options_.fixedStep + 0.999);
    RunFrames(std::max(frames, 0));
}

void Engine::NotifyPause(bool paused) {
    // Minimising and going to the background can both report the same pause; the second changes
    // nothing.
    if (paused == paused_) return;
    paused_ = paused;
    // On resuming, modules wake before the components; on pausing, they are told after them.
    // Component handlers thus run between the two.
    if (!paused)
        for (auto& m : modules_) m->OnApplicationPause(false);
    World& w = World::Get();
    auto all = w.FindObjectsOfType<Component>(true);
    for (Component* c : all) {
        Ref<Component> keep(c);
        if (keep) World::SafeCall(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
    if (paused) {
        for (auto& m : modules_) m->OnApplicationPause(true);
        // Saved now, without the once-a-second limit, because a mobile system may end a paused app
        // without further notice.
        Prefs::Save();
    }
}

void Engine::HandleEvent(const SDL_Event& e) {
    // Input or a window change: draw the next frame whatever it looks like.
    forceDraw_ = true;
    for (auto& m : modules_) m->OnEvent(e);
    Key k;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; the first press alone is passed on.
            if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) Input::InjectKey(k, true);
            break;
        case SDL_KEYUP:
            if (MapKey(e.key.keysym.sym, k)) Input::InjectKey(k, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes in before the button, so a press lands where it happened. This
            // matters for a touch, which may come with no motion before it.
            Input::InjectMousePosition(
                Screen::FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            Input::InjectMousePosition(
                Screen::FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_JOYBUTTONDOWN:
            Input::InjectJoystickButton(e.jbutton.button, true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                NotifyPause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                NotifyPause(false);
            break;
        default:
            break;
    }
}

// Runs at 60 frames a second unless the last frame was still or partial and input has been quiet
// for kIdleAfter; then it slows in two stages.
double Engine::FrameInterval(double secondsSinceInput, bool frameInPart) {
    if (!frameInPart || secondsSinceInput < kIdleAfter) return 1.0 / 60;
    return 1.0 / (secondsSinceInput < kRestAfter ? kIdleRate : kRestRate);
}

int Engine::RunWindowed() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    double last = seconds();
    // The start counts as input, so the loop begins at the full rate.
    lastInput_ = last;
    // Presents wait for the display's refresh where it has one; a frame that took far less (no
    // refresh to wait for, whatever the renderer says) is held to its interval (FrameInterval).
    // A still screen sleeps until an event or its next timer, and at most this long, so the
    // frame callbacks that watch a clock still run a few times a second.
    constexpr double kLongestRest = 0.05;
    double wait = 0;
    while (!quit_) {
        SDL_Event e;
        // Waiting, an event ends the wait within a few milliseconds: input is not held back by the
        // pacing. (SDL's own timed wait polls every millisecond on drivers that cannot wait, which
        // would cost a still screen more than its frames.)
        for (double until = seconds() + wait; wait >= 0.001;) {
            if (SDL_PollEvent(&e)) {
                lastInput_ = seconds();
                HandleEvent(e);
                break;
            }
            double left = until - seconds();
            // SDL_Delay takes whole milliseconds; a shorter rest would become 0 and spin.
            if (left < 0.001) break;
            SDL_Delay(static_cast<Uint32>(std::min(left, 0.008) * 1000));
        }
        // Empties the rest of the queue, so the coming step sees all the input that has arrived.
        while (SDL_PollEvent(&e)) {
            lastInput_ = seconds();
            HandleEvent(e);
        }
        double now = seconds();
        // After a stall of 2 s the world moves on by 0.1 s, so nothing leaps ahead.
        double dt = std::min(0.1, now - last);
        last = now;
        Step(dt);
        // Without a window there is no refresh to wait for, so a fixed pause paces the loop.
        if (!display_.window()) {
            wait = 0.016;
            continue;
        }
        // A frame that changed nothing or only a part of the screen paces as a small animation.
        bool inPart = rested_;
        for (auto& m : modules_) inPart = inPart || m->LastFrameInPart();
        double interval = FrameInterval(seconds() - lastInput_, inPart);
        if (rested_) {
            // The next timer sets the sleep, within limits: one due in 2 s gives 0.05 s, and one
            // due in 1 ms, at 60 frames a second, still gives 16.7 ms.
            wait =
                std::clamp(World::Get().SecondsToNextTimer(), std::min(interval, kLongestRest), kLongestRest);
        } else {
            double spent = seconds() - now;
            // At an interval of 16.7 ms, a frame that took 4 ms waits another 12.7. One that took
            // 16 ms is past the 15 ms mark and goes straight on, as the display's refresh has most
            // likely paced it.
            wait = spent < interval * 0.9 ? interval - spent : 0;
        }
    }
    return 0;
}
}  // namespace bix
