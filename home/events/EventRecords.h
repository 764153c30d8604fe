#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// A running event as "/Events/getevents" lists it. The events page keeps it; its card writes into it.
struct EventClass {
    int id = 0;
    int tipo = 0;     // 1 tournament, 0 challenge
    int idJuego = 0;  // the catalogue game; may arrive negative
    int inscripcion = 0;
    float fin = 0;  // seconds left
    int intentos = 0;
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;  // zanuis of tiers 1 to 4 (4 the top)
    int exp1 = 0, exp2 = 0, exp3 = 0, exp4 = 0;
    int obj = -1;                        // objects with the top prize, -1 none
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;  // challenge thresholds, from "/Events/getretoinfo"
    bool acumulado = false;
    int aciertos = 0;
};

// The player's participation in an event, as "/Events/hevents" lists it.
struct HEventClass {
    int id = 0;
    int tipo = 0;
    int aciertos = 0;
    int rango = 0;  // the settled position or stars; 0 not settled
    int zanuis = 0;
    int exp = 0;
    int idJuego = 0;
    int intentos = 0;
};

// One row of "/Events/trank".
struct EventRankRow {
    int position = 0;
    int userId = 0;
    std::string name;
    int score = 0;
    int look[6] = {};  // body colour, patch colours 1 and 2, hair, face, costume
};

// The replies of the events requests. Every reader fails the whole reply (nullopt) when a record's
// number does not read: names are the only free text, and a comma that slipped into one would shift
// every field after it, so a reply that does not add up is never shown.
namespace EventReplies {
// A failed request: no reply, a transport error or an empty text.
inline bool Failed(std::string_view text) {
    return text.empty();
}
// (items - 1) / fields records; "vacio" reads as none.
std::optional<std::vector<EventClass>> Events(std::string_view text);
std::optional<std::vector<HEventClass>> Participations(std::string_view text);
std::optional<std::vector<EventRankRow>> Ranking(std::string_view text);
// "r1,r2,r3,r4": r2, r3 and r4 (r1 is the event's own, field 0).
struct Thresholds {
    int r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};
std::optional<Thresholds> RetoInfo(std::string_view text);
struct Prize {
    int exp = 0, zanuis = 0, obj = 0;
};
std::optional<Prize> Premios(std::string_view text);
// The close of a participation: "correcto,<result>,<exp>,<zanuis>", what the service paid.
struct Paid {
    int rango = 0, exp = 0, zanuis = 0;
};
std::optional<Paid> Closed(std::string_view text);
std::optional<float> SecondsLeft(std::string_view text);
// "tipo" fields: "False" is a challenge, any other text a tournament.
int Tipo(std::string_view field);
}  // namespace EventReplies

namespace EventRules {
// Where each participation goes: matched[i] is the index of the participation of running event i
// (the first with the same id and tipo, each used once), or -1; ended lists the rest in order.
struct Match {
    std::vector<int> matched;
    std::vector<int> ended;
};
Match Cotejar(const std::vector<EventClass>& running, const std::vector<HEventClass>& parts);

// The band of ranking row `index` (from 0): 0-4 gold, 5 silver, 6 bronze, 7 wood, then none.
struct Band {
    const char* label;  // "GOLD", "SILVER", "BRONZE", "WOOD" or ""
    int medal;          // 3 gold, 2 silver, 1 bronze, 0 wood, 4 none
};
Band RowBand(int index);
// The player's tier by position: the tier square lit (3 gold ... 0 wood, -1 none), the band, and the
// row index the player's row moves to (-1 stays) when there are `rows` rows.
struct Tier {
    int square = -1;
    Band band{"", 4};
    int moveTo = -1;
};
Tier PlayerTier(int position, int rows);

// The stars of a challenge (the service's rule, docs/events.md) and the progress bar's length.
int Stars(int aciertos, int r1, int r2, int r3, int r4);
int BarLength(int aciertos, int r2, int r3, int r4);

// The prize name an ended event asks "/Events/premios" for, by its settled result.
std::string PrizeQuery(int tipo, int rango);
// The tint of an ended tournament's result icon: 2 for 1-5, 1 for 6-10, 0 for 11-20, 3 past 20.
int PositionTint(int rango);

// The countdown: whole hours (not folded into days), minutes and seconds, "25:01:01".
std::string Countdown(float seconds);
}  // namespace EventRules

}  // namespace bix
