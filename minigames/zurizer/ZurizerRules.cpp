/*
 * Computes what a board holds, with no state but the random draws. Row picks the difficulty; Plant
 * splits each side of the axis into lines through LineCount and Line, then draws eggs from them.
 * Pairing rests on Line listing both sides in the same direction, so equal indexes are mirror
 * holes, in agreement with Mirror.
 */
#include "minigames/zurizer/ZurizerRules.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Random.h"

namespace bix {

ZurizerRow ZurizerRules::Row(int nivel) {
    // Rows and columns must be even and fit 8 x 6, and the eggs must fit one side: the last row's
    // 12 go into 24 holes. Inside this function the name hides the class's kRows of 8.
    static const ZurizerRow kRows[] = {
        {2, 4, 4, 1, true, 3.5f, 0.5f},    {2, 4, 4, 3, true, 3.4f, 0.55f},
        {3, 6, 4, 4, true, 3.3f, 0.65f},   {4, 6, 4, 3, true, 3.2f, 0.75f},
        {4, 6, 6, 2, true, 3.2f, 0.85f},   {5, 6, 6, 3, true, 3.1f, 0.9f},
        {4, 6, 6, 2, false, 3.2f, 0.95f},  {5, 6, 6, 4, false, 3.1f, 1.05f},
        {6, 6, 6, 4, false, 3.0f, 1.15f},  {7, 8, 6, 4, false, 2.9f, 1.25f},
        {8, 8, 6, 4, false, 2.8f, 1.5f},   {9, 8, 6, 4, false, 2.7f, 1.75f},
        {10, 8, 6, 5, false, 2.6f, 2.0f},  {11, 8, 6, 5, false, 2.5f, 2.15f},
        {12, 8, 6, 6, false, 2.3f, 2.3f},  {12, 8, 6, 6, false, 2.1f, 2.45f},
        {12, 8, 6, 6, false, 1.9f, 2.6f},  {12, 8, 6, 6, false, 1.7f, 2.85f},
        {12, 8, 6, 7, false, 1.5f, 3.0f},  {12, 8, 6, 8, false, 1.3f, 3.25f},
        {12, 8, 6, 9, false, 1.1f, 3.55f},
    };
    constexpr int kLast = static_cast<int>(std::size(kRows)) - 1;
    return kRows[std::clamp(nivel, 0, kLast)];  // the ladder; 20 and above the last row
}

float ZurizerRules::SecondsPerHit(const ZurizerRow& r) {
    // The last row gives (1.1 / 12 + 0.052) x 1.2 = about 0.17 s. The eggs must not be 0.
    return (r.tiempo_round / static_cast<float>(r.eggs) + 0.052f) *
           1.2f;  // a board's budget shared by its eggs
}

ZurizerCell ZurizerRules::Mirror(ZurizerCell c, bool horizontal) {
    // Horizontally, row 2 goes to 5; vertically, column 1 goes to 4. Mirroring twice returns the
    // same hole, and with even sizes no hole mirrors itself.
    return horizontal ? ZurizerCell{kRows - 1 - c.row, c.col} : ZurizerCell{c.row, kCols - 1 - c.col};
}

bool ZurizerRules::InUse(ZurizerCell c, int rows, int cols) {
    // A 4 x 4 board starts at row 2 and column 1, so it uses rows 2 to 5 and columns 1 to 4.
    const int r0 = (kRows - rows) / 2, c0 = (kCols - cols) / 2;
    return c.row >= r0 && c.row < r0 + rows && c.col >= c0 && c.col < c0 + cols;  // the middle of the field
}

int ZurizerRules::LineCount(bool horizontal, int rows, int cols) {
    return (horizontal ? rows : cols) / 2;  // lines 1, 2, then 3 and 4 as the board grows
}

std::vector<ZurizerCell> ZurizerRules::Line(bool horizontal, bool firstSide, int k, int rows, int cols) {
    std::vector<ZurizerCell> out;
    if (k < 1 || k > LineCount(horizontal, rows, cols)) return out;
    if (horizontal) {
        const int row = firstSide ? kRows / 2 - k : kRows / 2 - 1 + k;
        for (int c = 0; c < kCols; ++c)
            if (InUse({row, c}, rows, cols)) out.push_back({row, c});
    } else {
        const int col = firstSide ? kCols / 2 - k : kCols / 2 - 1 + k;
        for (int r = 0; r < kRows; ++r)
            if (InUse({r, col}, rows, cols)) out.push_back({r, col});
    }
    return out;  // line k counted outward from the axis, along the axis in mirror order
}

std::vector<ZurizerPair> ZurizerRules::Plant(bool horizontal, const ZurizerRow& row, int designs) {
    const bool sourceFirst = Random::Range(0, 100) > 50;
    const int lines = LineCount(horizontal, row.rows, row.cols);
    // One spare entry at index 0 lets the line number k index both lists directly.
    std::vector<std::vector<ZurizerCell>> s(static_cast<size_t>(lines) + 1),
        a(static_cast<size_t>(lines) + 1);
    std::vector<int> candidates;
    for (int k = 1; k <= lines; ++k) {
        s[static_cast<size_t>(k)] = Line(horizontal, sourceFirst, k, row.rows, row.cols);
        a[static_cast<size_t>(k)] = Line(horizontal, !sourceFirst, k, row.rows, row.cols);
        candidates.push_back(k);
    }
    std::vector<ZurizerPair> out;
    // Ends early when the holes run out, so a board can get fewer pairs than row.eggs.
    for (int n = 0; n < row.eggs && !candidates.empty(); ++n) {
        const int design = Random::Range(0, std::max(1, designs));
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        const size_t k = static_cast<size_t>(candidates[static_cast<size_t>(pick)]);
        const int i = Random::Range(0, static_cast<int>(s[k].size()));
        const ZurizerCell src = s[k][static_cast<size_t>(i)], ans = a[k][static_cast<size_t>(i)];
        // With one_side on, no number is drawn here, so the sequence of draws differs between the
        // two modes.
        const bool flagOnSource = row.one_side || Random::Range(0, 100) > 50;
        out.push_back(flagOnSource ? ZurizerPair{src, ans, design} : ZurizerPair{ans, src, design});
        // Both lists lose the same index; otherwise the remaining holes would no longer pair up as
        // mirrors.
        s[k].erase(s[k].begin() + i);
        a[k].erase(a[k].begin() + i);
        if (s[k].empty()) candidates.erase(candidates.begin() + pick);
    }
    return out;  // one egg at a time; a line leaves the candidates once its holes are used up
}

}  // namespace bix
