/*
 * Works out pace, patches, question choice and progress from its arguments alone: random draws are
 * passed in, so the same input gives the same result.
 */
#include "minigames/rememberbix/RememberBixRules.h"

#include <algorithm>

namespace bix {

// The first matching limit wins, so 5 characters pass n <= 4 and take the n <= 7 row with 4
// questions.
RememberRow RememberBixRules::Row(int n) {
    if (n <= 1) return {1, 3.0f, 1.0f};
    if (n == 2) return {2, 2.85f, 1.0f};
    if (n <= 4) return {3, 2.75f, 1.5f};
    if (n <= 7) return {4, 2.65f, 2.0f};
    if (n <= 14) return {5, 2.55f, 2.55f};
    if (n <= 19) return {5, 2.35f, 2.75f};
    if (n <= 29) return {5, 2.05f, 3.0f};
    if (n <= 39) return {6, 1.85f, 3.35f};
    if (n <= 49) return {6, 1.75f, 3.55f};
    if (n <= 59) return {7, 1.65f, 3.65f};
    if (n <= 71) return {8, 1.55f, 3.75f};
    return {9, 1.35f, 4.0f};
}

RememberPatches RememberBixRules::Patches(int a, int c1, int c2) {
    if (a < 30) return {};
    if (a < 55) return {c1, -1};
    if (a < 80) return {-1, c1};
    return {c1, c2};
}

RememberPatches RememberBixRules::TutoPatches(int b, int c1, int c2) {
    if (b >= 25 && b < 50) return {-1, c1};
    if (b >= 50 && b < 75) return {c1, -1};
    return {c1, c2};
}

int RememberBixRules::Bound(int introduced, int cast) {
    return std::max(1, std::min(introduced, cast));
}

int RememberBixRules::Question(int introduced, int cast, int previous, int draw) {
    const int n = Bound(introduced, cast);
    int i = std::clamp(draw, 0, n - 1);
    // A repeat steps down one and wraps at 0: among 3 characters, 2 becomes 1 and 0 becomes 2. A
    // lone character has to repeat.
    if (i == previous && n > 1) i = i == 0 ? n - 1 : i - 1;
    return i;
}

RememberNext RememberBixRules::AfterRight(int questionsLeft, int introduced, int cast) {
    if (questionsLeft > 0) return RememberNext::AskAgain;
    // After 5 introductions, a cast of 6 gives Introduce and a cast of 5 gives AskFromAll.
    return cast >= introduced + 1 ? RememberNext::Introduce : RememberNext::AskFromAll;
}

}  // namespace bix
