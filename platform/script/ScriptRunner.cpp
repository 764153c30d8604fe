/*
 * Splits a scenario into lines and words and carries out each line against the engine, the object
 * world, input, scenes and prefs. RunFile reads the file and hands its text to RunText, which
 * gives each line that has words to RunLine and records those that fail. A failed line does not
 * stop the ones after it; only quit does. Commands that inject input or load a scene step the
 * engine themselves, so the next line sees the effect. A first word that no built-in command takes
 * is looked up in a table shared by all runners.
 */
#include "platform/script/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/TreeDump.h"

namespace bix {
namespace {
// Built on first use, so a command can be registered from another file's static initialiser
// whatever the order of initialisation.
std::map<std::string, ScriptRunner::Command>& Extra() {
    static std::map<std::string, ScriptRunner::Command> m;
    return m;
}
// Succeeds only when strtod consumes the whole string: "2.5" passes, "2.5s" and "" fail. out is
// written even on failure.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) {}

// Registering a name again replaces the earlier command. A built-in name is handled in RunLine
// before this table is looked at, so it cannot be overridden.
void ScriptRunner::RegisterCommand(std::string name, Command cmd) {
    Extra()[std::move(name)] = std::move(cmd);
}

// Example: tap "Main Menu/Play" # go gives two words, tap and Main Menu/Play. A quote or '#' has
// its meaning only at the start of a word, so a#b stays one word, and "" gives an empty word
// rather than none.
std::vector<std::string> ScriptRunner::Tokenize(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // The character after a backslash is taken literally, so an escaped quote is
                // appended below and does not end the word.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    if (line[i] == 'n') {  // "\n": a line break, for labels of two lines
                        tok += '\n';
                        ++i;
                        continue;
                    }
                }
                tok += line[i++];
            }
            // Steps over the closing quote. If there is none, i passes the end of the line and the
            // outer loop stops.
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
        }
        out.push_back(tok);
    }
    return out;
}

bool ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        failures_.push_back(path + ": cannot open");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), path);
}

bool ScriptRunner::RunText(const std::string& text, const std::string& origin) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Failures of earlier runs stay in the list, so success means that this text added none.
    size_t before = failures_.size();
    // quit_ stays set, so after a quit later texts on the same runner run no lines and return
    // true.
    while (!quit_ && std::getline(in, line)) {
        ++number;
        auto args = Tokenize(line);
        if (args.empty()) continue;
        std::string why;
        if (!RunLine(args, why)) {
            std::string msg = origin + ":" + std::to_string(number) + ": " + line + " -- " + why;
            failures_.push_back(msg);
            std::fprintf(stderr, "FAILED %s\n", msg.c_str());
        }
    }
    return failures_.size() == before;
}

bool ScriptRunner::RunLine(const std::vector<std::string>& a, std::string& why) {
    const std::string& cmd = a[0];
    auto need = [&](size_t n) {
        if (a.size() >= n) return true;
        why = "missing argument";
        return false;
    };
    double num = 0;
    if (cmd == "wait" || cmd == "advance") {
        if (!need(2) || !ParseNumber(a[1], num) || num < 0) return why = "needs seconds", false;
        if (cmd == "advance") {
            Time::Advance(num);
            engine_.StepFixed();
        } else {
            engine_.RunSeconds(num);
        }
        return true;
    }
    if (cmd == "frames") {
        if (!need(2) || !ParseNumber(a[1], num) || num < 0) return why = "needs a frame count", false;
        // The fraction is dropped: 2.9 runs 2 frames.
        engine_.RunFrames(static_cast<int>(num));
        return true;
    }
    if (cmd == "tap" || cmd == "tap-text") {
        if (!need(2)) return false;
        auto& hooks = ScriptHooks::Get();
        GameObject* go = nullptr;
        if (cmd == "tap") {
            go = World::Get().Find(a[1]);
            if (!go) return why = "no active object at that path", false;
        } else {
            if (!hooks.findByText) return why = "no text layer to search", false;
            go = hooks.findByText(a[1]);
            if (!go) return why = "no active object shows that text", false;
        }
        if (!hooks.tap) return why = "no input layer to tap with", false;
        if (!hooks.tap(*go, why)) return false;
        engine_.RunFrames(2);
        return true;
    }
    if (cmd == "key") {
        Key k;
        if (!need(2) || !Input::KeyFromName(a[1], k)) return why = "unknown key", false;
        Input::InjectKey(k, true);
        // Press and release come before separate steps, so one frame runs with the key down and
        // the next with it up.
        engine_.StepFixed();
        Input::InjectKey(k, false);
        engine_.StepFixed();
        return true;
    }
    if (cmd == "swipe") {
        if (!need(2) || (a[1] != "left" && a[1] != "right")) return why = "swipe left or right", false;
        if (!ScriptHooks::Get().swipe) return why = "no input layer to swipe with", false;
        ScriptHooks::Get().swipe(a[1] == "left" ? -1 : 1);
        engine_.RunFrames(2);
        return true;
    }
    if (cmd == "expect") {
        if (!need(3)) return false;
        const std::string& what = a[1];
        if (what == "scene") {
            std::string now = SceneManager::activeName();
            if (now == a[2]) return true;
            why = "scene is " + (now.empty() ? std::string("none") : now);
            return false;
        }
        if (what == "active" || what == "inactive") {
            GameObject* go = World::Get().Find(a[2], true);
            // A missing object counts as not active: "expect inactive" passes for a path that
            // leads nowhere, while "expect active" fails with "no object at that path".
            bool active = go && go->activeInHierarchy();
            if (active == (what == "active")) return true;
            why = go ? (active ? "object is active" : "object is inactive") : "no object at that path";
            return false;
        }
        if (what == "text") {
            if (!need(4)) return false;
            GameObject* go = World::Get().Find(a[2], true);
            if (!go) return why = "no object at that path", false;
            auto& read = ScriptHooks::Get().readText;
            // Without an installed hook there is no text, and the line fails just as for an object
            // that shows none.
            auto text = read ? read(*go) : std::nullopt;
            if (!text) return why = "object shows no text", false;
            if (*text == a[3]) return true;
            why = "text is \"" + *text + "\"";
            return false;
        }
        why = "unknown expectation";
        return false;
    }
    if (cmd == "screenshot") {
        if (!need(2)) return false;
        engine_.RequestDraw();  // a headless run draws only the frames someone looks at
        engine_.StepFixed();    // make sure the picture reflects the latest state
        return engine_.display().SavePNG(a[1], &why);
    }
    if (cmd == "until-scene") {
        // Frames on, as fast as they run, until the scene is active: a start-up measure's way to the
        // first frame of a screen without a fixed wait.
        if (!need(3) || !ParseNumber(a[2], num) || num < 0) return why = "until-scene NAME SECONDS", false;
        // A scene a load asked for this frame is about to replace has not come yet.
        auto arrived = [&] { return SceneManager::activeName() == a[1] && !SceneManager::HasPending(); };
        // Seconds become a frame budget, rounded up: with a fixed step of 0.02, 0.05 s gives 2.5 +
        // 0.999 = 3.499, so 3 frames.
        int frames = static_cast<int>(num / engine_.options().fixedStep + 0.999);
        // Arrival is tested before each step, so a scene that is already there costs no frame. The
        // test after the loop catches one that came with the last frame.
        for (int i = 0; i < frames && !arrived() && !engine_.quitRequested(); ++i) engine_.StepFixed();
        if (arrived()) return true;
        return why = a[1] + " did not come", false;
    }
    if (cmd == "draw") {
        engine_.RequestDraw();
        engine_.StepFixed();
        return true;
    }
    if (cmd == "mark") {
        // A line an outside timer waits for; flushed at once, so it is not held in a pipe's buffer.
        std::string text;
        for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
        std::printf("mark %s\n", text.c_str());
        std::fflush(stdout);
        return true;
    }
    if (cmd == "dump") {
        std::fputs(DumpTree().c_str(), stdout);
        return true;
    }
    if (cmd == "quit") {
        quit_ = true;
        return true;
    }
    if (cmd == "load") {
        if (!need(2)) return false;
        // A word that is wholly a number goes to the integer overload of LoadScene, any other to
        // the name overload.
        bool ok = ParseNumber(a[1], num) ? SceneManager::LoadScene(static_cast<int>(num))
                                         : SceneManager::LoadScene(a[1]);
        if (!ok) return why = "no such scene", false;
        engine_.StepFixed();
        return true;
    }
    if (cmd == "pref") {
        if (!need(3)) return false;
        // delete takes no value, so it is dealt with before a fourth word is demanded.
        if (a[1] == "delete") {
            Prefs::DeleteKey(a[2]);
            return true;
        }
        if (!need(4)) return false;
        if (a[1] == "int" && ParseNumber(a[3], num))
            Prefs::SetInt(a[2], static_cast<int>(num));
        else if (a[1] == "float" && ParseNumber(a[3], num))
            Prefs::SetFloat(a[2], static_cast<float>(num));
        else if (a[1] == "string")
            Prefs::SetString(a[2], a[3]);
        else
            return why = "pref int|float|string KEY VALUE", false;
        return true;
    }
    // The command gets the whole word list, its own name at index 0.
    if (auto it = Extra().find(cmd); it != Extra().end()) return it->second(a, why);
    why = "unknown command";
    return false;
}

}  // namespace bix
