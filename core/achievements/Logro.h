#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace bix {

class Logros;

// One achievement: a progress counter and three reward tiers.
struct Logro {
    std::string name;
    std::string title;  // localisation term; may be empty
    std::string desc;   // localisation term; "[INT]" stands for the next threshold
    int id = 0;         // below 0: neither loaded nor stored
    int interacciones = 0;
    int trophy = 0;  // tiers collected, 0..3
    int Int1 = 100, Int2 = 200, Int3 = 300;
    int zanuis1 = 10, zanuis2 = 20, zanuis3 = 30;
    int exp1 = 1, exp2 = 2, exp3 = 3;
    Ref<Logros> ctrl;
    std::string sort;

    int get_trophy() const { return trophy; }
    void set_trophy_noup(int tier) { trophy = tier; }
    void set_trophy(int tier);
    void update();  // stores this achievement through its manager
    void add_ints(int n);
    // Int1, Int2 or Int3 while tiers 0, 1 or 2 are collected; -1 once all are.
    int nextThreshold() const;
    bool isReady() const;
};

}  // namespace bix
