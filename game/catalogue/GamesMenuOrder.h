#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/BixGame.h"

namespace bix {

// The rules of the games page that need no scene: the order of the buttons, how many are made, how
// each filter names them for the grid, and the look of one button.
class GamesMenuOrder {
public:
    // Filters by filter_idx: 0 all, 1 intelligence, 2 rank, 3 most played.
    enum Filter { kAll = 0, kIntel = 1, kHighscore = 2, kFavourite = 3 };
    static constexpr int kLevelShuffled = 5;  // from this level the order is the profile's shuffle
    static constexpr int kTutorialButtons = 6;

    // A copy of the catalogue in display order for a player of `level`. Ties keep catalogue order.
    static std::vector<BixGame> Order(const std::vector<BixGame>& catalogue, int level, bool tuto);

    // How many of the ordered records may get a button (hidden ones among them are skipped).
    static int ButtonCount(size_t records, bool tuto);

    // The grid names a button so that sorting by name gives the filter's order.
    static std::string NameAll(int index);           // 6 digits
    static std::string NameHighscore(int rank_pos);  // 9 digits; unranked last
    static std::string NameFavourite(int plays);     // 9 digits; most played first
    static std::string PlaysKey(int gameId);         // "game" + id + "_plays"

    // The intelligence filter keeps the games whose first or second primary intelligence is `code`.
    static bool TrainsIntel(const BixGame& g, std::string_view code);
    static bool IsIntelCode(std::string_view code);
    static const std::vector<std::string>& IntelCodes();  // icon bar order: Lin LM VS Cin Mu Nat Emo

    static bool Playable(const BixGame& g) { return g.isUnlocked || g.isFree; }
    // The level badge shows the unlock level only while the player is below it.
    static bool BadgeShown(int level, int unlockLevel, bool tuto);
    // Caption term of each filter.
    static const char* FilterTerm(int filter_idx);
    static int NextFilter(int filter_idx) { return filter_idx >= 3 || filter_idx < 0 ? 0 : filter_idx + 1; }
};

}  // namespace bix
