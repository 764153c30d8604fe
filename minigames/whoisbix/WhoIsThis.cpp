/*
 * Maps an attribute number to this card's type and colour fields, for reading and for writing, and
 * passes a tap the card may still take to the running WhoIsBix. Set changes only the numbers and
 * leaves the sprites as they are.
 */
#include "minigames/whoisbix/WhoIsThis.h"

#include "minigames/whoisbix/WhoIsBix.h"
#include "minigames/whoisbix/WhoIsBixRules.h"

namespace bix {

int WhoIsThis::Type(int attribute) const {
    switch (attribute) {
        case kWhoHat:
            return hat_type;
        case kWhoGlasses:
            return glasses_type;
        case kWhoStache:
            return stache_type;
        case kWhoBody:
            return body_type;
        default:
            // An unknown attribute gives -1, which is also the starting value of hat_type,
            // glasses_type and stache_type.
            return -1;
    }
}

int WhoIsThis::ColorOf(int attribute) const {
    switch (attribute) {
        case kWhoHat:
            return hat_color;
        case kWhoGlasses:
            return glasses_color;
        case kWhoStache:
            return stache_color;
        case kWhoBody:
            return body_color;
        default:
            return -1;
    }
}

void WhoIsThis::Set(int attribute, int type, int color) {
    switch (attribute) {
        case kWhoHat:
            hat_type = type, hat_color = color;
            break;
        case kWhoGlasses:
            glasses_type = type, glasses_color = color;
            break;
        case kWhoStache:
            stache_type = type, stache_color = color;
            break;
        case kWhoBody:
            body_type = type, body_color = color;
            break;
        default:
            break;
    }
}

void WhoIsThis::Tap() {
    if (clickable && WhoIsBix::_s) WhoIsBix::_s->CheckHit(*this);
    // Cleared after CheckHit, so the card ends up unclickable whatever that call did to the flag,
    // and also when no game is running.
    clickable = false;
}

}  // namespace bix
