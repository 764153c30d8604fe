// Scenario commands that play Remember Bix through real taps:
//   rememberbix-meet     taps "nice to meet you" under the character being introduced
//   rememberbix-right    taps the photo of the character asked for
//   rememberbix-wrong    taps another photo
//   rememberbix-nose     taps "I don't know"
#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/RememberBix.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

RememberBix* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<RememberBix>();
    if (!g) why = "no Remember Bix game running";
    return g;
}

bool TapChild(RememberBix& g, const char* path, std::string& why) {
    Transform* t = g.transform().Find(path);
    if (!t || !t->gameObject().activeInHierarchy())
        return why = std::string("no ") + path + " on screen", false;
    return ScriptHooks::TapAndRelease(t->gameObject(), why);
}

bool TapPhoto(RememberBix& g, bool right, std::string& why) {
    for (auto& card : g.photo_answers)
        if (card && card->press && card->gameObject().activeInHierarchy() && (card == g.pc) == right)
            return ScriptHooks::TapAndRelease(card->gameObject(), why);
    return why = "no photo to answer with", false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("rememberbix-meet", [](const std::vector<std::string>&, std::string& why) {
        RememberBix* g = Game(why);
        return g && TapChild(*g, "Intro/Nice", why);
    });
    ScriptRunner::RegisterCommand("rememberbix-right", [](const std::vector<std::string>&, std::string& why) {
        RememberBix* g = Game(why);
        return g && TapPhoto(*g, true, why);
    });
    ScriptRunner::RegisterCommand("rememberbix-wrong", [](const std::vector<std::string>&, std::string& why) {
        RememberBix* g = Game(why);
        return g && TapPhoto(*g, false, why);
    });
    ScriptRunner::RegisterCommand("rememberbix-nose", [](const std::vector<std::string>&, std::string& why) {
        RememberBix* g = Game(why);
        return g && TapChild(*g, "Quiz/NoSe", why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
