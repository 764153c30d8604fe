/*
 * Turns the text of a ranking reply into a plain struct, copies that into a BixGame record and
 * builds the list rows from the record. Parsing is all or nothing: a required field that does not
 * parse gives nullopt, and since the parsers never touch a record, a bad reply leaves it as it
 * was. Plan reads only the record and the alias, so it has to run after Apply to show new figures.
 */
#include "game/catalogue/GameRanking.h"

#include <algorithm>

#include "core/backend/CommaReply.h"

namespace bix {

namespace {
// Reads `count` rows from field `first` on; nullopt when one of them does not parse.
std::optional<std::vector<TopTenEntry>> Rows(const CommaReply& reply, size_t first, size_t count) {
    // Row i starts at first + i * kFields. With first 7 and eight fields a row, row 2 starts at
    // field 23.
    std::vector<TopTenEntry> rows;
    rows.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto e = TopTenEntry::Parse(reply, first + i * TopTenEntry::kFields);
        if (!e) return std::nullopt;
        rows.push_back(std::move(*e));
    }
    return rows;
}
}  // namespace

std::optional<GameRanking::Weekly> GameRanking::ParseSeven(std::string_view text) {
    if (text.empty()) return std::nullopt;
    CommaReply reply(text);
    // Two fields follow the rows; this check also keeps the unsigned subtraction below from
    // wrapping on a shorter reply.
    if (reply.size() < 2) return std::nullopt;
    // With eight fields a row, 18 fields give (18 - 2) / 8 = 2 rows, so the position is field 16
    // and the best score field 17.
    const size_t n = (reply.size() - 2) / TopTenEntry::kFields;
    auto rows = Rows(reply, 0, n);
    auto rank = reply.Int(n * TopTenEntry::kFields);
    auto best = reply.Int(n * TopTenEntry::kFields + 1);
    if (!rows || !rank || !best) return std::nullopt;
    return Weekly{std::move(*rows), *rank, *best};
}

std::optional<GameRanking::Summary> GameRanking::ParseSummary(std::string_view text) {
    if (text.empty()) return std::nullopt;
    CommaReply reply(text);
    // Seven totals stand before the rows and the position after them, so eight fields is a valid
    // reply with no rows.
    if (reply.size() < 8) return std::nullopt;
    Summary s;
    auto hits = reply.Int(0), errors = reply.Int(1), best = reply.Int(3), bestErrors = reply.Int(4),
         global = reply.Int(6);
    auto time = reply.Real(2), bestTime = reply.Real(5);
    if (!hits || !errors || !best || !bestErrors || !global || !time || !bestTime) return std::nullopt;
    // With eight fields a row, 24 fields give 2 rows starting at 7 and 15, and the position at 23.
    const size_t n = (reply.size() - 8) / TopTenEntry::kFields;
    auto rows = Rows(reply, 7, n);
    auto rank = reply.Int(7 + n * TopTenEntry::kFields);
    if (!rows || !rank) return std::nullopt;
    s.aciertosTotales = *hits;
    s.erroresTotales = *errors;
    s.tiempoTotal = static_cast<float>(*time);
    s.highscore = *best;
    s.best_errores = *bestErrors;
    s.best_tiempo = static_cast<float>(*bestTime);
    s.global_highscore = *global;
    s.rows = std::move(*rows);
    s.rank_pos = *rank;
    return s;
}

void GameRanking::SetRows(const std::vector<TopTenEntry>& rows, BixGame& g) {
    // Must come before the loop, which writes by index and never grows the arrays itself.
    g.ResetTopTen(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const TopTenEntry& e = rows[i];
        g.top10_names[i] = e.name;
        g.top10_scores[i] = e.score;
        g.top10_av_color_cuerpo[i] = e.av_color_cuerpo;
        g.top10_av_color_mancha1[i] = e.av_color_mancha1;
        g.top10_av_color_mancha2[i] = e.av_color_mancha2;
        g.top10_av_pelo[i] = e.av_pelo;
        g.top10_av_cabeza[i] = e.av_cabeza;
        g.top10_av_disfraz[i] = e.av_disfraz;
    }
}

void GameRanking::Apply(const Weekly& w, BixGame& g) {
    SetRows(w.rows, g);
    g.rank_pos = w.rank_pos;
    // Plan finds the player's row by g.highscore, so the weekly rows need the weekly best beside
    // them. The totals, times and global high score keep their old values.
    g.highscore = w.highscore;
}

void GameRanking::Apply(const Summary& s, BixGame& g) {
    g.aciertosTotales = s.aciertosTotales;
    g.erroresTotales = s.erroresTotales;
    g.tiempoTotal = s.tiempoTotal;
    g.highscore = s.highscore;
    g.best_errores = s.best_errores;
    g.best_tiempo = s.best_tiempo;
    g.global_highscore = s.global_highscore;
    SetRows(s.rows, g);
    g.rank_pos = s.rank_pos;
}

float GameRanking::MedalScale(int position) {
    switch (position) {
        case 1:
            return 495;
        case 2:
            return 475;
        case 3:
            return 455;
        // Positions outside 1 to 3, zero and negatives included, share this size, just as
        // MedalIndex gives them all 3.
        default:
            return 439;
    }
}

GameRanking::Layout GameRanking::Plan(const BixGame& g, const std::string& alias) {
    Layout out;
    size_t n = g.topTenSize();
    for (size_t len : {g.top10_scores.size(), g.top10_av_color_cuerpo.size(), g.top10_av_color_mancha1.size(),
                       g.top10_av_color_mancha2.size(), g.top10_av_pelo.size(), g.top10_av_cabeza.size(),
                       g.top10_av_disfraz.size()})
        n = std::min(n, len);  // a record whose arrays disagree shows only the rows it fully has
    // Names in the record are already cleaned ("vacio" reads "anonimus"): compare like with like, or
    // a player without a name would never find their row and show twice.
    const std::string shownAlias = TopTenEntry::CleanName(alias);
    // Stays -1 when no row matches. If rows 2 and 4 both match and rank_pos is 4, own is first 1,
    // then becomes 3 and the search stops.
    int own = -1;
    for (size_t i = 0; i < n; ++i) {
        if (g.top10_names[i] != shownAlias || g.top10_scores[i] != g.highscore) continue;
        if (own < 0) own = static_cast<int>(i);
        if (static_cast<int>(i) + 1 == g.rank_pos) {
            own = static_cast<int>(i);
            break;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Row r;
        const int p = static_cast<int>(i) + 1;
        r.position = std::to_string(p);
        r.name = g.top10_names[i];
        r.score = std::to_string(g.top10_scores[i]);
        r.player = static_cast<int>(i) == own;
        r.medal = MedalIndex(p);
        r.medalScale = MedalScale(p);
        r.body = g.top10_av_color_cuerpo[i];
        r.patch1 = g.top10_av_color_mancha1[i];
        r.patch2 = g.top10_av_color_mancha2[i];
        r.hair = g.top10_av_pelo[i];
        r.head = g.top10_av_cabeza[i];
        r.costume = g.top10_av_disfraz[i];
        out.rows.push_back(std::move(r));
    }
    // A player outside the list gets an extra last row carrying the real position, for example
    // "57" after ten rows. Its look numbers stay 0 and ownLook is set instead; medal and scale
    // keep the defaults for unplaced rows.
    if (own < 0) {
        Row r;
        r.position = std::to_string(g.rank_pos);
        r.name = shownAlias;
        r.score = std::to_string(g.highscore);
        r.player = true;
        r.ownLook = true;
        out.rows.push_back(std::move(r));
        out.playerAppended = true;
    }
    return out;
}

}  // namespace bix
