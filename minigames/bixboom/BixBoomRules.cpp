/*
 * Answers the game's questions from constant tables and its arguments, keeping no changing state.
 * A level picks a row in Wave; the Fuses template then passes that row through DrawRange and
 * DrawnFuse to turn rolls into colours. WordList prepares the words that Defused later compares
 * with the typed text, and AnimStart works with AnimSpeed to fit a burn to its fuse.
 */
#include "minigames/bixboom/BixBoomRules.h"

#include <algorithm>

#include "platform/text/UnicodeText.h"

namespace bix {

// Valid indexes are 0 to 15, and callers must keep to them. Hits do not rise steadily (10 drops
// back to 6 in the ninth row), but each row wins less per hit and loses more per error than the
// one before.
const std::vector<BixBoomLevel>& BixBoomRules::Levels() {
    static const std::vector<BixBoomLevel> rows = {
        {2, 2.5f, 0.7f},  {4, 2.45f, 0.85f},  {4, 2.4f, 1.0f},  {6, 2.35f, 1.15f},
        {6, 2.3f, 1.3f},  {8, 2.25f, 1.45f},  {8, 2.2f, 1.6f},  {10, 2.15f, 1.75f},
        {6, 2.1f, 1.9f},  {8, 2.05f, 2.05f},  {10, 2.0f, 2.1f}, {8, 1.95f, 2.15f},
        {10, 1.9f, 2.2f}, {10, 1.85f, 2.25f}, {12, 1.8f, 2.3f}, {12, 1.75f, 2.35f},
    };
    return rows;  // level table
}

// Out-of-range levels are clamped: -1 reads row 0 and 40 reads row 16. The 16 is the last index of
// the 17 rows, so it must change with the table.
BixBoomWave BixBoomRules::Wave(int nivel) {
    static const BixBoomWave waves[] = {
        {2, 2, true, false, false}, {2, 2, true, false, false},  {2, 2, true, true, false},
        {3, 2, true, true, false},  {3, 3, true, true, false},   {4, 3, true, true, false},
        {4, 3, true, true, true},   {5, 3, true, true, true},    {3, 4, true, true, true},
        {4, 4, true, true, true},   {5, 4, true, true, true},    {4, 5, true, true, true},
        {5, 5, true, true, true},   {5, 5, false, true, true},   {6, 5, false, true, true},
        {6, 5, false, false, true}, {6, 5, false, false, false},
    };
    return waves[std::clamp(nivel, 0, 16)];  // wave table
}

// Has to agree with DrawnFuse on how many rolls lead to different colours. A result of 1 means the
// colour is fixed, and Fuses then passes 0 without drawing.
int BixBoomRules::DrawRange(const BixBoomWave& w) {
    if (w.green && w.yellow && w.red) return 3;
    if ((w.green && w.yellow && !w.red) || (!w.green && w.yellow && w.red)) return 2;
    return 1;  // colours a drawn fuse chooses from
}

// The meaning of a roll depends on the mix: 0 is Green with green and yellow in use, but Red with
// yellow and red.
Fuse BixBoomRules::DrawnFuse(const BixBoomWave& w, int roll) {
    if (w.green && w.yellow && w.red) return roll == 0 ? Fuse::Green : roll == 1 ? Fuse::Yellow : Fuse::Red;
    if (w.green && w.yellow && !w.red) return roll == 0 ? Fuse::Green : Fuse::Yellow;
    if (w.green && !w.yellow && !w.red) return Fuse::Green;
    if (w.green && !w.yellow && w.red) return Fuse::Red;
    if (!w.green && w.yellow && w.red) return roll == 0 ? Fuse::Red : Fuse::Yellow;
    return Fuse::Red;  // drawn fuse colour
}

// With the fallback "BIX", "sol,,mar" gives SOL, BIX, MAR. The placeholder is compared after
// capitalising, so it must be given in capitals to match; the fallback is used exactly as passed.
std::vector<std::string> BixBoomRules::WordList(const std::string& translation, const std::string& fallback,
                                                const std::string& placeholder) {
    std::vector<std::string> out;
    std::string piece;
    auto add = [&] {
        std::string w = UnicodeText::ToUpper(piece);
        out.push_back(w.empty() || (!placeholder.empty() && w == placeholder) ? fallback : w);
        piece.clear();
    };
    for (char c : translation) {
        if (c == ',')
            add();
        else
            piece += c;
    }
    // The last piece has no comma after it. This call also makes an empty term yield one fallback
    // word, so the list is never empty.
    add();
    return out;  // word list from its term
}

// The comparison is exact, so typed text needs the same capitals as the word. When two armed
// sticks share a word, the lower index wins.
int BixBoomRules::Defused(const std::vector<Stick>& sticks, const std::string& typed) {
    if (typed.empty()) return -1;
    for (size_t i = 0; i < sticks.size(); ++i)
        if (sticks[i].shown && sticks[i].armed && sticks[i].word == typed) return static_cast<int>(i);
    return -1;  // first armed stick in pool order
}

// A 3 second fuse on a length of 4 starts at 1 - 3/4 = 0.25, leaving 3 seconds to play. A time
// above the length clamps to 0, and a length of zero or less returns before the division.
float BixBoomRules::AnimStart(float time, float length) {
    if (length <= 0) return 0;
    return std::clamp(1 - time / length, 0.0f, 1.0f);  // burn start, never before the animation
}

}  // namespace bix
