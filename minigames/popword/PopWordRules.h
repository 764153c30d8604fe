#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

// What one set of balloons looks like.
struct PopWordShape {
    int grid = 1;      // rows of balloons, 1 to 3
    int balloons = 3;  // balloons in the set
    int string_minlength = 1;
    int string_length = 1;       // 1: single letters
    bool string_repeat = false;  // several words may share their initial
    bool operator==(const PopWordShape&) const = default;
};

// One row of the level table: hits needed, seconds won per hit, seconds lost per error.
struct PopWordLevel {
    int hits;
    float perHit, perError;
};

// Pop the word's pure rules: the level table, the ladder of sets, where the balloons float, the word
// lists from their terms, the draws that fill a set, its order and the size of a balloon's text.
class PopWordRules {
public:
    static const std::vector<PopWordLevel>& Levels();  // 11 rows, 3 hits at 2.0 s to 18 at 0.8 s
    // The set ladder's row of a step; the last row stands for every step past it.
    static PopWordShape Shape(int last_level);
    // The ladder moves one step per set however far the level has gone, and never down.
    static int NextStep(int last_level, int nivel) {
        return last_level < nivel ? last_level + 1 : last_level;
    }
    // Local position of balloon k (rows of three, left to right) when `grid` rows are in use.
    static Vector3 BalloonPosition(int k, int grid);

    // One initial's words from its term: split on , . ; and : (pieces kept as they are), the first
    // empty piece dropped, the rest sorted.
    static std::vector<std::string> SplitTerm(const std::string& translation);
    // Every initial's list, in term order, without the lists left empty.
    static std::vector<std::vector<std::string>> GatherWords(const std::vector<std::string>& translations);

    // A set's texts. Letters are distinct draws from the alphabet; words come one per initial, or
    // several per initial (1 or 2 at a time, at most grid x 3 in all, which may overshoot the count).
    // A draw that cannot find another fitting word stops short instead of drawing for ever.
    static std::vector<std::string> DrawLetters(std::vector<std::string> abecedary, int count);
    static std::vector<std::string> DrawOnePerInitial(const std::vector<std::vector<std::string>>& words,
                                                      int count, int minLen, int maxLen);
    static std::vector<std::string> DrawSeveralPerInitial(const std::vector<std::vector<std::string>>& words,
                                                          int count, int minLen, int maxLen, int grid,
                                                          int min_rnd = 1, int max_rnd = 3);
    static bool Fits(const std::string& word, int minLen, int maxLen);  // length in letters

    // The order to pop: sorted by the culture-aware comparison, then in capitals.
    static std::vector<std::string> PopOrder(std::vector<std::string> texts);
    // A tap is right when its text is the next one to pop (exact comparison).
    static bool Right(const std::vector<std::string>& order, int current_order, const std::string& text);
    // A balloon's font size by its text's length; texts over six letters keep the template's size.
    static float FontSize(const std::string& text, float templateSize);
};

}  // namespace bix
