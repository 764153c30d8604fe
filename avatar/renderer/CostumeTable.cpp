/*
 * Looks up a costume's drawings, colour and tail in a fixed table by its number. The number is the
 * row's position, so moving or removing a row changes which costume the numbers after it stand
 * for.
 */
#include "avatar/renderer/CostumeTable.h"

namespace bix {

std::optional<CostumeTable::Entry> CostumeTable::Find(int costume) {
    using K = Kind;
    // Row 0 is the teddy, 14 the astronaut and 24 the elephant. Rows 12 and 21 hold the same
    // llama, and both must stay to keep the later numbers in place. The array has kCount slots: an
    // extra row does not compile, while a missing one would leave a last entry with default values
    // and an empty name. Tails can be shared, as pig_wild uses the pig's and lionking the lion's.
    static const std::array<Entry, kCount> table = {{
        {K::Animal, "teddy", {187, 102, 51}, "null"},
        {K::Animal, "sheep", {255, 255, 255}, "null"},
        {K::Animal, "koala", {170, 170, 170}, "null"},
        {K::Animal, "lion", {221, 170, 85}, "lion"},
        {K::Animal, "monkey", {85, 85, 85}, "monkey"},
        {K::Animal, "panda", {255, 255, 255}, "null"},
        {K::Animal, "horse", {221, 170, 102}, "horse"},
        {K::Animal, "pig", {255, 153, 204}, "pig"},
        {K::Animal, "pig_wild", {204, 136, 17}, "pig"},
        {K::Animal, "shark", {51, 170, 255}, "shark"},
        {K::Animal, "polar_bear", {255, 255, 255}, "null"},
        {K::Animal, "unicorn", {255, 255, 255}, "unicorn"},
        {K::Animal, "llama", {221, 170, 102}, "llama"},
        {K::Animal, "black_sheep", {0, 0, 0}, "null"},
        {K::Astronaut,
         "astronaut",
         {},
         "null",
         "astronaut/astronaut_helmet",
         "astronaut/astronaut_helmet_outline",
         "astronaut/astronaut_belly"},
        {K::Aviator, "aviator", {}, "null", "", "", "aviator/aviator_scarf"},
        {K::Bikers, "bikers", {}, "null", "", "", "bikers/biker_scarf"},
        {K::Mummy, "mummy", {}, "null", "mummy/mummy_head", "mummy/mummy_head_outline", "mummy/mummy_belly"},
        // The ninja's hood wears the mummy's outline: the two heads share their shape.
        {K::Ninja,
         "ninja",
         {},
         "null",
         "ninja/ninja_hut",
         "mummy/mummy_head_outline",
         "ninja/ninja_belly",
         "ninja/ninja_stick"},
        {K::Shaman, "shaman", {}, "null", "", "", "shaman/shaman_belly", "shaman/shaman_stick"},
        {K::Zanui,
         "zanui",
         {},
         "null",
         "zanui/zanuis_head",
         "zanui/zanuis_head_outline",
         "zanui/zanuis_belly"},
        {K::Animal, "llama", {221, 170, 102}, "llama"},
        {K::Animal, "tiger", {255, 135, 42}, "tiger"},
        {K::Animal, "lionking", {221, 170, 85}, "lion"},
        {K::Elephant,
         "elephant",
         {204, 221, 255},
         "null",
         "elephant/elephant_head",
         "elephant/elephant_head_outline",
         "elephant/elephant_belly",
         "elephant/elephant_front_leg"},
    }};
    // The range test comes first because operator[] does not check: -1 and 25 both give nullopt.
    if (costume < 0 || costume >= kCount) return std::nullopt;
    return table[static_cast<size_t>(costume)];
}

}  // namespace bix
