#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// A number label that counts to its target.
class NumberAnim : public Component {
public:
    float target = 0;
    float time = 1;
    float current = 0;
    bool animate = false;
    std::string sufix;
    bool toFloat = false;

    void GoAnimate();
    const std::string& text() const { return text_; }
    // "n0" or "N1" in the en-us culture; outside English every "," becomes ".".
    static std::string Format(float v, bool oneDecimal, bool english);

    void Start() override { Redraw(); }
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Redraw();
    float speed = 0;
    std::string text_;
};

}  // namespace bix
