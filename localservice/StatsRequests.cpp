/*
 * Answers the statistics and mood requests with comma-separated text computed from the stored
 * plays, players and mood answers. The percentile requests load the best score per game and
 * player, rank one player's scores against the others', and combine the shares by intelligence or
 * sub-capacity. Population averages repeat that for each player of a slice, while the weekly ones
 * rank the scores of one week against all-time bests. In the numeric replies -1 means no data, and
 * an empty reply means a rejected form or a failed query.
 */
#include "localservice/StatsRequests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"

namespace bix::localservice {
namespace {

constexpr double kWeek = 7 * 86400.0;
// Used as plus and minus bounds, far beyond any clock value in seconds, so that one windowed query
// also serves for all time.
constexpr double kForever = 1e18;

// Rounds to two decimals, 66.666 to 66.67, and leaves the -1 for "no data" exactly -1.
double Round2(double v) {
    return std::round(v * 100) / 100;
}

// The ReplyOrder of the population averages of intelligences.
constexpr const char* kAverageOrder[] = {"Nat", "Emo", "VS", "LM", "Cin", "Mu", "Lin"};

// Reads "month/day/year" and counts completed years on the UTC date of `now`. Text that does not
// parse, or a year up to 1753, gives -1, which falls outside every age range in Slice.
int AgeOf(const std::string& edad, double now) {
    int m = 0, d = 0, y = 0;
    if (std::sscanf(edad.c_str(), "%d/%d/%d", &m, &d, &y) != 3 || y <= 1753) return -1;
    std::time_t t = static_cast<std::time_t>(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    int age = tm.tm_year + 1900 - y;
    // One year less until the birthday comes: born 6/15/2000, the age on 6/14/2020 is 20 - 1 = 19.
    if (tm.tm_mon + 1 < m || (tm.tm_mon + 1 == m && tm.tm_mday < d)) --age;
    return age;
}

}  // namespace

// The handlers capture `this`, so this object must stay alive and in place for as long as the
// router can call them.
void StatsRequests::Register(FormRouter& router) {
    router.Add("/UserData/getpercap", [this](const FormFields& f) { return GetPerCap(f); });
    router.Add("/UserData/getperint", [this](const FormFields& f) { return GetPerInt(f); });
    router.Add("/Fichas/Rest", [this](const FormFields& f) { return FichasRest(f); });
    router.Add("/Globales/avgint", [this](const FormFields& f) { return AvgInt(f); });
    router.Add("/Globales/avgcap", [this](const FormFields& f) { return AvgCap(f); });
    router.Add("/Globales/avgperjuego", [this](const FormFields& f) { return AvgPerJuego(f); });
    router.Add("/Evo/ints", [this](const FormFields& f) { return EvoInts(f); });
    router.Add("/Evo/caps", [this](const FormFields& f) { return EvoCaps(f); });
    router.Add("/Evo/juegos", [this](const FormFields& f) { return EvoJuegos(f); });
    router.Add("/Evo/evofeels", [this](const FormFields& f) { return EvoFeels(f); });
    router.Add("/UserData/setfeels", [this](const FormFields& f) { return SetFeels(f); });
    router.Add("/Globales/getfeels", [this](const FormFields& f) { return GetFeels(f); });
}

// The window excludes `since` and includes `until`, so two adjoining weeks never count the same
// play twice. A failed query gives nullopt, while a window without plays gives an empty map;
// callers rely on that difference to tell an error from -1.
std::optional<StatsRequests::Bests> StatsRequests::LoadBests(double since, double until) {
    Bests bests;
    auto rows = ctx_.db().Query<std::tuple<int64_t, int64_t, int64_t>>(
        "SELECT juego, player, MAX(aciertos) FROM plays WHERE played_at > ? AND played_at <= ? GROUP BY "
        "juego, player",
        {since, until}, [](const Row& r) { return std::make_tuple(r.Int64(0), r.Int64(1), r.Int64(2)); });
    if (!rows) return std::nullopt;
    for (const auto& [juego, player, best] : *rows) bests[static_cast<int>(juego)][player] = best;
    return bests;
}

// The player's own entry is skipped, so a weekly score is never ranked against the same player's
// all-time best. Ties do not count as below: a score of 20 against others with 10, 20, 20 and 30
// beats one of four, 0.25.
double StatsRequests::Share(const std::unordered_map<int64_t, int64_t>& all, int64_t player, int64_t score) {
    size_t others = 0, below = 0;
    for (const auto& [p, s] : all) {
        if (p == player) continue;
        ++others;
        below += s < score;
    }
    // With no other player in the game the result is 1.0, which also avoids dividing by zero.
    return others ? static_cast<double>(below) / static_cast<double>(others) : 1.0;
}

// Weighted mean of the player's shares over the games that train `code`; games without a score in
// `own` are left out instead of counting as 0. With weights 2 and 1 and shares 0.5 and 0.8 the
// result is (2 * 50 + 1 * 80) / 3 = 60.
double StatsRequests::Intelligence(const Bests& all, const Bests& own, int64_t player,
                                   const std::string& code) const {
    double sum = 0, weight = 0;
    for (const auto& t : traits_) {
        auto g = own.find(t.id);
        if (g == own.end()) continue;
        auto mine = g->second.find(player);
        if (mine == g->second.end()) continue;
        auto a = all.find(t.id);
        for (const auto& [c, w] : t.intelligences) {
            if (c != code) continue;
            // A game absent from `all` counts as 1.0, the same value Share gives when there are no
            // rivals.
            sum += w * 100 * (a == all.end() ? 1.0 : Share(a->second, player, mine->second));
            weight += w;
        }
    }
    // A total weight of 0 means that no played game trains this code, so -1 is returned before any
    // division.
    return weight > 0 ? sum / weight : -1;
}

// Same method as Intelligence, but each game that lists `cap` counts equally: shares of 0.5 and
// 0.8 give 65.
double StatsRequests::SubCapacity(const Bests& all, const Bests& own, int64_t player, int cap) const {
    double sum = 0;
    int n = 0;
    for (const auto& t : traits_) {
        if (std::find(t.capacities.begin(), t.capacities.end(), cap) == t.capacities.end()) continue;
        auto g = own.find(t.id);
        if (g == own.end()) continue;
        auto mine = g->second.find(player);
        if (mine == g->second.end()) continue;
        auto a = all.find(t.id);
        sum += 100 * (a == all.end() ? 1.0 : Share(a->second, player, mine->second));
        ++n;
    }
    return n ? sum / n : -1;
}

// Parses the comma-separated "caps" field. One bad piece rejects the whole list, because the reply
// carries one value per id by position and a skipped id would shift the rest.
std::optional<std::vector<int>> StatsRequests::CapIds(const FormFields& form) {
    auto caps = form.Get("caps");
    if (!caps || caps->empty()) return std::nullopt;
    std::vector<int> ids;
    size_t pos = 0;
    std::string_view text(*caps);
    for (;;) {
        size_t c = text.find(',', pos);
        auto v =
            ParseDecimal(text.substr(pos, c == std::string_view::npos ? std::string_view::npos : c - pos));
        // The range is checked before the cast to int, and a 201st id is refused, which bounds the
        // work done per request.
        if (!v || *v < 0 || *v > 100000 || ids.size() >= 200) return std::nullopt;
        ids.push_back(static_cast<int>(*v));
        if (c == std::string_view::npos) break;
        pos = c + 1;
    }
    return ids;
}

// The players of one slice of the population: "media" names the dimension, "valor" its value. The
// dimension is matched against the five the filter offers and never run.
std::optional<std::vector<int64_t>> StatsRequests::Slice(const FormFields& form) {
    auto media = form.Get("media");
    auto valor = form.Int("valor");
    if (!media || !valor) return std::nullopt;
    struct P {
        int64_t id;
        std::string edad, pais, sexo, profesion, estudios;
    };
    auto players = ctx_.db().Query<P>(
        "SELECT id, edad, pais, sexo, profesion, estudios FROM players", {},
        [](const Row& r) { return P{r.Int64(0), r.Text(1), r.Text(2), r.Text(3), r.Text(4), r.Text(5)}; });
    if (!players) return std::nullopt;
    // Country, profession and studies are stored as text, so they are compared with the plain
    // decimal form of "valor": 7 matches "7" but not "07".
    std::string key = std::to_string(*valor);
    double now = ctx_.Now();
    std::vector<int64_t> out;
    for (const auto& p : *players) {
        bool in = false;
        if (*media == "edad") {
            // "valor" may equal the number of bounds: six bounds make seven ranges, the last one
            // open-ended. The check must come before the array is indexed.
            if (*valor < 0 || *valor > static_cast<int64_t>(std::size(kAgeBounds))) return std::nullopt;
            int age = AgeOf(p.edad, now);
            // Ranges include `lo` and exclude `hi`: value 0 is 0 to 17, 1 is 18 to 24, and 6 is 65
            // to 999.
            int lo = *valor == 0 ? 0 : kAgeBounds[*valor - 1];
            int hi = *valor == static_cast<int64_t>(std::size(kAgeBounds)) ? 1000 : kAgeBounds[*valor];
            in = age >= lo && age < hi;
        } else if (*media == "sexo") {
            // Here "valor" is an index into kGenders, so unlike the age ranges it must stay below
            // the array's size.
            if (*valor < 0 || *valor >= static_cast<int64_t>(std::size(kGenders))) return std::nullopt;
            in = p.sexo == kGenders[*valor];
        } else if (*media == "pais") {
            in = p.pais == key;
        } else if (*media == "profesion") {
            in = p.profesion == key;
        } else if (*media == "estudios") {
            in = p.estudios == key;
        } else {
            // An unknown dimension is an error, not an empty slice, so the caller sends an empty
            // reply instead of -1.
            return std::nullopt;
        }
        if (in) out.push_back(p.id);
    }
    return out;
}

// Week "semana" (0 oldest .. 3 newest) of the four-week month "restaMes" months back.
std::optional<std::pair<double, double>> StatsRequests::Week(const FormFields& form) {
    auto semana = form.Int("semana");
    auto resta = form.Int("restaMes");
    if (!semana || *semana < 0 || *semana > 3 || !resta || *resta < 0 || *resta > 24) return std::nullopt;
    // "semana" 3 with "restaMes" 0 ends now; "semana" 0 with "restaMes" 1 ends 1 * 4 + 3 = 7 weeks
    // ago and so starts 8 weeks ago.
    double end = ctx_.Now() - static_cast<double>(*resta * 4 + (3 - *semana)) * kWeek;
    return std::make_pair(end - kWeek, end);
}

// One value per requested sub-capacity: 0..100, -1 without plays that train it.
std::string StatsRequests::GetPerCap(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "id");
    auto caps = CapIds(form);
    auto all = LoadBests(-kForever, kForever);
    if (!id || !caps || !all) return {};
    CommaWriter w;
    // The same map serves as `all` and `own`, since the player's all-time scores are already in
    // it.
    for (int cap : *caps) w.Real(Round2(SubCapacity(*all, *all, *id, cap)));
    return w.str();
}

// The player's seven intelligences in the order Lin, LM, VS, Mu, Cin, Nat, Emo: 0..100 against every
// other player, -1 without a play of a game that trains it.
std::string StatsRequests::GetPerInt(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "id");
    auto all = LoadBests(-kForever, kForever);
    if (!id || !all) return {};
    CommaWriter w;
    for (const char* code : GameTraits::kCodes) w.Real(Round2(Intelligence(*all, *all, *id, code)));
    return w.str();
}

// Favourite game, precision %, seconds played, games played, beans collected, last mood pack and answer.
std::string StatsRequests::FichasRest(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    if (!id) return {};
    struct Sum {
        int64_t aciertos, errores, partidas;
        double tiempo;
    };
    // COALESCE turns the NULL sums of a player without plays into 0, so a new player still gets a
    // full card.
    auto sum = db.QueryFirst<Sum>(
        "SELECT COALESCE(SUM(aciertos), 0), COALESCE(SUM(errores), 0), COUNT(*), COALESCE(SUM(tiempo), 0) "
        "FROM plays "
        "WHERE player = ?",
        {*id}, [](const Row& r) {
            return Sum{r.Int64(0), r.Int64(1), r.Int64(2), r.Double(3)};
        });
    // Equal play counts go to the lowest game id, which keeps the favourite stable between
    // requests.
    auto fav = db.QueryFirst<int64_t>(
        "SELECT juego FROM plays WHERE player = ? GROUP BY juego ORDER BY COUNT(*) DESC, juego ASC LIMIT 1",
        {*id}, [](const Row& r) { return r.Int64(0); });
    auto beans = db.QueryFirst<int64_t>("SELECT beans_collected FROM players WHERE id = ?", {*id},
                                        [](const Row& r) { return r.Int64(0); });
    auto mood = db.QueryFirst<std::pair<int64_t, int64_t>>(
        "SELECT pack, valor FROM mood_answers WHERE player = ? ORDER BY at DESC, id DESC LIMIT 1", {*id},
        [](const Row& r) { return std::make_pair(r.Int64(0), r.Int64(1)); });
    // The outer optional is empty on a query error, the inner one when there is no row. A missing
    // favourite or mood is normal and gets a default below; a missing player row is refused.
    if (!sum || !sum->has_value() || !fav || !beans || !beans->has_value() || !mood) return {};
    const Sum& s = **sum;
    // Hits over all attempts: 30 hits and 10 errors give 75. Without attempts it is 0.
    double precision =
        s.aciertos + s.errores > 0 ? 100.0 * s.aciertos / static_cast<double>(s.aciertos + s.errores) : 0;
    auto last = mood->value_or(std::make_pair(int64_t{0}, int64_t{0}));
    return CommaWriter()
        .Int(fav->value_or(-1))
        .Real(Round2(precision))
        .Real(Round2(s.tiempo))
        .Int(s.partidas)
        .Int(**beans)
        .Int(last.first)
        .Int(last.second)
        .str();
}

// The slice's average intelligence percentiles, in the order Nat, Emo, VS, LM, Cin, Mu, Lin.
std::string StatsRequests::AvgInt(const FormFields& form) {
    auto slice = Slice(form);
    auto all = LoadBests(-kForever, kForever);
    if (!slice || !all) return {};
    CommaWriter w;
    for (const char* code : kAverageOrder) {
        double sum = 0;
        int n = 0;
        for (int64_t p : *slice) {
            double v = Intelligence(*all, *all, p, code);
            // Players without data are left out of the mean: 40, -1 and 80 average to 60.
            if (v >= 0) sum += v, ++n;
        }
        w.Real(Round2(n ? sum / n : -1));  // a slice without data says so, never 0
    }
    return w.str();
}

// One mean per requested id, in the order asked, with players who have no data for that id left
// out as in AvgInt.
std::string StatsRequests::AvgCap(const FormFields& form) {
    auto caps = CapIds(form);
    auto slice = Slice(form);
    auto all = LoadBests(-kForever, kForever);
    if (!caps || !slice || !all) return {};
    CommaWriter w;
    for (int cap : *caps) {
        double sum = 0;
        int n = 0;
        for (int64_t p : *slice) {
            double v = SubCapacity(*all, *all, p, cap);
            if (v >= 0) sum += v, ++n;
        }
        w.Real(Round2(n ? sum / n : -1));
    }
    return w.str();
}

// The slice's average standing in one game, as a fraction (1 = above everyone).
std::string StatsRequests::AvgPerJuego(const FormFields& form) {
    auto juego = form.Int("idJuego");
    auto slice = Slice(form);
    auto all = LoadBests(-kForever, kForever);
    if (!juego || !slice || !all) return {};
    double sum = 0;
    int n = 0;
    // Only slice members who played the game enter the mean, but each one is ranked against all
    // its players, not just those of the slice.
    if (auto g = all->find(static_cast<int>(*juego)); g != all->end())
        for (int64_t p : *slice)
            if (auto mine = g->second.find(p); mine != g->second.end())
                sum += Share(g->second, p, mine->second), ++n;
    return CommaWriter().Real(n ? std::round(sum / n * 10000) / 10000 : -1).str();  // -1: nobody played
}

// The player's intelligence in one week: that week's best scores against everyone's all-time bests.
std::string StatsRequests::EvoInts(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "idUser");
    auto inte = form.Get("inte");
    auto week = Week(form);
    if (!id || !inte || !week) return {};
    std::string code = *inte == "Inter" ? "Emo" : *inte;  // the evolution view names Emo "Inter"
    // An unknown code would match no trait and come out as -1, the same as a week without plays,
    // so it is refused before any query.
    if (std::none_of(std::begin(GameTraits::kCodes), std::end(GameTraits::kCodes),
                     [&](const char* c) { return code == c; }))
        return {};
    auto all = LoadBests(-kForever, kForever);
    auto own = LoadBests(week->first, week->second);
    if (!all || !own) return {};
    return CommaWriter().Real(Round2(Intelligence(*all, *own, *id, code))).str();
}

// The average of the given sub-capacities in one week (-1 without plays).
std::string StatsRequests::EvoCaps(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "idUser");
    auto caps = CapIds(form);
    auto week = Week(form);
    auto all = LoadBests(-kForever, kForever);
    // A bad week leaves `own` empty too, so the check below covers both a wrong form and a failed
    // query.
    auto own = week ? LoadBests(week->first, week->second) : std::nullopt;
    if (!id || !caps || !own || !all) return {};
    double sum = 0;
    int n = 0;
    for (int cap : *caps) {
        // Sub-capacities not trained that week are skipped, and the others weigh the same however
        // many games stand behind each.
        double v = SubCapacity(*all, *own, *id, cap);
        if (v >= 0) sum += v, ++n;
    }
    return CommaWriter().Real(Round2(n ? sum / n : -1)).str();
}

// The player's standing in one game in one week, as a fraction, -1 without plays that week (a week
// lost to everyone is 0, so 0 cannot also mean "not played"); "idJuego" is the game's id, as in
// "/Globales/avgperjuego".
std::string StatsRequests::EvoJuegos(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "idUser");
    auto juego = form.Int("idJuego");
    auto week = Week(form);
    auto all = LoadBests(-kForever, kForever);
    auto own = week ? LoadBests(week->first, week->second) : std::nullopt;
    if (!id || !juego || !own || !all) return {};
    int game = static_cast<int>(*juego);
    auto g = own->find(game);
    // Nobody played the game that week; the next check covers a week in which others did but this
    // player did not.
    if (g == own->end()) return CommaWriter().Real(-1).str();
    auto mine = g->second.find(*id);
    if (mine == g->second.end()) return CommaWriter().Real(-1).str();
    // Indexing adds an empty entry if the game is absent from `all`, and Share then gives 1.0.
    const double value = Share((*all)[game], *id, mine->second);
    return CommaWriter().Real(std::round(value * 10000) / 10000).str();
}

// The player's answers for one pack within one week, oldest first; the id settles the order of
// answers stored at the same time.
std::string StatsRequests::EvoFeels(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "idUser");
    auto pack = form.Int("pack");
    auto week = Week(form);
    if (!id || !pack || *pack < 1 || *pack > 3 || !week) return {};
    auto answers = ctx_.db().Query<int64_t>(
        "SELECT valor FROM mood_answers WHERE player = ? AND pack = ? AND at > ? AND at <= ? ORDER BY at, id",
        {*id, *pack, week->first, week->second}, [](const Row& r) { return r.Int64(0); });
    if (!answers) return {};
    CommaWriter w;
    for (int64_t a : *answers) w.Int(a);
    // The closing empty field puts a comma after the last answer as well, matching the "0," sent
    // when there are none.
    w.Empty();
    return answers->empty() ? "0," : w.str();  // no answers: one 0, which counts for neither side
}

// Stores one mood answer, stamped with the service's clock, which EvoFeels later uses to place it
// in a week. "valor" is either -1 or 1, so the 0 sent for "no answers" can never be a stored one.
std::string StatsRequests::SetFeels(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "id");
    auto pack = form.Int("pack");
    auto emocion = form.Int("emocion");
    auto valor = form.Int("valor");
    if (!id || !pack || *pack < 1 || *pack > 3 || !emocion || !valor || (*valor != -1 && *valor != 1))
        return {};
    // One account keeps at most 20000 answers.
    auto count = ctx_.db().QueryFirst<int64_t>("SELECT COUNT(*) FROM mood_answers WHERE player = ?", {*id},
                                               [](const Row& r) { return r.Int64(0); });
    // At the limit the new answer is refused with an empty reply and the older ones are kept.
    if (!count || count->value_or(0) >= 20000) return {};
    auto s = ctx_.db().Execute("INSERT INTO mood_answers(player, pack, emocion, valor, at) VALUES(?,?,?,?,?)",
                               {*id, *pack, *emocion, *valor, ctx_.Now()});
    return s ? "correcto" : "";
}

// All of the player's answers for one pack, oldest first, each followed by ",".
std::string StatsRequests::GetFeels(const FormFields& form) {
    auto id = Players::FromForm(ctx_.db(), form, "id");
    auto pack = form.Int("pack");
    if (!id || !pack || *pack < 1 || *pack > 3 || !form.Int("tiempo")) return {};
    auto answers = ctx_.db().Query<int64_t>(
        "SELECT valor FROM mood_answers WHERE player = ? AND pack = ? ORDER BY at, id", {*id, *pack},
        [](const Row& r) { return r.Int64(0); });
    if (!answers) return {};
    CommaWriter w;
    for (int64_t a : *answers) w.Int(a);
    w.Empty();
    return answers->empty() ? "0," : w.str();  // no answers: one 0, which counts for neither side
}

}  // namespace bix::localservice
