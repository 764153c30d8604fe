#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class TweenScale;

// The speech-bubble tooltip: one localised sentence pointing at the button that asked for it. Its own
// origin is the pointer tip; the text box is a child placed along it.
class InfoPopup : public Component {
public:
    static inline Ref<InfoPopup> _pop;

    Ref<Label> loc;
    std::string term;
    bool popped = false;
    Ref<GameObject> whitesquare;
    float ini_whitesquare_y = 0;
    float width = 0.1f;      // margin from the screen edges, world units
    float screen_width = 1;  // world x of the screen's right edge
    Ref<TweenScale> tween;

    void Pop(Vector3 click_pos, float percentage, const std::string& text_idx, bool upside_down);
    void UnPop();
    void Hide();
    void forw();

    // Box x along the pointer: 0.5 centres it, 0 puts the pointer at its left end, 1 at its right end.
    static float BoxX(float percentage) { return 150 - 300 * percentage; }
    // Where the box must sit (world x) to stay inside the screen, or the same x when it fits.
    static float ClampX(float tipX, float boxX, float margin, float screenWidth);

    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
