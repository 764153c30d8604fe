// Scenario commands that play Bix boom with real key taps:
//   bixboom-defuse       types the word of the first armed stick, key by key
//   bixboom-type TEXT    taps the keys of TEXT ("<" for the delete key)
#include "minigames/bixboom/BixBoom.h"
#include "minigames/bixboom/DynamiteBixBoom.h"
#include "minigames/keypads/Keyboard.h"
#include "minigames/keypads/Keyboard_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

// The letters of a text, one UTF-8 character each.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> out;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80 && !out.empty())
            out.back() += static_cast<char>(c);
        else
            out.emplace_back(1, static_cast<char>(c));
    }
    return out;
}

bool TypeText(const std::string& text, std::string& why) {
    auto* g = World::Get().FindObjectOfType<BixBoom>();
    if (!g || !g->keyboard) return why = "no Bix boom game running", false;
    auto keys = World::Get().FindObjectsOfType<Keyboard_button>();
    for (const std::string& letter : Letters(text)) {
        Keyboard_button* key = nullptr;
        for (auto* k : keys)
            if (k->gameObject().activeInHierarchy() && (k->no == letter || (letter == "<" && k->no.empty())))
                key = k;
        if (!key) return why = "no key " + letter, false;
        if (!ScriptHooks::TapAndRelease(key->gameObject(), why)) return false;
    }
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("bixboom-defuse", [](const std::vector<std::string>&, std::string& why) {
        auto* g = World::Get().FindObjectOfType<BixBoom>();
        if (!g) return why = "no Bix boom game running", false;
        for (auto& d : g->dynamites)
            if (d && d->gameObject().activeInHierarchy() && d->isActive) return TypeText(d->word(), why);
        return why = "no armed stick", false;
    });
    ScriptRunner::RegisterCommand("bixboom-type", [](const std::vector<std::string>& args, std::string& why) {
        if (args.size() < 2) return why = "bixboom-type needs a text", false;
        return TypeText(args[1], why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
