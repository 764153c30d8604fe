#pragma once
#include <cstdint>

namespace bix {

// The game of the day: a catalogue index drawn from a generator seeded with today's date, so every
// start on the same day draws the same game. The shared generator's state is kept.
class GameOfTheDay {
public:
    // Low 32 bits of the tick count (100 ns since 0001-01-01) of a local midnight.
    static uint32_t Seed(int year, int month, int day);
    static int Draw(int count, int year, int month, int day);
    static int DrawToday(int count);  // local date of the device clock
};

}  // namespace bix
