/*
 * Ranks a game's players in a single query and finds a player's place by scanning the result, so
 * PositionOf depends on the order ForGame returns.
 */
#include "localservice/Rankings.h"

namespace bix::localservice {

SqlResult<std::vector<Rankings::Entry>> Rankings::ForGame(Database& db, int64_t juego, double since) {
    // A best score can be repeated, so reached looks up its earliest play: 7 at time 10, then 9 at
    // 20 and 30, counts as 9 reached at 20.
    return db.Query<Entry>(
        "WITH best AS (SELECT player, MAX(aciertos) AS score FROM plays WHERE juego = ?1 AND played_at >= ?2 "
        "GROUP BY player), "
        "reached AS (SELECT b.player, b.score, MIN(p.played_at) AS at FROM best b JOIN plays p "
        "ON p.player = b.player AND p.juego = ?1 AND p.aciertos = b.score AND p.played_at >= ?2 GROUP BY "
        "b.player) "
        "SELECT r.player, r.score, pl.nombre, pl.av0, pl.av1, pl.av2, pl.av3, pl.av5, pl.av6 FROM reached r "
        "JOIN players pl ON pl.id = r.player ORDER BY r.score DESC, r.at ASC, r.player ASC",
        {juego, since}, [](const Row& r) {
            Entry e;
            e.player = r.Int64(0);
            e.score = r.Int64(1);
            e.name = r.Text(2);
            // Columns 3 to 8 skip av4.
            for (int i = 0; i < 6; ++i) e.look[static_cast<size_t>(i)] = r.Int64(3 + i);
            return e;
        });
}

int64_t Rankings::PositionOf(const std::vector<Entry>& ranking, int64_t player) {
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i].player == player) return static_cast<int64_t>(i) + 1;
    return 0;
}

}  // namespace bix::localservice
