#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bix {

// Fires one trigger drawn at random when enabled and, optionally, on a tap (with a random sound).
class AnimRandomTrigger : public Component {
public:
    std::vector<std::string> triggers;
    std::vector<std::string> audios;  // clips
    bool not_on_enable = false;
    bool on_click = false;

    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    void Fire();
};

}  // namespace bix
