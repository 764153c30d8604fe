/*
 * Seeds the shared generator from the date for a single draw, then puts its earlier state back, so
 * other users of it see no change in their sequence.
 */
#include "core/startup/GameOfTheDay.h"

#include <ctime>

#include "core/save/DeadlineText.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace bix {

uint32_t GameOfTheDay::Seed(int year, int month, int day) {
    return static_cast<uint32_t>(static_cast<uint64_t>(DeadlineText::FromCivil(year, month, day)) &
                                 0xffffffffu);
}

int GameOfTheDay::Draw(int count, int year, int month, int day) {
    Random::State saved = Random::GetState();
    Random::InitState(Seed(year, month, day));
    int pick = Random::Range(0, count);
    Random::SetState(saved);
    return pick;
}

int GameOfTheDay::DrawToday(int count) {
    std::time_t t = static_cast<std::time_t>(Time::WallNow());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
    return Draw(count, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace bix
