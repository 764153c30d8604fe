#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/bixboom/BixBoomRules.h"
#include "platform/core/Math.h"

namespace bix {

class Animator;
class AudioSource;
class DynamiteBixBoom;
class GameObject;
class Keyboard;
class Label;

// Waves of dynamite sticks drop onto the stage, each with a short word and a fuse of its own length;
// typing a stick's word on the letter keypad defuses it, a fuse that burns out is an error.
class BixBoom : public GameControllerClass {
public:
    static inline Ref<BixBoom> _GameController;

    Ref<DynamiteBixBoom> iniDynamite;
    Ref<Keyboard> keyboard;
    int dynamite_no = 0;
    std::vector<std::string> words2, words3, words4, words5;
    std::vector<std::string> word_pool;
    std::vector<Ref<DynamiteBixBoom>> dynamites;
    std::string prev_input;
    float green_state = 7, yellow_state = 5.5f, red_state = 4;
    float max_time = 0;
    std::vector<float> times;
    Ref<Animator> BixPanicMove, BixPanic;
    int noLetras = 2;
    bool green = true, yellow = false, red = false;
    Ref<GameObject> canvas;
    Ref<AudioSource> mecha_snd;
    std::string Deactiv_snd = "audio/games/bixboom/defuse.ogg";
    std::vector<Ref<Label>> gud_texts;
    std::vector<Vector3> spots;  // where the sticks of a wave land, world

    void Balance();
    void NewDynamite();
    void setting(int letters, int count, bool g, bool y, bool r);
    void Shock();  // a fuse burnt out
    void OnPause() override;
    void OnUnpause() override;

    void BuildPool();  // the prefab calls it before the game starts
    void GatherWords();
    int shownSticks() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    std::vector<std::string>& Words(int letters);
    Vector3 FreeSpot() const;
    void StopLoop();
};

}  // namespace bix
