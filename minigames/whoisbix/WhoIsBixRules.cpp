/*
 * Turns random draws supplied by the caller into boards, conditions and card choices; it draws
 * nothing itself and keeps no state, so equal inputs give equal results. Ladder sets a board's
 * size and DrawTruth its required or forbidden flags, which SecondAttribute needs, and
 * ThirdAttribute needs both earlier attributes. Meets judges a card against one condition, while
 * BadMix and OtherThan help to make wrong ones. Progress passes through Next by value.
 */
#include "minigames/whoisbix/WhoIsBixRules.h"

#include <algorithm>

namespace bix {

// Equals the ladder's row 0 except for the error cost, 0.5 instead of 0.3.
WhoBoard WhoIsBixRules::FirstBoard() {
    return {1, 0, 1, 20, 2.0f, 0.5f, 0};
}

WhoBoard WhoIsBixRules::Ladder(int level, int turnDraw) {
    struct Row {
        int conditions, grid, corrects;
        float timer, hit, error;
        int rotate;
    };
    static constexpr Row kRows[] = {
        {1, 0, 1, 20, 2.0f, 0.3f, 0},  {1, 0, 2, 20, 1.9f, 0.4f, 0},  {1, 1, 2, 20, 1.8f, 0.5f, 0},
        {1, 1, 3, 20, 1.7f, 0.5f, 0},  {2, 1, 3, 30, 1.7f, 0.6f, 0},  {2, 1, 4, 30, 1.7f, 0.6f, 0},
        {2, 2, 4, 30, 1.6f, 0.7f, 0},  {2, 2, 4, 30, 1.6f, 0.7f, 0},  {2, 2, 5, 30, 1.5f, 0.8f, 0},
        {2, 2, 6, 30, 1.5f, 0.8f, 0},  {3, 2, 6, 35, 1.4f, 0.9f, 0},  {3, 3, 6, 35, 1.4f, 0.9f, 0},
        {3, 3, 7, 35, 1.3f, 1.0f, 0},  {3, 3, 7, 35, 1.3f, 1.0f, 0},  {3, 3, 8, 35, 1.2f, 1.1f, 0},
        {3, 3, 8, 35, 1.2f, 1.1f, 2},  {3, 3, 9, 35, 1.1f, 1.2f, 3},  {3, 3, 9, 35, 1.1f, 1.2f, 4},
        {3, 3, 10, 35, 1.0f, 1.3f, 5}, {3, 3, 10, 35, 0.9f, 1.4f, 6}, {3, 3, 10, 35, 0.8f, 1.5f, 7},
    };
    constexpr int kLast = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
    // The 21 rows serve levels 0 to 20; beyond them the turns range from 7 to 13.
    if (level >= kLast) return {3, 3, 10, 35, 0.7f, 1.5f, 10 + std::clamp(turnDraw, -3, 3)};
    const Row& r = kRows[std::max(level, 0)];
    return {r.conditions, r.grid, r.corrects, r.timer, r.hit, r.error, r.rotate};
}

std::array<int, 3> WhoIsBixRules::DrawTruth(int conditions, int r, std::array<int, 3> f) {
    if (conditions == 1) {
        f[0] = r <= 20 ? 0 : 1;
    } else if (conditions == 2) {
        if (r <= 59) {
            f[0] = f[1] = 1;
        } else if (r <= 89) {
            f[0] = 1;
            f[1] = 0;
        } else {
            f[0] = f[1] = 0;
        }
    } else {
        if (r <= 59) {
            f = {1, 1, 1};
        } else if (r <= 89) {
            f = {1, 1, 0};
        } else if (r <= 94) {
            f = {1, 0, 0};
        } else {
            f = {0, 0, 0};
        }
    }
    return f;
}

int WhoIsBixRules::SecondAttribute(int first, int draw, int conditions, int firstTruth, int secondTruth) {
    // A clash moves one attribute down, so first 0 and draw 0 give 3.
    int a = draw == first ? Below(draw) : draw;
    if (firstTruth == 0 && secondTruth == 0 && conditions == 2 && first != kWhoBody) a = kWhoBody;
    return a;
}

int WhoIsBixRules::ThirdAttribute(int first, int second, int draw) {
    int a = draw;
    if (a == second) a = Below(a);
    if (a == first) a = Below(a);
    // Stepping off the first can land on the second: first 1, second 0, draw 1 goes to 0, then to
    // 3. This relies on first and second being different.
    if (a == second) a = Below(second);
    return a;
}

bool WhoIsBixRules::Meets(const WhoCond& c, int type, int color) {
    const bool same = type == c.type && color == c.color;
    return c.truth > 0 ? same : !same;
}

std::array<bool, 3> WhoIsBixRules::BadMix(int conditions, int r) {
    if (conditions <= 1) return {false, false, false};
    if (conditions == 2) {
        static constexpr std::array<std::array<bool, 3>, 3> kTwo = {{
            {false, false, false},
            {true, false, false},
            {false, true, false},
        }};
        return kTwo[static_cast<size_t>(std::clamp(r, 0, 2))];
    }
    static constexpr std::array<std::array<bool, 3>, 7> kThree = {{
        {false, false, false},
        {true, false, false},
        {false, true, false},
        {false, false, true},
        {true, true, false},
        {false, true, true},
        {true, false, true},
    }};
    return kThree[static_cast<size_t>(std::clamp(r, 0, 6))];
}

int WhoIsBixRules::OtherThan(int count, int excluded, int draw) {
    if (count <= 1) return 0;
    const int d = std::clamp(draw, 0, count - 2);
    // Draws at or past the excluded index move up one: with count 4 and excluded 1, draws 0, 1, 2
    // give 0, 2, 3.
    return excluded >= 0 && d >= excluded ? d + 1 : d;
}

WhoStep WhoIsBixRules::Next(WhoStep s, int levelNext) {
    // The comparison is strict and earns one step per call: with a need of 2, 2 hits change
    // nothing and 3 leave 1.
    if (s.hits > levelNext) {
        s.hits -= levelNext;
        ++s.level;
    }
    return s;
}

}  // namespace bix
