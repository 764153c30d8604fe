#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace bix {

// How many liked and how many disliked foods were offered in a row.
struct FoodStreak {
    int hits_combo = 0;
    int errors_combo = 0;
};

// The food counter's pure rules: patience and clock by level, the next animal, the food to offer,
// the clock label and the time bar's colour.
class FoodBarRules {
public:
    static constexpr int kMaxInARow = 4;

    static float PatienceTime(int nivel);     // 6 s down by 0.1 a level, at least 1.45 s
    static float SecondsPerHit(int nivel);    // 3.7 s down by 0.05 a level, at least 2.25 s
    static float SecondsPerError(int nivel);  // 3.5 s up by 0.05 a level

    // The next animal from a draw in [0, count) and a draw among the other count - 1 indices; never
    // the previous one when there is another to choose. -1 without animals.
    static int NextAnimal(int count, int previous, int draw, int otherDraw);
    static int NextAnimal(int count, int previous);  // with Random

    // Whether to offer a liked food for the coin r in [0, 2); moves the streak counters.
    static bool OfferLiked(int r, FoodStreak& streak);
    // The indices of `foods` the animal does not like (entries out of range in `liked` are ignored).
    static std::vector<int> Disliked(int foodCount, const std::vector<int>& liked);
    // The food to offer, its index in the food list; -1 when there is none. An animal that likes every
    // food (or none) is offered what it has, so the streak never asks for a food that does not exist.
    static int ChooseFood(int r, FoodStreak& streak, const std::vector<int>& liked, int foodCount,
                          bool& isLiked);

    static bool Likes(const std::vector<int>& liked, int id);
    static bool Right(bool liked, bool fed) { return liked == fed; }

    // "mm:ss" of the time left, rounded up before it is split; 0 and less show "00:00".
    static std::string ClockText(float tiempoRestante);
    // The bar's colour at fraction p of the full minute; alpha stays that of `current`.
    static Color BarColor(float p, const Color& current, const Color& green, const Color& yellow,
                          const Color& red);
};

}  // namespace bix
