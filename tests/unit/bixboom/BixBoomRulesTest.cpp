// Bix boom's rules: the level table, the waves, the fuses a wave hands out, the word lists from their
// terms, which stick a typed word defuses, the burn's timing and the letter keypad's keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/bixboom/BixBoomRules.h"
#include "minigames/keypads/Keyboard.h"

namespace bix {
namespace {

TEST(BixBoomRulesTest, LevelTableRows) {
    const auto& rows = BixBoomRules::Levels();
    ASSERT_EQ(rows.size(), 16u);
    // The sampled rows take in both sides of the point where hits falls back, from 10 in row 7 to
    // 6 in row 8. perHit shrinks and perError grows down the table, so neither can be checked by
    // the direction of hits.
    struct Case {
        int row, hits;
        float hit, error;
    } cases[] = {{0, 2, 2.5f, 0.7f},   {1, 4, 2.45f, 0.85f},  {7, 10, 2.15f, 1.75f}, {8, 6, 2.1f, 1.9f},
                 {9, 8, 2.05f, 2.05f}, {11, 8, 1.95f, 2.15f}, {15, 12, 1.75f, 2.35f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].hits, c.hits);
        EXPECT_FLOAT_EQ(rows[c.row].perHit, c.hit);
        EXPECT_FLOAT_EQ(rows[c.row].perError, c.error);
    }
}

TEST(BixBoomRulesTest, WaveTable) {
    // The three flags stand for green, yellow and red, in that order, and the first number is the
    // stick count that Fuses works with. Level -1 gets the same wave as level 0 and level 40 the
    // same as level 16, so a level beyond either end still yields a wave. Green is gone by level
    // 13, yellow by 15 and red by 16.
    struct Case {
        int nivel;
        BixBoomWave wave;
    } cases[] = {
        {-1, {2, 2, true, false, false}},  {0, {2, 2, true, false, false}},
        {1, {2, 2, true, false, false}},   {2, {2, 2, true, true, false}},
        {3, {3, 2, true, true, false}},    {4, {3, 3, true, true, false}},
        {6, {4, 3, true, true, true}},     {7, {5, 3, true, true, true}},
        {8, {3, 4, true, true, true}},     {11, {4, 5, true, true, true}},
        {13, {5, 5, false, true, true}},   {14, {6, 5, false, true, true}},
        {15, {6, 5, false, false, true}},  {16, {6, 5, false, false, false}},
        {40, {6, 5, false, false, false}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        EXPECT_EQ(BixBoomRules::Wave(c.nivel), c.wave);
    }
}

TEST(BixBoomRulesTest, DrawnFuseColours) {
    const BixBoomWave all{4, 3, true, true, true}, gy{3, 2, true, true, false}, g{2, 2, true, false, false},
        gr{3, 3, true, false, true}, yr{5, 5, false, true, true}, r{6, 5, false, false, true},
        none{6, 5, false, false, false};
    // The roll is not a plain index counted from green. With green and yellow, 0 is green and 1 is
    // yellow, but with yellow and red, 0 is red and 1 is still yellow. Green and red without
    // yellow have a range of 1 and give red, as does a wave with no colour at all.
    struct Case {
        const char* name;
        BixBoomWave w;
        int range, roll;
        Fuse fuse;
    } cases[] = {
        {"all 0", all, 3, 0, Fuse::Green}, {"all 1", all, 3, 1, Fuse::Yellow},
        {"all 2", all, 3, 2, Fuse::Red},   {"gy 0", gy, 2, 0, Fuse::Green},
        {"gy 1", gy, 2, 1, Fuse::Yellow},  {"g", g, 1, 0, Fuse::Green},
        {"gr", gr, 1, 0, Fuse::Red},       {"yr 0", yr, 2, 0, Fuse::Red},
        {"yr 1", yr, 2, 1, Fuse::Yellow},  {"red alone", r, 1, 0, Fuse::Red},
        {"none", none, 1, 0, Fuse::Red},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BixBoomRules::DrawRange(c.w), c.range);
        EXPECT_EQ(BixBoomRules::DrawnFuse(c.w, c.roll), c.fuse);
    }
}

// A wave hands out one fuse more than it has sticks. Level 6 has three colours and four sticks:
// 7.5, 6 and 4.5 come first, then the draws numbered 3 and 4 add 4.5 each, which makes five.
TEST(BixBoomRulesTest, FusesOfAWave) {
    // Indexed green, yellow, red, the same order as the flags of the wave.
    const float lengths[3] = {7.5f, 6, 4.5f};
    struct Case {
        int nivel;
        std::vector<float> times;  // with every draw rolling `roll`
        int roll;
        // This follows the drawn fuses and not the longest one in the list: level 2 hands out 7.5,
        // 6 and 6 and expects 6.
        float max_time;
    } cases[] = {
        // One of each colour in use, then drawn ones from that count to the sticks inclusive.
        {0, {7.5f, 7.5f, 7.5f}, 0, 7.5f},
        {2, {7.5f, 6, 6}, 1, 6},
        {6, {7.5f, 6, 4.5f, 4.5f, 4.5f}, 2, 4.5f},
        {13, {6, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f}, 0, 4.5f},
        {13, {6, 4.5f, 6, 6, 6, 6}, 1, 6},
        {15, {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f}, 0, 4.5f},
        // From level 16 no colour is in use: seven drawn fuses, all red.
        {16, {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f}, 0, 4.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        // Stays -1 if Fuses never asks for a roll, so waves with one colour or none pass the check
        // on asked below.
        int asked = -1;
        BixBoomFuses f = BixBoomRules::Fuses(BixBoomRules::Wave(c.nivel), lengths, [&](int n) {
            asked = n;
            return c.roll;
        });
        EXPECT_EQ(f.times, c.times);
        EXPECT_FLOAT_EQ(f.max_time, c.max_time);
        EXPECT_NE(asked, 1);  // a single colour is never drawn for
    }
}

TEST(BixBoomRulesTest, WordListsFromTheirTerms) {
    // The term is split at its commas and each piece is upper-cased before it is compared with the
    // placeholder, which is why "tres letras" matches "TRES LETRAS". A piece that is empty or
    // equals the placeholder is replaced by the fallback and not dropped: "ah,,oh," has four
    // pieces and so gives four words.
    struct Case {
        const char* name;
        std::string term, fallback, placeholder;
        std::vector<std::string> words;
    } cases[] = {
        {"upper-cased", "sol,mar,ñu", "UPS", "", {"SOL", "MAR", "ÑU"}},
        {"not trimmed", "ya, no", "OH", "", {"YA", " NO"}},
        {"empty pieces", "ah,,oh,", "OH", "", {"AH", "OH", "OH", "OH"}},
        {"missing term", "", "WOOPS", "", {"WOOPS"}},
        {"placeholder", "dos letras", "OH", "DOS LETRAS", {"OH"}},
        {"placeholder among words", "uno,tres letras", "UPS", "TRES LETRAS", {"UNO", "UPS"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BixBoomRules::WordList(c.term, c.fallback, c.placeholder), c.words);
    }
}

TEST(BixBoomRulesTest, TypedWordDefusesTheFirstArmedMatch) {
    using S = BixBoomRules::Stick;
    // A stick's first flag is false when it is hidden and its second is false when it has burnt
    // out; both must be true for a match. The result is the index in the list, so the order of the
    // sticks decides between equal words, and -1 means that no stick was hit.
    struct Case {
        const char* name;
        std::vector<S> sticks;
        std::string typed;
        int hit;
    } cases[] = {
        {"two match, first in pool order", {{true, true, "SOL"}, {true, true, "SOL"}}, "SOL", 0},
        {"burnt out one is skipped", {{true, false, "SOL"}, {true, true, "SOL"}}, "SOL", 1},
        {"only a burnt-out one", {{true, false, "SOL"}, {true, true, "MAR"}}, "SOL", -1},
        {"hidden one", {{false, true, "SOL"}}, "SOL", -1},
        {"a prefix is not a match", {{true, true, "SOL"}}, "SO", -1},
        {"nothing typed", {{true, true, ""}}, "", -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BixBoomRules::Defused(c.sticks, c.typed), c.hit);
    }
}

TEST(BixBoomRulesTest, BurnTiming) {
    // The speed is 6 / length, so 7.5 gives 0.8. The start is the share of the animation to skip,
    // 1 - time / length: a fuse of 6 on a length of 7.5 starts at 0.2, and the remaining 0.8 * 6 /
    // 0.8 lasts 6 seconds. A fuse of 9 would give -0.2 and is held at 0.
    struct Case {
        float time, length, speed, start;
    } cases[] = {{7.5f, 7.5f, 0.8f, 0}, {6, 7.5f, 0.8f, 0.2f}, {4.5f, 7.5f, 0.8f, 0.4f}, {9, 7.5f, 0.8f, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(BixBoomRules::AnimSpeed(c.length), c.speed);
        EXPECT_NEAR(BixBoomRules::AnimStart(c.time, c.length), c.start, 1e-6);
        // What is left of the animation at that speed lasts the fuse (a longer fuse than the
        // animation is the one case that cannot, and starts at its beginning).
        if (c.time <= c.length) {
            EXPECT_NEAR((1 - c.start) * 6 / c.speed, c.time, 1e-4);
        }
    }
}

TEST(BixBoomRulesTest, LetterKeys) {
    // The limit is nine letters, not bytes: Ñ takes two bytes in UTF-8, so eight of them already
    // fill sixteen bytes and a ninth still fits. Deleting removes both bytes of an Ñ, since half
    // of one would leave invalid text. The delete key has to work at nine letters too, or a full
    // input could not be corrected.
    struct Case {
        const char* name;
        std::string input, key, out;
    } cases[] = {
        {"appends", "SO", "L", "SOL"},
        {"ninth letter", "ABCDEFGH", "I", "ABCDEFGHI"},
        {"tenth refused", "ABCDEFGHI", "J", "ABCDEFGHI"},
        {"Ñ counts as one letter", "ÑÑÑÑÑÑÑÑ", "Ñ", "ÑÑÑÑÑÑÑÑÑ"},
        {"delete at nine", "ABCDEFGHI", "<", "ABCDEFGH"},
        {"empty key deletes", "SOL", "", "SO"},
        {"deletes a whole Ñ", "NIÑ", "<", "NI"},
        {"delete on nothing", "", "<", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Keyboard::Typed(c.input, c.key), c.out);
    }
    EXPECT_EQ(Keyboard::SplitRow("Q,W,E"), (std::vector<std::string>{"Q", "W", "E"}));
}

}  // namespace
}  // namespace bix
