#pragma once
#include "platform/core/Component.h"

namespace bix {

// The ball: it lights the boxes it crosses.
class sBall_MB : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bix
