#include "localservice/EventsRequests.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "localservice/CommaWriter.h"
#include "localservice/EventSchedule.h"
#include "localservice/Players.h"
#include "platform/sql/Transaction.h"

namespace bix::localservice {
namespace {

bool IsTrue(std::string_view s) {
    if (s.size() != 4) return false;
    const char* t = "true";
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != t[i]) return false;
    return true;
}

const char* TipoText(int64_t tipo) {
    return tipo == 0 ? "False" : "True";
}

struct EventRow {
    int64_t id, tipo, juego, inscripcion, intentos, acumulado, obj;
    double starts, ends;
    int64_t p[4], exp[4], r[4];
};

constexpr const char* kEventColumns =
    "id, tipo, juego, inscripcion, intentos, acumulado, obj, starts_at, ends_at, p1, p2, p3, p4, exp1, exp2, "
    "exp3, "
    "exp4, r1, r2, r3, r4";

EventRow ReadEvent(const Row& r) {
    EventRow e{r.Int64(0), r.Int64(1),  r.Int64(2),  r.Int64(3), r.Int64(4), r.Int64(5),
               r.Int64(6), r.Double(7), r.Double(8), {},         {},         {}};
    for (int i = 0; i < 4; ++i) {
        e.p[i] = r.Int64(9 + i);
        e.exp[i] = r.Int64(13 + i);
        e.r[i] = r.Int64(17 + i);
    }
    return e;
}

std::optional<EventRow> FindEvent(Database& db, int64_t id) {
    auto e = db.QueryFirst<EventRow>(std::string("SELECT ") + kEventColumns + " FROM events WHERE id = ?",
                                     {id}, ReadEvent);
    if (!e || !e->has_value()) return std::nullopt;
    return **e;
}

// The participation's result from the service's own records: the position in a tournament (best score
// first, ties to the one who reached it first), the stars in a challenge. Nullopt when the player
// does not take part or the database fails.
std::optional<int64_t> Result(Database& db, const EventRow& e, int64_t player) {
    if (e.tipo == 0) {
        auto a = db.QueryFirst<int64_t>("SELECT aciertos FROM event_players WHERE evento = ? AND player = ?",
                                        {e.id, player}, [](const Row& r) { return r.Int64(0); });
        if (!a || !a->has_value()) return std::nullopt;
        return EventSchedule::Stars(**a, e.r);
    }
    auto pos = db.QueryFirst<int64_t>(
        "SELECT (SELECT COUNT(*) FROM event_players o WHERE o.evento = me.evento AND (o.aciertos > "
        "me.aciertos "
        "OR (o.aciertos = me.aciertos AND (o.updated_at < me.updated_at OR (o.updated_at = me.updated_at AND "
        "o.player < me.player))))) + 1 FROM event_players me WHERE me.evento = ? AND me.player = ?",
        {e.id, player}, [](const Row& r) { return r.Int64(0); });
    if (!pos || !pos->has_value()) return std::nullopt;
    return **pos;
}

}  // namespace

void EventsRequests::Register(FormRouter& router) {
    router.Add("/Events/updateScore", [this](const FormFields& f) { return UpdateScore(f); });
    router.Add("/Events/update", [this](const FormFields& f) { return Update(f); });
    router.Add("/Events/getevents", [this](const FormFields& f) { return GetEvents(f); });
    router.Add("/Events/hevents", [this](const FormFields& f) { return HEvents(f); });
    router.Add("/Events/singup", [this](const FormFields& f) { return SingUp(f); });
    router.Add("/Events/time", [this](const FormFields& f) { return Time(f); });
    router.Add("/Events/trank", [this](const FormFields& f) { return TRank(f); });
    router.Add("/Events/getretoinfo", [this](const FormFields& f) { return GetRetoInfo(f); });
    router.Add("/Events/premios", [this](const FormFields& f) { return Premios(f); });
    router.Add("/Events/check", [this](const FormFields& f) { return Check(f); });
}

bool EventsRequests::Schedule() {
    return EventSchedule::Bring(ctx_.db(), ctx_.options(), ctx_.Now()).ok();
}

// One attempt's hits. An accumulating event adds them up; any other keeps the best attempt. Only an
// open participation in an event that has not ended takes a score.
std::string EventsRequests::UpdateScore(const FormFields& form) {
    Database& db = ctx_.db();
    if (!Schedule()) return {};
    auto id = Players::FromForm(db, form, "id");
    auto evento = form.Int("evento");
    auto acumulado = form.Get("acumulado");
    auto aciertos = form.Int("aciertos");
    if (!id || !evento || !acumulado || !aciertos || *aciertos < 0 || *aciertos > INT32_MAX) return {};
    double now = ctx_.Now();
    bool ok = false;
    auto s = db.InTransaction([&]() -> SqlStatus {
        // Each attempt is one score: no more than the event allows, whatever the client counts.
        auto open = db.QueryFirst<int64_t>(
            "SELECT e.intentos - (SELECT COUNT(*) FROM event_attempts a WHERE a.evento = ep.evento AND "
            "a.player = ep.player) FROM event_players ep JOIN events e ON e.id = ep.evento "
            "WHERE ep.evento = ? AND ep.player = ? AND ep.activo = 1 AND e.ends_at > ?",
            {*evento, *id, now}, [](const Row& r) { return r.Int64(0); });
        if (!open) return open.status();
        if (!open->has_value() || **open <= 0) return SqlStatus::Ok();
        const char* sql =
            IsTrue(*acumulado)
                ? "UPDATE event_players SET aciertos = MIN(aciertos + ?1, 2147483647), updated_at = ?2 "
                  "WHERE evento = ?3 AND player = ?4"
                : "UPDATE event_players SET updated_at = CASE WHEN ?1 > aciertos THEN ?2 ELSE updated_at "
                  "END, "
                  "aciertos = MAX(aciertos, ?1) WHERE evento = ?3 AND player = ?4";
        if (auto e = db.Execute(sql, {*aciertos, now, *evento, *id}); !e) return e;
        if (auto e = db.Execute("INSERT INTO event_attempts(evento, player, aciertos, at) VALUES(?,?,?,?)",
                                {*evento, *id, *aciertos, now});
            !e)
            return e;
        ok = true;
        return SqlStatus::Ok();
    });
    return s && ok ? "correcto" : "";
}

// The client's report of a participation. While the event runs it can only lower the attempts left
// (the game start spends one); position, stars and prize are never taken from it. "activo" 0 closes
// the participation of an ended event: the service settles the result from its own records, pays
// the prize into the stored balance and experience once, and answers "correcto,<result>,<exp>,<zanuis>";
// closing it again answers the same and pays nothing.
std::string EventsRequests::Update(const FormFields& form) {
    Database& db = ctx_.db();
    if (!Schedule()) return {};
    auto id = Players::FromForm(db, form, "id");
    auto evento = form.Int("evento");
    auto activo = form.Int("activo");
    auto intentos = form.Int("intentos");
    if (!id || !evento || !activo || (*activo != 0 && *activo != 1) || !intentos || *intentos < -1 ||
        *intentos > INT32_MAX)
        return {};
    auto event = FindEvent(db, *evento);
    if (!event) return {};
    double now = ctx_.Now();
    struct Part {
        int64_t activo, pos, exp, zanuis;
    };
    std::string reply;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto part = db.QueryFirst<Part>(
            "SELECT activo, pos, exp, zanuis FROM event_players WHERE evento = ? AND player = ?",
            {*evento, *id}, [](const Row& r) {
                return Part{r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3)};
            });
        if (!part) return part.status();
        if (!part->has_value()) return SqlStatus::Ok();
        const Part& p = **part;
        if (*activo == 1) {
            if (p.activo == 1 && event->ends > now)
                if (auto e = db.Execute("UPDATE event_players SET intentos = MIN(intentos, MAX(?, 0)) WHERE "
                                        "evento = ? AND player = ?",
                                        {*intentos, *evento, *id});
                    !e)
                    return e;
            reply = "correcto";  // a late report on a closed participation changes nothing
            return SqlStatus::Ok();
        }
        if (p.activo == 0) {
            reply = CommaWriter().Text("correcto").Int(p.pos).Int(p.exp).Int(p.zanuis).str();
            return SqlStatus::Ok();
        }
        if (event->ends > now) return SqlStatus::Ok();  // a running event cannot be settled yet
        auto result = Result(db, *event, *id);
        if (!result) return SqlStatus::Fail(-1, "standing");
        auto prize = EventSchedule::PrizeFor(event->tipo, *result, event->p, event->exp, event->obj);
        if (auto e =
                db.Execute("UPDATE event_players SET pos = ?, exp = ?, zanuis = ?, activo = 0 WHERE evento "
                           "= ? AND player = ?",
                           {*result, prize.exp, prize.zanuis, *evento, *id});
            !e)
            return e;
        if (auto e = db.Execute("UPDATE players SET zanuis = MIN(zanuis + ?, 2147483647), exp = MIN(exp + ?, "
                                "2147483647) WHERE id = ?",
                                {prize.zanuis, prize.exp, *id});
            !e)
            return e;
        reply = CommaWriter().Text("correcto").Int(*result).Int(prize.exp).Int(prize.zanuis).str();
        return SqlStatus::Ok();
    });
    return s ? reply : std::string();
}

// The running events, 16 fields each, then the trailing empty field; "vacio" when none runs.
std::string EventsRequests::GetEvents(const FormFields&) {
    if (!Schedule()) return {};
    double now = ctx_.Now();
    auto events = ctx_.db().Query<EventRow>(
        std::string("SELECT ") + kEventColumns +
            " FROM events WHERE starts_at <= ? AND ends_at > ? ORDER BY ends_at, id",
        {now, now}, ReadEvent);
    if (!events) return {};
    if (events->empty()) return Players::kPlaceholder;
    CommaWriter w;
    for (const auto& e : *events) {
        w.Text(TipoText(e.tipo))
            .Int(e.juego)
            .Int(e.inscripcion)
            .Real(std::round((e.ends - now) * 100) / 100)
            .Int(e.intentos)
            .Int(e.p[3])
            .Int(e.exp[3])
            .Int(e.obj)
            .Int(e.id)
            .Text(e.acumulado ? "True" : "False")
            .Int(e.p[0])
            .Int(e.p[1])
            .Int(e.p[2])
            .Int(e.exp[0])
            .Int(e.exp[1])
            .Int(e.exp[2]);
    }
    w.Empty();
    return w.str();
}

// The player's participations, open ("activo" 1, also those whose event has ended and wait to be
// collected) or closed; 8 fields each: id, tipo, aciertos, rango, zanuis, exp, intentos, game.
std::string EventsRequests::HEvents(const FormFields& form) {
    if (!Schedule()) return {};
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto activo = form.Int("activo");
    if (!id || !activo || (*activo != 0 && *activo != 1)) return {};
    struct H {
        int64_t id, tipo, aciertos, pos, zanuis, exp, intentos, juego;
        double ends;
    };
    auto rows = db.Query<H>(
        "SELECT e.id, e.tipo, ep.aciertos, ep.pos, ep.zanuis, ep.exp, ep.intentos, e.juego, e.ends_at FROM "
        "event_players ep "
        "JOIN events e ON e.id = ep.evento WHERE ep.player = ? AND ep.activo = ? ORDER BY e.ends_at DESC, "
        "e.id",
        {*id, *activo}, [](const Row& r) {
            return H{r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3), r.Int64(4),
                     r.Int64(5), r.Int64(6), r.Int64(7), r.Double(8)};
        });
    // An ended event waiting to be collected carries the result and prize the service settles.
    if (rows && *activo == 1)
        for (H& h : *rows) {
            if (h.ends > ctx_.Now()) continue;
            auto event = FindEvent(db, h.id);
            auto result = event ? Result(db, *event, *id) : std::nullopt;
            if (!result) return {};
            auto prize = EventSchedule::PrizeFor(event->tipo, *result, event->p, event->exp, event->obj);
            h.pos = *result;
            h.exp = prize.exp;
            h.zanuis = prize.zanuis;
        }
    if (!rows) return {};
    if (rows->empty()) return Players::kPlaceholder;
    CommaWriter w;
    for (const auto& h : *rows)
        w.Int(h.id)
            .Text(TipoText(h.tipo))
            .Int(h.aciertos)
            .Int(h.pos)
            .Int(h.zanuis)
            .Int(h.exp)
            .Int(h.intentos)
            .Int(h.juego);
    w.Empty();
    return w.str();
}

// Joining a running event once: its own fee leaves the stored balance and the player gets the
// event's attempts.
std::string EventsRequests::SingUp(const FormFields& form) {
    if (!Schedule()) return {};
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto evento = form.Int("evento");
    if (!id || !evento || !form.Has("zanuis")) return {};
    auto event = FindEvent(db, *evento);
    double now = ctx_.Now();
    if (!event || event->starts > now || event->ends <= now) return {};
    bool ok = false;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto joined = db.QueryFirst<int64_t>("SELECT 1 FROM event_players WHERE evento = ? AND player = ?",
                                             {*evento, *id}, [](const Row& r) { return r.Int64(0); });
        auto balance = db.QueryFirst<int64_t>("SELECT zanuis FROM players WHERE id = ?", {*id},
                                              [](const Row& r) { return r.Int64(0); });
        if (!joined || !balance || !balance->has_value()) return SqlStatus::Fail(-1, "lookup");
        if (joined->has_value() || **balance < event->inscripcion) return SqlStatus::Ok();
        if (auto e =
                db.Execute("UPDATE players SET zanuis = zanuis - ? WHERE id = ?", {event->inscripcion, *id});
            !e)
            return e;
        if (auto e = db.Execute("INSERT INTO event_players(evento, player, intentos, joined_at, updated_at) "
                                "VALUES(?,?,?,?,?)",
                                {*evento, *id, event->intentos, now, now});
            !e)
            return e;
        ok = true;
        return SqlStatus::Ok();
    });
    return s && ok ? "correcto" : "";
}

std::string EventsRequests::Time(const FormFields& form) {
    if (!Schedule()) return {};
    auto evento = form.Int("evento");
    if (!evento) return {};
    auto event = FindEvent(ctx_.db(), *evento);
    if (!event) return {};
    return CommaWriter().Real(std::max(0.0, std::round((event->ends - ctx_.Now()) * 100) / 100)).str();
}

// Rows of 10 fields: position, user id, name, score, six look values. Every paid position, then the
// player's own row when it stands lower.
std::string EventsRequests::TRank(const FormFields& form) {
    if (!Schedule()) return {};
    Database& db = ctx_.db();
    auto id = form.Int("id");
    auto evento = form.Int("evento");
    if (!id || !evento || !FindEvent(db, *evento)) return {};
    struct R {
        int64_t player, score;
        std::string name;
        int64_t look[6];
    };
    auto rows = db.Query<R>(
        "SELECT ep.player, ep.aciertos, p.nombre, p.av0, p.av1, p.av2, p.av3, p.av5, p.av6 FROM "
        "event_players ep "
        "JOIN players p ON p.id = ep.player WHERE ep.evento = ? ORDER BY ep.aciertos DESC, ep.updated_at "
        "ASC, ep.player ASC",
        {*evento}, [](const Row& r) {
            R x{r.Int64(0), r.Int64(1), r.Text(2), {}};
            for (int i = 0; i < 6; ++i) x.look[i] = r.Int64(3 + i);
            return x;
        });
    if (!rows) return {};
    CommaWriter w;
    auto row = [&](size_t i) {
        const R& r = (*rows)[i];
        w.Int(static_cast<int64_t>(i) + 1).Int(r.player).Text(r.name).Int(r.score);
        for (int64_t v : r.look) w.Int(v);
    };
    for (size_t i = 0; i < rows->size(); ++i)
        if (i < kRankRows || (*rows)[i].player == *id) row(i);
    w.Empty();
    return w.str();
}

// "r1,r2,r3,r4": the correct answers each star needs.
std::string EventsRequests::GetRetoInfo(const FormFields& form) {
    if (!Schedule()) return {};
    auto evento = form.Int("idEvento");
    if (!evento) return {};
    auto event = FindEvent(ctx_.db(), *evento);
    if (!event) return {};
    return CommaWriter().Int(event->r[0]).Int(event->r[1]).Int(event->r[2]).Int(event->r[3]).str();
}

// The prize of one tier of an event: experience, zanuis, objects. The client sends the prize as an
// expression; only the exact expressions the game uses are understood, each answered from the event's
// own prize table. Anything else is refused: the text is never run.
std::string EventsRequests::Premios(const FormFields& form) {
    if (!Schedule()) return {};
    auto evento = form.Int("evento");
    auto query = form.Get("query");
    if (!evento || !query) return {};
    auto event = FindEvent(ctx_.db(), *evento);
    if (!event) return {};
    const EventRow& e = *event;
    auto sum = [&](const int64_t* v, int upTo) {
        int64_t t = 0;
        for (int i = 0; i < upTo; ++i) t += v[i];
        return t;
    };
    struct Known {
        const char* text;
        int64_t exp, zanuis, obj;
    };
    const Known known[] = {
        {"exp4,premio4,idAtuendo", e.exp[3], e.p[3], std::max<int64_t>(e.obj, 0)},
        {"exp4,premio4,0", e.exp[3], e.p[3], 0},
        {"exp3,premio3,0", e.exp[2], e.p[2], 0},
        {"exp2,premio2,0", e.exp[1], e.p[1], 0},
        {"exp1,premio1,0", e.exp[0], e.p[0], 0},
        {"SUM(exp4+exp3+exp2+exp1),SUM(premio4+premio3+premio2+premio1),0", sum(e.exp, 4), sum(e.p, 4), 0},
        {"SUM(exp3+exp2+exp1),SUM(premio3+premio2+premio1),0", sum(e.exp, 3), sum(e.p, 3), 0},
        {"SUM(exp2+exp1),SUM(premio2+premio1),0", sum(e.exp, 2), sum(e.p, 2), 0},
        {"", 0, 0, 0},  // no prize tier reached
    };
    for (const auto& k : known)
        if (*query == k.text) return CommaWriter().Int(k.exp).Int(k.zanuis).Int(k.obj).str();
    return {};
}

// "recoger" when an ended event waits to be collected, else "hay,<game>" while events run (the game
// of the one ending first), else "no".
std::string EventsRequests::Check(const FormFields& form) {
    if (!Schedule()) return {};
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    if (!id) return {};
    double now = ctx_.Now();
    auto waiting = db.QueryFirst<int64_t>(
        "SELECT 1 FROM event_players ep JOIN events e ON e.id = ep.evento WHERE ep.player = ? AND ep.activo "
        "= 1 "
        "AND e.ends_at <= ? LIMIT 1",
        {*id, now}, [](const Row& r) { return r.Int64(0); });
    if (!waiting) return {};
    if (waiting->has_value()) return "recoger";
    auto game = db.QueryFirst<int64_t>(
        "SELECT juego FROM events WHERE starts_at <= ? AND ends_at > ? ORDER BY ends_at, id LIMIT 1",
        {now, now}, [](const Row& r) { return r.Int64(0); });
    if (!game) return {};
    if (!game->has_value()) return "no";
    return CommaWriter().Text("hay").Int(std::abs(**game)).str();
}

}  // namespace bix::localservice
