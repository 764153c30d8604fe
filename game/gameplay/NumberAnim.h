#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// A number label that counts to its target.
class NumberAnim : public Component {
public:
    float target = 0;
    float time = 1;
    float current = 0;
    bool animate = false;
    std::string sufix;
    bool toFloat = false;
    Ref<Label> tmp;  // the label written; the one on this object when unset

    void GoAnimate();
    const std::string& text() const { return text_; }
    // "n0" (rounded half to even) or "N1" in the en-us culture; outside English every "," becomes ".".
    static std::string Format(float v, bool oneDecimal, bool english);

    void Awake() override;
    void Start() override { Redraw(); }
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Redraw();
    float speed = 0;
    std::string text_;
};

}  // namespace bix
