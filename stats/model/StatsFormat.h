#pragma once
// The texts of the statistics views, and the replies of the data service they read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

struct BixGame;

class StatsFormat {
public:
    // "2h 5m" with hours, else "5m 7s" with minutes, else "42s"; no leading zeros.
    static std::string Duration(int64_t seconds);
    // A bar's label while it grows: the value rounded half to even, then " %".
    static std::string Percent(double value);

    // The per-game pop-up's figures from the game's record.
    struct GameFigures {
        std::string best;       // the player's best score
        std::string last;       // hits of the last play
        std::string precision;  // whole percent of hits among answers, "0" without answers
        std::string speed;      // answers per second, two decimals and "/s"
        std::string perGame;    // time per play
        std::string played;     // plays
    };
    static GameFigures Figures(const BixGame& g);

    // The player card's mood: the icon (sad, happy, angry, relaxed, tired, energetic) and its term.
    struct Mood {
        int icon = 0;
        const char* term = "";
    };
    static Mood MoodOf(int pack, int value);
};

// "/Games/gamestats": the player's standing in one game.
struct GameStatsReply {
    static constexpr int kNotPlayed = 101;  // above 100: the games tab shows its go-play marker
    int percentile = kNotPlayed;            // 0..100 or kNotPlayed
    int partidas = 0;
    int aciertosUltima = 0;
    int ranked = 0;  // players ranked in the game
    // All four fields or nothing. A game without plays, or a percentile the service could not give
    // (negative), reads as not played.
    static std::optional<GameStatsReply> Parse(std::string_view text);
};

// "/UserData/getperint" and "/UserData/getpercap": one value per asked item, 0..100, -1 without data.
struct PercentileListReply {
    // Exactly `count` numbers, or nothing; each rounded half to even, negatives read as -1.
    static std::optional<std::vector<int>> Parse(std::string_view text, size_t count);
};

// "/Fichas/Rest": the player card's summary. All seven fields or nothing.
struct PlayerSummaryReply {
    int favourite = -1;
    double precision = 0;
    double seconds = 0;
    std::string games;
    std::string beans;
    int pack = 0;
    int value = 0;
    static std::optional<PlayerSummaryReply> Parse(std::string_view text);
    std::string PrecisionText() const;
    std::string TimeText() const;
    std::string BeansText() const;  // "-1" (none) shows as "0"
};

}  // namespace bix
