/*
 * Checks how the comma-separated replies about events become records, and the rules that work on
 * those records. EventReplies returns an optional: empty for a failed or unreadable reply, and an
 * empty list for "vacio", so that "no events" is not taken for an error. EventRules then pairs
 * events with participations, places the player's row in a ranking, and works out stars, prizes
 * and the countdown. A numeric field that does not read refuses the whole reply, because the
 * fields are known by position alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "home/events/EventRecords.h"

namespace bix {
namespace {

// One "/Events/getevents" record: tipo, game, fee, seconds, attempts, p4, exp4, obj, id, acumulado,
// p1, p2, p3, exp1, exp2, exp3.
std::string Event(const std::string& tipo, int id, int game = 7) {
    // The record ends in a comma, so records can be joined by plain concatenation. Splitting one
    // gives 17 items, its 16 fields and an empty last one.
    return tipo + "," + std::to_string(game) + ",20,3600.5,3,200,40,1," + std::to_string(id) +
           ",True,20,40,80,5,10,20,";
}

TEST(EventReplies, EventListsCountWholeRecords) {
    const std::string one = Event("True", 11);
    struct Case {
        std::string text;
        // Empty means the request failed, 0 means a good reply that holds no whole record.
        std::optional<size_t> count;
    };
    const Case cases[] = {
        {"", std::nullopt},                        // failed request
        {"vacio", 0},                              // none runs
        {one.substr(0, one.size() - 1), 0},        // 16 items
        {one, 1},                                  // 17 items
        {one + one.substr(0, one.size() - 1), 1},  // 32 items: the second is not whole
        {one + one + "x,y,z,a,b,c,d", 2},          // 40 items
        {Event("True", 11) + "9,9", 1},
    };
    for (const auto& c : cases) {
        auto events = EventReplies::Events(c.text);
        // An ASSERT, because the count below reads c.count, which must not be dereferenced when
        // empty.
        ASSERT_EQ(events.has_value(), c.count.has_value()) << c.text;
        if (events) {
            EXPECT_EQ(events->size(), *c.count) << c.text;
        }
    }
}

TEST(EventReplies, EventFieldsAndKinds) {
    auto e = EventReplies::Events(Event("True", 11, -7));
    ASSERT_TRUE(e && e->size() == 1);
    const EventClass& x = (*e)[0];
    EXPECT_EQ(x.tipo, 1);
    EXPECT_EQ(x.idJuego, -7);
    EXPECT_EQ(x.inscripcion, 20);
    EXPECT_FLOAT_EQ(x.fin, 3600.5f);
    EXPECT_EQ(x.intentos, 3);
    // The reply carries p4 ahead of p1, p2 and p3 (200 is the sixth field, 20, 40, 80 come after
    // the id), and exp4 likewise, so reading them in name order would mix up the prizes.
    EXPECT_EQ((std::vector<int>{x.p1, x.p2, x.p3, x.p4}), (std::vector<int>{20, 40, 80, 200}));
    EXPECT_EQ((std::vector<int>{x.exp1, x.exp2, x.exp3, x.exp4}), (std::vector<int>{5, 10, 20, 40}));
    EXPECT_EQ(x.obj, 1);
    EXPECT_EQ(x.id, 11);
    EXPECT_TRUE(x.acumulado);
    // Only "False" is a challenge.
    struct Kind {
        const char* text;
        int tipo;
    };
    for (const Kind& k : {Kind{"True", 1}, Kind{"1", 1}, Kind{"false", 1}, Kind{"False", 0}})
        EXPECT_EQ((*EventReplies::Events(Event(k.text, 3)))[0].tipo, k.tipo) << k.text;
    // A number that does not read fails the whole list rather than showing a made-up event.
    std::string bad = Event("True", 11);
    // find returns the first ",20,", which is the fee; the later 20 of p1 stays intact, so one bad
    // number is enough to fail the list.
    bad.replace(bad.find(",20,"), 4, ",2x,");
    EXPECT_FALSE(EventReplies::Events(bad));
    // The first record is good and the second has "Maybe" for acumulado, so a flag that is neither
    // True nor False takes the good record down with it.
    EXPECT_FALSE(
        EventReplies::Events(Event("True", 1) + "False,7,20,3600,3,200,40,1,12,Maybe,20,40,80,5,10,20,"));
}

TEST(EventReplies, ParticipationsPutTheAttemptsBeforeTheGame) {
    // Eight fields a record: id, tipo, aciertos, rango, zanuis, exp, intentos, idJuego. The two
    // records use different numbers, so swapped neighbours such as zanuis 175 and exp 35 show up.
    auto h = EventReplies::Participations("21,True,17,0,0,0,2,7,22,False,40,3,175,35,0,15,");
    ASSERT_TRUE(h && h->size() == 2);
    EXPECT_EQ((*h)[0].id, 21);
    EXPECT_EQ((*h)[0].tipo, 1);
    EXPECT_EQ((*h)[0].aciertos, 17);
    EXPECT_EQ((*h)[0].intentos, 2);
    EXPECT_EQ((*h)[0].idJuego, 7);
    EXPECT_EQ((*h)[1].tipo, 0);
    EXPECT_EQ((*h)[1].rango, 3);
    EXPECT_EQ((*h)[1].zanuis, 175);
    EXPECT_EQ((*h)[1].exp, 35);
    EXPECT_EQ((*h)[1].idJuego, 15);
    EXPECT_TRUE(EventReplies::Participations("vacio")->empty());
    EXPECT_FALSE(EventReplies::Participations(""));
    EXPECT_FALSE(EventReplies::Participations("21,True,x,0,0,0,2,7,"));
}

TEST(EventReplies, ARankingWithAShiftedFieldIsRefused) {
    // Ten fields a row: position, user id, name, score and six look numbers, each closed by a
    // comma.
    const std::string row1 = "1,42,Ana,150,0,1,2,3,4,5,", row2 = "2,43,Bo,120,0,1,2,3,4,5,";
    struct Case {
        std::string text;
        std::optional<size_t> rows;
    };
    const Case cases[] = {
        {row1 + row2, 2},
        {row1, 1},
        {"", std::nullopt},
        // A comma inside a name shifts every field after it: the reply does not add up.
        {"1,42,Ana, la 1,150,0,1,2,3,4,5,", std::nullopt},
        {"1,42,Ana,la,150,0,1,2,3,4,5," + row2, std::nullopt},
        // A cut list.
        {row1 + "2,43,Bo,120,0,1", std::nullopt},
        {"1,42,Ana,150,0,1,2,3,4,5", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names are free text, so the field count is the first defence: a comma in the name of row
        // 1 followed by row 2 gives 21 fields, not a multiple of ten. A last row without its
        // closing comma counts as cut.
        auto r = EventReplies::Ranking(c.text);
        ASSERT_EQ(r.has_value(), c.rows.has_value()) << c.text;
        if (r) {
            EXPECT_EQ(r->size(), *c.rows) << c.text;
        }
    }
    auto r = *EventReplies::Ranking(row1);
    EXPECT_EQ(r[0].position, 1);
    EXPECT_EQ(r[0].userId, 42);
    EXPECT_EQ(r[0].name, "Ana");
    EXPECT_EQ(r[0].score, 150);
    EXPECT_EQ(r[0].look[5], 5);
}

TEST(EventReplies, ThresholdsPrizesAndTheClose) {
    auto t = EventReplies::RetoInfo("0,10,25,40");
    ASSERT_TRUE(t);
    EXPECT_EQ((std::vector<int>{t->r1, t->r2, t->r3, t->r4}), (std::vector<int>{0, 10, 25, 40}));
    // All four thresholds are needed, because the star count compares against each of them.
    EXPECT_FALSE(EventReplies::RetoInfo("0,10,25"));
    EXPECT_FALSE(EventReplies::RetoInfo("0,30,20,40"));  // out of order: no star could be counted
    EXPECT_FALSE(EventReplies::RetoInfo(""));
    auto p = EventReplies::Premios("40,200,1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->exp, 40);
    EXPECT_EQ(p->zanuis, 200);
    EXPECT_EQ(p->obj, 1);
    // A negative prize is refused even though it reads as a number.
    EXPECT_FALSE(EventReplies::Premios("40,-5,0"));
    EXPECT_FALSE(EventReplies::Premios(""));
    // After the word come rango, exp and zanuis. Here exp precedes zanuis, the opposite of a
    // participation record.
    auto c = EventReplies::Closed("correcto,1,40,200");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rango, 1);
    EXPECT_EQ(c->exp, 40);
    EXPECT_EQ(c->zanuis, 200);
    for (const char* failed : {"", "correcto", "error,1,40,200", "correcto,1,40", "correcto,1,40,x"})
        EXPECT_FALSE(EventReplies::Closed(failed)) << failed;
    EXPECT_FLOAT_EQ(*EventReplies::SecondsLeft("120.5"), 120.5f);
    EXPECT_FALSE(EventReplies::SecondsLeft("soon"));
    // Beyond what the card's clock holds: unreadable, so the card keeps its own count.
    EXPECT_FALSE(EventReplies::SecondsLeft("1e75"));
}

TEST(EventRules, ParticipationsMatchByIdAndKindOnce) {
    // Sets just the id and the kind, the two fields that matching is meant to depend on.
    auto ev = [](int id, int tipo) {
        EventClass e;
        e.id = id;
        e.tipo = tipo;
        return e;
    };
    auto part = [](int id, int tipo) {
        HEventClass h;
        h.id = id;
        h.tipo = tipo;
        return h;
    };
    // Event 10 appears twice and id 11 is present in both kinds among the participations, so
    // neither matching by id alone nor reusing a participation would pass.
    const std::vector<EventClass> running{ev(10, 1), ev(11, 0), ev(10, 1), ev(12, 1)};
    const std::vector<HEventClass> parts{part(11, 1), part(10, 1), part(11, 0), part(99, 0)};
    const EventRules::Match m = EventRules::Cotejar(running, parts);
    // The second event 10 finds its participation used; 11 of another kind is a finished one.
    EXPECT_EQ(m.matched, (std::vector<int>{1, 2, -1, -1}));
    // Indices of the participations that no running event took: (11, 1) at 0 and (99, 0) at 3.
    EXPECT_EQ(m.ended, (std::vector<int>{0, 3}));
    const EventRules::Match none = EventRules::Cotejar({}, {});
    EXPECT_TRUE(none.matched.empty());
    EXPECT_TRUE(none.ended.empty());
}

TEST(EventRules, BandsAndMovesOfThePlayersRow) {
    struct Row {
        int index;
        std::string label;
        int medal;
    };
    // Rows 0 to 4 are gold, then silver, bronze and wood have one row each. From row 8 on there is
    // no band, and the medal is 4 rather than 0, since 0 already means wood.
    for (const Row& r : {Row{0, "GOLD", 3}, Row{4, "GOLD", 3}, Row{5, "SILVER", 2}, Row{6, "BRONZE", 1},
                         Row{7, "WOOD", 0}, Row{8, "", 4}, Row{30, "", 4}}) {
        EventRules::Band b = EventRules::RowBand(r.index);
        EXPECT_EQ(b.label, r.label) << r.index;
        EXPECT_EQ(b.medal, r.medal) << r.index;
    }
    struct Case {
        int position, rows;
        int square;
        std::string label;
        // Row the player's entry moves to, or -1 to leave it. The targets 5, 6 and 7 are the
        // silver, bronze and wood rows of RowBand.
        int moveTo;
    };
    const Case cases[] = {
        {3, 9, 3, "GOLD", -1},    {8, 9, 2, "SILVER", 5},  {10, 9, 2, "SILVER", 5},
        {15, 6, 1, "BRONZE", -1}, {15, 9, 1, "BRONZE", 6}, {50, 9, 0, "WOOD", 7},
        {50, 7, 0, "WOOD", -1},   {51, 60, -1, "", -1},    {0, 9, -1, "", -1},
    };
    for (const auto& c : cases) {
        // A move needs its target row to exist: position 15 goes to row 6 when there are 9 rows,
        // but stays when there are 6, whose last index is 5. Positions 0 and 51 have no tier at
        // all.
        EventRules::Tier t = EventRules::PlayerTier(c.position, c.rows);
        EXPECT_EQ(t.square, c.square) << c.position;
        EXPECT_EQ(t.band.label, c.label) << c.position;
        EXPECT_EQ(t.moveTo, c.moveTo) << c.position << " of " << c.rows;
    }
}

TEST(EventRules, StarsAndBarLength) {
    struct Case {
        int aciertos, stars, bar;
    };
    // Thresholds 10, 20, 30 (r1 0).
    const Case cases[] = {{0, 0, 0},    {1, 1, 75},   {10, 1, 255}, {11, 2, 440}, {20, 2, 517},
                          {21, 3, 732}, {29, 3, 765}, {30, 4, 770}, {45, 4, 770}};
    for (const auto& c : cases) {
        // The second and third thresholds must be passed, not just met: 10 still gives one star
        // and 11 gives two. The last one counts as soon as it is met, so 30 gives four.
        EXPECT_EQ(EventRules::Stars(c.aciertos, 0, 10, 20, 30), c.stars) << c.aciertos;
        // The expected lengths drop fractions: 1 of 10 gives 55 + 200 x 1 / 10 = 75, and 11 of 20
        // gives 346 + 171 x 11 / 20 = 440. With counts in the millions, 171 x 15,000,000 no longer
        // fits a 32-bit int, so a product taken first needs a wider type.
        EXPECT_EQ(EventRules::BarLength(c.aciertos, 10, 20, 30), c.bar) << c.aciertos;
    }
    // A challenge counted in millions: half-way from the second threshold to the third.
    EXPECT_EQ(EventRules::BarLength(15'000'000, 10'000'000, 20'000'000, 30'000'000), 346 + 128);
}

TEST(EventRules, PrizeQueriesAndTints) {
    // For kind 1 rango is a ranking position and earns a single prize, with the outfit for first
    // place alone. For kind 0 a higher rango is better and adds up the prizes of the levels below
    // it. A rango outside the range gives an empty query.
    struct Case {
        int tipo, rango;
        const char* query;
    };
    const Case cases[] = {
        {1, 1, "exp4,premio4,idAtuendo"},
        {1, 5, "exp4,premio4,0"},
        {1, 6, "exp3,premio3,0"},
        {1, 20, "exp2,premio2,0"},
        {1, 50, "exp1,premio1,0"},
        {1, 51, ""},
        {1, 0, ""},
        {0, 4, "SUM(exp4+exp3+exp2+exp1),SUM(premio4+premio3+premio2+premio1),0"},
        {0, 3, "SUM(exp3+exp2+exp1),SUM(premio3+premio2+premio1),0"},
        {0, 2, "SUM(exp2+exp1),SUM(premio2+premio1),0"},
        {0, 1, "exp1,premio1,0"},
        {0, 0, ""},
        {0, 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventRules::PrizeQuery(c.tipo, c.rango), c.query) << c.tipo << c.rango;
    struct Tint {
        int rango, tint;
    };
    // The tint numbers do not follow the rank: 2 for the top five, 1 at 10, 0 from 11 to 20, and 3
    // at 21.
    for (const Tint& t : {Tint{1, 2}, Tint{5, 2}, Tint{10, 1}, Tint{11, 0}, Tint{20, 0}, Tint{21, 3}})
        EXPECT_EQ(EventRules::PositionTint(t.rango), t.tint) << t.rango;
}

TEST(EventRules, CountdownKeepsWholeHours) {
    // 90,061 seconds: the hours run past 24 instead of turning into days, and only minutes and
    // seconds are padded to two digits.
    EXPECT_EQ(EventRules::Countdown(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(EventRules::Countdown(59.9f), "0:00:59");
    EXPECT_EQ(EventRules::Countdown(-3), "0:00:00");
    // NaN compares false with everything, so a plain "below zero" test would let it through to the
    // integer conversion.
    EXPECT_EQ(EventRules::Countdown(std::nanf("")), "0:00:00");
    // Infinity cannot be converted to an integer, so the count is capped: this text is exactly
    // 1,000,000,000,000,000 seconds.
    EXPECT_EQ(EventRules::Countdown(std::numeric_limits<float>::infinity()), "277777777777:46:40");
}

}  // namespace
}  // namespace bix
