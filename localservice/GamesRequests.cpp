/*
 * Stores the result of each play and answers the questions asked about them later. Partida is the
 * one writer: it checks the form and inserts a row in the plays table. The other handlers read
 * that table, directly for the player's own figures and through Rankings for the standings among
 * players. Each handler resolves the player from the form first, and a bad field or a failed query
 * ends in the empty failure reply.
 */
#include "localservice/GamesRequests.h"

#include <algorithm>
#include <cmath>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"
#include "localservice/Rankings.h"

namespace bix::localservice {
namespace {

// Writes the score, the name and the look values of each row, up to count rows. A short ranking is
// not padded, so whatever the caller writes next moves forward in the reply.
void WriteEntries(CommaWriter& w, const std::vector<Rankings::Entry>& ranking, size_t count) {
    for (size_t i = 0; i < count && i < ranking.size(); ++i) {
        const auto& e = ranking[i];
        w.Int(e.score).Text(e.name);
        for (int64_t v : e.look) w.Int(v);
    }
}

struct Totals {
    int64_t aciertos = 0, errores = 0, partidas = 0;
    double tiempo = 0;
};

struct BestGame {
    int64_t aciertos = 0, errores = 0;
    double tiempo = 0;
};

// Passed to Rankings::ForGame where the weekly list passes now minus kWeek; it lies so far in the
// past that no play is too old.
constexpr double kAllTime = -1e18;

}  // namespace

void GamesRequests::Register(FormRouter& router) {
    router.Add("/Partidas/partida", [this](const FormFields& f) { return Partida(f); });
    router.Add("/UserData/resumenJuego", [this](const FormFields& f) { return ResumenJuego(f); });
    router.Add("/Games/best", [this](const FormFields& f) { return Best(f); });
    router.Add("/Games/seven", [this](const FormFields& f) { return Seven(f); });
    router.Add("/Games/gamestats", [this](const FormFields& f) { return GameStats(f); });
}

std::string GamesRequests::Partida(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto juego = form.Int("idJuego");
    auto puntos = form.Real("puntos");
    auto tiempo = form.Real("tiempo");
    auto aciertos = form.Int("aciertos");
    auto errores = form.Int("errores");
    auto rachas = form.Int("rachas");
    auto nivel = form.Int("nivel");
    auto zanuis = form.Int("zanuis");
    auto principales = form.Get("principales");
    auto secundarias = form.Get("secundarias");
    if (!id || !juego || !puntos || !tiempo || !aciertos || !errores || !rachas || !nivel || !zanuis ||
        !principales || !secundarias)
        return {};
    // Counters must fit 0 to 2147483647. With at most kMaxPlays rows per account, a sum stays near
    // 2.1e14, far inside int64, so the totals in ResumenJuego can't overflow.
    auto counter = [](int64_t v) { return v >= 0 && v <= INT32_MAX; };
    if (*juego < 0 || !counter(*aciertos) || !counter(*errores) || !counter(*rachas) || !counter(*nivel) ||
        !counter(*zanuis) || *tiempo < 0 || *tiempo > 1e7 || std::fabs(*puntos) > 1e12 ||
        principales->size() > 64 || secundarias->size() > 64)
        return {};
    // One account keeps at most kMaxPlays plays: enough for years of daily play, not for a flood.
    auto count = db.QueryFirst<int64_t>("SELECT COUNT(*) FROM plays WHERE player = ?", {*id},
                                        [](const Row& r) { return r.Int64(0); });
    // An account with 99999 plays may store one more; at 100000 the upload is refused. A failed
    // count refuses it too.
    if (!count || count->value_or(0) >= kMaxPlays) return {};
    // A play sent again under the id it already came with (its answer was lost) is stored once.
    auto client = Players::ClientId(form);
    // Two cases differ here: no client id at all is accepted and the play is stored without the
    // repeat check, while an id that is present but empty is refused.
    if (client && client->empty()) return {};
    if (client) {
        auto seen = db.QueryFirst<int64_t>("SELECT 1 FROM plays WHERE player = ? AND client_id = ?",
                                           {*id, *client}, [](const Row& r) { return r.Int64(0); });
        if (!seen) return {};
        // The repeat gets the same answer as the first upload, so the client can treat the play as
        // delivered.
        if (seen->has_value()) return "correcto";
    }
    auto s = db.Execute(
        "INSERT INTO plays(player, juego, puntos, tiempo, aciertos, errores, rachas, nivel, zanuis, "
        "principales, "
        "secundarias, played_at, client_id) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {*id, *juego, *puntos, *tiempo, *aciertos, *errores, *rachas, *nivel, *zanuis, *principales,
         *secundarias, ctx_.Now(), client ? SqlValue(*client) : SqlValue()});
    if (!s || !Players::UpdateDevice(db, *id, form)) return {};
    return "correcto";
}

// Totals, best game, best of all players, the all-time top ten (as many rows as there are ranked
// players, up to ten) and the player's position (0 when unranked).
std::string GamesRequests::ResumenJuego(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto juego = form.Int("idJuego");
    if (!id || !juego) return {};
    // SUM over no rows is NULL, hence the COALESCE: a player who never played this game gets
    // zeros. COUNT keeps the query returning one row in that case.
    auto totals = db.QueryFirst<Totals>(
        "SELECT COALESCE(SUM(aciertos), 0), COALESCE(SUM(errores), 0), COALESCE(SUM(tiempo), 0), COUNT(*) "
        "FROM plays WHERE player = ? AND juego = ?",
        {*id, *juego}, [](const Row& r) {
            // The columns are read out of order because the struct holds its integers first:
            // column 3 is the count and column 2 the time.
            return Totals{r.Int64(0), r.Int64(1), r.Int64(3), r.Double(2)};
        });
    // The best game has the most hits; fewer errors break a tie, then the earlier play. With 20
    // hits and 3 errors against 20 hits and 1 error, the second wins. No plays means no row, which
    // becomes zeros below rather than a failure.
    auto best = db.QueryFirst<BestGame>(
        "SELECT aciertos, errores, tiempo FROM plays WHERE player = ? AND juego = ? "
        "ORDER BY aciertos DESC, errores ASC, played_at ASC LIMIT 1",
        {*id, *juego}, [](const Row& r) {
            return BestGame{r.Int64(0), r.Int64(1), r.Double(2)};
        });
    auto ranking = Rankings::ForGame(db, *juego, kAllTime);
    if (!totals || !totals->has_value() || !best || !ranking) return {};
    const Totals& t = **totals;
    BestGame b = best->value_or(BestGame{});
    // Taking the front as the best of all players relies on the ranking being sorted from the
    // highest score down.
    int64_t global = ranking->empty() ? 0 : ranking->front().score;

    CommaWriter w;
    w.Int(t.aciertos).Int(t.errores).Real(t.tiempo).Int(b.aciertos).Int(b.errores).Real(b.tiempo).Int(global);
    WriteEntries(w, *ranking, kTopSize);
    w.Int(Rankings::PositionOf(*ranking, *id));
    return w.str();
}

std::string GamesRequests::Best(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto juego = form.Int("idJuego");
    if (!id || !juego) return {};
    auto best =
        db.QueryFirst<int64_t>("SELECT COALESCE(MAX(aciertos), 0) FROM plays WHERE player = ? AND juego = ?",
                               {*id, *juego}, [](const Row& r) { return r.Int64(0); });
    if (!best || !best->has_value()) return {};
    return CommaWriter().Int(**best).str();
}

// The last seven days: up to ten rows, then the player's weekly position and weekly best.
std::string GamesRequests::Seven(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto juego = form.Int("idJuego");
    if (!id || !juego) return {};
    // The window slides with the clock: it starts exactly 604800 seconds before now, not at the
    // start of a calendar week.
    auto ranking = Rankings::ForGame(db, *juego, ctx_.Now() - kWeek);
    if (!ranking) return {};
    int64_t pos = Rankings::PositionOf(*ranking, *id);
    CommaWriter w;
    WriteEntries(w, *ranking, kTopSize);
    // Positions count from 1, so position 3 is index 2. An unranked player has position 0, and the
    // test keeps 0 - 1 from becoming a huge index.
    w.Int(pos).Int(pos > 0 ? (*ranking)[static_cast<size_t>(pos - 1)].score : 0);
    return w.str();
}

// Percentile (share of the other ranked players whose best is below the player's, as a fraction),
// games played, hits of the last game.
std::string GamesRequests::GameStats(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto juego = form.Int("id_juego");
    if (!id || !juego) return {};
    auto ranking = Rankings::ForGame(db, *juego, kAllTime);
    auto played = db.QueryFirst<int64_t>("SELECT COUNT(*) FROM plays WHERE player = ? AND juego = ?",
                                         {*id, *juego}, [](const Row& r) { return r.Int64(0); });
    // The id settles plays stored with the same time, so the row inserted later counts as the last
    // one.
    auto last = db.QueryFirst<int64_t>(
        "SELECT aciertos FROM plays WHERE player = ? AND juego = ? ORDER BY played_at DESC, id DESC LIMIT 1",
        {*id, *juego}, [](const Row& r) { return r.Int64(0); });
    if (!ranking || !played || !played->has_value() || !last) return {};
    double percentile = 0;
    int64_t pos = Rankings::PositionOf(*ranking, *id);
    if (pos > 0) {
        int64_t mine = (*ranking)[static_cast<size_t>(pos - 1)].score;
        // Ties are not below: with scores 90, 80, 80, 50 and 20, a player at 80 has 2 below out of
        // 4 others, so 0.5. A lone ranked player gets 1.0, which also avoids dividing by zero, and
        // an unranked one keeps 0.
        auto below =
            std::count_if(ranking->begin(), ranking->end(), [&](const auto& e) { return e.score < mine; });
        percentile =
            ranking->size() > 1 ? static_cast<double>(below) / static_cast<double>(ranking->size() - 1) : 1.0;
    }
    return CommaWriter()
        .Real(std::round(percentile * 10000) / 10000)
        .Int(**played)
        .Int(last->value_or(0))
        .Int(static_cast<int64_t>(ranking->size()))  // ranked players of the game
        .str();
}

}  // namespace bix::localservice
