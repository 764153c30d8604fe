/*
 * Keeps the program's options and loose arguments in one process-wide store, which Parse and Set
 * fill and the other calls read. Values are kept as text, and a later value for a name replaces
 * the earlier one.
 */
#include "platform/app/CommandLine.h"

#include <map>

namespace bix {
namespace {
// Options that never take a value.
bool IsSwitch(std::string_view name) {
    return name == "headless" || name == "dump-tree" || name == "help" || name == "version";
}
struct State {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> positional;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// `--seed=5` and `--seed 5` store the same, and a switch stores "1". An argument without leading
// dashes, or a bare "--", is positional. Counting starts at 1 because argv[0] is the program's
// name.
void CommandLine::Parse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.size() > 2 && a.substr(0, 2) == "--") {
            std::string name(a.substr(2));
            if (auto eq = name.find('='); eq != std::string::npos) {
                S().values[name.substr(0, eq)] = name.substr(eq + 1);
            } else if (!IsSwitch(name) && i + 1 < argc) {
                S().values[name] = argv[++i];
            } else {
                S().values[name] = "1";
            }
        } else {
            S().positional.emplace_back(a);
        }
    }
}

void CommandLine::Set(std::string name, std::string value) {
    S().values[std::move(name)] = std::move(value);
}
bool CommandLine::Has(std::string_view name) {
    return S().values.find(name) != S().values.end();
}
std::optional<std::string> CommandLine::Get(std::string_view name) {
    auto it = S().values.find(name);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}
const std::vector<std::string>& CommandLine::positional() {
    return S().positional;
}
void CommandLine::Clear() {
    S() = State{};
}

}  // namespace bix
