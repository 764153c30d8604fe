// bix: the game. Opens a window, or runs headless for scenarios and screenshots.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/startup/ServiceEndpoints.h"
#include "localservice/LocalServiceOptions.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/StartClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/TreeDump.h"

namespace {
const char* kUsage =
    "usage: bix [--headless] [--data-dir DIR] [--script FILE] [--dump-tree] [--seed N]\n"
    "           [--scene NAME|INDEX] [--frames N] [--size WxH] [--clock WHEN]\n"
    "  --headless    no window: a fixed frame step on a virtual clock\n"
    "  --script FILE play a scenario (see docs/platform.md); exit 0 when every expectation held\n"
    "  --dump-tree   print the object tree when the run ends\n"
    "  --clock WHEN  the game's clock starts at WHEN (epoch seconds or a UTC date such as\n"
    "                2026-06-11T10:00:00Z) instead of now\n";

// Both numbers must be read and be above zero: "540x960" gives w = 540 and h = 960, while "540x"
// or "0x960" is refused. sscanf writes straight into w and h, so a refused text may already have
// changed them; main exits in that case.
bool ParseSize(const std::string& s, int& w, int& h) {
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}
}  // namespace

// Exit codes: 0 for help or a good run, 1 when a scenario fails, 2 for a bad argument or a scene
// that cannot be loaded; a windowed run returns the engine's own code.
int main(int argc, char** argv) {
    using namespace bix;
    CommandLine::Parse(argc, argv);
    if (CommandLine::Has("help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Filled completely before the Engine is built, because the constructor takes these options.
    EngineOptions opt;
    opt.headless = CommandLine::Has("headless");
    if (auto d = CommandLine::Get("data-dir")) opt.dataDir = *d;
    if (auto s = CommandLine::Get("seed")) {
        opt.seed = std::strtoull(s->c_str(), nullptr, 10);
        // The embedded service's bean and prize dice follow the same seed, so a scenario draws the same.
        ServiceEndpoints::EmbeddedOptions().prizeSeed = *opt.seed;
    }
    // ParseSize runs only when --size was given, so without it the width and height keep their
    // defaults.
    if (auto sz = CommandLine::Get("size"); sz && !ParseSize(*sz, opt.width, opt.height)) {
        std::fprintf(stderr, "bix: --size wants WxH, for example 540x960\n");
        return 2;
    }
    if (auto c = CommandLine::Get("clock")) {
        auto when = ParseStartClock(*c);
        if (!when) {
            std::fprintf(
                stderr, "bix: --clock wants epoch seconds or a UTC date, for example 2026-06-11T10:00:00Z\n");
            return 2;
        }
        opt.startWallClock = *when;
    }
    auto script = CommandLine::Get("script");
    if (script && !opt.headless) opt.headless = true;  // scenarios always run on the virtual clock

    Engine engine(opt);
    int first = 0;
    if (auto sc = CommandLine::Get("scene")) {
        char* end = nullptr;
        long idx = std::strtol(sc->c_str(), &end, 10);
        // The value counts as an index only when strtol reads it to its end: "3" is scene 3, while
        // "3d" is looked up as a name. The check below refuses a negative result from either way,
        // as well as an index that no scene has.
        first = (end && *end == '\0') ? static_cast<int>(idx) : SceneManager::IndexOf(*sc);
        if (first < 0 || !SceneManager::Exists(first)) {
            std::fprintf(stderr, "bix: no scene %s\n", sc->c_str());
            return 2;
        }
    }
    // Without --scene this is scene 0. It is loaded after the engine exists and before any frame
    // or scenario runs.
    if (!SceneManager::LoadScene(first)) {
        std::fprintf(stderr, "bix: no scene to start with\n");
        return 2;
    }

    int code = 0;
    if (script) {
        ScriptRunner runner(engine);
        code = runner.RunFile(*script) ? 0 : 1;
        if (code) std::fprintf(stderr, "bix: %zu expectation(s) failed\n", runner.failures().size());
    } else if (opt.headless) {
        long frames = 1;
        if (auto f = CommandLine::Get("frames")) frames = std::strtol(f->c_str(), nullptr, 10);
        // Only the last frame is drawn: it is the one a run for a picture or a measure looks at.
        if (frames > 0) {
            // With --frames 10 this runs nine frames, then asks for a draw and runs the tenth.
            // Zero or a negative count runs none.
            engine.RunFrames(static_cast<int>(frames) - 1);
            engine.RequestDraw();
            engine.RunFrames(1);
        }
    } else {
        code = engine.RunWindowed();
    }
    // Printed after the run and before the return, so a failed scenario still gives its tree.
    if (CommandLine::Has("dump-tree")) std::fputs(DumpTree().c_str(), stdout);
    return code;
}
