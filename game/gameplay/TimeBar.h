#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;

// The first in-game bar, kept for games whose resources still carry it: a plain clock number, the
// score, green and red flashes, and a pause that costs nothing. Arcade games show only their score.
class TimeBar : public Component {
public:
    static inline Ref<TimeBar> _bar;

    Ref<Label> time_ui;
    Ref<Label> score_ui;
    Ref<GameObject> pause_ui;
    Ref<Sprite> BackBar, FrontBar;
    float timeRef = 60;
    Color red{0.98f, 0.32f, 0.32f, 1};
    Color green{0.32f, 0.81f, 0.40f, 1};
    std::vector<Ref<Label>> colorize_text;
    bool arcade = false;

    void PauseUnpause();
    void Retry();
    void Exit();
    void PLUS_TIME();
    void LESS_TIME();
    void ResetColor();
    void UpdateTime(float no) { time = no; }

    bool paused() const { return paused_; }
    float shownTime() const { return time_move; }

    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    float gain = 0;
    float time = 0;
    float time_move = 60;
    Color def_color;
    Vector3 prev_scale{1, 1, 1};
    bool paused_ = false;
};

}  // namespace bix
