#pragma once

namespace bix {

// One row of the drummer's own ladder: how fast, which note lengths, how long and how strict a pattern is.
struct DrummerLevel {
    float BPM = 80;
    int shorter = 1;  // lowest note-length index drawn
    int largest = 4;  // note-length indices are drawn below this one
    int maxNotes = 4;
    float precision = 0.3f;  // tolerance as a fraction of the expected interval
    bool operator==(const DrummerLevel&) const = default;
};

}  // namespace bix
