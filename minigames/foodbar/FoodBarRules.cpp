/*
 * Computes the counter's numbers and choices without touching the scene. The caller passes in the
 * level, the streak and the lists, and keeps the results. Randomness enters only through the short
 * NextAnimal and the final pick in ChooseFood; the other rules depend on their arguments alone.
 */
#include "minigames/foodbar/FoodBarRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Random.h"

namespace bix {

float FoodBarRules::PatienceTime(int nivel) {
    // Level 10 gives 5 s, and the floor holds from level 46.
    return std::max(1.45f, 6.0f - 0.1f * static_cast<float>(nivel));
}

float FoodBarRules::SecondsPerHit(int nivel) {
    return std::max(2.25f, 3.7f - 0.05f * static_cast<float>(nivel));
}

float FoodBarRules::SecondsPerError(int nivel) {
    // Has no upper limit: level 10 gives 4 s.
    return 3.5f + 0.05f * static_cast<float>(nivel);
}

int FoodBarRules::NextAnimal(int count, int previous, int draw, int otherDraw) {
    if (count <= 0) return -1;
    // A lone animal has to repeat. A previous of -1 never matches a draw, so the first animal is
    // free.
    if (draw != previous || count == 1) return draw;
    // otherDraw in [0, count - 1) skips over the previous index.
    return otherDraw >= previous ? otherDraw + 1 : otherDraw;
}

int FoodBarRules::NextAnimal(int count, int previous) {
    if (count <= 0) return -1;
    int draw = Random::Range(0, count);
    // The second draw is made only on a repeat, which keeps the others equally likely: with four
    // animals, 1/4 + 1/12 = 1/3 each.
    int other = draw == previous && count > 1 ? Random::Range(0, count - 1) : 0;
    return NextAnimal(count, previous, draw, other);
}

bool FoodBarRules::OfferLiked(int r, FoodStreak& s) {
    bool liked;
    if (r == 1 && s.hits_combo < kMaxInARow) {
        liked = true;
    } else {
        // After four liked foods the coin is overruled: the cleared streak leads to a disliked
        // food below.
        if (r == 1) s = {};
        // After four disliked foods a liked one is forced, even when the coin says 0.
        if (s.errors_combo >= kMaxInARow) {
            s = {};
            liked = true;
        } else {
            liked = false;
        }
    }
    if (liked) {
        s.hits_combo += 1;
        s.errors_combo = 0;
    } else {
        s.errors_combo += 1;
        s.hits_combo = 0;
    }
    return liked;
}

std::vector<int> FoodBarRules::Disliked(int foodCount, const std::vector<int>& liked) {
    std::vector<int> out;
    for (int i = 0; i < foodCount; ++i)
        if (!Likes(liked, i)) out.push_back(i);
    return out;
}

bool FoodBarRules::Likes(const std::vector<int>& liked, int id) {
    return std::find(liked.begin(), liked.end(), id) != liked.end();
}

int FoodBarRules::ChooseFood(int r, FoodStreak& streak, const std::vector<int>& liked, int foodCount,
                             bool& isLiked) {
    // Drops indices outside the food list but keeps duplicates, so a food listed twice is drawn
    // twice as often.
    std::vector<int> likedHere;
    for (int i : liked)
        if (i >= 0 && i < foodCount) likedHere.push_back(i);
    std::vector<int> disliked = Disliked(foodCount, likedHere);
    // With no foods at all, the streak is left untouched.
    if (likedHere.empty() && disliked.empty()) return isLiked = false, -1;
    isLiked = OfferLiked(r, streak);
    // An animal that likes nothing here, or everything, gets what there is; the streak follows the offer.
    if (isLiked ? likedHere.empty() : disliked.empty()) {
        isLiked = !isLiked;
        // OfferLiked has already counted the other kind, so the count changes sides: {1, 0}
        // becomes {0, 1}.
        streak = isLiked ? FoodStreak{streak.errors_combo, 0} : FoodStreak{0, streak.hits_combo};
    }
    const std::vector<int>& from = isLiked ? likedHere : disliked;
    return from[Random::Range(0, static_cast<int>(from.size()))];
}

std::string FoodBarRules::ClockText(float tiempoRestante) {
    // 59.2 s becomes 60 and shows "01:00", never "00:60".
    int s = static_cast<int>(std::ceil(tiempoRestante));
    if (s < 0) s = 0;
    char buf[32];
    if (s >= 60) {
        int minutes = s / 60;
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, s - 60 * minutes);
    } else {
        std::snprintf(buf, sizeof buf, "00:%02d", s);
    }
    return buf;
}

// The bands meet without a jump: the blend reaches full green at 0.9 and full yellow at 0.4. A
// fraction of 0.65 is halfway between those two.
Color FoodBarRules::BarColor(float p, const Color& current, const Color& green, const Color& yellow,
                             const Color& red) {
    Color c;
    if (p >= 0.9f)
        c = green;
    else if (p > 0.4f)
        c = Color::Lerp(yellow, green, (p - 0.4f) * 2);
    else if (p > 0.25f)
        c = Color::Lerp(red, yellow, (p - 0.25f) / 0.15f);
    else
        c = red;
    c.a = current.a;
    return c;
}

}  // namespace bix
