// The replies of the statistics hub (intelligences, capacities, games), the comparisons, the weekly
// evolution, the mood figures, the player card and the events (tournaments and challenges) over the
// same bytes: none may crash, hang or overflow, and what a parse promises holds (a count never
// negative, a percent within 0-100, an index in range, a bar within its track).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/backend/CommaReply.h"
#include "home/events/EventRecords.h"
#include "home/menu/MenuRules.h"
#include "stats/compare/CompareMath.h"
#include "stats/evolution/WeeklyEvolution.h"
#include "stats/model/StatsFormat.h"

namespace {
using namespace bix;

// Feeds one input, read as text, through Statistics and then Events, which hand the same bytes to
// many parsers in turn. Most parsers return an optional, so their checks run only when the text
// was accepted; a refused text is a normal result. Accepted values then go on into the formatting
// and layout functions that use them, so a bad value shows up there too. Check traps when a
// promise is broken, whatever the build's assert setting, and the fuzzer records that as a crash.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The statistics hub (intelligences, capacities, games), the comparisons, the weekly evolution, the
// mood figures and the player card.
void Statistics(std::string_view text) {
    if (auto g = GameStatsReply::Parse(text)) {
        // The "not played" mark is tested first because it is let through whatever its value;
        // other percentiles must be real percents.
        Check(g->percentile == GameStatsReply::kNotPlayed || (g->percentile >= 0 && g->percentile <= 100));
        Check(g->partidas >= 0 && g->aciertosUltima >= 0 && g->ranked >= 0);
    }
    // The list is asked for at a fixed seven entries and again at the text's own field count, so
    // texts of other lengths are also tried at a count that fits them.
    for (size_t count : {size_t{7}, CommaReply(text).size()})
        if (auto list = PercentileListReply::Parse(text, count)) {
            Check(list->size() == count);
            // -1 is the one value allowed below the percent range.
            for (int v : *list) Check(v >= -1 && v <= 100);
        }
    if (auto s = PlayerSummaryReply::Parse(text)) {
        (void)s->PrecisionText();
        (void)s->TimeText();
        (void)s->BeansText();
        (void)StatsFormat::MoodOf(s->pack, s->value);
    }

    if (auto bars = CompareMath::AverageBars(text))
        for (int v : *bars) {
            Check(v >= -1);
            (void)CompareMath::BarShare(v);
            (void)CompareMath::PercentText(v);
        }
    const size_t listed = CommaReply(text).size();
    // The guard keeps the unsigned subtraction from wrapping when there are no fields. Five fields
    // give counts 5 and 4, while a single field gives 1 twice.
    for (size_t count : {listed, listed > 1 ? listed - 1 : listed})
        if (auto n = CompareMath::Numbers(text, count)) {
            Check(n->size() == count);
            for (int v : *n) Check(v >= -1);
            (void)CompareMath::CapacityAverage(*n);
        }
    if (auto avg = CompareMath::GameAverage(text)) Check(*avg >= -1 && *avg <= 100);

    if (auto mood = MoodCount::Read(text)) {
        Check(mood->negative >= 0 && mood->positive >= 0);
        const int neg = mood->NegativePercent(), pos = mood->PositivePercent();
        // The two percents must add up to exactly 100, so they cannot be rounded separately: 1
        // against 7 is 12.5 and 87.5, and rounding both up would give 101. With no moods counted
        // both must be 0.
        Check(neg >= 0 && pos >= 0 && (mood->total() == 0 ? neg + pos == 0 : neg + pos == 100));
        const float a = mood->NegativeShare(), b = mood->PositiveShare();
        // These comparisons are also false for NaN, so a share worked out as 0 / 0 would trap
        // here.
        Check(a >= 0 && a <= 1 && b >= 0 && b <= 1);
        auto p = EvolutionMath::Mood(*mood);
        Check(p.top == EvolutionMath::kNoPlays ||
              (p.top >= 0 && p.top <= 50 && p.bottom >= 0 && p.bottom <= 50));
    }
    for (auto point :
         {EvolutionMath::IntelPoint(text), EvolutionMath::CapPoint(text), EvolutionMath::GamePoint(text)})
        if (point) {
            Check(*point == EvolutionMath::kNoPlays || (*point >= 0 && *point <= 100));
            WeeklyEvolution::Points week;
            // Every slot of the week gets the same point, "no plays" included, so the axis and the
            // trend are also tried on a week without any plays.
            week.fill(*point);
            const float top = WeeklyEvolution::AxisTop(week);
            Check(top == 10 || top == 20 || top == 50 || top == 100);
            // The trend must stay inside the axis chosen for the same week, or it would be drawn
            // off the chart.
            for (const auto& v : WeeklyEvolution::Trend(week)) Check(v.y >= 0 && v.y <= top);
        }
}

// Tournaments and challenges.
void Events(std::string_view text) {
    auto running = EventReplies::Events(text);
    auto parts = EventReplies::Participations(text);
    if (running)
        for (const auto& e : *running) (void)EventRules::Countdown(e.fin);
    // Matching needs both lists, so it runs only for a text that reads as events and as
    // participations alike.
    if (running && parts) {
        auto m = EventRules::Cotejar(*running, *parts);
        Check(m.matched.size() == running->size());
        // The matched list runs parallel to the events and may hold -1 in place of a participation
        // index. The ended list holds indexes alone, so -1 is refused there.
        for (int i : m.matched) Check(i >= -1 && i < static_cast<int>(parts->size()));
        for (int i : m.ended) Check(i >= 0 && i < static_cast<int>(parts->size()));
    }
    if (parts)
        for (const auto& h : *parts) {
            (void)EventRules::PrizeQuery(h.tipo, h.rango);
            (void)EventRules::PositionTint(h.rango);
        }
    if (auto rows = EventReplies::Ranking(text)) {
        const int n = static_cast<int>(rows->size());
        for (int i = 0; i < n; ++i) {
            (void)EventRules::RowBand(i);
            // The position comes from the reply and need not agree with the row's place in the
            // list, yet the row to move to must be -1 or an existing row.
            auto tier = EventRules::PlayerTier((*rows)[static_cast<size_t>(i)].position, n);
            Check(tier.moveTo >= -1 && tier.moveTo < n);
            Check(tier.square >= -1 && tier.square <= 3);
        }
    }
    if (auto t = EventReplies::RetoInfo(text)) {
        Check(t->r1 < t->r2 && t->r2 < t->r3 && t->r3 < t->r4);
        // The hits a challenge may show: none, at each threshold and half-way to the next.
        for (int hits : {0, t->r1, t->r2, t->r3, t->r4, t->r2 / 2 + t->r3 / 2, t->r3 / 2 + t->r4 / 2}) {
            const int stars = EventRules::Stars(hits, t->r1, t->r2, t->r3, t->r4);
            Check(stars >= 0 && stars <= 4);
            const int bar = EventRules::BarLength(hits, t->r2, t->r3, t->r4);
            Check(bar >= 0 && bar <= 770);
        }
    }
    if (auto p = EventReplies::Premios(text)) Check(p->exp >= 0 && p->zanuis >= 0);
    if (auto p = EventReplies::Closed(text)) Check(p->exp >= 0 && p->zanuis >= 0);
    if (auto left = EventReplies::SecondsLeft(text)) {
        // Infinity would pass the test against zero, so finiteness is checked as well before the
        // value reaches the countdown.
        Check(std::isfinite(*left) && *left >= 0);
        (void)EventRules::Countdown(*left);
    }
    auto check = MenuRules::ReadEventsCheck(text);
    // A game id requires the badge, while a badge without a game id is allowed.
    Check(!check.gameId || check.badge);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Statistics(text);
    Events(text);
    return 0;
}
