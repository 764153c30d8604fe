#pragma once
#include <string>
#include <vector>

namespace bix {

// One row of the level table: hits needed, seconds won per hit, seconds lost per error.
struct BixBoomLevel {
    int hits;
    float perHit, perError;
};

// What one wave drops: how many sticks, the length of their words and which fuses it uses.
struct BixBoomWave {
    int sticks = 2;
    int letters = 2;
    bool green = true, yellow = false, red = false;
    bool operator==(const BixBoomWave&) const = default;
};

enum class Fuse { Green, Yellow, Red };

// The fuse lengths handed out in one wave and the longest of them.
struct BixBoomFuses {
    std::vector<float> times;
    float max_time = 0;
};

// Bix boom's pure rules: the level table, the waves, the fuses they hand out, the word lists from
// their terms, which stick a typed word defuses and how a fuse's burn is shown.
class BixBoomRules {
public:
    static const std::vector<BixBoomLevel>& Levels();  // 16 rows, 2 hits at 2.5 s to 12 at 1.75 s
    static BixBoomWave Wave(int nivel);                // the last row stands for level 16 and above

    // How many colours a drawn fuse chooses from, and the colour of a draw in [0, that).
    static int DrawRange(const BixBoomWave& w);
    static Fuse DrawnFuse(const BixBoomWave& w, int roll);
    // The wave's fuses: one of each colour in use (green, yellow, red), then drawn ones for the
    // positions from the number of colours to the sticks inclusive. Only drawn ones raise max_time.
    // `lengths` are the green, yellow and red fuse lengths; `roll(n)` draws in [0, n).
    template <class Roll>
    static BixBoomFuses Fuses(const BixBoomWave& w, const float (&lengths)[3], Roll&& roll);

    // One length's words from its term: split on "," (pieces kept as they are), in capitals; an
    // empty piece and the placeholder become the fallback word.
    static std::vector<std::string> WordList(const std::string& translation, const std::string& fallback,
                                             const std::string& placeholder = "");

    // The stick a typed word defuses: the first armed one whose word equals it, or -1.
    struct Stick {
        bool shown = false, armed = false;
        std::string word;
    };
    static int Defused(const std::vector<Stick>& sticks, const std::string& typed);

    // The burn animation runs 6 units at speed 1: at 6 / length it lasts `length` seconds, and a fuse
    // of `time` seconds starts at 1 - time / length of it, so both end together.
    static float AnimSpeed(float length) { return length > 0 ? 6 / length : 1; }
    static float AnimStart(float time, float length);
};

template <class Roll>
BixBoomFuses BixBoomRules::Fuses(const BixBoomWave& w, const float (&lengths)[3], Roll&& roll) {
    BixBoomFuses f;
    const bool used[3] = {w.green, w.yellow, w.red};
    int colours = 0;
    for (int c = 0; c < 3; ++c)
        if (used[c]) {
            f.times.push_back(lengths[c]);
            ++colours;
        }
    const int range = DrawRange(w);
    for (int i = colours; i <= w.sticks; ++i) {
        float t = lengths[static_cast<int>(DrawnFuse(w, range > 1 ? roll(range) : 0))];
        f.times.push_back(t);
        if (t > f.max_time) f.max_time = t;
    }
    return f;  // fuses of a wave
}

}  // namespace bix
