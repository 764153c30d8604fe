#include "localservice/EventsRequests.h"

#include <cctype>
#include <cstdint>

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

}  // namespace

void EventsRequests::Register(FormRouter& router) {
    router.Add("/Events/updateScore", [this](const FormFields& f) { return UpdateScore(f); });
    router.Add("/Events/update", [this](const FormFields& f) { return Update(f); });
}

// One attempt's hits. An accumulating event adds them up; any other keeps the best attempt. Only an
// open participation in an event that has not ended takes a score.
std::string EventsRequests::UpdateScore(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto evento = form.Int("evento");
    auto acumulado = form.Get("acumulado");
    auto aciertos = form.Int("aciertos");
    if (!id || !evento || !acumulado || !aciertos || *aciertos < 0 || *aciertos > INT32_MAX) return {};
    double now = ctx_.Now();
    bool ok = false;
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto open = db.QueryFirst<int64_t>(
            "SELECT 1 FROM event_players ep JOIN events e ON e.id = ep.evento "
            "WHERE ep.evento = ? AND ep.player = ? AND ep.activo = 1 AND e.ends_at > ?",
            {*evento, *id, now}, [](const Row& r) { return r.Int64(0); });
        if (!open) return open.status();
        if (!open->has_value()) return SqlStatus::Ok();
        const char* sql = IsTrue(*acumulado)
                              ? "UPDATE event_players SET aciertos = MIN(aciertos + ?1, 2147483647), updated_at = ?2 "
                                "WHERE evento = ?3 AND player = ?4"
                              : "UPDATE event_players SET aciertos = MAX(aciertos, ?1), updated_at = ?2 "
                                "WHERE evento = ?3 AND player = ?4";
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

// The player's standing as the client reports it: position or stars, open or closed, the prize
// collected and the attempts left.
std::string EventsRequests::Update(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "id");
    auto evento = form.Int("evento");
    auto pos = form.Int("pos");
    auto activo = form.Int("activo");
    auto exp = form.Int("exp");
    auto zanuis = form.Int("zanuis");
    auto intentos = form.Int("intentos");
    auto counter = [](const std::optional<int64_t>& v) { return v && *v >= 0 && *v <= INT32_MAX; };
    if (!id || !evento || !counter(pos) || !activo || (*activo != 0 && *activo != 1) || !counter(exp) ||
        !counter(zanuis) || !intentos || *intentos < -1 || *intentos > INT32_MAX)
        return {};
    auto s = db.Execute(
        "UPDATE event_players SET pos = ?, activo = MIN(activo, ?), exp = ?, zanuis = ?, intentos = MAX(?, 0), updated_at = ? "
        "WHERE evento = ? AND player = ?",
        {*pos, *activo, *exp, *zanuis, *intentos, ctx_.Now(), *evento, *id});
    if (!s || db.changes() == 0) return {};
    return "correcto";
}

}  // namespace bix::localservice
