/*
 * Measures an achievement's progress against its next uncollected tier and hands changes to the
 * manager in ctrl, if there is one, to announce or store.
 */
#include "core/achievements/Logro.h"

#include "core/achievements/Logros.h"

namespace bix {

void Logro::set_trophy(int tier) {
    trophy = tier;
    update();
}

void Logro::update() {
    if (auto* c = ctrl.get()) c->UpdateLogro(*this);
}

int Logro::nextThreshold() const {
    switch (trophy) {
        case 0:
            return Int1;
        case 1:
            return Int2;
        case 2:
            return Int3;
        default:
            return -1;
    }
}

bool Logro::isReady() const {
    int t = nextThreshold();
    return t >= 0 && interacciones >= t;
}

void Logro::add_ints(int n) {
    int old = interacciones;
    interacciones = old + n;
    int t = nextThreshold();
    // Pops only on the crossing: with a threshold of 100, 90 to 110 pops, 110 to 120 doesn't.
    if (t >= 0 && old < t && t <= interacciones)
        if (auto* c = ctrl.get()) c->PopLogro(*this);
    update();
}

}  // namespace bix
