#pragma once
#include "platform/core/Component.h"

namespace bix {

// The local reminders' switch on the profile object. While off nothing is scheduled.
class NoticationController : public Component {
public:
    bool go = true;
    void set_go(bool on) { go = on; }
};

}  // namespace bix
