#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/emotionstickers/EmotionStickers_emo.h"

namespace bix {

class EmotionActBtn;
class GameObject;

// The emotion game: stickers of the mascot pop up on fixed spots, each with its own shrinking bar;
// the player picks an emotion on the buttons and collects the stickers that show it.
class EmotionStickers : public GameControllerClass {
public:
    static inline Ref<EmotionStickers> _GameController;

    std::vector<EmotionStickers_emo> emotions;
    std::vector<Ref<GameObject>> sticker_objs;  // the pool, one object per spot
    std::vector<Ref<EmotionActBtn>> act_btns;
    int emotion_equip = -1;  // none chosen until the first button is tapped
    float spawn_time = 0;
    std::string pop_sound = "audio/games/emotionstickers/pop.ogg";

    void Spawn();
    void turn_off_btns();

    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
