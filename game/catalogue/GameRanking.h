#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/backend/TopTenEntry.h"
#include "core/catalogue/BixGame.h"

namespace bix {

// The game card's ranking: reading the two ranking replies into a catalogue record and deciding
// what each row of the list shows.
class GameRanking {
public:
    // "/Games/seven": rows of eight fields, then the player's weekly position and best.
    struct Weekly {
        std::vector<TopTenEntry> rows;
        int rank_pos = 0;
        int highscore = 0;
    };
    static std::optional<Weekly> ParseSeven(std::string_view text);

    // "/UserData/resumenJuego" as the card reads it: totals, any number of rows, then the position.
    struct Summary {
        int aciertosTotales = 0, erroresTotales = 0;
        float tiempoTotal = 0;
        int highscore = 0, best_errores = 0;
        float best_tiempo = 0;
        int global_highscore = 0;
        std::vector<TopTenEntry> rows;
        int rank_pos = 0;
    };
    static std::optional<Summary> ParseSummary(std::string_view text);

    static void Apply(const Weekly& w, BixGame& g);
    static void Apply(const Summary& s, BixGame& g);
    static void SetRows(const std::vector<TopTenEntry>& rows, BixGame& g);

    // One shown row of the list.
    struct Row {
        std::string position, name, score;
        bool player = false;  // green texts and the highlight
        int medal = 3;        // index into the medal colours
        float medalScale = 439;
        int body = 0, patch1 = 0, patch2 = 0, hair = 0, head = 0, costume = 0;
        bool ownLook = false;  // the mascot takes the player's look
    };
    struct Layout {
        std::vector<Row> rows;  // the record's rows, then the player's own when not among them
        bool playerAppended = false;
    };
    // The player is the row with the player's alias and high score; when several rows tie on both,
    // the one at the player's position, else the first of them.
    static Layout Plan(const BixGame& g, const std::string& alias);

    static int MedalIndex(int position) { return position >= 1 && position <= 3 ? position - 1 : 3; }
    static float MedalScale(int position);
    static constexpr float kRowSpacing = 124;
};

}  // namespace bix
