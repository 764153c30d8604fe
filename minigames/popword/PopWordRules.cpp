/*
 * Turns level tables and translated terms into the texts, order and places of a set of balloons.
 * GatherWords splits each term into one initial's list, and the two word draws pick from those
 * lists, while letters go through DrawLetters; PopOrder sorts and capitalizes a set's texts, and
 * Right checks a text against that order. Nothing is remembered between calls: the draws work on
 * their own copies and return fewer texts when they run dry.
 */
#include "minigames/popword/PopWordRules.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/text/UnicodeText.h"

namespace bix {

namespace {
using Lists = std::vector<std::vector<std::string>>;

// A fresh copy of the lists once the draw has used them up; false after a whole copy without one
// fitting word, since a fresh copy would find none either.
bool Refill(Lists& copy, const Lists& words, bool& foundInCopy) {
    if (!copy.empty()) return true;
    // The draws start with foundInCopy false, so empty input ends them at once, before Random is
    // asked to pick from nothing.
    if (!foundInCopy) return false;
    copy = words;
    foundInCopy = false;
    return true;
}
}  // namespace

const std::vector<PopWordLevel>& PopWordRules::Levels() {
    static const std::vector<PopWordLevel> rows = {
        {3, 2.0f, 2.1f},  {6, 1.9f, 2.15f},  {6, 1.8f, 2.2f},  {8, 1.7f, 2.25f},
        {10, 1.6f, 2.3f}, {10, 1.3f, 2.35f}, {12, 1.2f, 2.4f}, {12, 1.1f, 2.45f},
        {14, 1.0f, 2.5f}, {16, 0.9f, 2.55f}, {18, 0.8f, 2.6f},
    };
    return rows;  // level table
}

PopWordShape PopWordRules::Shape(int last_level) {
    static const PopWordShape ladder[] = {
        {1, 3, 1, 1, false}, {1, 3, 1, 1, false}, {1, 3, 2, 2, false}, {2, 4, 1, 1, false},
        {2, 5, 1, 1, false}, {2, 5, 3, 3, false}, {2, 6, 3, 3, false}, {2, 6, 3, 3, true},
        {3, 7, 3, 3, true},  {3, 8, 3, 10, true}, {3, 9, 3, 10, true},
    };
    int i = std::clamp(last_level, 0, 10);
    return ladder[i];  // set ladder
}

Vector3 PopWordRules::BalloonPosition(int k, int grid) {
    static const float xs[] = {-1.5f, 0, 1.5f};
    static const float one[] = {0.75f}, two[] = {2.625f, -0.625f}, three[] = {3.175f, 0.9f, -1.425f};
    const float* ys = grid <= 1 ? one : grid == 2 ? two : three;
    int rows = std::clamp(grid, 1, 3);
    // k must not be negative, as it also indexes xs. With grid 2, balloon 4 takes row 1 and column
    // 1, at (0, -0.625); the clamp puts balloon 7 on that same spot instead of reading past the
    // two heights.
    int row = std::clamp(k / 3, 0, rows - 1);
    return {xs[k % 3], ys[row], 0};  // balloon layout
}

std::vector<std::string> PopWordRules::SplitTerm(const std::string& translation) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : translation) {
        if (c == ',' || c == '.' || c == ';' || c == ':') {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    out.push_back(piece);
    // A term ending in a comma, such as "a,b,", leaves one empty piece, and an empty term gives
    // only that, so its list comes out empty. Further empty pieces stay, and Fits turns them down
    // when minLen is 1 or more.
    auto empty = std::find(out.begin(), out.end(), std::string());
    if (empty != out.end()) out.erase(empty);
    UnicodeText::SortStable(out);
    return out;  // word lists from the terms
}

std::vector<std::vector<std::string>> PopWordRules::GatherWords(
    const std::vector<std::string>& translations) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& t : translations) {
        std::vector<std::string> list = SplitTerm(t);
        if (!list.empty()) out.push_back(std::move(list));
    }
    return out;  // empty initials dropped
}

std::vector<std::string> PopWordRules::DrawLetters(std::vector<std::string> abecedary, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count && !abecedary.empty(); ++i) {
        // The alphabet is a by-value copy, so erasing each pick keeps an entry from coming twice
        // without touching the caller's list. Asking for 30 out of 26 letters returns 26.
        int r = Random::Range(0, static_cast<int>(abecedary.size()));
        out.push_back(abecedary[r]);
        abecedary.erase(abecedary.begin() + r);
    }
    return out;  // distinct letters
}

bool PopWordRules::Fits(const std::string& word, int minLen, int maxLen) {
    int n = static_cast<int>(UnicodeText::CodePoints(word));
    return n >= minLen && n <= maxLen;  // length window
}

std::vector<std::string> PopWordRules::DrawOnePerInitial(const std::vector<std::vector<std::string>>& words,
                                                         int count, int minLen, int maxLen) {
    std::vector<std::string> out;
    auto copy = words;
    bool foundInCopy = false;
    while (static_cast<int>(out.size()) < count) {
        if (!Refill(copy, words, foundInCopy)) break;
        int li = Random::Range(0, static_cast<int>(copy.size()));
        std::vector<std::string>& list = copy[li];
        // Each list must hold at least one word here, which GatherWords ensures by leaving empty
        // lists out.
        int wi = Random::Range(0, static_cast<int>(list.size()));
        if (Fits(list[wi], minLen, maxLen)) {
            out.push_back(list[wi]);
            foundInCopy = true;
            // Dropping the whole list keeps this initial from coming back before the others are
            // used up. With three initials that all have a fitting word, a count of 5 takes three,
            // refills, then takes two more, which may repeat earlier words.
            copy.erase(copy.begin() + li);
        } else {
            list.erase(list.begin() + wi);
            if (list.empty()) copy.erase(copy.begin() + li);
        }
    }
    return out;  // one word per initial, fresh lists when they run out
}

std::vector<std::string> PopWordRules::DrawSeveralPerInitial(
    const std::vector<std::vector<std::string>>& words, int count, int minLen, int maxLen, int grid,
    int min_rnd, int max_rnd) {
    std::vector<std::string> out;
    auto copy = words;
    bool foundInCopy = false;
    const int cap = grid * 3;
    while (static_cast<int>(out.size()) < count) {
        if (!Refill(copy, words, foundInCopy)) break;
        int li = Random::Range(0, static_cast<int>(copy.size()));
        std::vector<std::string>& list = copy[li];
        int n = Random::Range(min_rnd, max_rnd);
        int used = 0;
        // The count is tested only between initials: with grid 2 and count 5, four texts plus a
        // draw of n = 2 make six, which is the cap. If count exceeds the cap, nothing more is
        // taken, and a whole fresh copy without a find ends the draw.
        while (used < n && !list.empty() && static_cast<int>(out.size()) < cap) {
            int wi = Random::Range(0, static_cast<int>(list.size()));
            std::string w = list[wi];
            list.erase(list.begin() + wi);
            if (Fits(w, minLen, maxLen)) {
                out.push_back(w);
                ++used;
                foundInCopy = true;
            }
        }
        copy.erase(copy.begin() + li);
    }
    return out;  // several words per initial
}

std::vector<std::string> PopWordRules::PopOrder(std::vector<std::string> texts) {
    UnicodeText::SortStable(texts);
    for (std::string& t : texts) t = UnicodeText::ToUpper(t);
    return texts;  // alphabetical order, in capitals
}

bool PopWordRules::Right(const std::vector<std::string>& order, int current_order, const std::string& text) {
    return current_order >= 0 && current_order < static_cast<int>(order.size()) &&
           order[current_order] == text;
}

float PopWordRules::FontSize(const std::string& text, float templateSize) {
    static const float sizes[] = {1.9f, 1.5f, 1.0f, 0.8f, 0.65f, 0.55f};
    size_t n = UnicodeText::CodePoints(text);
    // Three code points give sizes[2], which is 1.0. Testing n >= 1 first keeps an empty text from
    // wrapping n - 1 around to a huge index.
    return n >= 1 && n <= 6 ? sizes[n - 1] : templateSize;  // text size by length
}

}  // namespace bix
