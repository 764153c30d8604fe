#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bix {

class Engine;

// Plays a scenario, one command a line:
//   wait S | frames N | advance S | tap PATH | tap-text TEXT | key NAME | swipe left|right
//   expect scene NAME | expect active PATH | expect inactive PATH | expect text PATH TEXT
//   screenshot FILE | dump | quit | load SCENE | pref int|float|string KEY VALUE | pref delete KEY
//   until-scene NAME S (frames until that scene is active, S s of game time at most) | draw (one drawn
//   frame) | mark TEXT (prints "mark TEXT" at once: the cue of an outside timer)
// Arguments with spaces go in double quotes; '#' starts a comment.
class ScriptRunner {
public:
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& why)>;

    explicit ScriptRunner(Engine& engine);

    // Commands added by later layers (name is the first word).
    static void RegisterCommand(std::string name, Command cmd);

    bool RunFile(const std::string& path);
    bool RunText(const std::string& text, const std::string& origin = "script");
    const std::vector<std::string>& failures() const { return failures_; }
    bool quit() const { return quit_; }

    static std::vector<std::string> Tokenize(const std::string& line);

private:
    bool RunLine(const std::vector<std::string>& args, std::string& why);
    Engine& engine_;
    std::vector<std::string> failures_;
    bool quit_ = false;
};

}  // namespace bix
