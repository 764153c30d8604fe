#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/bixrriculum/BixrriculumRules.h"
#include "minigames/bixrriculum/Bixworker.h"
#include "platform/core/Color.h"

namespace bix {

class Label;
class Sprite;
class TweenPosition;
class TweenScale;

// The job-candidate game: a card shows a worker and an adjective; swipe right when it fits, left when
// it does not. Every hit shortens the next card and the seconds a hit earns.
class BixrriculumVitae : public GameControllerClass {
public:
    static inline Ref<BixrriculumVitae> _c;

    std::vector<bixworker> profiles;
    Ref<Sprite> bg;
    std::vector<Color> bg_colors;
    Ref<Sprite> svg_worker;
    Ref<TweenPosition> tween_worker;
    Ref<Label> cv;
    Ref<TweenScale> timer;
    float duration = BixrriculumRules::kStartDuration;
    bool swipeable = false;
    bixworker current_worker;
    std::string current_adjective;
    int no_hit = 0;
    int prev_worker = -1;
    Ref<TweenPosition> yes, no;
    Ref<GameObject> left_feedback_plus, left_feedback_error, right_feedback_plus, right_feedback_error;
    std::string snd_hit1 = "audio/games/bixrriculum/hit_left.ogg";
    std::string snd_hit2 = "audio/games/bixrriculum/hit_right.ogg";
    std::string snd_error = "audio/games/bixrriculum/error.ogg";

    void Next();
    void Check(int dir);
    void Bad();
    // What a swipe does on the card: 1 right, 0 left (also what the scenario commands call through).
    void Swipe(int dir);
    float HitSecondsRow0() const { return L_Niveles.empty() ? 0.0f : L_Niveles[0].tiempoAcierto; }
    float cardSeconds() const { return card_seconds_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    float card_seconds_ = 0;
};

}  // namespace bix
