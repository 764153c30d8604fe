/*
 * Answers the orbit game's questions from plain numbers and keeps no changing state, so equal
 * arguments give equal answers in any order of calls. The row that Row returns supplies the input
 * of most of the others: its shots go to Arm, its direction and speed to RotateSpeed, its planets
 * to the mark. Two kinds of index run through the code, colour slots and cannons, and the array
 * from Arm links them, which is why State needs it to match ammunition with planets.
 */
#include "minigames/orbit/OrbitRules.h"

#include <algorithm>

namespace bix {

namespace {
// planets/shots per slot (0 for none), direction, deg/s, size, + s per hit, - s per error, factor.
struct Raw {
    int b, bs, g, gs, r, rs, dir;
    float speed, size, hit, err;
    int factor;
};
// The fields are filled by position, so a new field in Raw means touching each row. A row too many
// does not compile, but a row too few would be filled with zeros without a word.
constexpr Raw kLadder[OrbitRules::kRows] = {
    {5, 10, 0, 0, 0, 0, 1, 50, 0.027f, 2.0f, 0.5f, 1},  {6, 11, 0, 0, 0, 0, 1, 50, 0.027f, 2.0f, 0.5f, 1},
    {7, 12, 0, 0, 0, 0, 1, 50, 0.027f, 1.9f, 0.5f, 1},  {8, 13, 0, 0, 0, 0, 1, 50, 0.027f, 1.9f, 0.5f, 1},
    {4, 9, 4, 9, 0, 0, 1, 50, 0.027f, 1.8f, 0.6f, 1},   {5, 10, 4, 9, 0, 0, 1, 50, 0.027f, 1.8f, 0.6f, 1},
    {5, 10, 5, 10, 0, 0, 1, 50, 0.027f, 1.7f, 0.6f, 1}, {5, 10, 5, 10, 0, 0, -1, 50, 0.027f, 1.7f, 0.7f, 1},
    {6, 11, 5, 10, 0, 0, 2, 50, 0.027f, 1.6f, 0.7f, 2}, {6, 11, 5, 10, 0, 0, 2, 75, 0.027f, 1.6f, 0.7f, 2},
    {6, 11, 6, 11, 0, 0, 2, 75, 0.027f, 1.5f, 0.8f, 2}, {7, 12, 6, 11, 0, 0, 2, 75, 0.027f, 1.5f, 0.8f, 2},
    {5, 10, 4, 9, 4, 9, 2, 75, 0.027f, 1.4f, 0.8f, 2},  {5, 9, 4, 8, 4, 8, 2, 75, 0.027f, 1.4f, 0.9f, 2},
    {5, 9, 5, 9, 4, 8, 2, 75, 0.027f, 1.3f, 0.9f, 2},   {5, 9, 5, 9, 4, 8, 2, 75, 0.02f, 1.3f, 0.9f, 2},
    {5, 9, 5, 9, 5, 9, 2, 75, 0.02f, 1.2f, 1.0f, 2},    {6, 8, 5, 8, 5, 8, 2, 75, 0.02f, 1.2f, 1.0f, 2},
    {6, 9, 5, 8, 5, 8, 2, 75, 0.02f, 1.1f, 1.0f, 2},    {6, 9, 5, 8, 5, 8, 2, 100, 0.02f, 1.1f, 1.1f, 2},
    {6, 8, 6, 7, 5, 7, 2, 100, 0.02f, 1.0f, 1.1f, 2},   {6, 8, 6, 8, 5, 7, 2, 100, 0.02f, 1.0f, 1.1f, 2},
    {6, 7, 6, 7, 5, 6, 2, 100, 0.02f, 0.9f, 1.2f, 2},   {6, 7, 6, 7, 6, 7, 2, 100, 0.02f, 0.9f, 1.2f, 2},
    {6, 7, 6, 7, 6, 7, 2, 100, 0.02f, 0.8f, 1.2f, 2},   {7, 8, 6, 7, 6, 7, 2, 100, 0.02f, 0.8f, 1.3f, 2},
    {7, 8, 7, 8, 6, 7, 2, 100, 0.02f, 0.7f, 1.4f, 2},   {7, 7, 7, 7, 6, 6, 2, 100, 0.02f, 0.7f, 1.5f, 2},
};
}  // namespace

const char* OrbitRules::SlotName(int slot) {
    static const char* names[] = {"Blue", "Green", "Red"};
    return slot >= 0 && slot < 3 ? names[slot] : "";
}

// The match is exact: "Green" gives 1, while "green" and "White" give -1.
int OrbitRules::SlotOf(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == SlotName(i)) return i;
    return -1;
}

OrbitRow OrbitRules::Row(int custom_lvl) {
    // Levels outside the ladder take its nearest end: -3 reads row 0 and 40 reads row 27.
    const Raw& r = kLadder[std::clamp(custom_lvl, 0, kRows - 1)];
    OrbitRow row{{r.b, r.g, r.r}, {r.bs, r.gs, r.rs}, r.dir, r.speed, r.size, r.hit, r.err, r.factor};
    for (int i = 0; i < 3; ++i) row.shots[i] = std::max(row.shots[i], row.planets[i]);  // UpdateDiff
    return row;
}

float OrbitRules::RotateSpeed(int direction, float speed, int draw) {
    if (direction == 2) return draw <= 50 ? -speed : speed;  // a draw of 0..99: 51 of 100 turn back
    return static_cast<float>(direction) * speed;
}

int OrbitRules::TotalPlanets(const OrbitRow& row) {
    return row.planets[0] + row.planets[1] + row.planets[2];
}

// Row 0 gives 1 * 5 = 5, and row 8 gives 2 * (6 + 5) = 22.
int OrbitRules::NextMark(const OrbitRow& row) {
    return row.boardsFactor * TotalPlanets(row);
}

// The result is indexed by cannon and holds slots. Shots of {10, 9, 0} give {0, -1, 1}: blue on
// the left, nothing in the centre, green on the right.
std::array<int, 3> OrbitRules::Arm(const std::array<int, 3>& shots) {
    const bool blue = shots[0] > 0, green = shots[1] > 0, red = shots[2] > 0;
    if (blue && !green && !red) return {-1, 0, -1};  // one colour: the centre cannon
    if (blue && green && !red) return {0, -1, 1};    // two: left and right
    return {0, 2, 1};                                // otherwise all three
}

// The strip widens with the scale and its edges are excluded: a cannon at 0.36 with scale 1 takes
// x between 0.18 and 0.54, and just below the middle of the screen.
bool OrbitRules::InStrip(float x, float y, float cannonX, float s) {
    return x > cannonX - 0.18f * s && x < cannonX + 0.18f * s && y < 0;
}

OrbitRules::Board OrbitRules::State(const std::array<int, 3>& left, const std::array<int, 3>& armed,
                                    const std::array<int, 3>& ammo) {
    // This comes before the look at the ammunition, so a last shot that clears the board wins even
    // when it empties the cannons.
    if (left[0] + left[1] + left[2] == 0) return Board::Cleared;
    // One cannon with ammunition and planets of its colour left keeps the board going, even if
    // another colour has run dry. With left {2, 0, 3}, armed {0, 2, 1} and ammo {0, 4, 1} the
    // centre cannon still has red to hit; at ammo {0, 0, 1} the board is lost, as the right one
    // has no green left.
    for (int c = 0; c < 3; ++c)
        if (armed[c] >= 0 && armed[c] < 3 && left[armed[c]] > 0 && ammo[c] > 0) return Board::Going;
    return Board::Lost;  // every cannon still needed is empty
}

}  // namespace bix
