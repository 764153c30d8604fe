#pragma once
#include <string>

#include "game/gameplay/GameControllerClass.h"

namespace bix {

class Animator;
class AudioSource;
class GameObject;
class RithmController;

// The boxing rhythm game: the clown drums a pattern of left and right beats, the player punches it
// back with the same sides and intervals; a right pattern lands a punch, a wrong one is replayed up to
// three tries.
class PunchPow : public GameControllerClass {
public:
    static inline Ref<PunchPow> _pow;
    Ref<RithmController> rhythmCtrl;
    Ref<Animator> glove_anims, BixBoxer, ClownBoxer, CrowdAnim;
    std::string status;  // the last rhythm status seen
    int instrument = -1;
    float reward_time = 1.5f;
    Ref<GameObject> FAIL1, FAIL2, FAIL3;
    Ref<AudioSource> boooo_sound, bell_sound;

    void Init();
    void ResetReplay();
    void CheckReplay();

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void React();
    void PlayCrowd();
    void PlayBoo();
    void PlayBell();
    static void Play(const Ref<Animator>& owner);
    static void Play(const Ref<AudioSource>& src);
    static void Trigger(const Ref<Animator>& a, const char* name);
    static void ResetTrigger(const Ref<Animator>& a, const char* name);
    void ShowFails(int shown);
};

}  // namespace bix
