/*
 * Decides order, names and visibility for the games page from plain values, without touching the
 * scene. Order sorts a copy of the catalogue, while the Name functions turn an index, rank or play
 * count into fixed-width digits, so that sorting the names as text also sorts the numbers.
 */
#include "game/catalogue/GamesMenuOrder.h"

#include <algorithm>

#include "platform/text/NumberFormat.h"

namespace bix {

std::vector<BixGame> GamesMenuOrder::Order(const std::vector<BixGame>& catalogue, int level, bool tuto) {
    std::vector<BixGame> games = catalogue;
    for (auto& g : games) g.button.reset();  // a copy never owns the catalogue's buttons
    // From this level sorting_order alone decides, highest first; unlock levels and new games no
    // longer matter.
    if (level >= kLevelShuffled) {
        std::stable_sort(games.begin(), games.end(), [](const BixGame& a, const BixGame& b) {
            return a.sorting_order > b.sorting_order;
        });
        return games;
    }
    std::stable_sort(games.begin(), games.end(),
                     [](const BixGame& a, const BixGame& b) { return a.unlockLevel < b.unlockLevel; });
    // New games the player has already unlocked move to the front, and both groups keep their
    // unlock order. At level 3, unlock levels 1, 2 (new) and 4 (new) become 2, 1, 4.
    if (!tuto)
        std::stable_partition(games.begin(), games.end(),
                              [level](const BixGame& g) { return g.isNew && g.unlockLevel <= level; });
    return games;
}

int GamesMenuOrder::ButtonCount(size_t records, bool tuto) {
    int n = static_cast<int>(records);
    // The tutorial shows six; a shorter catalogue simply shows all it has.
    return tuto ? std::min(n, kTutorialButtons) : n;
}

std::string GamesMenuOrder::NameAll(int index) {
    return NumberFormat::D(std::max(index, 0), 6);
}

std::string GamesMenuOrder::NameHighscore(int rank_pos) {
    // Rank 12 gives "000000012"; zero or less gives the highest nine-digit name and so sorts last.
    return rank_pos > 0 ? NumberFormat::D(rank_pos, 9) : "999999999";
}

std::string GamesMenuOrder::NameFavourite(int plays) {
    // Counts past the base would print a sign and sort first; they are the most played anyway.
    int64_t key = 100000000 - static_cast<int64_t>(std::max(plays, 0));
    // Subtracting turns the order round: 25 plays give "099999975", which sorts before "099999997"
    // for 3 plays.
    return NumberFormat::D(std::max<int64_t>(key, 0), 9);
}

std::string GamesMenuOrder::PlaysKey(int gameId) {
    return "game" + std::to_string(gameId) + "_plays";
}

const std::vector<std::string>& GamesMenuOrder::IntelCodes() {
    static const std::vector<std::string> codes{"Lin", "LM", "VS", "Cin", "Mu", "Nat", "Emo"};
    return codes;
}

bool GamesMenuOrder::IsIntelCode(std::string_view code) {
    const auto& c = IntelCodes();
    return std::find(c.begin(), c.end(), code) != c.end();
}

bool GamesMenuOrder::TrainsIntel(const BixGame& g, std::string_view code) {
    return g.PriIntel == code || g.PriIntel2 == code;
}

bool GamesMenuOrder::BadgeShown(int level, int unlockLevel, bool tuto) {
    if (level >= unlockLevel) return false;
    // Without this, a level 0 player in the tutorial would see a badge on games that unlock at
    // level 1.
    if (tuto && unlockLevel <= 1) return false;
    return true;
}

const char* GamesMenuOrder::FilterTerm(int filter_idx) {
    switch (filter_idx) {
        case kIntel:
            return "MenuUI/filtro_inteligencias";
        case kHighscore:
            return "MenuUI/filtro_highscore";
        case kFavourite:
            return "MenuUI/filtro_favorito";
        default:
            return "MenuUI/filtro_todos";
    }
}

}  // namespace bix
