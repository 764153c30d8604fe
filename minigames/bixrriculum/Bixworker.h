#pragma once
#include <string>
#include <vector>

namespace bix {

// A job candidate: the picture on the card and the adjective keys that fit it or not.
struct bixworker {
    std::string name;
    std::string svg;  // drawing under resources/
    std::vector<std::string> correct_adjectives;
    std::vector<std::string> incorrect_adjectives;
};

}  // namespace bix
