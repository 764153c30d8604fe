#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace bix {

class Engine;
class Look;

// A platform service that takes part in the frame loop (renderer, input, physics, audio, network...).
// Modules run in ascending order(); each hook is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual int order() const { return 0; }
    virtual void Start(Engine&) {}
    virtual void OnEvent(const SDL_Event&) {}
    virtual void BeginFrame() {}   // after time advanced, before Update (deliver replies, input)
    virtual void FixedStep() {}    // physics, once per frame before Update
    virtual void AfterUpdate() {}  // after Update and delayed calls, before LateUpdate
    virtual void Render() {}       // draw into the display after the clear
    // True when Render redraws only what changed on the last frame, which a clear would wipe: the
    // module then clears what it redraws itself.
    virtual bool KeepsLastFrame() const { return false; }
    // True when the last frame drawn changed only part of the screen (a small animation); a window
    // nobody touches draws such frames less often (see Engine::FrameInterval).
    virtual bool LastFrameInPart() const { return false; }
    // Puts what this module would draw now (see Look); false when it cannot tell. A window whose
    // frame looks as the last one drawn skips drawing it.
    virtual bool PutFrameLook(Look&) { return true; }
    virtual void EndFrame() {}  // after end-of-frame steps and destruction
    // The app going to the background (after every component heard it) and back (before them).
    virtual void OnApplicationPause(bool) {}
    virtual void Shutdown() {}
};

// Registry of module factories; every Engine instantiates all of them.
class EngineModules {
public:
    using Factory = std::function<std::unique_ptr<EngineModule>()>;
    static void Register(std::string name, Factory f);
    static const std::vector<std::pair<std::string, Factory>>& All();
};

#define BIX_REGISTER_MODULE(name, type)                                                                   \
    static const bool BIX_MODULE_CAT(bix_module_, __LINE__) =                                             \
        (::bix::EngineModules::Register(name,                                                             \
                                        [] { return std::unique_ptr<::bix::EngineModule>(new type()); }), \
         true)
#define BIX_MODULE_CAT2(a, b) a##b
#define BIX_MODULE_CAT(a, b) BIX_MODULE_CAT2(a, b)

}  // namespace bix
