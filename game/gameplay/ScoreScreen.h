#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The first score screen, kept for games whose resources still carry it: the score and a highscore
// kept on the device. It credits nothing, uploads nothing and has no buttons.
class ScoreScreen : public Component {
public:
    static inline Ref<ScoreScreen> _score;

    Ref<Label> score_text;
    Ref<Label> highscore_text;
    Ref<GameObject> cam;  // carries the screen's camera
    Ref<GameObject> confetti;
    bool torneo = false;

    void OnEnd();

    void OnEnable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
