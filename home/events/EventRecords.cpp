/*
 * Turns the comma-separated replies of the events requests into records, and holds the rules that
 * place, reward and display those events. The readers build a CommaReply over the text, pull
 * fields by fixed offset and give back a full result or nullopt, so a caller never gets half a
 * list. The rules are pure functions over those records and plain numbers: pairing events with
 * participations, choosing bands and stars, sizing the bar, naming the prize and formatting the
 * countdown. Nothing here keeps state between calls; the one order that matters is that thresholds
 * rise, which RetoInfo checks and Stars relies on.
 */
#include "home/events/EventRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/backend/CommaReply.h"

namespace bix {
namespace {

// A list reply with this exact text is a successful empty list, unlike an empty text, which counts
// as a failure.
constexpr std::string_view kNone = "vacio";

// Reads one record's integers into the given fields; false when any does not read.
bool Ints(const CommaReply& r, size_t first, std::initializer_list<std::pair<size_t, int*>> fields) {
    // Fields are written as they read, so a false return can leave some already changed; callers
    // then drop the whole record.
    for (auto [offset, out] : fields) {
        auto v = r.Int(first + offset);
        if (!v) return false;
        *out = *v;
    }
    return true;
}

std::optional<bool> Flag(std::string_view s) {
    // Only the text from the reply is lowered, so the word compared against must itself be lower
    // case.
    auto lower = [](std::string_view a, const char* b) {
        size_t n = std::char_traits<char>::length(b);
        if (a.size() != n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (lower(s, "true")) return true;
    if (lower(s, "false")) return false;
    return std::nullopt;
}

// The seconds left are kept as a float: a number beyond its range does not read.
bool FitsFloat(double v) {
    // NaN fails this comparison too, so it is refused along with the infinities.
    return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Counts on one item past the last record, the empty one after a closing comma: 33 items at 16
// fields give 32 / 16 = 2 records.
size_t Records(const CommaReply& r, size_t fields) {
    return (r.size() - 1) / fields;
}

}  // namespace

// The match is case-sensitive, unlike Flag: "false" in lower case gives 1.
int EventReplies::Tipo(std::string_view field) {
    return field == "False" ? 0 : 1;
}

std::optional<std::vector<EventClass>> EventReplies::Events(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    std::vector<EventClass> out;
    if (text == kNone) return out;
    CommaReply r(text);
    for (size_t i = 0; i < Records(r, 16); ++i) {
        const size_t f = i * 16;
        // The reply carries neither thresholds nor hits, so r1 to r4 and aciertos keep their zero
        // defaults here.
        EventClass e;
        e.tipo = Tipo(r.field(f));
        auto fin = r.Real(f + 3);
        auto acumulado = Flag(r.field(f + 9));
        // The top tier's prize and exp sit at offsets 5 and 6, apart from the lower tiers at 10 to
        // 15, so the order of these pairs must follow the reply and not the struct.
        if (!fin || !FitsFloat(*fin) || !acumulado ||
            !Ints(r, f,
                  {{1, &e.idJuego},
                   {2, &e.inscripcion},
                   {4, &e.intentos},
                   {5, &e.p4},
                   {6, &e.exp4},
                   {7, &e.obj},
                   {8, &e.id},
                   {10, &e.p1},
                   {11, &e.p2},
                   {12, &e.p3},
                   {13, &e.exp1},
                   {14, &e.exp2},
                   {15, &e.exp3}}))
            return std::nullopt;
        e.fin = static_cast<float>(*fin);
        e.acumulado = *acumulado;
        out.push_back(e);
    }
    return out;
}

std::optional<std::vector<HEventClass>> EventReplies::Participations(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    std::vector<HEventClass> out;
    if (text == kNone) return out;
    CommaReply r(text);
    for (size_t i = 0; i < Records(r, 8); ++i) {
        const size_t f = i * 8;
        HEventClass h;
        h.tipo = Tipo(r.field(f + 1));
        // In the reply the attempts come before the game.
        if (!Ints(r, f,
                  {{0, &h.id},
                   {2, &h.aciertos},
                   {3, &h.rango},
                   {4, &h.zanuis},
                   {5, &h.exp},
                   {6, &h.intentos},
                   {7, &h.idJuego}}))
            return std::nullopt;
        out.push_back(h);
    }
    return out;
}

// Rows are read first and the item count is checked after: two rows need 21 items, and one extra
// comma in a name makes 22, which refuses the whole list.
std::optional<std::vector<EventRankRow>> EventReplies::Ranking(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    CommaReply r(text);
    std::vector<EventRankRow> out;
    for (size_t i = 0; i < Records(r, 10); ++i) {
        const size_t f = i * 10;
        EventRankRow row;
        row.name = std::string(r.field(f + 2));
        if (!Ints(r, f,
                  {{0, &row.position},
                   {1, &row.userId},
                   {3, &row.score},
                   {4, &row.look[0]},
                   {5, &row.look[1]},
                   {6, &row.look[2]},
                   {7, &row.look[3]},
                   {8, &row.look[4]},
                   {9, &row.look[5]}}))
            return std::nullopt;
        out.push_back(std::move(row));
    }
    // A list that does not close on its trailing empty item was cut or shifted.
    if (r.size() % 10 != 1 || !r.last().empty()) return std::nullopt;
    return out;
}

std::optional<EventReplies::Thresholds> EventReplies::RetoInfo(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    CommaReply r(text);
    Thresholds t;
    if (r.size() < 4 || !Ints(r, 0, {{0, &t.r1}, {1, &t.r2}, {2, &t.r3}, {3, &t.r4}})) return std::nullopt;
    // Strictly rising thresholds are required because Stars tests from the top down and would give
    // a wrong count on unordered ones; equal neighbours are refused too.
    if (!(t.r1 < t.r2 && t.r2 < t.r3 && t.r3 < t.r4)) return std::nullopt;
    return t;
}

std::optional<EventReplies::Prize> EventReplies::Premios(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    CommaReply r(text);
    Prize p;
    if (r.size() < 3 || !Ints(r, 0, {{0, &p.exp}, {1, &p.zanuis}, {2, &p.obj}})) return std::nullopt;
    // Only exp and zanuis must not be negative; obj is let through, since -1 stands for no object.
    if (p.exp < 0 || p.zanuis < 0) return std::nullopt;
    return p;
}

std::optional<EventReplies::Paid> EventReplies::Closed(std::string_view text) {
    CommaReply r(text);
    Paid p;
    // Exactly four items are needed here, where RetoInfo and Premios accept extra ones. An empty
    // text fails this test as well, so Failed is not called.
    if (r.size() != 4 || r.field(0) != "correcto" ||
        !Ints(r, 0, {{1, &p.rango}, {2, &p.exp}, {3, &p.zanuis}}))
        return std::nullopt;
    if (p.exp < 0 || p.zanuis < 0) return std::nullopt;
    return p;
}

std::optional<float> EventReplies::SecondsLeft(std::string_view text) {
    if (Failed(text)) return std::nullopt;
    auto v = CommaReply::ParseReal(text);
    // Zero is a valid answer, but a negative time is refused, although Events accepts one in its
    // list.
    if (!v || *v < 0 || !FitsFloat(*v)) return std::nullopt;
    return static_cast<float>(*v);
}

EventRules::Match EventRules::Cotejar(const std::vector<EventClass>& running,
                                      const std::vector<HEventClass>& parts) {
    Match m;
    // Marks participations already taken, so two running events with the same id and tipo cannot
    // share one. With parts (3, 0) and (3, 1), a running event of id 3 and tipo 1 gets index 1,
    // and index 0 goes to ended.
    std::vector<bool> used(parts.size(), false);
    for (const EventClass& e : running) {
        int found = -1;
        for (size_t j = 0; j < parts.size(); ++j)
            if (!used[j] && parts[j].id == e.id && parts[j].tipo == e.tipo) {
                found = static_cast<int>(j);
                used[j] = true;
                break;
            }
        // Pushed even when it is -1, to keep matched in step with running.
        m.matched.push_back(found);
    }
    for (size_t j = 0; j < parts.size(); ++j)
        if (!used[j]) m.ended.push_back(static_cast<int>(j));
    return m;
}

EventRules::Band EventRules::RowBand(int index) {
    if (index >= 0 && index <= 4) return {"GOLD", 3};
    if (index == 5) return {"SILVER", 2};
    if (index == 6) return {"BRONZE", 1};
    if (index == 7) return {"WOOD", 0};
    return {"", 4};
}

// Position picks the tier, while rows only decides whether the target row exists. Position 14
// lights square 1 and moves to row 6 when there are at least 7 rows; with 6 rows the tier is the
// same but moveTo stays -1. Gold never moves a row.
EventRules::Tier EventRules::PlayerTier(int position, int rows) {
    Tier t;
    if (position >= 1 && position <= 5) {
        t.square = 3;
        t.band = {"GOLD", 3};
    } else if (position >= 6 && position <= 10) {
        t.square = 2;
        t.band = {"SILVER", 2};
        if (rows >= 6) t.moveTo = 5;
    } else if (position >= 11 && position <= 20) {
        t.square = 1;
        t.band = {"BRONZE", 1};
        if (rows >= 7) t.moveTo = 6;
    } else if (position >= 21 && position <= 50) {
        t.square = 0;
        t.band = {"WOOD", 0};
        if (rows >= 8) t.moveTo = 7;
    }
    return t;
}

// The top threshold counts when reached, the lower ones only when passed. With 10, 20, 30 and 40,
// a score of 20 gives 1 star, 21 gives 2 and 40 gives 4.
int EventRules::Stars(int a, int r1, int r2, int r3, int r4) {
    if (a >= r4) return 4;
    if (a > r3) return 3;
    if (a > r2) return 2;
    if (a > r1) return 1;
    return 0;
}

int EventRules::BarLength(int a, int r2, int r3, int r4) {
    // In 64 bits: a challenge of millions of hits must not overflow on its way to a bar length.
    auto part = [a](int k, int r) { return r > 0 ? static_cast<int>(int64_t{k} * a / r) : k; };
    // Zero replaces r1, so the bar starts at the first hit, before any star is earned. Each part
    // is the share of hits from zero up to the next threshold, rounded down: 15 hits with r2 = 20
    // give 55 + 150 = 205.
    switch (Stars(a, 0, r2, r3, r4)) {
        case 1:
            return 55 + part(200, r2);
        case 2:
            return 346 + part(171, r3);
        case 3:
            return 645 + part(125, r4);
        case 4:
            return 770;
        default:
            return 0;
    }
}

// Each list keeps the order Premios reads, exp, zanuis, object, with a literal 0 where there is no
// object. A tournament pays only the tier reached, and a result outside 1 to 50 gives an empty
// text.
std::string EventRules::PrizeQuery(int tipo, int rango) {
    if (tipo != 0) {
        if (rango == 1) return "exp4,premio4,idAtuendo";
        if (rango >= 2 && rango <= 5) return "exp4,premio4,0";
        if (rango >= 6 && rango <= 10) return "exp3,premio3,0";
        if (rango >= 11 && rango <= 20) return "exp2,premio2,0";
        if (rango >= 21 && rango <= 50) return "exp1,premio1,0";
        return "";
    }
    // Challenge tiers add up: 3 stars collect tiers 1, 2 and 3 together.
    switch (rango) {
        case 4:
            return "SUM(exp4+exp3+exp2+exp1),SUM(premio4+premio3+premio2+premio1),0";
        case 3:
            return "SUM(exp3+exp2+exp1),SUM(premio3+premio2+premio1),0";
        case 2:
            return "SUM(exp2+exp1),SUM(premio2+premio1),0";
        case 1:
            return "exp1,premio1,0";
        default:
            return "";
    }
}

int EventRules::PositionTint(int rango) {
    // There is no lower bound, so an unsettled 0 also gets tint 2.
    if (rango <= 5) return 2;
    if (rango <= 10) return 1;
    if (rango <= 20) return 0;
    return 3;
}

std::string EventRules::Countdown(float seconds) {
    // NaN and the negatives show 0; the top is held where a long still holds it.
    const long s = seconds > 0 ? static_cast<long>(std::min(static_cast<double>(seconds), 1e15)) : 0;
    char buf[32];
    // Fractions of a second are dropped and hours carry no padding: 90061 seconds print as
    // 25:01:01. At the cap the hours take 12 digits, well within the buffer.
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    return buf;
}

}  // namespace bix
