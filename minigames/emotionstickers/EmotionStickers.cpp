/*
 * Drives the spawning of stickers. Start arms the first Spawn, and each Spawn arms the next, so
 * the chain keeps itself going at a pace read from the current level. The stickers and buttons
 * hold a reference back to this controller and share the chosen emotion through it.
 */
#include "minigames/emotionstickers/EmotionStickers.h"

#include "game/gameplay/GameServices.h"
#include "minigames/emotionstickers/EmotionActBtn.h"
#include "minigames/emotionstickers/EmotionBixSticker.h"
#include "minigames/emotionstickers/EmotionStickersRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace bix {

using Rules = EmotionStickersRules;

void EmotionStickers::Start() {
    AddNivel(Rules::kHitsPerLevel, Rules::kSecondsPerHit, Rules::kSecondsPerError);
    _GameController = Ref<EmotionStickers>(this);
    CallTimeBar();
    spawn_time = Rules::kFirstSpawn;
    Invoke("Spawn", Rules::kFirstSpawn);
}

void EmotionStickers::Spawn() {
    spawn_time = Rules::SpawnInterval(nivel);
    const float life = Rules::Lifetime(nivel);
    std::vector<bool> busy;
    for (const auto& s : sticker_objs) {
        // The lifetime is written before any activation because OnEnable copies it into the
        // running clock. Stickers already shown keep their clock, but their bar is now measured
        // against the new lifetime.
        if (s)
            if (auto* st = s->GetComponent<EmotionBixSticker>()) st->wait_time = life;
        // A spot whose object is gone can never show again: count it as busy.
        busy.push_back(!s || s->activeSelf());
    }
    int spot = Rules::PickIdle(busy, [](int n) { return Random::Range(0, n); });
    if (spot >= 0) {
        // No null check is needed: empty references were marked busy above, so PickIdle cannot
        // return them.
        sticker_objs[static_cast<size_t>(spot)]->SetActive(true);
        GameServices::PlayClip(pop_sound, 0.7f);
        Invoke("Spawn", spawn_time);
        return;
    }
    // At level 10 the interval is 2.45 seconds, so a full board is tried again after about 0.78.
    Invoke("Spawn", Rules::BusyRetry(spawn_time));
}

void EmotionStickers::turn_off_btns() {
    for (const auto& b : act_btns)
        if (b) b->Turn_off();
}

const MethodTable& EmotionStickers::Methods() const {
    static const MethodTable table = MethodTable::Of<EmotionStickers>(
        {
            {"Spawn", &EmotionStickers::Spawn},
            {"turn_off_btns", &EmotionStickers::turn_off_btns},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
