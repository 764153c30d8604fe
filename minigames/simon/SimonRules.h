#pragma once
#include <vector>

namespace bix {

// Length of a fresh sequence and the hits its level needs.
struct SimonStage {
    int pads = 1;
    int hits = 1;
    bool operator==(const SimonStage&) const = default;
};

// Sequence drawing, pacing and the ladder of the sound-memory game.
class SimonRules {
public:
    static constexpr int kPads = 6;

    // A pad other than the previous one, uniformly among the rest in practice.
    static int Randomize(int prev);
    // Seconds between two sounds of a growing and of a fresh sequence.
    static float GapGrowing(int nivel);
    static float GapFresh(int nivel);
    static float ErrorSeconds(int nivel) { return 0.65f * static_cast<float>(nivel) + 2.25f; }
    static SimonStage FreshStage(int nivel);
    // For each pad in order, the index of the position it takes; every pad gets a different one.
    static std::vector<int> Shuffle(int pads, int positions);
};

}  // namespace bix
