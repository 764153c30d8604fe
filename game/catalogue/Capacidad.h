#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace bix {

// One capacity: its name term, id, population average, colour and the ids of its sub-capacities.
struct Capacidad {
    std::string name;
    int id = 0;
    int average = 0;
    Color color = Color::white();
    std::vector<int> subcapacidades;

    static constexpr const char* kPath = "data/capacities.json";
    // The capacities in their fixed order; a file that cannot be read gives none (logged).
    static std::vector<Capacidad> Load(const std::string& resourcePath = kPath);
    static std::vector<Capacidad> Parse(const std::string& json, const std::string& origin);
    // The colour of the first capacity that holds the sub-capacity, or null when none does.
    static const Capacidad* Holding(const std::vector<Capacidad>& caps, int subcapacidad);
};

}  // namespace bix
