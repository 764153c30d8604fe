// Scenario commands that play the emotion game through real taps on its buttons and stickers:
//   emotion-choose N     taps the button of emotion N
//   emotion-collect      taps the button of a shown sticker's emotion (unless chosen) and then the sticker
//   emotion-wrong        taps a shown sticker whose emotion is not the chosen one (choosing another
//                        emotion first when every shown sticker has the chosen one)
#include <algorithm>

#include "minigames/emotionstickers/EmotionActBtn.h"
#include "minigames/emotionstickers/EmotionBixSticker.h"
#include "minigames/emotionstickers/EmotionStickers.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

EmotionStickers* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<EmotionStickers>();
    if (!g) why = "no emotion-stickers game running";
    return g;
}

bool Tap(GameObject& go, std::string& why) {
    return ScriptHooks::TapAndRelease(go, why);
}

bool Choose(EmotionStickers& g, int id, std::string& why) {
    for (auto& b : g.act_btns)
        if (b && b->id == id) return Tap(b->gameObject(), why);
    return why = "no button for emotion " + std::to_string(id), false;
}

// The first sticker on screen that matches (or, with match false, differs from) the chosen emotion.
EmotionBixSticker* Shown(EmotionStickers& g, bool anyEmotion, bool match) {
    for (auto& s : g.sticker_objs) {
        if (!s || !s->activeInHierarchy()) continue;
        auto* st = s->GetComponent<EmotionBixSticker>();
        if (st && (anyEmotion || (st->idx == g.emotion_equip) == match)) return st;
    }
    return nullptr;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("emotion-choose",
                                  [](const std::vector<std::string>& args, std::string& why) {
                                      EmotionStickers* g = Game(why);
                                      if (!g) return false;
                                      if (args.size() < 2)
                                          return why = "emotion-choose needs an emotion number", false;
                                      int id = 0;
                                      try {
                                          id = std::stoi(args[1]);
                                      } catch (...) {
                                          return why = "not an emotion number: " + args[1], false;
                                      }
                                      return Choose(*g, id, why);
                                  });
    ScriptRunner::RegisterCommand("emotion-collect", [](const std::vector<std::string>&, std::string& why) {
        EmotionStickers* g = Game(why);
        if (!g) return false;
        EmotionBixSticker* st = Shown(*g, false, true);
        if (!st) st = Shown(*g, true, true);
        if (!st) return why = "no sticker on screen", false;
        if (st->idx != g->emotion_equip && !Choose(*g, st->idx, why)) return false;
        return Tap(st->gameObject(), why);
    });
    ScriptRunner::RegisterCommand("emotion-wrong", [](const std::vector<std::string>&, std::string& why) {
        EmotionStickers* g = Game(why);
        if (!g) return false;
        EmotionBixSticker* st = Shown(*g, false, false);
        if (!st) {
            st = Shown(*g, true, true);
            if (!st) return why = "no sticker on screen", false;
            const int other = (st->idx + 1) % std::max<int>(1, static_cast<int>(g->act_btns.size()));
            if (!Choose(*g, other, why)) return false;
        }
        return Tap(st->gameObject(), why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
