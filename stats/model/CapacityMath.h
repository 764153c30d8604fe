#pragma once
// A capacity's average from its sub-capacities, and its acronym.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

class CapacityMath {
public:
    // The value of a sub-capacity on the screen, nullopt when the screen does not list it.
    using Lookup = std::function<std::optional<int>(int subcapacidad)>;
    // The mean of the sub-capacities that have a value (above 0; 0 and -1 both mean "no data yet"),
    // truncated to a whole number; nullopt when none has one.
    static std::optional<int> Average(const std::vector<int>& subcapacidades, const Lookup& value);
    // The first letter of every word, split at blanks: "Memoria de trabajo" gives "Mdt".
    static std::string Acronym(std::string_view title);
};

}  // namespace bix
